// The timer control: interval and enabled semantics on the manual test clock
// and on real time.
#include "platform/VbTimer.h"

#include <QtTest>

class TestVbTimer : public QObject
{
    Q_OBJECT
private slots:
    // Every test runs on the manual clock, so time moves only through TestClock::advance;
    // realTimeTicks uninstalls it itself.
    void init() { TestClock::install(); }
    void cleanup() { TestClock::uninstall(); }

    void ticksWhileEnabledWithAnInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("advance");
        QTest::addColumn<int>("ticks");
        QTest::newRow("enabled 100ms over 350ms") << 100 << true << 350 << 3;
        // A tick due exactly at the end of an advance fires within it: 100 ms over 300 ms gives
        // ticks at 100, 200 and 300.
        QTest::newRow("exactly on the tick") << 100 << true << 300 << 3;
        QTest::newRow("disabled") << 100 << false << 1000 << 0;
        // An interval of zero keeps an enabled timer silent however long the clock runs.
        QTest::newRow("interval 0 never ticks") << 0 << true << 1000 << 0;
    }
    void ticksWhileEnabledWithAnInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(int, advance);
        QFETCH(int, ticks);
        VbTimer t;
        t.setEnabled(enabled);
        t.setInterval(interval);
        int count = 0;
        connect(&t, &VbTimer::timer, [&] { ++count; });
        TestClock::advance(advance);
        QCOMPARE(count, ticks);
    }

    void settingTheIntervalRestartsTheCount()
    {
        VbTimer t;
        // There is no setEnabled call here, because a new timer ticks once it has an interval.
        t.setInterval(100);
        int count = 0;
        connect(&t, &VbTimer::timer, [&] { ++count; });
        // Traced: the setInterval at 90 ms moves the next tick to 190 ms, so nothing fires by 180
        // ms and the tick comes at 190 ms.
        TestClock::advance(90);
        t.setInterval(100);  // restart: the next tick is 100 ms from now
        TestClock::advance(90);
        QCOMPARE(count, 0);
        TestClock::advance(10);
        QCOMPARE(count, 1);
    }

    void reEnablingAnEnabledTimerDoesNotRestart()
    {
        VbTimer t;
        t.setInterval(100);
        int count = 0;
        connect(&t, &VbTimer::timer, [&] { ++count; });
        TestClock::advance(90);
        // Enabling a timer that is already enabled keeps its schedule, so the tick still lands 100
        // ms from the start.
        t.setEnabled(true);
        TestClock::advance(10);
        QCOMPARE(count, 1);
    }

    void disablingFromTheHandlerStopsTheTimer()
    {
        VbTimer t;
        t.setInterval(15);
        int count = 0;
        connect(&t, &VbTimer::timer, [&] {
            ++count;
            // Disabling inside the handler stops further ticks: 100 ms at 15 ms would give six
            // ticks, and only the first fires.
            t.setEnabled(false);
        });
        TestClock::advance(100);
        QCOMPARE(count, 1);
    }

    void eventsFireInTimeOrder()
    {
        VbTimer a, b;
        QStringList order;
        connect(&a, &VbTimer::timer, [&] { order << QString("a%1").arg(TestClock::now()); });
        connect(&b, &VbTimer::timer, [&] { order << QString("b%1").arg(TestClock::now()); });
        a.setInterval(30);
        b.setInterval(20);
        QObject ctx;
        // The single shot is due at 25 ms and runs only while ctx lives.
        VbTimer::singleShot(25, &ctx, [&] { order << QString("s%1").arg(TestClock::now()); });
        TestClock::advance(60);
        // Each entry names its source and the clock time. At 60 ms both timers are due, and a is
        // expected before b.
        QCOMPARE(order, (QStringList{"b20", "s25", "a30", "b40", "a60", "b60"}));
    }

    void aSingleShotWhoseContextIsGoneDoesNotRun()
    {
        bool ran = false;
        {
            QObject ctx;
            // ctx is destroyed at the end of the block, before the shot is due at 10 ms.
            VbTimer::singleShot(10, &ctx, [&] { ran = true; });
        }
        TestClock::advance(20);
        QVERIFY(!ran);
    }

    void realTimeTicks()
    {
        // From here the test runs on real time; cleanup still calls uninstall afterwards.
        TestClock::uninstall();
        VbTimer t;
        int count = 0;
        connect(&t, &VbTimer::timer, [&] { ++count; });
        t.setInterval(10);
        QTRY_VERIFY_WITH_TIMEOUT(count >= 2, 2000);
        t.setEnabled(false);
        const int stopped = count;
        // Fifty milliseconds is five 10 ms intervals, so any tick after disabling would change the
        // count.
        QTest::qWait(50);
        QCOMPARE(count, stopped);
        bool shot = false;
        VbTimer::singleShot(5, this, [&] { shot = true; });
        QTRY_VERIFY_WITH_TIMEOUT(shot, 2000);
    }
};

QTEST_MAIN(TestVbTimer)
#include "tst_vbtimer.moc"
