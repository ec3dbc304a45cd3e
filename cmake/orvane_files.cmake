# Each source folder lists its own files in <folder>/<folder>.cmake, by bare file name; these
# macros add the folder's path under src/. A name with a slash (a file of another folder) stops
# the configure, so every list stays its own folder's.
macro(_orvane_add_files _orvane_list)
    file(RELATIVE_PATH _orvane_dir ${ORVANE_SOURCE_ROOT} ${CMAKE_CURRENT_LIST_DIR})
    foreach(_orvane_file ${ARGN})
        if(_orvane_file MATCHES "/")
            message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: ${_orvane_file} is not a file of this folder")
        endif()
        list(APPEND ${_orvane_list} ${_orvane_dir}/${_orvane_file})
    endforeach()
endmacro()

# C++ sources and headers of the current folder.
macro(orvane_sources)
    _orvane_add_files(ORVANE_SOURCES ${ARGN})
endmacro()

# QML files of the current folder.
macro(orvane_qml_files)
    _orvane_add_files(ORVANE_QML_FILES ${ARGN})
endmacro()
