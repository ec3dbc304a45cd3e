# Changing the password.
orvane_qml_files(
    ChangePasswordScreen.qml)
