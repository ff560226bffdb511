#pragma once
// A timer control with the semantics the windows were written for: an
// interval in milliseconds and an enabled flag; it ticks while enabled with a
// non-zero interval, and setting the interval of a running timer restarts its
// count. Runs on a microsecond timer, or on a manual test clock that a test
// advances.
#include <QObject>
#include <QPointer>
#include <functional>

class PreciseTimer;

class VbTimer : public QObject
{
    Q_OBJECT
public:
    explicit VbTimer(QObject *parent = nullptr);
    ~VbTimer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    bool running() const { return m_enabled && m_interval > 0; }

    // Runs fn once after ms milliseconds on the same clock, unless ctx is gone.
    static void singleShot(int ms, QObject *ctx, std::function<void()> fn);
    // The same to the microsecond (the manual clock rounds up to its tick).
    static void singleShotUs(qint64 us, QObject *ctx, std::function<void()> fn);
    // The time this clock keeps, in ms: the manual clock while it is
    // installed, else a monotonic clock started at its first reading.
    static double nowMs();

signals:
    void timer();

private:
    friend class TestClock;
    void restart();
    void stop();
    void fire();

    int m_interval = 0;
    bool m_enabled = true;
    PreciseTimer *m_ticker = nullptr;
    qint64 m_due = -1;  // manual clock: when the next tick falls in us, -1 when idle
};

// The manual clock for tests. While installed, every VbTimer and singleShot
// waits for advance() instead of real time. It ticks in whole milliseconds:
// a single shot's delay is rounded up to the next one, unless a test asks
// for a finer tick.
class TestClock
{
public:
    static void install();  // at 0, ticking in whole milliseconds
    static void uninstall();
    static bool installed();
    static qint64 now();  // in whole ms (VbTimer::nowMs() keeps the fraction)
    // From now until the next install, single shots are rounded up to a
    // multiple of us microseconds (1: to the microsecond, as the program's
    // own timers count); timer intervals stay whole milliseconds.
    static void setTickUs(qint64 us);
    // Moves the clock forward by ms, firing every tick and single shot that
    // falls due, in time order (ties in the order they were scheduled).
    static void advance(qint64 ms);
    // Advances to the next due event and fires it; false when nothing is due.
    static bool step();
    static qint64 nextDue();  // in ms, rounded up; -1 when nothing is scheduled

private:
    static qint64 nextDueUs();
};
