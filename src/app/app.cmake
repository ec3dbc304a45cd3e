list(APPEND ORVANE_SOURCES
    app/responsive.h app/responsive.cpp
    app/app_setup.h app/app_setup.cpp
    app/startup_heap.h app/startup_heap.cpp)
list(APPEND ORVANE_QML_FILES app/MyApp.qml app/AppRoot.qml)
