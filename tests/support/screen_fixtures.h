#pragma once

#include "ui/service/highlight_links.h"
#include "widgets/pictures/system_picture_picker.h"

#include <QQuickItem>
#include <QString>
#include <QVariantMap>

#include <functional>

// What the app hands the screens that cannot open without it, as the pages that open them do:
// for the tools and tests that make every screen on its own. picker gives the picture picker
// of the pages that take one.
inline QVariantMap screenProperties(const QString &screen, const std::function<QObject *()> &picker)
{
    QVariantList services, pictures;
    for (int i = 1; i <= 8; ++i) {
        const QString img = QStringLiteral("assets/images/service/bridal_%1.png").arg((i - 1) % 4 + 1);
        services << QVariantMap{{QStringLiteral("img"), img},
                                {QStringLiteral("title"), QStringLiteral("Service %1").arg(i)}};
        pictures << img;
    }
    // The titles their openers give them.
    if (screen == QLatin1String("ServiceDetailsScreen"))
        return {{QStringLiteral("title"), QStringLiteral("Haircut")}};
    if (screen == QLatin1String("SpecialistListScreen"))
        return {{QStringLiteral("title"), QStringLiteral("Hair Specialist")}};
    if (screen == QLatin1String("ServiceListScreen"))
        return {{QStringLiteral("title"), QStringLiteral("Hair")},
                {QStringLiteral("categoryData"), services}};
    if (screen == QLatin1String("StyleGalleryScreen"))
        return {{QStringLiteral("images"), pictures}, {QStringLiteral("startIndex"), 2}};
    if (screen == QLatin1String("HighlightVideoPlayerScreen"))
        return {{QStringLiteral("videoId"), orvane::HighlightLinks::videos().value(0)}};
    if (screen == QLatin1String("CameraCaptureScreen") || screen == QLatin1String("PictureSourceSheet"))
        return {{QStringLiteral("picker"), QVariant::fromValue(picker())}};
    return {};
}

// A new picker on the stage for each screen that takes one.
inline QVariantMap screenProperties(const QString &screen, QQuickItem *stage)
{
    return screenProperties(screen, [stage] { return new orvane::SystemPicturePicker(stage); });
}
