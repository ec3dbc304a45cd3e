# The calendar's core, pages, cells and header.
orvane_sources(
    calendar_core.h calendar_core.cpp
    calendar_core_controller.h calendar_core_controller.cpp
    calendar_page_controller.h calendar_page_controller.cpp
    calendar_page_row_model.h calendar_page_row_model.cpp
    cell_content.h cell_content.cpp)
orvane_qml_files(
    CalendarCore.qml
    CalendarPage.qml
    CellContent.qml
    CalendarHeader.qml
    CustomIconButton.qml)
