# The picture picker (camera, gallery) and its source sheet.
list(APPEND ORVANE_SOURCES
    widgets/pictures/image_model.h widgets/pictures/image_model.cpp
    widgets/pictures/picture_picker.h widgets/pictures/picture_picker.cpp
    widgets/pictures/fake_picture_picker.h widgets/pictures/fake_picture_picker.cpp
    widgets/pictures/system_picture_picker.h widgets/pictures/system_picture_picker.cpp
    widgets/pictures/picture_pickers.h widgets/pictures/picture_pickers.cpp)
list(APPEND ORVANE_QML_FILES
    widgets/pictures/PictureSourceSheet.qml
    widgets/pictures/PictureSourceTile.qml
    widgets/pictures/GalleryDialog.qml
    widgets/pictures/CameraDevices.qml
    widgets/pictures/CameraCaptureScreen.qml)
