# The profile page: picture, personal and address details.
list(APPEND ORVANE_SOURCES
    ui/profile/profile_controller.h ui/profile/profile_controller.cpp)
list(APPEND ORVANE_QML_FILES
    ui/profile/ProfileScreen.qml
    ui/profile/ProfilePicture.qml
    ui/profile/ExpandableSection.qml)
