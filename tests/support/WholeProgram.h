#pragma once
// The whole program on the test clock, for the whole-program tests: the
// windows defined, a simulated radio behind a fake port on COM7, the main
// window loaded and its start-up identification ended; and all of it put
// back afterwards. Header-only: it needs the program's top library.
#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "app/Application.h"
#include "channels/ChannelLink.h"
#include "link/LinkSession.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/FileDialog.h"
#include "shell/MainWindow.h"
#include "signalling/FiveToneState.h"
#include "support/ClickWhereSeen.h"
#include "support/FakeCommControl.h"
#include "support/MenuClick.h"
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
        // The editors' own state, which resetProgramState cannot reach.
        resetChannelLinkState();
        resetFiveToneState();
        setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
        radio = new SimRadio;
        FakeCommControl::plug(7, radio);
        defineWindows();
        main = qobject_cast<MainWindow *>(Windows::load(QStringLiteral("MDImain")));
        return main && runUntil([] { return !LinkSession::anyExchangeRunning(); }, 60000);
    }

    // The main window's toolbar button for `key` ("open", "save", "exit"...).
    QWidget *toolbarButton(const QString &key) const
    {
        auto *bar = main ? main->findChild<QToolBar *>(QStringLiteral("Toolbar1")) : nullptr;
        for (QAction *a : bar ? bar->actions() : QList<QAction *>())
            if (a->data().toString() == key)
                return bar->widgetForAction(a);
        return nullptr;
    }

    // Exit chosen the way `how` names, where a person sees it: "File > Exit",
    // "menu bar Exit", "toolbar Exit", else the window manager's close box.
    [[nodiscard]] bool chooseExit(const QString &how) const
    {
        if (how == "File > Exit")
            return chooseMenuEntry(main, main->menuEntry(QStringLiteral("File")), QStringLiteral("File_exit"));
        if (how == "menu bar Exit")
            return chooseMenuEntry(main, main->menuEntry(QStringLiteral("Menu_Exit")));
        if (how == "toolbar Exit")
            return clickWhereSeen(toolbarButton(QStringLiteral("exit")));
        main->close();
        return true;
    }

    // In the open ".dat" save window: `name` typed in `folder` and Save
    // clicked where a person sees it. False when the window is not open.
    [[nodiscard]] static bool saveInOpenWindow(const QString &folder, const QString &name)
    {
        return confirmInOpenDialog(QStringLiteral("Form_save_chann"), folder, name);
    }

    // In the open ".dat" open window: `name` typed in `folder` and OK
    // clicked where a person sees it. False when the window is not open.
    [[nodiscard]] static bool openInOpenWindow(const QString &folder, const QString &name)
    {
        return confirmInOpenDialog(QStringLiteral("Form_open_chann"), folder, name);
    }

    // The file dialog `window`, if open: `name` typed in `folder` and OK
    // clicked where a person sees it.
    [[nodiscard]] static bool confirmInOpenDialog(const QString &window, const QString &folder,
                                                  const QString &name)
    {
        auto *d = Windows::get<FileDialog>(window);
        if (!d || !d->showFolder(folder))
            return false;
        d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
        return clickWhereSeen(d->findChild<QPushButton *>(QStringLiteral("Command_enter")));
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
