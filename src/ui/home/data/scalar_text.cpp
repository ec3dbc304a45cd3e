#include "ui/home/data/scalar_text.h"

#include <QLocale>

#include <cmath>

namespace orvane {

namespace {

// Shortest round-trip digits of a finite, non-zero double, written the way the app
// shows prices: fixed notation for 1e-6 <= |v| < 1e21 with at least one fraction digit,
// exponent notation outside that range.
QString realText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (v == 0)
        return std::signbit(v) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // "d.ddde±x": the shortest digits that read back as the same double.
    const QString sci = QString::number(std::fabs(v), 'e', QLocale::FloatingPointShortest);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    const QString sign = v < 0 ? QStringLiteral("-") : QString();

    if (exponent >= 21 || exponent < -6) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('e') + (exponent >= 0 ? QStringLiteral("+") : QString()) +
               QString::number(exponent);
    }
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0)
        return sign + QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    if (point >= digits.size())
        return sign + digits + QString(point - digits.size(), QLatin1Char('0')) + QStringLiteral(".0");
    return sign + digits.left(point) + QLatin1Char('.') + digits.mid(point);
}

} // namespace

QString scalarText(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::String:
        return value.toString();
    case QCborValue::Integer:
        return QString::number(value.toInteger());
    case QCborValue::Double:
        return realText(value.toDouble());
    case QCborValue::True:
        return QStringLiteral("true");
    case QCborValue::False:
        return QStringLiteral("false");
    case QCborValue::Null:
        return QStringLiteral("null");
    default: // arrays, objects and missing fields have no text form
        return QString();
    }
}

} // namespace orvane
