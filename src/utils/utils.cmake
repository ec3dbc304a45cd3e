list(APPEND ORVANE_SOURCES
    utils/curves.h utils/curves.cpp
    utils/slide_route.h utils/slide_route.cpp
    utils/navigator.h utils/navigator.cpp
    utils/routes.h utils/routes.cpp
    utils/platform.h utils/platform.cpp
    utils/context_x.h utils/context_x.cpp
    utils/keyboard_focus.h utils/keyboard_focus.cpp
    utils/foreign_types.h)
list(APPEND ORVANE_QML_FILES
    utils/NavigatorView.qml
    utils/AppPage.qml
    utils/ScaffoldPage.qml)
# Outgoing links (dialer, map, YouTube) and the platform edge that opens them.
list(APPEND ORVANE_SOURCES
    utils/link_opener.h utils/link_opener.cpp
    utils/recording_link_opener.h utils/recording_link_opener.cpp
    utils/url_launcher_utils.h utils/url_launcher_utils.cpp)
