/*
 * Supplies fixed sizes, icon strings and a colour for the calendar header to QML and C++. The
 * getters are static and use no instance state, so C++ callers need no object, while QML reads
 * them through the singleton. The properties are CONSTANT and have no change signal, so a value
 * that must change at run time needs a NOTIFY signal instead.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The look of the calendar's header line: two chevron buttons around the month title.
class HeaderStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString leftChevronIcon READ leftChevronIcon CONSTANT)
    Q_PROPERTY(QString rightChevronIcon READ rightChevronIcon CONSTANT)
    Q_PROPERTY(double chevronSize READ chevronSize CONSTANT)
    Q_PROPERTY(QColor chevronColor READ chevronColor CONSTANT)
    Q_PROPERTY(double chevronPadding READ chevronPadding CONSTANT)
    Q_PROPERTY(double chevronMargin READ chevronMargin CONSTANT)
    Q_PROPERTY(double headerPaddingVertical READ headerPaddingVertical CONSTANT)
    Q_PROPERTY(double headerPaddingHorizontal READ headerPaddingHorizontal CONSTANT)
    Q_PROPERTY(double headerMargin READ headerMargin CONSTANT)
public:
    // QML_SINGLETON needs a constructor that works without arguments, because the QML engine
    // creates the instance.
    explicit HeaderStyle(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static QString leftChevronIcon() { return QStringLiteral("chevron_left"); }
    [[nodiscard]] static QString rightChevronIcon() { return QStringLiteral("chevron_right"); }
    [[nodiscard]] static double chevronSize() { return 32; }
    [[nodiscard]] static QColor chevronColor();
    [[nodiscard]] static double chevronPadding() { return 12; }
    [[nodiscard]] static double chevronMargin() { return 8; }
    [[nodiscard]] static double headerPaddingVertical() { return 8; }
    [[nodiscard]] static double headerPaddingHorizontal() { return 0; }
    [[nodiscard]] static double headerMargin() { return 0; }
};

} // namespace orvane
