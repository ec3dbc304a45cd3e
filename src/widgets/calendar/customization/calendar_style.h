#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The state a day cell is drawn in; the first that holds wins, in this order.
enum class CellState {
    disabled,
    selected,
    rangeStart,
    rangeEnd,
    today,
    holiday,
    withinRange,
    outside,
    weekend,
    normal
};

// The circle behind a day number.
struct CellDecoration {
    QColor fill;        // invalid: no fill
    QColor borderColor; // invalid: no border
    double borderWidth = 0;

    // The decoration at t (0..1) between a and b. A missing colour is the other side's colour at
    // alpha 0, so a fill fades in or out without passing through black.
    [[nodiscard]] static CellDecoration lerp(const CellDecoration &a, const CellDecoration &b, double t);

    friend bool operator==(const CellDecoration &a, const CellDecoration &b)
    {
        return a.fill == b.fill && a.borderColor == b.borderColor &&
               qFuzzyCompare(a.borderWidth + 1, b.borderWidth + 1);
    }
    friend bool operator!=(const CellDecoration &a, const CellDecoration &b) { return !(a == b); }
};

// The day number's style; unset parts come from the surrounding default text style.
struct CellTextStyle {
    QColor color;        // invalid: the default text colour
    double fontSize = 0; // 0: the default text size
};

struct CellLook {
    CellTextStyle text;
    CellDecoration decoration;
};

// The look of day cells, shared by every calendar of the app.
class CalendarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cellMargin READ cellMargin CONSTANT)
    Q_PROPERTY(double cellPadding READ cellPadding CONSTANT)
    Q_PROPERTY(int markersMaxCount READ markersMaxCount CONSTANT)
    Q_PROPERTY(double markerSizeScale READ markerSizeScale CONSTANT)
    Q_PROPERTY(double markersAnchor READ markersAnchor CONSTANT)
    Q_PROPERTY(double markerMarginFraction READ markerMarginFraction CONSTANT)
    Q_PROPERTY(QColor markerColor READ markerColor CONSTANT)
public:
    explicit CalendarStyle(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static CellLook look(CellState state);

    [[nodiscard]] static double cellMargin() { return 6; }
    [[nodiscard]] static double cellPadding() { return 0; }

    // Event markers: kept with the style, drawn only for days that have events.
    [[nodiscard]] static int markersMaxCount() { return 4; }
    [[nodiscard]] static double markerSizeScale() { return 0.2; }
    [[nodiscard]] static double markersAnchor() { return 0.7; }
    [[nodiscard]] static double markerMarginFraction() { return 0.3; }
    [[nodiscard]] static QColor markerColor() { return QColor::fromRgba(0xFF263238); }

    // The surrounding default text style of the calendar (regular body text).
    [[nodiscard]] static double defaultTextSize() { return 14; }
    [[nodiscard]] static QColor defaultTextColor() { return QColor::fromRgba(0xDD000000); }
    [[nodiscard]] static QFont defaultFont(double pixelSize = defaultTextSize());
};

} // namespace orvane
