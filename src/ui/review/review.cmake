# Reviews: the list and writing one, with the rating and the picked pictures.
orvane_sources(
    review_images_model.h review_images_model.cpp
    sentiment_rating_controller.h sentiment_rating_controller.cpp
    write_review_controller.h write_review_controller.cpp)
orvane_qml_files(
    ReviewEntryBox.qml
    ReviewImageTile.qml
    ReviewListScreen.qml
    SentimentRating.qml
    WriteReviewScreen.qml)
