#pragma once

namespace orvane {

// Registers the test-only types for QML under "OrvaneTest": RecordingLinkOpener,
// FakePicturePicker (made by pickers only) and the FakePickers singleton.
void registerTestTypes();

} // namespace orvane
