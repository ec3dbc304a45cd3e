/*
 * Maps a cell state to its text style and decoration, and blends two decorations. Fills come from
 * the primary colour or a fixed constant; a part left unset stays invalid or zero.
 */
#include "widgets/calendar/customization/calendar_style.h"

#include "values/style.h"

namespace orvane {

namespace {

QColor lerpColor(QColor a, QColor b, double t)
{
    if (!a.isValid() && !b.isValid())
        return {};
    // An absent side borrows the other's red, green and blue at alpha 0, so only alpha moves:
    // absent to opaque at t 0.5 gives qRound(127.5), alpha 128.
    if (!a.isValid()) {
        a = b;
        a.setAlpha(0);
    }
    if (!b.isValid()) {
        b = a;
        b.setAlpha(0);
    }
    auto mix = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

const QColor kOnFill = QColor::fromRgba(0xFFFAFAFA);
const QColor kRangeFill = QColor::fromRgba(0xFF6699FF);

} // namespace

CellDecoration CellDecoration::lerp(const CellDecoration &a, const CellDecoration &b, double t)
{
    // The ends return the inputs themselves, so an absent colour stays invalid instead of becoming
    // a valid one at alpha 0.
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    CellDecoration out;
    out.fill = lerpColor(a.fill, b.fill, t);
    out.borderColor = lerpColor(a.borderColor, b.borderColor, t);
    out.borderWidth = a.borderWidth + (b.borderWidth - a.borderWidth) * t;
    return out;
}

CellLook CalendarStyle::look(CellState state)
{
    const QColor primary = Style::colorPrimary();
    const CellTextStyle plainText{primary, 0};
    const CellTextStyle onFillText{kOnFill, 16};
    const CellDecoration empty{};

    switch (state) {
    case CellState::selected:
        return {onFillText, {primary, {}, 0}};
    case CellState::rangeStart:
    case CellState::rangeEnd:
        return {onFillText, {kRangeFill, {}, 0}};
    case CellState::today:
        return {onFillText, {Style::withAlpha(primary, 0xAA), {}, 0}};
    case CellState::holiday:
        return {plainText, {{}, primary, 1.4}};
    case CellState::withinRange:
        return {CellTextStyle{}, empty};
    // These four share one look: plain text in the primary colour with nothing behind it.
    case CellState::disabled:
    case CellState::outside:
    case CellState::weekend:
    case CellState::normal:
        break;
    }
    return {plainText, empty};
}

QFont CalendarStyle::defaultFont(double pixelSize)
{
    QFont f(Style::fontFamily());
    // setPixelSize takes whole pixels, so 13.5 becomes 14.
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(QFont::Normal);
    return f;
}

} // namespace orvane
