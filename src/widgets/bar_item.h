/*
 * Offers a label, icon and colour to QML as properties that share one change signal, so a change
 * to one makes bindings on all three read again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One destination of the animated bottom bar.
class BarItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit BarItem(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString &v);
    [[nodiscard]] QString icon() const { return m_icon; }
    void setIcon(const QString &v);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &v);

signals:
    void changed();

private:
    QString m_label;
    QString m_icon;
    // Starts as an invalid QColor, while both strings start empty, until a setter is called.
    QColor m_color;
};

} // namespace orvane
