# The introduction pages.
orvane_sources(
    intro_controller.h intro_controller.cpp)
orvane_qml_files(
    IntroScreen.qml
    IntroTextButton.qml)
