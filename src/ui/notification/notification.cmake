# Notifications.
orvane_qml_files(
    NotificationScreen.qml)
