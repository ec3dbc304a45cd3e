#pragma once

#include "ui/home/data/home_key.h"
#include "ui/home/data/home_lists.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace orvane {

// The packaged catalogue document that the browsing screens read.
inline constexpr auto kHomeDocumentPath = ":/assets/json/home.json";

// The largest document read; anything larger is refused before it is read.
inline constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;

// Decodes the document and takes the needed keys. All or nothing: on any failure the
// result is !ok with every list empty, and failure (if given) says why. Records with
// missing or mistyped fields, or impossible amounts and ratings, are kept with those fields
// empty (rating 0); the faults of each list are told in one warning line; a whole-number
// rating is read as that number. A set cancel flag stops the work early and fails the decode.
[[nodiscard]] HomeLists decodeHomeDocument(const QByteArray &text, HomeKey keys,
                                           const std::atomic<bool> *cancel = nullptr,
                                           QString *failure = nullptr);

// Reads a packaged text asset ("qrc:/…", ":/…", "file:…" or a plain path): only a regular
// file of at most kMaxDocumentBytes. The text is kept process-wide after the first
// successful read, so later reads never touch storage. Safe to call from any thread.
[[nodiscard]] std::optional<QByteArray> readTextAsset(const QString &path, QString *failure = nullptr);

// Reads and decodes off the UI thread, then calls done(lists) as an event on the UI loop,
// but only if receiver still exists by then (a screen removed meanwhile is never touched).
// Failed loads are delivered too, with ok == false, and logged as a warning with the
// reason. Destroying the receiver stops the read early.
void loadHomeDocumentAsync(QObject *receiver, const QString &path, HomeKey keys,
                           std::function<void(const HomeLists &)> done);

// The document the screens read: the packaged one unless useCatalogueFile() or
// setCatalogueDocumentPath() took another.
[[nodiscard]] QString catalogueDocumentPath();

// Makes path (unchecked) the document the screens read; an empty path is the packaged one.
void setCatalogueDocumentPath(const QString &path);

// Makes path the document the screens read, if it can be read and decoded; otherwise
// keeps the current one and says why in failure.
bool useCatalogueFile(const QString &path, QString *failure = nullptr);

// useCatalogueFile() off the calling thread, so that the app's window is not held up by a
// large document: it returns at once, and the read and the decode run on a pool thread.
// Until they have decided, catalogueDocumentPath() is path, and a screen's load of it waits
// for the decision on its own pool thread: it reads path if path was taken, else the
// packaged document. rejected(failure) is called on that pool thread if path is refused.
void useCatalogueFileInBackground(const QString &path,
                                  std::function<void(const QString &failure)> rejected = {});

// Waits for a decision of useCatalogueFileInBackground() (at once when none is pending);
// true when the path asked for was taken. Not for the UI thread of the app.
bool waitForCatalogueDecision();

} // namespace orvane
