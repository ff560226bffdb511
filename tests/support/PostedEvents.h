#pragma once
// What the event loop holds, delivered until nothing is left: for a test
// that then checks that nothing moved (the focus, a text), which no timed
// wait can promise, since a wait may end before the last event.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

// Delivers the events posted so far, those their handlers post in turn, the
// deletions asked for and what the window system queued, until a round
// delivers nothing. False when events still came after `rounds` rounds
// (something posts one again and again).
[[nodiscard]] inline bool drainPostedEvents(int rounds = 1000)
{
    auto *dispatcher = QAbstractEventDispatcher::instance();
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return true;
    }
    return false;
}
