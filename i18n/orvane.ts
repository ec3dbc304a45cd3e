<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>AcceptanceRow</name>
    <message>
        <source>I accept app privacy &amp; policy rules.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLogo</name>
    <message>
        <source>Orvane salon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentCardFrame</name>
    <message>
        <source>Jan 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:40 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentDetailsScreen</name>
    <message>
        <source>Appointment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specialist Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentFailureScreen</name>
    <message>
        <source>Booking failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Booking 
Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your appointment isn&apos;t book due to some reason. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect with our support team for more information. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Booking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentMenu</name>
    <message>
        <source>Reschedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentRecord</name>
    <message>
        <source>13 Mar 1996, 10:30 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem ipsum is just dummy text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentScreen</name>
    <message>
        <source>Current Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentSectionHeader</name>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentSuccessScreen</name>
    <message>
        <source>Booking confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Booked 
Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our specialists will provide you service. Please be available on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your service id is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Booking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrivalCard</name>
    <message>
        <source>Starting from $ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrivalDetailsScreen</name>
    <message>
        <source>Diamond Facial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Arrival Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrivalListScreen</name>
    <message>
        <source>New Arrivals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookAppointmentScreen</name>
    <message>
        <source>Book Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Hair Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingForm</name>
    <message>
        <source>Select The Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Available Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingResult</name>
    <message>
        <source>Appointment Booking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Previous week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next week</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCaptureScreen</name>
    <message>
        <source>The camera is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancelAppointmentDialog</name>
    <message>
        <source>Cancel Appointment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this appointment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Carousel</name>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePasswordScreen</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new password and confirm it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CircularProgress</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Verification code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Environment variables (an option wins over its variable):
  ORVANE_CATALOGUE=PATH           Same as --catalogue.
  ORVANE_LAYOUT=phone|desktop     Same as --layout.
  ORVANE_LOCALE=NAME              Same as --locale.
  ORVANE_DOWNLOADS_DIR=DIR        The folder invoices are saved to (the Downloads folder
                                  otherwise).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane, the salon app: browse services, book and pay for appointments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the catalogue document at &lt;path&gt; (JSON, at most 16 MiB) in place of the packaged one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays the screens out as on a phone or as on a desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the texts in this language (e.g. de), or in the pseudo-translation with &quot;pseudo&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;--catalogue&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout takes phone or desktop, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;--locale&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentBox</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Comment Here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CouponCodeScreen</name>
    <message>
        <source>Apply Promo Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Coupon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Coupon Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Coupon&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate a 70% discount on first years membership on orvane salon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read Less</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentAppointmentCard</name>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem ipsum is just dummy text of printing and type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call the salon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the salon on the map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentAppointmentScreen</name>
    <message>
        <source>Current Appointment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardScreen</name>
    <message>
        <source>Banners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Arrivals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreen</name>
    <message>
        <source>Forgot Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your email. So, we can help you to recover your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryDialog</name>
    <message>
        <source>Choose a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighLightsListScreen</name>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play highlight %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighlightVideoPlayerScreen</name>
    <message>
        <source>Highlight Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight video player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Invoice</name>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Pay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationScreen</name>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a long established fact that a reader will be distracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 Aug 2021</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageDots</name>
    <message>
        <source>Show picture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastAppointmentCard</name>
    <message>
        <source>Download Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment details: %1, %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem ipsum is just dummy text of printing and type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the invoice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastAppointmentScreen</name>
    <message>
        <source>Past Appointment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentScreen</name>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem ipsum is just dummy text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 Mar 1996, 10:30 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Promo Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed to Pay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSourceSheet</name>
    <message>
        <source>Choose option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePicture</name>
    <message>
        <source>Profile picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change profile picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your profile picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter mobile No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Address Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Address Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City/District</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter City/District</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter State/Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter mobile No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RescheduleAppointmentScreen</name>
    <message>
        <source>Reschedule Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewEntry</name>
    <message>
        <source>The Exclusive Unisex Salon in your town acquainted with world-class tools and professionals for stunning looks and absolute luxury.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobin Asker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oriando, London</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read Less</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewImageTile</name>
    <message>
        <source>Review picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove picture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewListScreen</name>
    <message>
        <source>Reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectPaymentScreen</name>
    <message>
        <source>Choose Payment Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razorpay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash On Salon (COS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectServiceScreen</name>
    <message>
        <source>Choose Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentimentRating</name>
    <message>
        <source>Very dissatisfied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very satisfied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceDetailsScreen</name>
    <message>
        <source>It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout. The point of using Lorem Ipsum is that it has a more-or-less normal distribution of letters, as opposed to using &apos;Content here,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to serve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play highlight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Appointment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to logout now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialistCard</name>
    <message>
        <source>$ %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialistDetailsScreen</name>
    <message>
        <source>Nils Varrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Completed Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Appointment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialistListScreen</name>
    <message>
        <source>%1 Service Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StarRating</name>
    <message>
        <source>Rated %1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleGalleryScreen</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleListScreen</name>
    <message>
        <source>New Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeSlotGrid</name>
    <message>
        <source>09:30 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>09:30 PM, slot %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarBack</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyOtpScreen</name>
    <message>
        <source>Verify Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your 6-digit code which is sent to your email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t receive the OTP?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Resend OTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend OTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyScreen</name>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account verify successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteReviewScreen</name>
    <message>
        <source>Hair Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem ipsum is just dummy text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::HomeController</name>
    <message>
        <source>Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::IntroController</name>
    <message>
        <source>Multiple types of services  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy online payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book your appointment online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::InvoiceWriter</name>
    <message>
        <source>Could not save the invoice: the Downloads folder cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice saved as %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane salon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for visiting the Orvane salon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::SettingsController</name>
    <message>
        <source>Notification On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
