# The week-strip calendar: date rules, paging geometry and page-report state in C++,
# the pager, pages, cells and header in QML.
orvane_sources(
    calendar_swipe_detector.h calendar_swipe_detector.cpp
    table_calendar_base_controller.h table_calendar_base_controller.cpp
    table_calendar_controller.h table_calendar_controller.cpp
    day_cell_flags.h day_cell_flags.cpp)
orvane_qml_files(
    TableCalendarBase.qml
    TableCalendar.qml)
include(${CMAKE_CURRENT_LIST_DIR}/shared/shared.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/customization/customization.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/widgets/widgets.cmake)
