# Booking and payment: the booking and rescheduling forms, the payment summary, its two
# sheets and the result screens with their confetti.
list(APPEND ORVANE_SOURCES
    ui/booking/booking_form_controller.h ui/booking/booking_form_controller.cpp
    ui/booking/book_appointment_controller.h ui/booking/book_appointment_controller.cpp
    ui/booking/select_payment_controller.h ui/booking/select_payment_controller.cpp
    ui/booking/confetti_simulation.h ui/booking/confetti_simulation.cpp
    ui/booking/confetti_item.h ui/booking/confetti_item.cpp)
list(APPEND ORVANE_SOURCES ui/booking/sheet_dismissal.h)
list(APPEND ORVANE_QML_FILES
    ui/booking/BookingTap.qml
    ui/booking/BookingHeading.qml
    ui/booking/TimeSlotGrid.qml
    ui/booking/CommentBox.qml
    ui/booking/BookingForm.qml
    ui/booking/BookingSpecialistCard.qml
    ui/booking/BookAppointmentScreen.qml
    ui/booking/RescheduleAppointmentScreen.qml
    ui/booking/PaymentScreen.qml
    ui/booking/BottomSheet.qml
    ui/booking/SelectPaymentScreen.qml
    ui/booking/CouponCodeScreen.qml
    ui/booking/BookingResult.qml
    ui/booking/AppointmentSuccessScreen.qml
    ui/booking/AppointmentFailureScreen.qml)
