# Registration.
orvane_qml_files(
    AcceptanceRow.qml
    RegisterScreen.qml)
