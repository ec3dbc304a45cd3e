#pragma once

#include "appointment_record.h"
#include "invoice.h"
#include "widgets/snack_queue.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace orvane {

// Writes an appointment's invoice as a one-page PDF into the Downloads folder, under a name
// that never replaces an earlier file: "invoice-859685.pdf", then "invoice-859685 (2).pdf"...
// The folder is the user's Downloads folder unless ORVANE_DOWNLOADS_DIR names another one.
class InvoiceWriter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    // The appointment billed; the sample one until set.
    Q_PROPERTY(orvane::AppointmentRecord record READ record WRITE setRecord NOTIFY recordChanged)
    // The last file written, empty after a failure.
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY saved)
    // What the last save tells the customer: the file's name and folder, or that the folder
    // cannot be written.
    Q_PROPERTY(QString message READ message NOTIFY saved)
    // True while this appointment's invoice is being downloaded and for settleMs after, whichever
    // writer (card or details page) downloads it; a download then saves and says nothing. Only
    // the writer that downloaded notifies.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int settleMs READ settleMs WRITE setSettleMs NOTIFY settleMsChanged)
public:
    static constexpr int kSettleMs = 2000;
    static constexpr auto kFolderVariable = "ORVANE_DOWNLOADS_DIR";

    explicit InvoiceWriter(QObject *parent = nullptr);

    [[nodiscard]] QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    [[nodiscard]] AppointmentRecord record() const { return m_record; }
    void setRecord(const AppointmentRecord &record);
    [[nodiscard]] QString savedPath() const { return m_savedPath; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool busy() const;
    [[nodiscard]] int settleMs() const { return m_settleTimer.interval(); }
    void setSettleMs(int ms);

    // Writes the record's invoice; true when a file was written.
    Q_INVOKABLE bool save();
    bool write(const Invoice &invoice);
    // A download the customer asked for: the opening message (if any), the file, then the
    // message of how it went, on the page's snack bar. One download per appointment at a time:
    // while busy, or while this invoice's messages are still showing or waiting there, a tap is
    // the same download again: it writes and queues nothing and returns false.
    Q_INVOKABLE bool download(orvane::SnackQueue *snacks, const QString &opening = QString());

    [[nodiscard]] static QString defaultFolder();
    // The n-th name for an appointment's invoice, counting from 1.
    [[nodiscard]] static QString fileName(const QString &appointmentId, int n);
    // What this invoice's snack messages are tagged with.
    [[nodiscard]] static QString snackTag(const QString &appointmentId);
    // The page in points (A4); the same painting goes to the PDF and to a picture.
    [[nodiscard]] static QSizeF pageSize();
    static void paint(QPainter &painter, const Invoice &invoice);
    [[nodiscard]] static QImage render(const Invoice &invoice, qreal scale);

signals:
    void folderChanged();
    void recordChanged();
    void saved();
    void busyChanged();
    void settleMsChanged();

private:
    void finish(const QString &path, const QString &message);

    QString m_folder;
    AppointmentRecord m_record = AppointmentRecord::sample();
    QString m_savedPath;
    QString m_message;
    QTimer m_settleTimer;
};

} // namespace orvane
