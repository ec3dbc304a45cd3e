# The calendar's style records and formats.
orvane_sources(
    calendar_format.h
    calendar_style.h calendar_style.cpp
    header_style.h header_style.cpp
    days_of_week_style.h days_of_week_style.cpp)
