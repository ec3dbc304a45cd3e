# Booking and payment: the booking and rescheduling forms, the payment summary, its two sheets
# and the result screens with their confetti.
orvane_sources(
    book_appointment_controller.h book_appointment_controller.cpp
    booking_form_controller.h booking_form_controller.cpp
    confetti_item.h confetti_item.cpp
    confetti_simulation.h confetti_simulation.cpp
    select_payment_controller.h select_payment_controller.cpp)
orvane_qml_files(
    AppointmentFailureScreen.qml
    AppointmentSuccessScreen.qml
    BookAppointmentScreen.qml
    BookingForm.qml
    BookingHeading.qml
    BookingResult.qml
    BookingSpecialistCard.qml
    BookingTap.qml
    BookingChoice.qml
    CommentBox.qml
    CouponCodeScreen.qml
    PaymentScreen.qml
    RescheduleAppointmentScreen.qml
    SelectPaymentScreen.qml
    TimeSlotGrid.qml)
