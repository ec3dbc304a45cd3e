#pragma once

#include <QCborValue>
#include <QString>

namespace orvane {

// The text a scalar is shown with: a string as written, a whole number in digits (45),
// a real number in its shortest form with at least one fraction digit (45.0, 45.5).
// The value must come from readJson(), which keeps 45 and 45.0 apart.
[[nodiscard]] QString scalarText(const QCborValue &value);

} // namespace orvane
