# Date-only values, the clock and CLDR formatting.
orvane_sources(
    date_utils.h date_utils.cpp
    calendar_clock.h calendar_clock.cpp
    cldr_date_format.h cldr_date_format.cpp)
