# Appointments: the hub, the full lists, the details page, the cards and the invoice.
list(APPEND ORVANE_SOURCES
    ui/appointment/scroll_direction_tracker.h ui/appointment/scroll_direction_tracker.cpp
    ui/appointment/appointment_record.h ui/appointment/appointment_record.cpp
    ui/appointment/past_appointments.h
    ui/appointment/invoice.h ui/appointment/invoice.cpp
    ui/appointment/invoice_writer.h ui/appointment/invoice_writer.cpp)
# AppointmentScreen.qml itself is listed with the home shell's tabs.
list(APPEND ORVANE_QML_FILES
    ui/appointment/AppointmentCardFrame.qml
    ui/appointment/AppointmentIconButton.qml
    ui/appointment/AppointmentChip.qml
    ui/appointment/AppointmentMenu.qml
    ui/appointment/CancelAppointmentDialog.qml
    ui/appointment/CurrentAppointmentCard.qml
    ui/appointment/PastAppointmentCard.qml
    ui/appointment/AppointmentSectionHeader.qml
    ui/appointment/CurrentAppointmentScreen.qml
    ui/appointment/PastAppointmentScreen.qml
    ui/appointment/AppointmentDetailsScreen.qml)
