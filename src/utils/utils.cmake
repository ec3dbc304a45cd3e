# Navigation, page bases, the platform query, curves and the outgoing-link edge.
orvane_sources(
    curves.h curves.cpp
    slide_route.h slide_route.cpp
    navigator.h navigator.cpp
    routes.h routes.cpp
    platform.h platform.cpp
    context_x.h context_x.cpp
    keyboard_focus.h keyboard_focus.cpp
    foreign_types.h
    link_opener.h link_opener.cpp
    url_launcher_utils.h url_launcher_utils.cpp)
orvane_qml_files(
    NavigatorView.qml
    AppPage.qml
    ScaffoldPage.qml)
