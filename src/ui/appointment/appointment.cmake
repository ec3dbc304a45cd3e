# Appointments: the hub, the full lists, the details page, the cards and the invoice.
orvane_sources(
    appointment_record.h appointment_record.cpp
    invoice.h invoice.cpp
    invoice_writer.h invoice_writer.cpp
    past_appointments.h
    scroll_direction_tracker.h scroll_direction_tracker.cpp
    floating_placement.h floating_placement.cpp)
orvane_qml_files(
    AppointmentCardFrame.qml
    AppointmentChip.qml
    AppointmentDetailsScreen.qml
    AppointmentIconButton.qml
    AppointmentMenu.qml
    AppointmentScreen.qml
    AppointmentSectionHeader.qml
    CancelAppointmentDialog.qml
    CurrentAppointmentCard.qml
    CurrentAppointmentScreen.qml
    PastAppointmentCard.qml
    PastAppointmentScreen.qml)
