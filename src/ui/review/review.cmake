# Writing a review: the rating, the picked pictures and the page.
list(APPEND ORVANE_SOURCES
    ui/review/sentiment_rating_controller.h ui/review/sentiment_rating_controller.cpp
    ui/review/soft_glow.h ui/review/soft_glow.cpp
    ui/review/fitted_picture.h ui/review/fitted_picture.cpp)
list(APPEND ORVANE_QML_FILES
    ui/review/SentimentRating.qml
    ui/review/ReviewEntryBox.qml
    ui/review/ReviewImageTile.qml)
