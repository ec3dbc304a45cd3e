# Writing a review: the rating, the picked pictures and the page.
list(APPEND ORVANE_SOURCES
    ui/review/sentiment_rating_controller.h ui/review/sentiment_rating_controller.cpp
    ui/review/review_images_model.h ui/review/review_images_model.cpp
    ui/review/write_review_controller.h ui/review/write_review_controller.cpp)
list(APPEND ORVANE_QML_FILES
    ui/review/SentimentRating.qml
    ui/review/ReviewEntryBox.qml
    ui/review/ReviewImageTile.qml
    ui/review/WriteReviewScreen.qml)
