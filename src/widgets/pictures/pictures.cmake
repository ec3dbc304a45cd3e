# The picture picker (camera, gallery) and its source sheet.
orvane_sources(
    image_model.h image_model.cpp
    picture_picker.h picture_picker.cpp
    system_picture_picker.h system_picture_picker.cpp
    picture_pickers.h picture_pickers.cpp)
orvane_qml_files(
    PictureSourceSheet.qml
    PictureSourceTile.qml
    GalleryDialog.qml
    CameraDevices.qml
    CameraCaptureStack.qml
    CameraCaptureScreen.qml)
