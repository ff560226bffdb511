#pragma once
// The controls of a window that its exchange drives: the serial port, the
// send, reply time-out and retry timers, the progress bar, the status label,
// the password box and the Read and Write buttons. Any of the last five may
// be missing (nullptr) in a window that has no such control.
#include <QAbstractButton>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <functional>
#include <initializer_list>

#include "platform/CommControl.h"
#include "platform/VbTimer.h"

class TextBox;

struct LinkControls {
    // Guarded: a control that is destroyed before the exchange reads as null.
    QPointer<CommControl> MSC;
    QPointer<VbTimer> Timer1;  // send timer
    QPointer<VbTimer> Timer2;  // reply time-out
    QPointer<VbTimer> Timer3;  // retry pause
    QPointer<QProgressBar> ProgressBar1;
    QPointer<QLabel> Label_tr_count;
    QPointer<QLineEdit> Text_PassWord;
    QPointer<QAbstractButton> Command_read;
    QPointer<QAbstractButton> Command_Write;

    // Creates MSC and Timer1-Timer3 as children of owner, named after their
    // roles, the timers idle (interval 0, disabled). The port comes from
    // NewCommControl, so a test can put a fake in its place.
    void createPortAndTimers(QObject *owner);

    // The password label and box of a window's exchange.
    struct PasswordBox {
        QLabel *label;
        TextBox *box;
    };
    // Creates, as children of owner, the password label and box
    // (Label_PassWord, Text_PassWord: the label its buddy, the box refusing
    // a key the radio cannot compare and holding passwordDesign before any
    // change handler is bound, so the design text is no change), then the
    // progress bar (ProgressBar1: 0 to 100, at 0 and hidden until an
    // exchange starts) and the status label (Label_tr_count, empty). Holds
    // the box, the bar and the label; returns the password's two.
    PasswordBox createPasswordAndProgress(QWidget *owner, const QString &passwordDesign);

    // The state between exchanges: the progress bar at 0 and hidden, the
    // status label empty.
    void clearProgress() const;
    // The progress bar and the status label keep their room in a layout
    // while the bar is hidden and the label empty, so that the window is as
    // tall when it opens as during an exchange.
    void keepRoomForProgress() const;
    // A Close or Cancel button once the window has let it close: the port
    // closed when it is open, `window` unloaded, then the windows
    // `alsoUnload`. False when the window refused to unload.
    bool closeWindow(const QWidget &window, std::initializer_list<QLatin1String> alsoUnload = {}) const;
};

// Builds the serial port control of a window. Tests install a factory so
// that every window's port is a fake; an empty factory restores the real one.
using CommControlFactory = std::function<CommControl *(QObject *parent)>;
void setCommControlFactory(CommControlFactory factory);
CommControl *NewCommControl(QObject *parent);
