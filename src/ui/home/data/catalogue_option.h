#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The catalogue file asked for on the command line ("--catalogue PATH" or
// "--catalogue=PATH") or, failing that, in the environment (ORVANE_CATALOGUE); empty
// when neither names one.
[[nodiscard]] QString catalogueOptionPath(const QStringList &arguments, const QString &environment);

// Makes the screens read the file at path. It returns at once (true unless path is empty):
// the file is read and decoded on a pool thread. When it cannot be read or decoded, one
// warning says why and the packaged catalogue is kept. An empty path changes nothing.
bool applyCatalogueOption(const QString &path);

} // namespace orvane
