#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Size and weight chosen by the bar's owner; the bar draws with fixed values.
class BarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(int fontWeight READ fontWeight WRITE setFontWeight NOTIFY changed)
public:
    explicit BarStyle(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] double size() const { return m_size; }
    void setSize(double v);
    [[nodiscard]] int fontWeight() const { return m_fontWeight; }
    void setFontWeight(int v);

signals:
    void changed();

private:
    double m_size = 28;
    int m_fontWeight = 600;
};

} // namespace orvane
