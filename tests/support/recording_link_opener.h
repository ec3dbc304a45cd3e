#pragma once

#include "utils/link_opener.h"

#include <QStringList>

namespace orvane {

// A link opener for tests and screenshots: records every link it is handed and opens nothing.
// `refuse` makes it answer that no app can open a link; `failOpen` that the platform took
// it and then failed.
class RecordingLinkOpener : public LinkOpener {
    Q_OBJECT

    Q_PROPERTY(bool refuse READ refuse WRITE setRefuse NOTIFY refuseChanged)
    Q_PROPERTY(bool failOpen READ failOpen WRITE setFailOpen NOTIFY failOpenChanged)
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(QStringList asked READ asked NOTIFY askedChanged)
public:
    using LinkOpener::LinkOpener;

    [[nodiscard]] bool canOpen(const QUrl &link) override;
    bool open(const QUrl &link) override;

    [[nodiscard]] bool refuse() const { return m_refuse; }
    void setRefuse(bool refuse);
    [[nodiscard]] bool failOpen() const { return m_failOpen; }
    void setFailOpen(bool failOpen);
    // Links handed over to open, fully encoded, in order.
    [[nodiscard]] QStringList opened() const { return m_opened; }
    // Links asked about, in order.
    [[nodiscard]] QStringList asked() const { return m_asked; }
    Q_INVOKABLE void clear();

signals:
    void refuseChanged();
    void failOpenChanged();
    void openedChanged();
    void askedChanged();

private:
    bool m_refuse = false;
    bool m_failOpen = false;
    QStringList m_opened;
    QStringList m_asked;
};

} // namespace orvane
