# The catalogue document: reader, records, list models and the loading base of screen
# controllers.
orvane_sources(
    arrival_list_model.h arrival_list_model.cpp
    arrival_record.h arrival_record.cpp
    catalogue.h catalogue.cpp
    catalogue_option.h catalogue_option.cpp
    category_list_model.h category_list_model.cpp
    category_record.h category_record.cpp
    home_data_controller.h home_data_controller.cpp
    home_document.h home_document.cpp
    home_key.h
    home_lists.h
    home_logging.h
    json_reader.h json_reader.cpp
    record_fields.h record_fields.cpp
    record_list_model.h
    scalar_text.h scalar_text.cpp
    service_record.h service_record.cpp
    specialist_list_model.h specialist_list_model.cpp
    specialist_record.h specialist_record.cpp)
