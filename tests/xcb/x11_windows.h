#pragma once

// A window manager's part, for a test that closes the app as a person does: the close button
// of the app's window sends it WM_DELETE_WINDOW. Plain Xlib, kept apart from Qt's headers.
namespace x11 {

// The mapped top-level windows of process `pid` on the display named by DISPLAY; with close,
// each is asked to close (WM_DELETE_WINDOW). Returns how many there are; 0 when the display
// cannot be opened or the process has no mapped window.
int windowsOf(long pid, bool close);

} // namespace x11
