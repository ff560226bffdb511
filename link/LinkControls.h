#pragma once
// The controls of a window that its exchange drives: the serial port, the
// send, reply time-out and retry timers, the progress bar, the status label,
// the password box and the Read and Write buttons. Any of the last five may
// be missing (nullptr) in a window that has no such control.
// They are kept once, here, by whoever builds them, and the exchange
// (LinkSession) refers to that one set, which outlives it; it keeps no copy.
// A window with an exchange builds its controls, holds them here (its named
// controls are these very slots) and closes them
// (linkwindows/ExchangeWindow). The start-up identification has no window:
// link/ builds its port and timers (createPortAndTimers) and its session
// keeps them. The session reads the bar, the label and the password box as
// it uses them; it connects to the port, the timers, the buttons and the
// password box's changes as it is made, so those are set before it is.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "platform/CommControl.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"

struct LinkControls {
    // Guarded: a control that is destroyed before the exchange reads as null.
    QPointer<CommControl> MSC;
    QPointer<VbTimer> Timer1;  // send timer
    QPointer<VbTimer> Timer2;  // reply time-out
    QPointer<VbTimer> Timer3;  // retry pause
    QPointer<QProgressBar> ProgressBar1;
    QPointer<QLabel> Label_tr_count;
    QPointer<TextBox> Text_PassWord;
    QPointer<QPushButton> Command_read;
    QPointer<QPushButton> Command_Write;

    // Creates MSC and Timer1-Timer3 as children of owner, named after their
    // roles, the timers idle (interval 0, disabled). The port comes from
    // NewCommControl, so a test can put a fake in its place.
    void createPortAndTimers(QObject *owner);

    // The state between exchanges: the progress bar at 0 and hidden, the
    // status label empty.
    void clearProgress() const;
};

// Builds the serial port control of a window. Tests install a factory so
// that every window's port is a fake; an empty factory restores the real one.
using CommControlFactory = std::function<CommControl *(QObject *parent)>;
void setCommControlFactory(CommControlFactory factory);
CommControl *NewCommControl(QObject *parent);
