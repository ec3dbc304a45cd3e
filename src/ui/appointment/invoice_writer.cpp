#include "invoice_writer.h"

#include "values/style.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

namespace orvane {

Q_LOGGING_CATEGORY(lcInvoice, "orvane.invoice", QtInfoMsg)

namespace {

// Enough tries for any real folder; a folder with more copies than this gets no new one.
constexpr int kMaxCopies = 9999;
constexpr qreal kMargin = 48;

QFont invoiceFont(qreal points, int weight)
{
    QFont font(Style::fontFamilyFor(weight));
    font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Whether anything at all has the name: a file, a folder, a link, also a link to nothing
// (which exists() does not see, but which a new file cannot take either).
bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Per appointment, until when a download tap is the same download again. Shared by every writer
// of the appointment: the hub shows several cards of one appointment, and its details page
// another writer.
QHash<QString, QDeadlineTimer> &downloadsSettling()
{
    static QHash<QString, QDeadlineTimer> settling;
    return settling;
}

} // namespace

InvoiceWriter::InvoiceWriter(QObject *parent) : QObject(parent), m_folder(defaultFolder())
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &InvoiceWriter::busyChanged);
}

bool InvoiceWriter::busy() const
{
    auto &settling = downloadsSettling();
    const auto it = settling.constFind(m_record.appointmentId);
    if (it == settling.cend())
        return false;
    if (!it->hasExpired())
        return true;
    settling.erase(it);
    return false;
}

void InvoiceWriter::setSettleMs(int ms)
{
    ms = qMax(0, ms);
    if (m_settleTimer.interval() == ms)
        return;
    m_settleTimer.setInterval(ms);
    emit settleMsChanged();
}

void InvoiceWriter::setFolder(const QString &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    emit folderChanged();
}

void InvoiceWriter::setRecord(const AppointmentRecord &record)
{
    if (m_record == record)
        return;
    m_record = record;
    emit recordChanged();
}

QString InvoiceWriter::defaultFolder()
{
    QString chosen = qEnvironmentVariable(kFolderVariable);
    if (!chosen.isEmpty())
        return chosen;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}

QString InvoiceWriter::fileName(const QString &appointmentId, int n)
{
    if (n <= 1)
        return QStringLiteral("invoice-%1.pdf").arg(appointmentId);
    return QStringLiteral("invoice-%1 (%2).pdf").arg(appointmentId).arg(n);
}

QString InvoiceWriter::snackTag(const QString &appointmentId)
{
    return QStringLiteral("invoice-%1").arg(appointmentId);
}

QSizeF InvoiceWriter::pageSize()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

bool InvoiceWriter::save()
{
    return write(Invoice::from(m_record));
}

bool InvoiceWriter::download(SnackQueue *snacks, const QString &opening)
{
    // Quick repeated taps: the first download is still being written or has only just ended,
    // or its messages are still up, so this is the same one.
    const QString id = m_record.appointmentId;
    const QString tag = snackTag(id);
    if (busy() || (snacks && snacks->holds(tag)))
        return false;
    downloadsSettling().insert(id, QDeadlineTimer(QDeadlineTimer::Forever));
    m_settleTimer.stop();
    emit busyChanged();
    if (snacks && !opening.isEmpty())
        snacks->enqueue(opening, tag);
    const bool written = save();
    if (snacks)
        snacks->enqueue(m_message, tag);
    // The settle runs from the end of the writing.
    downloadsSettling().insert(id, QDeadlineTimer(m_settleTimer.interval()));
    m_settleTimer.start();
    return written;
}

bool InvoiceWriter::write(const Invoice &invoice)
{
    const QString cannotWrite = tr("Could not save the invoice: the Downloads folder cannot be written.");
    QDir dir(m_folder);
    if (m_folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        qCInfo(lcInvoice) << "cannot create" << m_folder;
        finish({}, cannotWrite);
        return false;
    }
    // NewOnly claims a free name atomically and follows no link, so whatever has a name (an
    // earlier invoice, a folder, a link, also one to nothing) is never touched: the next name
    // is tried. Any other failure (the folder cannot be written) ends the search.
    QFile file;
    bool opened = false;
    for (int n = 1; n <= kMaxCopies && !opened; ++n) {
        file.setFileName(dir.filePath(fileName(invoice.appointmentId, n)));
        opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!opened && file.error() != QFileDevice::OpenError)
            break;
        if (!opened && !nameTaken(file.fileName()))
            break;
    }
    if (!opened) {
        qCInfo(lcInvoice) << "cannot write into" << m_folder << file.errorString();
        finish({}, cannotWrite);
        return false;
    }

    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(tr("Invoice %1").arg(invoice.appointmentId));
        pdf.setCreator(QStringLiteral("Orvane salon"));
        pdf.setResolution(72);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (painter.begin(&pdf)) {
            paint(painter, invoice);
            painted = painter.end();
        }
    }
    file.close();
    if (!painted || file.error() != QFileDevice::NoError) {
        qCInfo(lcInvoice) << "writing failed" << file.fileName() << file.errorString();
        file.remove();
        finish({}, cannotWrite);
        return false;
    }
    // The folder too: the customer has to find the file, and it need not be Downloads.
    const QFileInfo saved(file.fileName());
    finish(file.fileName(), tr("Invoice saved as %1 in %2")
                                .arg(saved.fileName(), QDir::toNativeSeparators(saved.absolutePath())));
    return true;
}

void InvoiceWriter::finish(const QString &path, const QString &message)
{
    m_savedPath = path;
    m_message = message;
    emit saved();
}

void InvoiceWriter::paint(QPainter &painter, const Invoice &invoice)
{
    const QSizeF page = pageSize();
    const qreal width = page.width() - 2 * kMargin;
    const QColor primary = Style::colorPrimary();
    const QColor accent = Style::colorAccent();
    const QColor text = Style::subtitleGrey();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);

    // Header band: the logo on white, the salon's name and "Invoice" on pink.
    const qreal bandHeight = 120;
    painter.fillRect(QRectF(0, 0, page.width(), bandHeight), primary);
    const QImage logo(QStringLiteral(":/assets/logo.png"));
    const QRectF logoBox(kMargin, 20, 160, 80);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(logoBox, 12, 12);
    if (!logo.isNull()) {
        const QSizeF fitted =
            QSizeF(logo.size()).scaled(logoBox.size() - QSizeF(16, 16), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(logoBox.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                          logo);
    }
    painter.setPen(Qt::white);
    painter.setFont(invoiceFont(22, QFont::Bold));
    const QRectF titleBox(logoBox.right() + 24, 24, page.width() - logoBox.right() - 24 - kMargin, 36);
    painter.drawText(titleBox, Qt::AlignRight | Qt::AlignVCenter, tr("Orvane salon"));
    painter.setFont(invoiceFont(14, QFont::Medium));
    painter.drawText(titleBox.translated(0, 40), Qt::AlignRight | Qt::AlignVCenter, tr("Invoice"));

    qreal y = bandHeight + 36;
    const auto heading = [&](const QString &label) {
        painter.setPen(primary);
        painter.setFont(invoiceFont(13, QFont::Bold));
        painter.drawText(QRectF(kMargin, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter, label);
        y += 24;
    };
    const auto value = [&](const QString &label, int weight = QFont::Medium) {
        painter.setPen(accent);
        painter.setFont(invoiceFont(12, weight));
        painter.drawText(QRectF(kMargin, y, width, 18), Qt::AlignLeft | Qt::AlignVCenter, label);
        y += 30;
    };

    heading(tr("Appointment Id"));
    value(invoice.appointmentId);
    heading(tr("Appointment Date & Time"));
    value(invoice.dateTime);
    heading(tr("Service"));
    painter.setPen(accent);
    painter.setFont(invoiceFont(12, QFont::Bold));
    painter.drawText(QRectF(kMargin, y, width, 18), Qt::AlignLeft | Qt::AlignVCenter, invoice.service);
    y += 20;
    painter.setPen(text);
    painter.setFont(invoiceFont(10, QFont::Medium));
    painter.drawText(QRectF(kMargin, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     invoice.serviceDescription);
    y += 30;
    heading(tr("Specialist"));
    value(invoice.specialist);

    // Price lines, a rule, the total.
    y += 8;
    painter.fillRect(QRectF(kMargin, y, width, 2), primary);
    y += 16;
    heading(tr("Payment Details"));
    painter.setFont(invoiceFont(12, QFont::Medium));
    for (const Invoice::PriceLine &line : invoice.priceLines) {
        painter.setPen(text);
        const QRectF row(kMargin, y, width, 18);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.label);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, line.amount);
        y += 26;
    }
    QColor faded = primary;
    faded.setAlphaF(0.5);
    painter.fillRect(QRectF(kMargin, y, width, 2), faded);
    y += 12;
    painter.setPen(accent);
    painter.setFont(invoiceFont(15, QFont::Bold));
    const QRectF totalRow(kMargin, y, width, 24);
    painter.drawText(totalRow, Qt::AlignLeft | Qt::AlignVCenter, invoice.totalLabel);
    painter.drawText(totalRow, Qt::AlignRight | Qt::AlignVCenter, invoice.totalAmount);

    // Footer band.
    painter.fillRect(QRectF(0, page.height() - 40, page.width(), 40), accent);
    painter.setPen(Qt::white);
    painter.setFont(invoiceFont(10, QFont::Medium));
    painter.drawText(QRectF(kMargin, page.height() - 40, width, 40), Qt::AlignCenter,
                     tr("Thank you for visiting the Orvane salon."));
    painter.restore();
}

QImage InvoiceWriter::render(const Invoice &invoice, qreal scale)
{
    const QSizeF page = pageSize() * scale;
    QImage image(page.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, invoice);
    return image;
}

} // namespace orvane
