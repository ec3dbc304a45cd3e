/*
 * Makes the test helpers importable in QML. The singleton is the very object C++ gets from
 * FakePickers::instance(), so both sides share its state.
 */
#include "test_types.h"

#include "fake_pickers.h"
#include "recording_link_opener.h"

#include <QQmlEngine>

namespace orvane {

void registerTestTypes()
{
    qmlRegisterType<RecordingLinkOpener>("OrvaneTest", 1, 0, "RecordingLinkOpener");
    qmlRegisterUncreatableType<FakePicturePicker>("OrvaneTest", 1, 0, "FakePicturePicker",
                                                  QStringLiteral("Made by the page's picker factory."));
    qmlRegisterSingletonInstance("OrvaneTest", 1, 0, "FakePickers", FakePickers::instance());
}

} // namespace orvane
