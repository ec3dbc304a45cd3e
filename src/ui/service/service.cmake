# Services, styles and highlights; the staggered grid they share.
list(APPEND ORVANE_SOURCES
    widgets/staggered/staggered_layout.h widgets/staggered/staggered_layout.cpp
    widgets/staggered/staggered_grid_model.h widgets/staggered/staggered_grid_model.cpp
    ui/service/service_details_controller.h ui/service/service_details_controller.cpp
    ui/service/select_service_controller.h ui/service/select_service_controller.cpp
    ui/service/style_list_controller.h ui/service/style_list_controller.cpp
    ui/service/highlight_links.h ui/service/highlight_links.cpp
    ui/service/service_layout.h ui/service/service_layout.cpp)
list(APPEND ORVANE_QML_FILES
    widgets/staggered/StaggeredGrid.qml
    ui/service/ServiceTile.qml
    ui/service/ServiceListScreen.qml
    ui/service/ServiceDetailsScreen.qml
    ui/service/HighlightThumbnail.qml
    ui/service/SelectServiceScreen.qml
    ui/service/StyleListScreen.qml
    ui/service/StyleGalleryScreen.qml
    ui/service/HighLightsListScreen.qml
    ui/service/HighlightVideoPlayerScreen.qml
    ui/service/HighlightWebView.qml)
