/*
 * Finds the viewable windows of one process through plain Xlib and, on request, asks them to
 * close. windowsOf opens its own display connection on each call, walks the root window's direct
 * children, lets pidOf match them to the process, and closes the connection again. Nothing is kept
 * between calls except the error handler, which is set for the whole process and stays in place
 * afterwards.
 */
#include "x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11 {

namespace {

long pidOf(Display *display, Window window, Atom pidAtom)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // Stays -1 when the window carries no usable property, so it matches no real process id.
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        // Xlib hands format 32 data back as C longs, 8 bytes wide on 64-bit Linux, hence the cast
        // to unsigned long.
        if (type == XA_CARDINAL && format == 32 && items == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
        XFree(data);
    }
    return pid;
}

// A window can go between listing it and asking about it (the app is starting or leaving);
// Xlib's own handler would end this process over that.
int ignoreErrors(Display *, XErrorEvent *)
{
    // Xlib ignores this value; the failed request shows in the calling function's own result.
    return 0;
}

} // namespace

int windowsOf(long pid, bool close)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XSetErrorHandler(ignoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    int asked = 0;
    // Only direct children of the root are looked at, so a window that a window manager has put
    // inside a frame is not found.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes) ||
                attributes.map_state != IsViewable || pidOf(display, children[i], pidAtom) != pid)
                continue;
            ++asked;
            if (!close)
                continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            // With an empty event mask the server delivers the event to the client that created
            // the window.
            XSendEvent(display, children[i], False, NoEventMask, &event);
        }
        if (children)
            XFree(children);
    }
    // Waits until the server has handled the queued messages, so late errors still meet the
    // handler while the connection is open.
    XSync(display, False);
    XCloseDisplay(display);
    return asked;
}

} // namespace x11
