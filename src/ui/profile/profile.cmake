# The profile page: picture, personal and address details.
orvane_sources(
    profile_controller.h profile_controller.cpp)
orvane_qml_files(
    ExpandableSection.qml
    ProfilePicture.qml
    ProfileScreen.qml)
