#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The platform edge of outgoing links: asks whether a link can be opened and hands it to the
// default handler outside the app. Tests swap in a recording fake.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    [[nodiscard]] virtual bool canOpen(const QUrl &link) = 0;
    // True once the platform has taken the link.
    virtual bool open(const QUrl &link) = 0;
};

// The real opener: QDesktopServices. Qt cannot ask beforehand whether a handler exists, so
// a link of a supported kind counts as openable and a refusal of the platform while opening
// reports as a failure.
class DesktopLinkOpener : public LinkOpener {
    Q_OBJECT
    QML_ELEMENT
public:
    using LinkOpener::LinkOpener;

    [[nodiscard]] bool canOpen(const QUrl &link) override;
    bool open(const QUrl &link) override;
};

} // namespace orvane
