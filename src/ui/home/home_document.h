#pragma once

#include "ui/home/home_key.h"
#include "ui/home/home_lists.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace orvane {

// The packaged catalogue document that the browsing screens read.
inline constexpr auto kHomeDocumentPath = ":/assets/json/home.json";

// Decodes the document and takes the needed keys. All or nothing: on any failure the
// result is !ok with every list empty. Records with missing or mistyped fields are kept
// with empty text (rating 0); a whole-number rating is read as that number.
[[nodiscard]] HomeLists decodeHomeDocument(const QByteArray &text, HomeKey keys);

// Reads a packaged text asset ("qrc:/…", ":/…", "file:…" or a plain path). The text is
// kept process-wide after the first successful read, so later reads never touch storage.
// Safe to call from any thread.
[[nodiscard]] std::optional<QByteArray> readTextAsset(const QString &path);

// Reads and decodes off the UI thread, then calls done(lists) as an event on the UI loop,
// but only if receiver still exists by then (a screen removed meanwhile is never touched).
// Failed loads are delivered too, with ok == false.
void loadHomeDocumentAsync(QObject *receiver, const QString &path, HomeKey keys,
                           std::function<void(const HomeLists &)> done);

} // namespace orvane
