#pragma once
// The one base of every window that runs an exchange of its own: the
// editors (EditorWindow), the whole-radio read and write windows
// (TransferWindow) and the password window. It holds what they share:
// - the link controls the exchange drives, kept once (LinkControls: the
//   serial port MSC and the timers Timer1 to Timer3, built here; the
//   password box (with its label), the progress bar and the status line,
//   built here for a window that has them; a window adds its Read and
//   Write buttons). The
//   window's named controls (Text_PassWord, ProgressBar1, Label_tr_count,
//   and an editor's Command_read and Command_Write) are those slots, and
//   the exchange refers to them: there is no other copy. The exchange
//   connects to the port, timers, buttons and password box as it is bound,
//   so a window sets them first;
// - the exchange itself, owned here and deleted in ~ExchangeWindow: ended
//   before the controls go, after the window's own parts (an editor's) have
//   gone, so its teardown calls no routine of the client;
// - the busy rule: a window's exchange runs (LinkSession::exchangeRunning)
//   from its first frame until its last report has been shown; a button
//   that must not run meanwhile refuses (refuseWhileBusy), and so does every
//   way out (refuseClose: Close or Cancel, the close box, a reload, Exit);
// - Close (or Cancel): refused while busy, else the port closed and the
//   window unloaded (closeWindow);
// - the stop when the window unloads: the exchange and Timer4;
// - Timer4, the window's polled timer where it has one (addTimer4): the
//   password window's close poll, the file-request poll of the alignment
//   and 5-tone editors; the read and write windows run it with nothing to
//   poll. Its tick runs Timer4_Timer.
// The window is its exchange's LinkClient: it overrides the points where
// its exchange departs from the engine's own.
#include <initializer_list>

#include "link/LinkClient.h"
#include "link/LinkControls.h"
#include "platform/Language.h"
#include "platform/Windows.h"

class LinkSession;
class QLabel;
class QProgressBar;
class TextBox;
class VbTimer;

class ExchangeWindow : public Form, public LinkClient
{
    Q_OBJECT
private:
    // The one home of the link controls; declared first, as the named
    // controls below are its slots.
    LinkControls m_controls;

public:
    ~ExchangeWindow() override;

    // Every way out is refused with unloadBusyText while the exchange runs
    // (under its last report's box the close waits for the box).
    bool queryUnload() override;
    // Stops the exchange (the port closed, a pending retry dropped) and
    // Timer4.
    void formUnload() override;
    // The program is not ended in the middle of the exchange: the close
    // refusal (unloadBusyText), and true.
    bool busyAtExit() override;

    // True while a frame of the window's read or write is out (the engine's
    // busy flags); the window refuses on exchangeRunning.
    bool transferBusy() const;
    // True from the first frame of the window's exchange until its last
    // report has been shown, its pauses included.
    bool exchangeRunning() const;
    LinkSession *session() const { return m_session; }

    // A tick of Timer4; nothing unless the window polls something.
    virtual void Timer4_Timer() {}
    // The window's polled timer; null in a window without one.
    VbTimer *Timer4 = nullptr;

    // The password label and box, the progress bar and the status line of a
    // window that has them (createPasswordAndProgress); null otherwise. The
    // last three are the link controls' own slots.
    QLabel *Label_PassWord = nullptr;
    QPointer<TextBox> &Text_PassWord = m_controls.Text_PassWord;
    QPointer<QProgressBar> &ProgressBar1 = m_controls.ProgressBar1;
    QPointer<QLabel> &Label_tr_count = m_controls.Label_tr_count;

protected:
    // Creates the window's serial port and Timer1 to Timer3.
    explicit ExchangeWindow(QWidget *parent = nullptr);

    // The window's exchange, made on linkControls() (which it refers to, and
    // connects to as it is made: set the port, timers, buttons and password
    // box first); the window owns it and is its client. Call once, from the
    // constructor, once those controls are set.
    void bindSession(LinkSession *session);
    const LinkControls &linkControls() const { return m_controls; }
    LinkControls &linkControls() { return m_controls; }

    // Creates the password label and box (Label_PassWord, Text_PassWord: the
    // label its buddy, the box refusing a key the radio cannot compare and
    // holding passwordDesign before any change handler is bound, so the
    // design text is no change), then the progress bar (ProgressBar1: 0 to
    // 100, at 0 and hidden until an exchange starts) and the status line
    // (Label_tr_count, empty). The exchange drives the box, the bar and the
    // line.
    void createPasswordAndProgress(const QString &passwordDesign);

    // Creates Timer4 (its interval, running or not) and binds its tick to
    // Timer4_Timer.
    VbTimer *addTimer4(int intervalMs, bool enabled);

    // The busy refusal: the box and true while the window's exchange runs
    // (exchangeRunning); false otherwise. The exchange runs on while the
    // box is open.
    bool refuseWhileBusy(const BiText &text);
    // The same for a way out (Close, the close box, Exit, a reload).
    bool refuseClose(const BiText &text);
    // The text of the refusal when the window is closed mid-exchange.
    virtual BiText unloadBusyText() const;

    // Closes the window as its Close (or Cancel) button does: refused with
    // busyText while the exchange runs; else the port closed when it is
    // open, the window unloaded, then the windows `alsoUnload`. False when
    // the window refused to close.
    bool closeWindow(const BiText &busyText, std::initializer_list<QLatin1String> alsoUnload = {});

    // Between exchanges: the progress bar at 0 and hidden, the status line
    // empty.
    void clearProgress() { m_controls.clearProgress(); }
    // The progress bar and the status line keep their room in a layout
    // while the bar is hidden and the line empty, so that the window is as
    // tall when it opens as during an exchange.
    void keepRoomForProgress();

private:
    LinkSession *m_session = nullptr;
};
