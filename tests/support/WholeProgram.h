#pragma once
// The whole program on the test clock, for the whole-program tests: the
// windows defined, a simulated radio behind a fake port on COM7, the main
// window loaded and its start-up identification ended; and all of it put
// back afterwards. Header-only: it needs the program's top library.
#include <functional>

#include "app/Application.h"
#include "link/LinkSession.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/MainWindow.h"
#include "support/FakeCommControl.h"
#include "support/ProgramState.h"
#include "support/SimRadio.h"

// Steps the test clock until done() holds or limitMs have passed on it.
inline bool runUntil(const std::function<bool()> &done, qint64 limitMs = 120000)
{
    const qint64 end = TestClock::now() + limitMs;
    while (!done() && TestClock::now() < end)
        if (!TestClock::step())
            break;
    return done();
}

struct WholeProgram
{
    SimRadio *radio = nullptr;
    MainWindow *main = nullptr;

    // False when the main window did not load or its start-up exchange did
    // not end within a minute of the test clock.
    [[nodiscard]] bool start()
    {
        TestClock::install();
        resetProgramState(false);
        setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
        radio = new SimRadio;
        FakeCommControl::plug(7, radio);
        defineWindows();
        main = qobject_cast<MainWindow *>(Windows::load(QStringLiteral("MDImain")));
        return main && runUntil([] { return !LinkSession::anyExchangeRunning(); }, 60000);
    }

    void stop()
    {
        cleanupProgramState();
        FakeCommControl::unplugAll();
        delete radio;
        radio = nullptr;
        main = nullptr;
        setCommControlFactory({});
        TestClock::uninstall();
    }
};
