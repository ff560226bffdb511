/*
 * Runs VbTimer ticks and single shots either on a PreciseTimer in real time or on a manual clock
 * held in the file-level state below, which TestClock moves forward. Each VbTimer enters `timers`
 * when built and leaves it when destroyed. On the manual clock a running timer keeps its next due
 * time in m_due, and single shots wait in `shots`. Timer reschedules and shot scheduling draw from
 * one counter, so step() can fire events due at the same moment in the order they were scheduled.
 */
#include "platform/VbTimer.h"

#include "platform/PreciseTimer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {
struct Shot {
    qint64 due;
    quint64 seq;
    QPointer<QObject> ctx;
    std::function<void()> fn;
};

bool manual = false;
qint64 clockUs = 0;      // the manual clock, in microseconds
qint64 tickUs = 1000;    // a single shot's delay on it is rounded up to this
// Shared by timers and shots, so their sequence numbers compare across both kinds.
quint64 seqCounter = 0;
std::vector<VbTimer *> timers;       // every live timer, for the manual clock
std::vector<Shot> shots;             // pending single shots on the manual clock
std::vector<std::pair<VbTimer *, quint64>> timerSeq;  // scheduling order of ticks

// Returns a reference to the timer's entry, creating one at 0 on first use.
quint64 &seqOf(VbTimer *t)
{
    for (auto &p : timerSeq)
        if (p.first == t)
            return p.second;
    timerSeq.emplace_back(t, 0);
    return timerSeq.back().second;
}
}

VbTimer::VbTimer(QObject *parent) : QObject(parent)
{
    timers.push_back(this);
}

VbTimer::~VbTimer()
{
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    // Drops the order entry too, so a later timer built at the same address starts fresh.
    timerSeq.erase(std::remove_if(timerSeq.begin(), timerSeq.end(),
                                  [this](auto &p) { return p.first == this; }),
                   timerSeq.end());
}

void VbTimer::setInterval(int ms)
{
    // A negative interval becomes 0, which makes running() false, so restart() leaves the timer
    // stopped.
    m_interval = std::max(0, ms);
    restart();
}

void VbTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
}

void VbTimer::restart()
{
    // Stopping first makes the count start over from now; a timer that is not running stays
    // stopped.
    stop();
    if (!running())
        return;
    if (manual) {
        // E.g. clock at 2500 us with interval 10 gives a due time of 12500 us.
        m_due = clockUs + qint64(m_interval) * 1000;
        seqOf(this) = ++seqCounter;
        return;
    }
    if (!m_ticker) {
        m_ticker = new PreciseTimer(this);
        connect(m_ticker, &PreciseTimer::timeout, this, &VbTimer::fire);
    }
    m_ticker->start(qint64(m_interval) * 1000, true);
}

void VbTimer::stop()
{
    m_due = -1;
    if (m_ticker)
        m_ticker->stop();
}

void VbTimer::fire()
{
    if (running())
        emit timer();
}

void VbTimer::singleShot(int ms, QObject *ctx, std::function<void()> fn)
{
    singleShotUs(qint64(std::max(0, ms)) * 1000, ctx, std::move(fn));
}

void VbTimer::singleShotUs(qint64 us, QObject *ctx, std::function<void()> fn)
{
    us = std::max<qint64>(0, us);
    if (manual) {
        // Whole milliseconds, unless the test asked for a finer tick.
        shots.push_back({clockUs + (us + tickUs - 1) / tickUs * tickUs, ++seqCounter, ctx,
                         std::move(fn)});
        return;
    }
    // Without ctx the real clock schedules nothing.
    if (!ctx)
        return;
    auto *t = new PreciseTimer(ctx);
    // Using ctx as the connection's context means fn does not run once ctx is destroyed.
    QObject::connect(t, &PreciseTimer::timeout, ctx, [t, fn = std::move(fn)] {
        t->deleteLater();
        fn();
    });
    t->start(us, false);
}

double VbTimer::nowMs()
{
    if (manual)
        return double(clockUs) / 1000.0;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e6;
}

void TestClock::install()
{
    for (VbTimer *t : timers)
        t->stop();
    manual = true;
    clockUs = 0;
    tickUs = 1000;
    shots.clear();
    for (VbTimer *t : timers)
        t->restart();
}

void TestClock::uninstall()
{
    manual = false;
    shots.clear();
    for (VbTimer *t : timers)
        t->restart();
}

bool TestClock::installed() { return manual; }
qint64 TestClock::now() { return clockUs / 1000; }

void TestClock::setTickUs(qint64 us) { tickUs = std::max<qint64>(1, us); }

qint64 TestClock::nextDue()
{
    const qint64 due = nextDueUs();
    // Rounds up to whole ms: 1500 us gives 2.
    return due < 0 ? -1 : (due + 999) / 1000;
}

qint64 TestClock::nextDueUs()
{
    qint64 best = -1;
    for (VbTimer *t : timers)
        if (t->m_due >= 0 && (best < 0 || t->m_due < best))
            best = t->m_due;
    for (const Shot &s : shots)
        if (best < 0 || s.due < best)
            best = s.due;
    return best;
}

bool TestClock::step()
{
    const qint64 due = nextDueUs();
    if (due < 0)
        return false;
    // max keeps the clock from going back when an event is already overdue.
    clockUs = std::max(clockUs, due);
    // The earliest-scheduled event among those due now goes first.
    VbTimer *timer = nullptr;
    quint64 timerOrder = ~0ull;
    for (VbTimer *t : timers)
        if (t->m_due == due && seqOf(t) < timerOrder) {
            timer = t;
            timerOrder = seqOf(t);
        }
    // Orders shots due now before the rest, then by sequence, so `shot` is the earliest-scheduled
    // shot due now, if any.
    auto shot = std::min_element(shots.begin(), shots.end(), [due](const Shot &a, const Shot &b) {
        if ((a.due == due) != (b.due == due))
            return a.due == due;
        return a.seq < b.seq;
    });
    // With no timer due now, timerOrder stays ~0 and any due shot wins; otherwise `timer` is set.
    const bool shotFirst = shot != shots.end() && shot->due == due && shot->seq < timerOrder;
    if (shotFirst) {
        // Taken out before fn runs, since fn may add shots and invalidate the iterator.
        Shot s = std::move(*shot);
        shots.erase(shot);
        if (s.ctx)
            s.fn();
        return true;
    }
    // Rescheduled before the signal, so a handler that stops or restarts the timer overrides this.
    timer->m_due = clockUs + qint64(timer->m_interval) * 1000;
    seqOf(timer) = ++seqCounter;
    emit timer->timer();
    return true;
}

void TestClock::advance(qint64 ms)
{
    // Events due exactly at target fire. E.g. a 10 ms timer and advance(25) from 0 fire at 10 and
    // 20, then the clock rests at 25.
    const qint64 target = clockUs + ms * 1000;
    for (;;) {
        const qint64 due = nextDueUs();
        if (due < 0 || due > target)
            break;
        step();
    }
    clockUs = target;
}
