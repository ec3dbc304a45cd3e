# The picture carousel.
orvane_sources(carousel_controller.h carousel_controller.cpp)
orvane_qml_files(Carousel.qml)
