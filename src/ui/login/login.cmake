# Login, password recovery and the account pages' header and link line.
orvane_qml_files(
    AccountLinkLine.qml
    AccountPageHeader.qml
    ForgotPasswordScreen.qml
    LoginScreen.qml)
