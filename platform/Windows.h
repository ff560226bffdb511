#pragma once
// The window registry: every window of the system exists at most once and is
// reached by name. Loading an open window does nothing (no second load
// routine, no raise); unloading a closed one does nothing. Child windows live
// in the main window's QMdiArea; top-level windows are parentless and outlive
// the main window. A child window's frame closes on Ctrl+F4 as on the
// platform's close key (Ctrl+W on X), through the window's queryUnload.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/Form.h"

class QMdiArea;
class QMdiSubWindow;

namespace Windows {
enum class Kind { Child, TopLevel };
using Factory = std::function<QWidget *()>;

// Declares a window: its name, where it lives and how to build it. The
// factory's widget must derive from FormBehaviour.
void define(const QString &name, Kind kind, Factory factory);
bool defined(const QString &name);

// Creates the window, runs its load routine and shows it; does nothing but
// return the open instance when it is already loaded. nullptr when the name
// is unknown.
QWidget *load(const QString &name);
// Closes the window with its unload handling. Returns true when the window is
// closed afterwards (also when it was not open), false when it refused.
bool unload(const QString &name);
// Loads the window when it is not open, then brings it to the front: the
// Show of a window, where load alone leaves an open window where it is.
QWidget *show(const QString &name);
void reload(const QString &name);  // unload, then load
bool isLoaded(const QString &name);
QWidget *find(const QString &name);
template <class T> T *get(const QString &name) { return qobject_cast<T *>(find(name)); }

// The main window hands over its MDI area; child windows go there.
void setMdiArea(QMdiArea *area);
QMdiArea *mdiArea();
QMdiSubWindow *frameOf(QWidget *child);  // nullptr for top-level windows
QWidget *windowIn(QMdiSubWindow *frame);  // the window a frame holds
// The window `frame` holds has become the active one: its formActivate.
// Nothing for no frame. The main window calls it too when it comes back to
// the front with the frame active.
void activated(QMdiSubWindow *frame);
// The focus back to the control of `window` that last had it, else to its
// first control that takes the focus; nothing when it is in the window.
void giveFocusBack(QWidget *window);
// The Window menu's Tile and Cascade: every open child window (a minimised
// one stays where it is) laid out inside the MDI area, the active one in
// front. Tile shares the area out in columns and rows; Cascade steps the
// windows down by a title bar's height, each at its opening size as far as
// the area holds it.
void tile();
void cascade();
// The main window's client area size in pixels (the screen's before it exists).
QSize clientSize();
// The main window's outer size in pixels (the screen's before it exists).
QSize mainWindowSize();
// Names of the open child windows, in the order they were loaded.
QStringList openChildren();

// Called by Form::closeEvent: runs the unload handling, returns false to refuse.
// While a message box is open the close waits: the window unloads once the
// box has been answered.
bool handleClose(QWidget *window);
// True while reset() closes every window without asking.
bool closingUnasked();

// Tests: closes every open window without asking and forgets the definitions.
void reset();
}
