# The splash screen.
orvane_qml_files(
    SplashScreen.qml)
