# The staggered grid of pictures of different heights.
orvane_sources(
    staggered_layout.h staggered_layout.cpp
    staggered_grid_model.h staggered_grid_model.cpp)
orvane_qml_files(StaggeredGrid.qml)
