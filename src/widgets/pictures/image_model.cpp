/*
 * Makes the value for a picked file: its path, "local" and -1.
 */
#include "widgets/pictures/image_model.h"

namespace orvane {

ImageModel ImageModel::local(const QString &path)
{
    ImageModel model;
    model.path = path;
    model.type = QStringLiteral("local");
    model.id = -1;
    return model;
}

} // namespace orvane
