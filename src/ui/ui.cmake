list(APPEND ORVANE_SOURCES
    ui/intro/intro_state.h ui/intro/intro_state.cpp
    ui/home/home_state.h ui/home/home_state.cpp)
list(APPEND ORVANE_QML_FILES
    ui/splash/SplashScreen.qml
    ui/intro/IntroScreen.qml
    ui/intro/IntroTextButton.qml
    ui/login/LoginScreen.qml
    ui/login/AccountPageHeader.qml
    ui/login/LabelledEntryBox.qml
    ui/home/HomeScreen.qml
    ui/appointment/AppointmentScreen.qml
    ui/settings/SettingsScreen.qml)
# The catalogue screens (dashboard, specialists, arrivals, notifications, reviews).
include(ui/catalogue.cmake OPTIONAL)
