# Code verification and the verified page.
orvane_sources(
    code_entry_controller.h code_entry_controller.cpp)
orvane_qml_files(
    CodeEntry.qml
    VerifyOtpScreen.qml
    VerifyScreen.qml)
