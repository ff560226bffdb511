// An exchange keeps the port it started on until its last report. Two
// radios, the program's on COM7 and another on COM5: while a read or write
// runs (a frame on the line, a retry pause, the wait before its failure
// report), the port setup's Confirm of COM5 shows the busy box and changes
// nothing (port, panels, the window stays open); every attempt goes to the
// COM7 radio and the COM5 radio hears nothing. Once the exchange has ended,
// the same Confirm is taken and the COM5 radio identified. And at the
// engine: a change of CommPortNumber in a retry pause does not move the
// retry.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "channels/ChannelWindowNames.h"
#include "link/LinkSession.h"
#include "link/LinkState.h"
#include "link/LinkTexts.h"
#include "link/MainPanels.h"
#include "linkwindows/EditorWindow.h"
#include "linkwindows/WriteWindow.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/PortSetupWindow.h"
#include "shell/ShellWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/EngineExchanges.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/LinkTestHost.h"
#include "support/StalledWrite.h"
#include "support/WholeProgram.h"
#include "support/WholeWriteMap.h"

using LinkFrames::countFrames;

namespace {
const QString Busy = LinkText::Busy.text();

QStringList mainPanels()
{
    QStringList panels;
    for (int p = 2; p <= 14; p += 2)
        panels << MainPanel(p);
    return panels;
}

// The attempts a radio heard: each begins with the handshake.
int attemptsHeard(const SimRadio &radio)
{
    return countFrames(radio.frameBytes(), LinkFrames::Handshake);
}

// The write frames a radio heard.
int writeFrames(const SimRadio &radio) { return int(rowsHeard(radio.frameBytes()).size()); }

// The port setup window opened, `com` chosen and Confirm pressed, where a
// person sees them.
[[nodiscard]] bool confirmPort(int com)
{
    auto *setup = Windows::get<PortSetupWindow>(WindowName::Form_setup);
    if (!setup)
        setup = qobject_cast<PortSetupWindow *>(Windows::show(WindowName::Form_setup));
    return setup && clickWhereSeen(setup->option(com))
        && clickWhereSeen(setup->findChild<QPushButton *>(QStringLiteral("Command_ok")));
}
}

class TestHeldPort : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;     // COM7, where the start-up found it
    std::unique_ptr<SimRadio> other;  // COM5

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
        QCOMPARE(int(CommPortNumber), 7);
        other = std::make_unique<SimRadio>();
        other->setModel("OTHERR");
        for (int a = 0; a < SimRadio::MemorySize; ++a)
            other->memory()[a] = char(0x5A);
        FakeCommControl::plug(5, other.get());
    }
    void cleanup()
    {
        program.stop();
        other.reset();
    }

    // Which exchange (window, read or write) and the moment of the Confirm:
    // a frame on the line, a retry pause (the radio silent for one request,
    // answering again at the retry), or the wait before the failure report
    // (the radio silent for good).
    void confirmWhileAnExchangeRuns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("moment");
        const struct {
            const char *window;
            bool read;
            const char *moment;
        } rows[] = {{"channel", false, "frame out"},   {"channel", false, "retry pause"},
                    {"channel", false, "wait"},        {"2-tone", false, "retry pause"},
                    {"2-tone", true, "frame out"},     {"2-tone", true, "retry pause"},
                    {"2-tone", true, "wait"},          {"whole", false, "frame out"},
                    {"whole", false, "wait"}};
        for (const auto &r : rows)
            QTest::addRow("%s %s, %s", r.window, r.read ? "read" : "write", r.moment)
                << QString::fromLatin1(r.window) << r.read << QString::fromLatin1(r.moment);
    }
    void confirmWhileAnExchangeRuns()
    {
        QFETCH(QString, window);
        QFETCH(bool, read);
        QFETCH(QString, moment);
        const bool whole = window == "whole";
        const bool fails = moment == "wait";
        LinkSession *session = nullptr;
        for (int row = 0; row < 800; ++row)
            for (int c = 0; c < 16; ++c)
                MemoryImage[row][c] = qint16((row * 7 + c) & 0xFF);
        const QByteArray radioBefore = radio->memory();
        radio->clearRecord();  // the start-up identification's frames

        if (whole) {
            WriteWindow *w = startStalledWholeWrite(program, fails ? 100 : -1);
            QVERIFY(w);
            if (fails)
                QVERIFY(runUntilRetryPause(w));
            TestClock::advance(1000);
            session = w->session();
        } else {
            auto *w = qobject_cast<EditorWindow *>(
                Windows::show(window == "channel" ? WindowName::frm_chann : WindowName::frm_2tone));
            QVERIFY(w);
            session = w->session();
            const int first = radio->requestCount();
            // Counted for as long as the window lives, past this test.
            auto attempts = std::make_shared<int>(0);
            connect(radio, &SimRadio::frameReceived, w, [attempts](const QByteArray &f) {
                *attempts += f.startsWith('\x55');
            });
            if (moment != "frame out") {
                // A read: its first request goes unanswered; a write: its
                // tenth row. For one request, or for good.
                const int count = fails ? -1 : 1;
                if (read)
                    radio->setSilence(first, count);
                else
                    connect(radio, &SimRadio::frameReceived, w, [this, count, heard = 0](const QByteArray &f) mutable {
                        if (isWriteFrame(f) && ++heard == 10)
                            radio->setSilence(radio->requestCount(), count);
                    });
            }
            QVERIFY(clickWhereSeen(read ? w->Command_read : w->Command_Write));
            if (moment == "frame out") {
                QVERIFY(runUntil([&] { return radio->requestCount() >= first + 6; }));
            } else {
                const LinkSettings &settings = session->settings();
                const int pauses = fails ? 1 + (read ? settings.readRetries : settings.writeRetries) : 1;
                auto *retry = w->findChild<VbTimer *>(QStringLiteral("Timer3"));
                QVERIFY(runUntil([&] { return *attempts == pauses && retry->running(); }));
                TestClock::advance(300);
            }
        }
        const LinkTexts &texts = session->settings().texts;
        const QString report = fails ? QString() : read ? texts.afterReadBox.text() : texts.afterWriteBox.text();
        QVERIFY(session->exchangeRunning());
        const QStringList panels = mainPanels();
        MsgBoxRecorder::clear();

        QVERIFY(confirmPort(5));
        QCOMPARE(boxTexts(), QStringList{Busy});
        QCOMPARE(int(CommPortNumber), 7);
        QCOMPARE(mainPanels(), panels);
        QVERIFY(Windows::isLoaded(WindowName::Form_setup));

        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts().size(), 2);
        QCOMPARE(boxTexts()[0], Busy);
        if (fails)
            QVERIFY(boxTexts()[1].startsWith(LinkText::FailConnect.text()));
        else
            QCOMPARE(boxTexts()[1], report);
        // No frame reached the other radio; the exchange's radio had it all:
        // its first attempt, the retry after the pause, every retry before
        // the failure report.
        QVERIFY(other->receivedBytes().isEmpty());
        const int retries = read ? session->settings().readRetries : session->settings().writeRetries;
        QCOMPARE(attemptsHeard(*radio), fails ? 1 + retries : moment == "retry pause" ? 2 : 1);
        if (whole && !fails) {
            QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
            QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        }
        const int base = read ? session->settings().readBase : session->settings().writeBase;
        if (read && !fails) {
            QCOMPARE(MemoryImage[base / 16][0], qint16(quint8(radio->byteAt(base))));
            QVERIFY(radio->byteAt(base) != 0x5A);
        } else if (!read) {
            QVERIFY(radio->memory() != radioBefore);
        }
        if (window == "2-tone" && !read && !fails) {
            const int last = base / 16 + session->settings().writeRows - 1;
            for (int c = 0; c < 16; ++c)
                QCOMPARE(int(radio->byteAt(last * 16 + c)), int(quint8(MemoryImage[last][c])));
        }

        // The exchange over, the same Confirm takes COM5 and identifies the
        // radio there.
        MsgBoxRecorder::clear();
        QVERIFY(confirmPort(5));
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(int(CommPortNumber), 5);
        QVERIFY(!Windows::isLoaded(WindowName::Form_setup));
        QVERIFY(runUntil([] { return MainPanel(2) == QStringLiteral("OTHERR"); }, 10000));
    }

    // A failed whole write says "Write it again": written again, it goes to
    // the radio that holds part of it, the port setup having been refused
    // in the wait.
    void wholeWriteWrittenAgainReachesTheSameRadio()
    {
        for (int row = 0; row < ImageRows; ++row)
            for (int c = 0; c < 16; ++c)
                MemoryImage[row][c] = qint16((row * 3 + c) & 0xFF);
        WriteWindow *w = startStalledWholeWrite(program, 100);
        QVERIFY(w);
        QVERIFY(runUntilRetryPause(w));
        QVERIFY(confirmPort(5));
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(int(CommPortNumber), 7);
        // The port setup window, left open by its refusal, is cancelled.
        auto *setup = Windows::get<PortSetupWindow>(WindowName::Form_setup);
        QVERIFY(setup && clickWhereSeen(setup->findChild<QPushButton *>(QStringLiteral("Command1"))));
        radio->setSilence(-1);
        radio->clearRecord();
        MsgBoxRecorder::clear();
        QVERIFY(clickWhereSeen(w->startButton()));
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts(), QStringList{w->session()->settings().texts.afterWriteBox.text()});
        // The whole write again, every row of it, to the COM7 radio alone.
        QCOMPARE(attemptsHeard(*radio), 1);
        QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
        QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        QVERIFY(other->receivedBytes().isEmpty());
    }
};

// The engine alone: an exchange started on COM7 whose port number changes in
// its retry pause (whatever changed it) retries on COM7.
class TestHeldPortEngine : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<SimRadio> other;

private slots:
    void init()
    {
        setUpBench();
        useFakePorts();
        other = std::make_unique<SimRadio>();
    }
    void cleanup()
    {
        other.reset();
        tearDownBench();
    }

    void retryOpensThePortTheExchangeStartedOn_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void retryOpensThePortTheExchangeStartedOn()
    {
        QFETCH(bool, write);
        plugRadio(7);
        FakeCommControl::plug(5, other.get());
        LinkTestHost host(EngineExchange::oneArea());
        QSignalSpy done(host.session, write ? &LinkSession::writeCompleted : &LinkSession::readCompleted);
        radio->setSilence(0, 1);
        // Every row of the write, or every block request of the read.
        const LinkSettings &settings = host.session->settings();
        const auto heardItAll = [&](const SimRadio &r) {
            return write ? writeFrames(r) == settings.writeRows
                         : LinkFrames::blockRequests(r.frameBytes()).size() == settings.readBlocks;
        };
        (write ? host.write : host.read)->click();
        while (!host.controls.Timer3->running() && TestClock::step()) {}
        QVERIFY(host.controls.Timer3->running());
        CommPortNumber = 5;
        TestClock::advance(60000);
        QCOMPARE(done.count(), 1);
        // COM7's radio heard both attempts and the whole exchange; the
        // other radio nothing.
        QVERIFY(other->receivedBytes().isEmpty());
        QCOMPARE(attemptsHeard(*radio), 2);
        QVERIFY(heardItAll(*radio));
        QCOMPARE(host.port->commPort(), 7);
        // The next exchange takes the port as it stands: all of it reaches
        // the COM5 radio, nothing the COM7 one.
        radio->clearRecord();
        (write ? host.write : host.read)->click();
        TestClock::advance(60000);
        QCOMPARE(done.count(), 2);
        QVERIFY(radio->receivedBytes().isEmpty());
        QCOMPARE(attemptsHeard(*other), 1);
        QVERIFY(heardItAll(*other));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestHeldPort t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestHeldPortEngine t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_heldport.moc"
