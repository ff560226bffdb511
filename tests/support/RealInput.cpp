/*
 * Produces real pointer and key events on the X server through the XTest extension, so that they
 * reach the program through Qt's own connection in the same way a person's input does. Each action
 * sends its events on a second Xlib connection and then calls settle(). settle() writes a marker
 * property on a hidden window of the program's own and waits until Qt's connection reports that
 * property change, because by then the server has already sent every event that came before it.
 * The constructor must find a display with XTest, which available() reports, before any other call
 * is made, since these calls use the display unchecked.
 */
#include "support/RealInput.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <iterator>
#include <utility>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {
// Sees the marker property come back: the server has sent the program every
// event it queued before the change.
struct MarkerFilter : QAbstractNativeEventFilter {
    explicit MarkerFilter(Atom a) : atom(a) {}
    // Only xcb events are looked at. Masking with 0x7F strips the bit that marks a sent event. The
    // filter always returns false, so Qt still handles every event itself.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY
            && static_cast<const xcb_property_notify_event_t *>(message)->atom == atom)
            seen = true;
        return false;
    }
    Atom atom;
    bool seen = false;
};

// Letters map to lowercase keysyms, so Shift comes only from the caller's flag or modifiers. For
// example, Key_F4 gives XK_F1 + 3 and Key_C gives XK_a + 2.
KeySym keysymOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return XK_F1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return XK_a + (qtKey - Qt::Key_A);
    return KeySym(qtKey);  // digits and signs: their ASCII code
}
}

struct RealInput::Private {
    Display *dpy = nullptr;
    bool xtest = false;
    Atom marker = 0;
    // This is the property's only byte, and it wraps after 255.
    unsigned char stamp = 0;
    std::unique_ptr<MarkerFilter> filter;
    // It is created in the constructor so that winId() names a real X window that can carry the
    // marker property.
    QWindow target;  // a window of the program's own that is never shown

    void fakeKey(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, sym), down, 0);
    }
};

RealInput::RealInput() : d(std::make_unique<Private>())
{
    // A null argument opens the display named by DISPLAY. If it fails, dpy and filter stay null,
    // and available() reports false.
    d->dpy = XOpenDisplay(nullptr);
    if (!d->dpy)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    d->xtest = XTestQueryExtension(d->dpy, &event, &error, &major, &minor);
    d->marker = XInternAtom(d->dpy, "ZQ7310_TEST_SETTLED", False);
    d->filter = std::make_unique<MarkerFilter>(d->marker);
    // The filter watches Qt's connection, not the one the fake events are sent on.
    QCoreApplication::instance()->installNativeEventFilter(d->filter.get());
    d->target.create();
}

RealInput::~RealInput()
{
    if (d->filter)
        QCoreApplication::instance()->removeNativeEventFilter(d->filter.get());
    if (d->dpy)
        XCloseDisplay(d->dpy);
}

bool RealInput::available() const
{
    return d->dpy && d->xtest && QGuiApplication::platformName() == QLatin1String("xcb");
}

void RealInput::moveTo(QPoint global)
{
    // A screen of -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(d->dpy, -1, global.x(), global.y(), 0);
    settle();
}

void RealInput::press(int button)
{
    XTestFakeButtonEvent(d->dpy, unsigned(button), True, 0);
    settle();
}

void RealInput::release(int button)
{
    XTestFakeButtonEvent(d->dpy, unsigned(button), False, 0);
    settle();
}

void RealInput::click(QPoint global, int button)
{
    // For example, a click at (100,50) first moves to (98,50) and then to (100,50). Each move
    // settles, so the widget handles the pointer's arrival before the press.
    moveTo(global + QPoint(-2, 0));
    moveTo(global);
    press(button);
    release(button);
}

void RealInput::click(const QWidget *w, QPoint at, int button)
{
    // (-1,-1) is the default argument and means the centre of the widget.
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    click(w->mapToGlobal(at), button);
}

void RealInput::type(const QString &text)
{
    for (const QChar ch : text) {
        // For ASCII characters the keysym equals the character code.
        const KeySym sym = KeySym(ch.unicode());
        const KeyCode code = XKeysymToKeycode(d->dpy, sym);
        // Shift is held only when the key's first level is another symbol and its second level is
        // this one. For 'A', the keycode found is the one for the 'a' key, whose level 0 is XK_a
        // and level 1 is XK_A, so Shift is held. For 'a', level 0 already matches.
        const bool shift = XkbKeycodeToKeysym(d->dpy, code, 0, 0) != sym
                           && XkbKeycodeToKeysym(d->dpy, code, 0, 1) == sym;
        if (shift)
            d->fakeKey(XK_Shift_L, true);
        XTestFakeKeyEvent(d->dpy, code, True, 0);
        XTestFakeKeyEvent(d->dpy, code, False, 0);
        if (shift)
            d->fakeKey(XK_Shift_L, false);
        settle();
    }
}

void RealInput::key(int qtKey, bool ctrl, bool shift)
{
    if (ctrl)
        d->fakeKey(XK_Control_L, true);
    if (shift)
        d->fakeKey(XK_Shift_L, true);
    // Modifiers go down before the key and come up in the reverse order after it.
    d->fakeKey(keysymOf(qtKey), true);
    d->fakeKey(keysymOf(qtKey), false);
    if (shift)
        d->fakeKey(XK_Shift_L, false);
    if (ctrl)
        d->fakeKey(XK_Control_L, false);
    settle();
}

void RealInput::keys(const QKeySequence &sequence)
{
    // Modifiers are pressed in this table's order and released in reverse.
    static constexpr std::pair<Qt::KeyboardModifier, KeySym> held[] = {
        {Qt::ControlModifier, XK_Control_L},
        {Qt::ShiftModifier, XK_Shift_L},
        {Qt::AltModifier, XK_Alt_L},
        {Qt::MetaModifier, XK_Super_L},
    };
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        for (const auto &[modifier, sym] : held)
            if (modifiers & modifier)
                d->fakeKey(sym, true);
        d->fakeKey(keysymOf(combination.key()), true);
        d->fakeKey(keysymOf(combination.key()), false);
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            if (modifiers & it->first)
                d->fakeKey(it->second, false);
        settle();
    }
}

void RealInput::settle()
{
    // The first XSync flushes the faked events and waits until the server has handled them, so any
    // events they cause are already queued for Qt before the marker changes.
    XSync(d->dpy, False);
    const unsigned char stamp = ++d->stamp;
    // The flag is cleared before the change so that an earlier notify cannot count as this one.
    d->filter->seen = false;
    XChangeProperty(d->dpy, Window(d->target.winId()), d->marker, XA_INTEGER, 8, PropModeReplace,
                    &stamp, 1);
    // The second XSync sends the property change to the server.
    XSync(d->dpy, False);
    MarkerFilter *filter = d->filter.get();
    // qWaitFor spins Qt's event loop, which runs the filter. On a timeout it only warns, and the
    // action carries on.
    if (!QTest::qWaitFor([filter] { return filter->seen; }, 5000))
        qWarning("the X server's events did not come back within 5 s");
    // Several rounds are run so that events posted while earlier events were being handled, queued
    // signals for example, are delivered too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}
