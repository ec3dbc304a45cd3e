# Catalogue screens: dashboard, specialists, new arrivals, notifications, reviews.
list(APPEND ORVANE_SOURCES
    ui/home/json_reader.h ui/home/json_reader.cpp
    ui/home/home_data.h ui/home/home_data.cpp
    ui/home/dashboard_controller.h ui/home/dashboard_controller.cpp
    ui/home/catalogue_layout.h ui/home/catalogue_layout.cpp)
list(APPEND ORVANE_QML_FILES
    ui/home/DashboardScreen.qml
    ui/home/CategoryTile.qml
    ui/home/SpecialistCard.qml
    ui/home/ArrivalCard.qml
    ui/home/SectionHeader.qml
    ui/home/FramedPicture.qml
    ui/home/TapSplash.qml
    ui/home/PriceRow.qml
    ui/home/SpecialistListScreen.qml
    ui/home/SpecialistDetailsScreen.qml
    ui/home/ArrivalListScreen.qml
    ui/home/ArrivalDetailsScreen.qml
    ui/notification/NotificationScreen.qml
    ui/review/ReviewEntry.qml
    ui/review/ReviewListScreen.qml)
