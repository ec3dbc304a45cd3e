# Settings.
orvane_sources(
    settings_controller.h settings_controller.cpp)
orvane_qml_files(
    NotificationSwitch.qml
    SettingsRow.qml
    SettingsScreen.qml)
