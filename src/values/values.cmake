# Palette, text styles and the standard backdrop.
orvane_sources(style.h style.cpp)
orvane_qml_files(StandardBackdrop.qml)
