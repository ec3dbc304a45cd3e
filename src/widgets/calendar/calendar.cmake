# The week-strip calendar: date rules, paging geometry and page-report state in C++,
# the pager, pages, cells and header in QML.
list(APPEND ORVANE_SOURCES
    widgets/calendar/shared/date_utils.h widgets/calendar/shared/date_utils.cpp
    widgets/calendar/shared/calendar_clock.h widgets/calendar/shared/calendar_clock.cpp
    widgets/calendar/shared/cldr_date_format.h widgets/calendar/shared/cldr_date_format.cpp
    widgets/calendar/customization/calendar_builders.h
    widgets/calendar/customization/calendar_format.h
    widgets/calendar/customization/calendar_style.h widgets/calendar/customization/calendar_style.cpp
    widgets/calendar/customization/header_style.h widgets/calendar/customization/header_style.cpp
    widgets/calendar/customization/days_of_week_style.h widgets/calendar/customization/days_of_week_style.cpp
    widgets/calendar/widgets/calendar_core.h widgets/calendar/widgets/calendar_core.cpp
    widgets/calendar/widgets/calendar_core_controller.h widgets/calendar/widgets/calendar_core_controller.cpp
    widgets/calendar/widgets/calendar_page_controller.h widgets/calendar/widgets/calendar_page_controller.cpp
    widgets/calendar/widgets/calendar_page_row_model.h widgets/calendar/widgets/calendar_page_row_model.cpp
    widgets/calendar/widgets/cell_content.h widgets/calendar/widgets/cell_content.cpp
    widgets/calendar/calendar_swipe_detector.h widgets/calendar/calendar_swipe_detector.cpp
    widgets/calendar/table_calendar_base_controller.h widgets/calendar/table_calendar_base_controller.cpp
    widgets/calendar/table_calendar_controller.h widgets/calendar/table_calendar_controller.cpp
    widgets/calendar/day_cell_flags.h widgets/calendar/day_cell_flags.cpp)
list(APPEND ORVANE_QML_FILES
    widgets/calendar/widgets/CalendarCore.qml
    widgets/calendar/widgets/CalendarPage.qml
    widgets/calendar/widgets/CellContent.qml
    widgets/calendar/widgets/CalendarHeader.qml
    widgets/calendar/widgets/CustomIconButton.qml
    widgets/calendar/TableCalendarBase.qml
    widgets/calendar/TableCalendar.qml)
