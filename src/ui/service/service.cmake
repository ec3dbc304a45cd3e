# Services, styles and highlights.
orvane_sources(
    highlight_links.h highlight_links.cpp
    select_service_controller.h select_service_controller.cpp
    service_window.h service_window.cpp
    service_details_controller.h service_details_controller.cpp
    service_layout.h service_layout.cpp
    style_list_controller.h style_list_controller.cpp)
orvane_qml_files(
    HighLightsListScreen.qml
    HighlightThumbnail.qml
    HighlightVideoPlayerScreen.qml
    HighlightWebView.qml
    SelectServiceScreen.qml
    ServiceDetailsScreen.qml
    ServiceListScreen.qml
    ServiceTile.qml
    StyleGalleryScreen.qml
    StyleListScreen.qml)
