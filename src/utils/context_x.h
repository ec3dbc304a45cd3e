#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The media area the pages are laid out in (the responsive wrapper's layout size).
class ContextX : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height NOTIFY sizeChanged)
public:
    explicit ContextX(QObject *parent = nullptr);
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    Q_INVOKABLE void setSize(double width, double height);

signals:
    void sizeChanged();

private:
    double m_width = 450;
    double m_height = 900;
};

} // namespace orvane
