#pragma once

#include <QLoggingCategory>

namespace orvane {

Q_DECLARE_LOGGING_CATEGORY(lcHomeData)

} // namespace orvane
