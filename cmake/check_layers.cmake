# Fails when a file of the shared module (values/, utils/, widgets/) reaches up into the app
# module: a C++ include of app/ or ui/, a QML import of the app module "Orvane", or a use of
# one of its types (a screen or a screen's controller), comments aside.
#   cmake -DROOT=<src> -DLISTS=<dir with shared.txt and app.txt> [-DEXTRA=<file;...>] -P check_layers.cmake
# EXTRA names more files to check as shared ones (the layer test uses it).
file(READ ${LISTS}/shared.txt shared)
file(READ ${LISTS}/app.txt app)
list(TRANSFORM shared PREPEND ${ROOT}/)
list(APPEND shared ${EXTRA})

# The app module's type names: its QML files and its C++ classes registered with QML.
set(app_types)
foreach(file ${app})
    if(file MATCHES "\\.qml$")
        get_filename_component(name ${file} NAME_WE)
        list(APPEND app_types ${name})
    elseif(file MATCHES "\\.h$")
        file(READ ${ROOT}/${file} text)
        if(text MATCHES "QML_(ELEMENT|NAMED_ELEMENT|SINGLETON|ANONYMOUS)")
            string(REGEX MATCHALL "\nclass [A-Za-z0-9_]+ *:" classes "${text}")
            foreach(class ${classes})
                string(REGEX REPLACE "\nclass ([A-Za-z0-9_]+) *:" "\\1" class "${class}")
                list(APPEND app_types ${class})
            endforeach()
        endif()
    endif()
endforeach()

set(failures)
foreach(file ${shared})
    file(READ ${file} text)
    # Comments may name a screen as an example.
    string(REGEX REPLACE "//[^\n]*" "" code "${text}")
    string(REGEX REPLACE ";" "," code "${code}")
    set(code "\n${code}\n")
    if(code MATCHES "#[ \t]*include[ \t]*[\"<](\\.\\./)*(ui|app)/")
        list(APPEND failures "${file}: includes a file of app/ or ui/")
    endif()
    if(code MATCHES "\n[ \t]*import[ \t]+Orvane[ \t]*[\n0-9]" OR code MATCHES "import Orvane\\\\n")
        list(APPEND failures "${file}: imports the app module Orvane")
    endif()
    if(file MATCHES "\\.qml$")
        foreach(type ${app_types})
            if(code MATCHES "[^A-Za-z0-9_.]${type}[^A-Za-z0-9_]")
                list(APPEND failures "${file}: uses ${type} of the app module")
            endif()
        endforeach()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " message)
    message(FATAL_ERROR "The shared module must not use the app module:\n  ${message}")
endif()
