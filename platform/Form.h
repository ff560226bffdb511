#pragma once
// The base of every window of the system but the main window (`Form`): its
// events, its captions by objectName and its place in the main window. The
// registry that loads and unloads windows by name: platform/Windows.h.
#include <QRect>
#include <QWidget>
#include <initializer_list>

#include "platform/Language.h"

// The events a window of the system can handle.
class FormBehaviour
{
public:
    virtual ~FormBehaviour() = default;
    // The load routine: runs once each time the window is loaded, before it shows.
    virtual void formLoad() {}
    // Asked before the window unloads; false keeps it open.
    virtual bool queryUnload() { return true; }
    // Runs when the window unloads, after queryUnload agreed.
    virtual void formUnload() {}
    // Runs each time the window becomes the active one.
    virtual void formActivate() {}
    // Asked before the program ends: true while the window reads or writes
    // the radio, once it has said so (its close refusal). The program must
    // not end in the middle of that exchange.
    virtual bool busyAtExit() { return false; }
};

// One caption: the control's objectName ("" for the window's title) and its
// text in both languages.
struct Caption {
    const char *name;
    BiText text;
};

// Base of every window except the main window. Closing it from its title bar
// goes through the same unload handling as Windows::unload.
// Every window also takes its captions from a table by objectName, and its
// place from the main window.
class Form : public QWidget, public FormBehaviour
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // A window placed by hand: down to its lowest and rightmost control.
    QSize minimumSizeHint() const override;
    // The frame's size when the window opens: the placement's width (or
    // what the contents need at least) and the contents' height, no larger
    // than the main window's client area (a child window's frame included).
    QSize openingSize() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The captions: objectName -> text ("" names the window's title), set
    // now and again by applyCaptions (a window's load routine). A control
    // that is not found stops the program: a test catches it.
    void setCaptions(std::initializer_list<Caption> captions);
    void setCaptions(const QList<Caption> &captions);
    void applyCaptions();

    // Where the window stands: its size and position in the main window's
    // client area (a top-level window: on the screen), applied now and to
    // its frame when it shows. Shown, the window keeps the placement's
    // width and is only as tall as its contents (contentHeight), about the
    // placement's centre; it grows past the placement, about its centre,
    // only as far as its contents' minimum size needs.
    void setPlacement(const QRect &placement);
    // The main window's outer size scaled by the screen against a design
    // screen (14500 x 9500 twips by default), centred in the client area.
    void placeFromMainWindow(double designWidthTwips = 14500, double designHeightTwips = 9500);
    // A size in twips, centred in the client area.
    void placeCentred(int widthTwips, int heightTwips);
    // The height the window's contents take at `width` (frame excluded):
    // its layout's preferred height, or for a window placed by hand, down
    // to its lowest shown control and a margin under it.
    virtual int contentHeight(int width) const;

private:
    // The placement fitted to the contents and to the client area.
    QRect fittedPlacement() const;
    // A child window about to close with the focus in it: the window that
    // comes to the front takes the focus back where it had it.
    void handFocusOn();

    QList<Caption> m_captions;
    QRect m_placement;
};
