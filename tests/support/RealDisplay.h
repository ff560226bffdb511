#pragma once
// The whole program on a real X server for the real-display tests: the main
// window as large as the server's screen, a simulated radio on COM7, and a
// person's mouse and keys (RealInput). Helpers find where a person sees a
// control or a grid cell.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "linkwindows/EditorWindow.h"
#include "platform/FlexGrid.h"
#include "platform/Screen.h"
#include "platform/Windows.h"
#include "support/BringOnScreen.h"
#include "support/LinkFrames.h"
#include "support/RealInput.h"
#include "support/WholeProgram.h"

struct RealDisplay : WholeProgram
{
    RealInput *input = nullptr;

    // False when there is no real display with XTest, or the program did
    // not start.
    [[nodiscard]] bool start()
    {
        input = new RealInput;
        if (!input->available()) {
            qWarning("no X server with XTest: the real-display tests need one (run them through run-under-xvfb.sh)");
            return false;
        }
        if (!WholeProgram::start())
            return false;
        // The main window covers the real screen, as it does for a person.
        Screen::setTestSizePixels(QSize());
        main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        QApplication::setActiveWindow(main);
        main->activateWindow();
        return QTest::qWaitForWindowExposed(main) && QTest::qWaitForWindowActive(main);
    }

    void stop()
    {
        WholeProgram::stop();
        delete input;
        input = nullptr;
    }

    // The block requests the radio has heard so far.
    qsizetype blocksAsked() const { return LinkFrames::blockRequests(radio->frameBytes()).size(); }

    // The Read of `w` clicked where a person sees it, and run on the test
    // clock until `blocks` blocks have been asked for: it waits there while
    // the clock stands still, as a read from a slow radio does.
    [[nodiscard]] bool readUntilBlock(EditorWindow *w, int blocks)
    {
        if (!inSight(w->Command_read))
            return false;
        input->click(w->Command_read);
        return QTest::qWaitFor([w] { return w->session()->exchangeRunning(); }, 5000)
               && runUntil([&] { return blocksAsked() >= blocks; }) && w->session()->exchangeRunning();
    }

    // Opens the child window `name` and brings it to the front, waiting
    // until it is on the screen.
    template <class W>
    W *open(const QString &name)
    {
        auto *w = qobject_cast<W *>(Windows::show(name));
        if (w)
            input->settle();
        return w;
    }
};

// The centre of cell (r, c) of a grid on the screen, scrolled into view.
inline QPoint gridCellOnScreen(FlexGrid *g, int r, int c)
{
    const QModelIndex idx = g->model()->index(r - g->fixedRows(), c - g->fixedCols());
    g->scrollTo(idx);
    return g->viewport()->mapToGlobal(g->visualRect(idx).center());
}
