# Text cut after a number of lines with a link that shows the rest.
orvane_sources(read_more.h read_more.cpp)
orvane_qml_files(ReadMoreText.qml)
