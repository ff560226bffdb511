#pragma once
// A write against a radio that stops answering part-way, for the tests of
// what a window allows while its exchange waits: the radio stores a number
// of rows and then stays silent for good, so that the write times out, runs
// its retry pauses and reports its failure. And the whole write started as
// a person starts it in the whole program (WholeProgram.h): Program > Write
// to radio, then the window's Write clicked where it is seen.
#include <QByteArray>
#include <QObject>
#include <QPushButton>
#include <memory>

#include "link/LinkSession.h"
#include "linkwindows/WindowNames.h"
#include "linkwindows/WriteWindow.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "support/ClickWhereSeen.h"
#include "support/MenuClick.h"
#include "support/SimRadio.h"
#include "support/WholeProgram.h"

// A write frame of the program ('X' with or without the Ack in front).
inline bool isWriteFrame(const QByteArray &frame)
{
    return frame.startsWith('X') || frame.startsWith("\x06X");
}

// The radio stores the next `rows` write frames it hears (rows < 0: every
// one) and from the one after them on hears nothing more, for good. Counts
// from now; ends with `context`. Returns the count of write frames heard so
// far, silenced ones included.
inline std::shared_ptr<int> silentAfterRows(SimRadio *radio, int rows, QObject *context)
{
    auto heard = std::make_shared<int>(0);
    QObject::connect(radio, &SimRadio::frameReceived, context, [radio, rows, heard](const QByteArray &f) {
        if (!isWriteFrame(f))
            return;
        if (++*heard == rows + 1)
            radio->setSilence(radio->requestCount());  // this frame and all that follow
    });
    return heard;
}

// The whole write chosen from the menu and started with the window's Write,
// where a person sees both; the radio stores `rows` rows and then stays
// silent (rows < 0: it answers them all). The write window once its first
// frame is out, else nullptr.
inline WriteWindow *startStalledWholeWrite(WholeProgram &program, int rows)
{
    if (rows >= 0)
        silentAfterRows(program.radio, rows, program.radio);
    if (!chooseMenuEntry(program.main, program.main->menuEntry(QStringLiteral("Program")),
                         QStringLiteral("Prog_write")))
        return nullptr;
    auto *w = Windows::get<WriteWindow>(WindowName::Form_Comm_Write);
    if (!w || !clickWhereSeen(w->startButton()))
        return nullptr;
    return w->session()->exchangeRunning() ? w : nullptr;
}

// Steps the test clock until the window's retry pause (its Timer3) runs;
// false when it never does within limitMs.
inline bool runUntilRetryPause(QObject *window, qint64 limitMs = 120000)
{
    auto *retry = window->findChild<VbTimer *>(QStringLiteral("Timer3"));
    return retry && runUntil([retry] { return retry->running(); }, limitMs);
}
