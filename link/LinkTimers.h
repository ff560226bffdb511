#pragma once
// The clockwork of one exchange's attempts: the window's send timer
// (Timer1), reply time-out (Timer2) and retry pause (Timer3), the counted
// pauses after some Acks, and the exchange's own boxes. A pause never
// blocks the window: it is a single shot, and what arrives meanwhile is
// handled after it (onResume). While a box of the exchange is open the
// exchange stands still: its timers are off, and a pause that ends meanwhile
// runs once the box is closed. Ending an attempt drops its pending pauses.
#include <QPointer>
#include <deque>
#include <functional>

#include "link/LinkControls.h"

class LinkTimers
{
public:
    // The send timer's interval before a frame.
    static constexpr int SendSlotMs = 15;
    // A frame that carries a block's owed Ack in front goes out one byte time
    // earlier, so that the request itself starts where it always did.
    static constexpr int AckLedSendSlotMs = 14;

    // The timers are the controls' (they outlive this): read as they are used.
    LinkTimers(const LinkControls &controls, QObject *owner)
        : m_send(controls.Timer1), m_timeout(controls.Timer2), m_retry(controls.Timer3), m_owner(owner)
    {
    }
    LinkTimers(LinkControls &&, QObject *) = delete;

    // Runs after a pause or a box has ended: the input that waited for it.
    std::function<void()> onResume;

    void startSend(int ms);            // restarts the send timer's count
    void setSendInterval(int ms);      // the next ticks' interval, count kept when equal
    void stopSend();
    void armTimeout(int ms);           // restarts the reply time-out's count
    void stopTimeout();
    void startRetryPause(int ms);
    void stopRetryPause();
    bool retryPauseRunning() const;
    void allOff();                     // the three timers off

    // Runs fn after us microseconds unless the attempt ends first; input
    // that arrives meanwhile is handled after it.
    void pauseFor(qint64 us, std::function<void()> fn);
    // The same, but input is handled as it arrives meanwhile.
    void waitFor(qint64 us, std::function<void()> fn);
    bool pausing() const { return m_pausing; }

    // The attempt ends or a new one starts: the timers off, pending pauses
    // dropped.
    void endAttempt();

    // Shows one of the exchange's own boxes (showBox runs the modal box: the
    // port box) with the exchange standing still; what came due meanwhile
    // runs once it is closed, in order. No other box goes through here: a
    // busy refusal or another window's box lets the exchange run on. The
    // owner cannot go while the box is open: a window's close asked for
    // under a box waits until it is answered (Windows::handleClose,
    // AfterMsgBoxes).
    void hold(const std::function<void()> &showBox);
    bool boxOpen() const { return m_boxOpen > 0; }

private:
    // Runs fn after us microseconds unless the attempt ends first; a box
    // open then holds it until it closes (queued behind what came due
    // before it under the same box).
    void schedule(qint64 us, std::function<void()> fn);
    void endPause(const std::function<void()> &fn);

    const QPointer<VbTimer> &m_send;
    const QPointer<VbTimer> &m_timeout;
    const QPointer<VbTimer> &m_retry;
    QObject *m_owner;
    quint64 m_generation = 0;  // a pause of an ended attempt sees another number
    bool m_pausing = false;
    int m_boxOpen = 0;
    std::deque<std::function<void()>> m_afterBox;  // what came due while a box was open
};
