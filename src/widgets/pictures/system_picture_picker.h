#pragma once

#include "widgets/pictures/picture_picker.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQuickItem;

namespace orvane {

// The platform's picker: the gallery through the system file dialog, the camera through a
// capture page pushed above the page that asked. One request at a time; a new one while
// another is open is answered with nothingPicked.
class SystemPicturePicker : public PicturePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PicturePickers.create(page).")
    // The gallery dialog while it is open.
    Q_PROPERTY(QObject *dialog READ dialog NOTIFY dialogChanged)
    // The file patterns the gallery offers ("*.jpg *.jpeg *.png ..."): see galleryPatternsFor().
    Q_PROPERTY(QString galleryPatterns READ galleryPatterns CONSTANT)
public:
    explicit SystemPicturePicker(QQuickItem *page);

    void getImage(orvane::PicturePicker::Source source) override;

    // Whether the machine has a camera to open (asked through QML, see CameraDevices.qml).
    [[nodiscard]] bool hasCamera() const;

    // A new file name in the app's picture folder (made if missing); never an existing file.
    // Empty when the folder cannot be made.
    [[nodiscard]] Q_INVOKABLE static QString newCapturePath();
    // The folder itself: the user's pictures folder, then "Orvane".
    [[nodiscard]] static QString captureFolder();

    // The picture files the gallery offers: of JPEG, PNG, WebP, GIF, BMP and HEIC/HEIF, those this
    // process can decode (supported, as QImageReader::supportedImageFormats() lists them), so that
    // a file the app cannot show is never offered. WebP needs Qt's image-format plugins
    // (qt6-image-formats-plugins); HEIC has no Qt 6 decoder on Debian 12.
    [[nodiscard]] static QString galleryPatternsFor(const QList<QByteArray> &supported);
    [[nodiscard]] static QString galleryPatterns();

    // Answers from the gallery dialog and the capture page.
    Q_INVOKABLE void deliverFile(const QUrl &file);
    Q_INVOKABLE void deliverCapture(const QString &path) { deliverFile(QUrl::fromLocalFile(path)); }
    Q_INVOKABLE void deliverNothing();

    // True while a request waits for its answer.
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QObject *dialog() const { return m_dialog; }

signals:
    void dialogChanged();

private:
    void openGallery();
    void openCamera();
    void answerLater(bool picked, const QString &path = {});
    void closeDialog();

    QPointer<QQuickItem> m_page;
    QPointer<QObject> m_dialog;
    bool m_busy = false;
};

} // namespace orvane
