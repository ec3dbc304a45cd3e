# The view components every area shares.
orvane_sources(
    icon_provider.h icon_provider.cpp
    prefetched_images.h prefetched_images.cpp
    rounded_image.h rounded_image.cpp
    picture_decoder.h picture_decoder.cpp
    bar_item.h bar_item.cpp
    bar_style.h bar_style.cpp
    snack_queue.h snack_queue.cpp
    arc_item.h arc_item.cpp
    round_glow.h round_glow.cpp
    deferred_content.h deferred_content.cpp
    sheet_dismissal.h
    tap_guard.h tap_guard.cpp)
orvane_qml_files(
    StyledText.qml
    TapButton.qml
    TapTab.qml
    TapRadio.qml
    FocusRing.qml
    TapSplash.qml
    PageDots.qml
    AppLogo.qml
    AppIcon.qml
    StandardAppBar.qml
    DividerLine.qml
    StarRating.qml
    PulsingButton.qml
    FadeInImage.qml
    FramedPicture.qml
    ToolbarBack.qml
    CircularTextBorder.qml
    LabelTextWidget.qml
    CircularImageBorder.qml
    PictureFrame.qml
    AnimatedBottomBar.qml
    CircularProgress.qml
    SnackBar.qml
    ConfirmDialog.qml
    SectionHeader.qml
    PriceRow.qml
    LabelledEntryBox.qml
    AccountPage.qml
    ReviewEntry.qml
    BottomSheet.qml)
include(${CMAKE_CURRENT_LIST_DIR}/read_more/read_more.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/carousel/carousel.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pictures/pictures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/staggered/staggered.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/calendar/calendar.cmake)
