# Catalogue screens: dashboard, specialists, new arrivals, notifications, reviews.
list(APPEND ORVANE_SOURCES
    ui/home/json_reader.h ui/home/json_reader.cpp
    ui/home/scalar_text.h ui/home/scalar_text.cpp
    ui/home/home_logging.h
    ui/home/record_fields.h ui/home/record_fields.cpp
    ui/home/service_record.h ui/home/service_record.cpp
    ui/home/category_record.h ui/home/category_record.cpp
    ui/home/specialist_record.h ui/home/specialist_record.cpp
    ui/home/arrival_record.h ui/home/arrival_record.cpp
    ui/home/home_key.h ui/home/home_lists.h
    ui/home/home_document.h ui/home/home_document.cpp
    ui/home/catalogue_option.h ui/home/catalogue_option.cpp
    ui/home/record_list_model.h
    ui/home/category_list_model.h ui/home/category_list_model.cpp
    ui/home/specialist_list_model.h ui/home/specialist_list_model.cpp
    ui/home/arrival_list_model.h ui/home/arrival_list_model.cpp
    ui/home/home_data_controller.h ui/home/home_data_controller.cpp
    ui/home/dashboard_controller.h ui/home/dashboard_controller.cpp
    ui/home/specialist_list_controller.h ui/home/specialist_list_controller.cpp
    ui/home/arrival_list_controller.h ui/home/arrival_list_controller.cpp
    ui/home/catalogue_layout.h ui/home/catalogue_layout.cpp
    ui/home/catalogue_metrics.h ui/home/catalogue_metrics.cpp)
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
