# Account pages: registration, password recovery and change, code verification, settings.
list(APPEND ORVANE_SOURCES
    ui/verify/code_entry_controller.h ui/verify/code_entry_controller.cpp
    ui/settings/settings_controller.h ui/settings/settings_controller.cpp)
list(APPEND ORVANE_QML_FILES
    ui/login/AccountPage.qml
    ui/login/AccountLinkLine.qml
    ui/login/ForgotPasswordScreen.qml
    ui/register/AcceptanceRow.qml
    ui/register/RegisterScreen.qml
    ui/verify/CodeEntry.qml
    ui/verify/VerifyOtpScreen.qml
    ui/verify/VerifyScreen.qml
    ui/settings/SettingsRow.qml
    ui/settings/NotificationSwitch.qml
    ui/changepassword/ChangePasswordScreen.qml)
