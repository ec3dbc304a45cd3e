# The home shell and the catalogue screens: dashboard, specialists, new arrivals.
orvane_sources(
    arrival_list_controller.h arrival_list_controller.cpp
    catalogue_layout.h catalogue_layout.cpp
    catalogue_metrics.h catalogue_metrics.cpp
    dashboard_controller.h dashboard_controller.cpp
    home_controller.h home_controller.cpp
    specialist_list_controller.h specialist_list_controller.cpp)
orvane_qml_files(
    ArrivalCard.qml
    ArrivalDetailsScreen.qml
    ArrivalListScreen.qml
    CategoryTile.qml
    DashboardScreen.qml
    HomeScreen.qml
    SpecialistCard.qml
    SpecialistDetailsScreen.qml
    SpecialistListScreen.qml)
include(${CMAKE_CURRENT_LIST_DIR}/data/data.cmake)
