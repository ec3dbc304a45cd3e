list(APPEND ORVANE_SOURCES
    widgets/icon_provider.h widgets/icon_provider.cpp
    widgets/prefetched_images.h widgets/prefetched_images.cpp
    widgets/rounded_image.h widgets/rounded_image.cpp
    widgets/picture_decoder.h widgets/picture_decoder.cpp
    widgets/bar_item.h widgets/bar_item.cpp
    widgets/bar_style.h widgets/bar_style.cpp
    widgets/snack_queue.h widgets/snack_queue.cpp
    widgets/arc_item.h widgets/arc_item.cpp
    widgets/round_glow.h widgets/round_glow.cpp)
list(APPEND ORVANE_QML_FILES
    widgets/StyledText.qml
    widgets/TapButton.qml
    widgets/PageDots.qml
    widgets/AppLogo.qml
    widgets/AppIcon.qml
    widgets/StandardAppBar.qml
    widgets/DividerLine.qml
    widgets/StarRating.qml
    widgets/PulsingButton.qml
    widgets/FadeInImage.qml
    widgets/ToolbarBack.qml
    widgets/CircularTextBorder.qml
    widgets/LabelTextWidget.qml
    widgets/CircularImageBorder.qml
    widgets/PictureFrame.qml
    widgets/AnimatedBottomBar.qml
    widgets/CircularProgress.qml
    widgets/SnackBar.qml
    widgets/ConfirmDialog.qml)
# Catalogue widgets (read-more text, carousel) list themselves here.
include(widgets/catalogue_widgets.cmake)
include(widgets/pictures/pictures.cmake)
