# The root: theme, locale, responsive wrapper, navigator and start-up.
orvane_sources(
    responsive.h responsive.cpp
    app_setup.h app_setup.cpp
    command_line.h command_line.cpp
    translations.h translations.cpp
    startup_heap.h startup_heap.cpp
    idle_graphics.h idle_graphics.cpp)
orvane_qml_files(MyApp.qml AppRoot.qml)
