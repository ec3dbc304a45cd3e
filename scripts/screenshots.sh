#!/usr/bin/env bash
# Renders the screens at the phone (450 × 900) and desktop (1300 × 900) sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target orvane_screenshot tst_appointment_journey tst_review_journey tst_invoice
OUT="${1:-docs/screenshots}"
mkdir -p "$OUT"
TOOL="${ORVANE_BUILD_DIR:-build}/tools/screenshot/orvane_screenshot"
for screen in SplashScreen IntroScreen LoginScreen HomeScreen SpecialistListScreen ArrivalListScreen ArrivalDetailsScreen NotificationScreen ReviewListScreen \
        BookAppointmentScreen PaymentScreen AppointmentSuccessScreen AppointmentFailureScreen RescheduleAppointmentScreen \
        CurrentAppointmentScreen PastAppointmentScreen \
        RegisterScreen ForgotPasswordScreen VerifyOtpScreen VerifyScreen ChangePasswordScreen SettingsScreen ProfileScreen; do
    "$TOOL" --screen "$screen" --size 450x900 --out "$OUT/${screen}_phone.png"
    "$TOOL" --screen "$screen" --size 1300x900 --desktop --out "$OUT/${screen}_desktop.png"
done
# The picture source sheet over the profile page.
"$TOOL" --screen ProfileScreen --sheet PictureSourceSheet --size 450x900 --out "$OUT/PictureSourceSheet_phone.png"
"$TOOL" --screen ProfileScreen --sheet PictureSourceSheet --size 1300x900 --desktop --out "$OUT/PictureSourceSheet_desktop.png"
# The bottom sheets over the payment summary.
for sheet in SelectPaymentScreen CouponCodeScreen; do
    "$TOOL" --screen PaymentScreen --sheet "$sheet" --size 450x900 --out "$OUT/${sheet}_phone.png"
    "$TOOL" --screen PaymentScreen --sheet "$sheet" --size 1300x900 --desktop --out "$OUT/${sheet}_desktop.png"
done
# Services, styles and highlights (the screens that need inputs get sample ones).
HAIRCUT='[{"img":"assets/images/service/haircut_1.png","title":"Classic Cut"},{"img":"assets/images/service/haircut_2.png","title":"Layered Cut"},{"img":"assets/images/service/haircut_3.png","title":"Bob Cut"},{"img":"assets/images/service/haircut_4.png","title":"Pixie Cut"},{"img":"assets/images/service/haircut_5.png","title":"Beard Trim"},{"img":"assets/images/service/haircut_6.png","title":"Kids Cut"}]'
GALLERY='["assets/images/extra/gallery/style1.jpg","assets/images/extra/gallery/style2.jpg","assets/images/extra/gallery/style3.jpg"]'
while IFS='|' read -r screen props; do
    "$TOOL" --screen "$screen" --props "$props" --size 450x900 --wait 1500 --out "$OUT/${screen}_phone.png"
    "$TOOL" --screen "$screen" --props "$props" --size 1300x900 --desktop --wait 1500 --out "$OUT/${screen}_desktop.png"
done <<LIST
ServiceListScreen|{"title":"Haircut","categoryData":$HAIRCUT}
ServiceDetailsScreen|{"title":"Bob Cut"}
SelectServiceScreen|{}
StyleListScreen|{}
StyleGalleryScreen|{"images":$GALLERY,"startIndex":1}
HighLightsListScreen|{}
HighlightVideoPlayerScreen|{"videoId":"K-L1PNLLLFw"}
LIST
# The appointment tab inside the home shell, its menu and cancel dialog, a past appointment's
# details and its saved invoice, shot along the journey that opens them.
BUILD="${ORVANE_BUILD_DIR:-build}"
for layout in phone desktop; do
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ORVANE_LAYOUT=$layout ORVANE_SHOT_DIR="$OUT" \
        "$BUILD/tests/tst_appointment_journey" >/dev/null
done
# The review page, fresh and with a face and three pictures, shot along the journey that opens it.
for layout in phone desktop; do
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ORVANE_LAYOUT=$layout ORVANE_SHOT_DIR="$OUT" \
        "$BUILD/tests/tst_review_journey" >/dev/null
done
# The invoice page, painted as the PDF is.
QT_QPA_PLATFORM=offscreen ORVANE_INVOICE_PNG="$OUT/Invoice_page.png" "$BUILD/tests/tst_invoice" renderedPage >/dev/null
