/*
 * Drives an X server through Xlib and XTest for end-to-end tests. One connection, opened with
 * retries in the constructor and closed in the destructor, serves every call, and each call
 * returns an empty result or does nothing when there is no connection. find walks the window tree
 * by name, geometry, hasState and grab read server state, and click, pressKey and requestClose
 * send input, flushed so the server gets it at once.
 */
#include "X11Window.h"

#include <QThread>
#include <QtGlobal>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <memory>

namespace {

unsigned long findIn(Display *display, Window window, const QByteArray &title)
{
    char *name = nullptr;
    // XFetchName reads WM_NAME, which must equal the title exactly; the returned buffer is freed
    // either way.
    if (XFetchName(display, window, &name) && name) {
        const bool same = title == name;
        XFree(name);
        if (same)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // Searches depth first and stops at the first match.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findIn(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

// An Xvfb that resets when its last client leaves refuses connections for a
// moment, so a test that starts right after another one's player exited
// tries again before it concludes there is no server.
Display *openDisplay(const QByteArray &name)
{
    if (name.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    // Windows of other clients come and go while the tree is walked; Xlib's
    // default handler would end the test on the first vanished one.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    // Thirty attempts 100 ms apart give the server about three seconds.
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (Display *display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData()))
            return display;
        QThread::msleep(100);
    }
    return nullptr;
}

} // namespace

X11Window::X11Window(const QString &displayName)
    : m_display(openDisplay(displayName.toLocal8Bit()))
{
}

X11Window::~X11Window()
{
    if (m_display)
        XCloseDisplay(m_display);
}

unsigned long X11Window::find(const QString &title) const
{
    if (!m_display)
        return 0;
    return findIn(m_display, DefaultRootWindow(m_display), title.toUtf8());
}

QRect X11Window::geometry(unsigned long window) const
{
    XWindowAttributes attributes;
    if (!m_display || !XGetWindowAttributes(m_display, window, &attributes))
        return QRect();
    int x = 0;
    int y = 0;
    Window child = 0;
    // XGetWindowAttributes gives the size and a position relative to the parent, so the window's
    // origin is translated into root coordinates.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

bool X11Window::hasState(unsigned long window, const char *stateName) const
{
    if (!m_display)
        return false;
    const Atom property = XInternAtom(m_display, "_NET_WM_STATE", False);
    const Atom wanted = XInternAtom(m_display, stateName, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // Reads up to 64 32-bit items of the atom list. Xlib returns format-32 items as longs, which
    // is why the data is read as Atom.
    if (XGetWindowProperty(m_display, window, property, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data)
            != Success
        || !data) {
        return false;
    }
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    const bool found = format == 32 && std::find(atoms, atoms + count, wanted) != atoms + count;
    XFree(data);
    return found;
}

void X11Window::requestClose(unsigned long window) const
{
    if (!m_display)
        return;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Puts the WM_DELETE_WINDOW atom in the first data slot of a WM_PROTOCOLS client message.
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

QImage X11Window::grab(const QRect &rect) const
{
    if (!m_display || rect.isEmpty())
        return QImage();
    const auto destroy = [](XImage *image) {
        XDestroyImage(image);
    };
    // unique_ptr frees the XImage on every return path.
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(m_display, DefaultRootWindow(m_display), rect.x(), rect.y(),
                  unsigned(rect.width()), unsigned(rect.height()), AllPlanes, ZPixmap),
        destroy);
    if (!image)
        return QImage();
    QImage result(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            line[x] = QRgb(XGetPixel(image.get(), x, y)) | 0xff000000u;
    }
    return result;
}

void X11Window::click(const QPoint &point) const
{
    if (!m_display)
        return;
    // Screen -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XFlush(m_display);
}

void X11Window::pressKey(const char *keysymName, bool shift) const
{
    if (!m_display)
        return;
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    const KeyCode shiftCode = XKeysymToKeycode(m_display, XStringToKeysym("Shift_L"));
    // Shift goes down before the key and comes up after it.
    if (shift)
        XTestFakeKeyEvent(m_display, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(m_display, shiftCode, False, CurrentTime);
    XFlush(m_display);
}

void X11Window::forgetWindowManager() const
{
    if (!m_display)
        return;
    // XSync waits until the server has removed the property.
    XDeleteProperty(m_display, DefaultRootWindow(m_display),
                    XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False));
    XSync(m_display, False);
}
