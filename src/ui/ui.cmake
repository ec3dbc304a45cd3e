list(APPEND ORVANE_SOURCES
    ui/intro/intro_controller.h ui/intro/intro_controller.cpp
    ui/home/home_controller.h ui/home/home_controller.cpp)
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
include(ui/catalogue.cmake)
include(ui/booking/booking.cmake)
include(ui/service/service.cmake)
include(ui/appointment/appointment.cmake)
include(ui/account.cmake)
include(ui/review/review.cmake)
include(ui/profile/profile.cmake)
