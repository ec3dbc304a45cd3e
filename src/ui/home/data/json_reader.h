#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QString>

#include <atomic>
#include <optional>

namespace orvane {

// A strict JSON reader (RFC 8259) that keeps what the text wrote: an integer literal
// (45) becomes an integer, a literal with a fraction or an exponent (45.0) a double.
// QJsonDocument folds whole-valued reals into integers, which loses "45.0".
// Returns nothing for text that is not exactly one JSON value, or that is not valid
// UTF-8 (a leading byte-order mark is skipped). Numbers beyond the double range read as
// ±infinity, numbers too small for it as 0. Time grows linearly with the text.
// When cancel becomes true the reader stops early and returns nothing.
// The work a read took, counted rather than timed so that a check of it holds on any machine.
struct JsonReadCost {
    qint64 keys = 0;           // object keys read
    qint64 keyComparisons = 0; // key comparisons made to find repeated keys
};
[[nodiscard]] std::optional<QCborValue> readJson(const QByteArray &text, QString *error = nullptr,
                                                 const std::atomic<bool> *cancel = nullptr,
                                                 JsonReadCost *cost = nullptr);

} // namespace orvane
