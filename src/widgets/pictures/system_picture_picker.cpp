#include "widgets/pictures/system_picture_picker.h"

#include "utils/navigator.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcPicker, "orvane.picker", QtInfoMsg)

namespace orvane {

namespace {

// Qt Quick's own file dialogs that the window holds.
QList<QObject *> fileDialogsOf(QQuickWindow *window)
{
    QList<QObject *> found;
    for (QObject *child : window->children()) {
        if (child->inherits("QQuickFileDialogImpl"))
            found.append(child);
    }
    return found;
}

// Deletes a Qt Quick pop-up once it has closed: one deleted while it still slides away would
// take the keyboard focus with it, away from the control it has just been given back to.
void disposeWhenClosed(QObject *popup)
{
    if (!popup->property("visible").toBool()) {
        popup->deleteLater();
        return;
    }
    QObject::connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));
    QMetaObject::invokeMethod(popup, "close");
}

} // namespace

SystemPicturePicker::SystemPicturePicker(QQuickItem *page) : PicturePicker(page), m_page(page) {}

void SystemPicturePicker::getImage(orvane::PicturePicker::Source source)
{
    if (m_busy) {
        qCDebug(lcPicker) << "a pick is already open";
        QTimer::singleShot(0, this, &PicturePicker::nothingPicked);
        return;
    }
    m_busy = true;
    if (source == Gallery)
        openGallery();
    else
        openCamera();
}

void SystemPicturePicker::answerLater(bool picked, const QString &path)
{
    // Answers come as events of the loop, never inside the caller.
    QTimer::singleShot(0, this, [this, picked, path] {
        m_busy = false;
        if (picked)
            emit this->picked(path);
        else
            emit nothingPicked();
    });
}

void SystemPicturePicker::openGallery()
{
    QQmlEngine *engine = m_page ? qmlEngine(m_page) : nullptr;
    if (!engine) {
        answerLater(false);
        return;
    }
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import Orvane.Shared\nGalleryDialog {}\n"),
                      QUrl(QStringLiteral("qrc:/Orvane/Shared/pictures/GalleryDialog.qml")));
    QObject *dialog = component.createWithInitialProperties(
        {{QStringLiteral("picker"), QVariant::fromValue(static_cast<QObject *>(this))},
         {QStringLiteral("parentWindow"), QVariant::fromValue(m_page->window())}},
        qmlContext(m_page));
    if (!dialog) {
        qCWarning(lcPicker) << "no gallery dialog:" << component.errors();
        answerLater(false);
        return;
    }
    dialog->setParent(this);
    m_dialog = dialog;
    emit dialogChanged();
    QQuickWindow *window = m_page->window();
    const QList<QObject *> before = window ? fileDialogsOf(window) : QList<QObject *>();
    QMetaObject::invokeMethod(dialog, "open");
    // Where the platform has no file dialog of its own, Qt Quick's stands in: Qt 6.4 makes it
    // for this dialog but hands it to the window when it opens, so it would outlive the dialog
    // (with its folder model's thread and file watcher) for as long as the window lives, one
    // more each time the gallery opens. It goes with the dialog that opened it.
    if (window) {
        for (QObject *made : fileDialogsOf(window)) {
            if (!before.contains(made))
                connect(dialog, &QObject::destroyed, made, [made] { disposeWhenClosed(made); });
        }
    }
}

void SystemPicturePicker::openCamera()
{
    if (!hasCamera()) {
        qCInfo(lcPicker) << "no camera";
        answerLater(false);
        return;
    }
    auto *navigator =
        m_page ? qobject_cast<Navigator *>(m_page->property("navigator").value<QObject *>()) : nullptr;
    const int routeId = m_page ? m_page->property("routeId").toInt() : 0;
    QQmlComponent *capture =
        navigator ? navigator->componentFor(QStringLiteral("CameraCaptureScreen")) : nullptr;
    if (!capture ||
        navigator->pushFrom(routeId, Navigator::OnTop, capture,
                            {{QStringLiteral("picker"), QVariant::fromValue(static_cast<QObject *>(this))}},
                            RouteKind::SlideRight) == 0) {
        qCWarning(lcPicker) << "the capture page could not be opened";
        answerLater(false);
    }
}

void SystemPicturePicker::closeDialog()
{
    if (!m_dialog)
        return;
    m_dialog->deleteLater();
    m_dialog = nullptr;
    emit dialogChanged();
}

void SystemPicturePicker::deliverFile(const QUrl &file)
{
    closeDialog();
    if (!m_busy)
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        qCInfo(lcPicker) << "not a readable local file:" << file;
        answerLater(false);
        return;
    }
    answerLater(true, info.absoluteFilePath());
}

void SystemPicturePicker::deliverNothing()
{
    closeDialog();
    if (m_busy)
        answerLater(false);
}

bool SystemPicturePicker::hasCamera() const
{
    QQmlEngine *engine = m_page ? qmlEngine(m_page) : nullptr;
    if (!engine)
        return false;
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import Orvane.Shared\nCameraDevices {}\n"),
                      QUrl(QStringLiteral("qrc:/Orvane/Shared/pictures/CameraDevices.qml")));
    const std::unique_ptr<QObject> devices(component.create(qmlContext(m_page)));
    if (!devices) {
        qCWarning(lcPicker) << "no camera list:" << component.errors();
        return false;
    }
    return devices->property("any").toBool();
}

QString SystemPicturePicker::galleryPatternsFor(const QList<QByteArray> &supported)
{
    // Each format, by the name its decoder registers, with the file name patterns it reads.
    static const std::pair<const char *, const char *> kFormats[] = {
        {"jpeg", "*.jpg *.jpeg"}, {"png", "*.png"},   {"webp", "*.webp"}, {"gif", "*.gif"},
        {"bmp", "*.bmp"},         {"heic", "*.heic"}, {"heif", "*.heif"},
    };
    QStringList patterns;
    for (const auto &[format, names] : kFormats) {
        if (supported.contains(QByteArray(format)))
            patterns << QLatin1String(names);
    }
    return patterns.join(QLatin1Char(' '));
}

QString SystemPicturePicker::galleryPatterns()
{
    static const QString patterns = galleryPatternsFor(QImageReader::supportedImageFormats());
    return patterns;
}

QString SystemPicturePicker::captureFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(pictures).filePath(QStringLiteral("Orvane"));
}

QString SystemPicturePicker::newCapturePath()
{
    const QString folder = captureFolder();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcPicker) << "cannot make" << folder;
        return {};
    }
    const QDir dir(folder);
    const QString stem = QStringLiteral("IMG_%1").arg(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString name = stem + QStringLiteral(".jpg");
    for (int n = 1; dir.exists(name); ++n)
        name = QStringLiteral("%1_%2.jpg").arg(stem).arg(n);
    return dir.filePath(name);
}

} // namespace orvane
