#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QString>

#include <optional>

namespace orvane {

// A strict JSON reader (RFC 8259) that keeps what the text wrote: an integer literal
// (45) becomes an integer, a literal with a fraction or an exponent (45.0) a double.
// QJsonDocument folds whole-valued reals into integers, which loses "45.0".
// Returns nothing for text that is not exactly one JSON value.
[[nodiscard]] std::optional<QCborValue> readJson(const QByteArray &text, QString *error = nullptr);

} // namespace orvane
