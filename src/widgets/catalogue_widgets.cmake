# Read-more text and the picture carousel.
list(APPEND ORVANE_SOURCES
    widgets/read_more/read_more.h widgets/read_more/read_more.cpp
    widgets/carousel/carousel_controller.h widgets/carousel/carousel_controller.cpp)
list(APPEND ORVANE_QML_FILES
    widgets/read_more/ReadMoreText.qml
    widgets/carousel/Carousel.qml)
