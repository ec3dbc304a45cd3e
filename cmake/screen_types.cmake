# Every screen type of the app module (src/ui/**/*Screen.qml and src/widgets/**/*Screen.qml),
# sorted and joined by commas, for the tools and tests that walk every screen.
function(orvane_screen_types out_var)
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/ui/*Screen.qml
         ${PROJECT_SOURCE_DIR}/src/widgets/*Screen.qml)
    set(_names)
    foreach(file ${_files})
        get_filename_component(name ${file} NAME_WE)
        list(APPEND _names ${name})
    endforeach()
    list(SORT _names)
    list(JOIN _names "," _list)
    set(${out_var} "${_list}" PARENT_SCOPE)
endfunction()
