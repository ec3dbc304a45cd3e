#include "app/app_setup.h"

#include "values/style.h"
#include "widgets/icon_provider.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace orvane {

void initApplication()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();
}

void setupEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider());
}

} // namespace orvane
