list(APPEND ORVANE_SOURCES values/style.h values/style.cpp)
list(APPEND ORVANE_QML_FILES
    values/StandardBackdrop.qml)
