// The port setup window: the button of the current port, OK's test open of
// the main window's port and the restarted identification, Cancel; OK while
// the identification retries on a silent port, over pseudo-terminals; OK of
// the port a window's own write holds.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <QMdiSubWindow>
#include <memory>

#include "link/LinkState.h"
#include "link/LinkTexts.h"
#include "link/StartupIdentify.h"
#include "platform/CommControl.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "link/MainPanels.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/PortSetupWindow.h"
#include "support/ClickWhereSeen.h"
#include "support/EngineExchanges.h"
#include "support/FrameCloseBox.h"
#include "support/ImageBytes.h"
#include "support/MdiStage.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/LinkTestHost.h"
#include "support/Pty.h"

namespace {
const QString Name = QStringLiteral("Form_setup");

PortSetupWindow *window() { return Windows::get<PortSetupWindow>(Name); }
[[nodiscard]] bool click(const char *button)
{
    return clickWhereSeen(window()->findChild<QPushButton *>(QLatin1String(button)));
}
int checkedPort()
{
    int found = 0;
    for (int n = 1; n <= ComPorts::Highest; ++n)
        if (window()->option(n)->isChecked())
            found = found ? -1 : n;
    return found;
}
}

class TestPortSetup : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<QObject> owner;
    StartupIdentify *link = nullptr;

    // Fake ports on the test clock, or (Clock::Real) the program's own
    // serial controls on real time, for ports that are pseudo-terminals.
    void setUp(Clock clock)
    {
        setUpBench({}, clock);
        for (int p = 2; p <= 14; p += 2)
            SetMainPanel(p, QStringLiteral("old %1").arg(p));
        if (clock == Clock::Test)
            useFakePorts();
        Windows::define(Name, Windows::Kind::Child, [] { return new PortSetupWindow; });
        radio->setModel("NEWMOD");
        owner = std::make_unique<QObject>();
        link = new StartupIdentify(owner.get());
    }
    void takeDown()
    {
        Windows::reset();
        owner.reset();
        tearDownBench();
        ComPorts::clearTable();
    }

    // COM20 a device that never answers, COM13 the radio, both
    // pseudo-terminals; the identification's opening command on COM20 is
    // out and it waits for the reply, the port open.
    void identificationWaitsOnSilentCom20(Pty &silent, const QMap<int, QString> &more = {})
    {
        takeDown();
        setUp(Clock::Real);
        QVERIFY(silent.open());
        QVERIFY(!radio->openPty().isEmpty());
        QMap<int, QString> table{{20, silent.slavePath()}, {13, radio->slavePath()}};
        table.insert(more);
        ComPorts::setTable(table);
        CommPortNumber = 20;
        link->RestartIdentify();
        QByteArray heard;
        QTRY_VERIFY_WITH_TIMEOUT((heard += silent.readAvailable()).size() >= 8, 3000);
        QCOMPARE(heard, LinkFrames::Handshake);
        QVERIFY(link->controls().MSC->portOpen());
    }

private slots:
    void init() { setUp(Clock::Test); }
    void cleanup()
    {
        takeDown();
        Screen::setTestSizePixels(QSize());
    }

    void loadShowsCurrentPort_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("checked");
        QTest::newRow("COM1") << 1 << 1;
        QTest::newRow("COM12") << 12 << 12;
        QTest::newRow("COM15 from the probe") << 15 << 15;
        QTest::newRow("COM20") << 20 << 20;
    }
    void loadShowsCurrentPort()
    {
        QFETCH(int, port);
        QFETCH(int, checked);
        CommPortNumber = qint16(port);
        Windows::load(Name);
        QCOMPARE(checkedPort(), checked);
    }

    void captionsAndPlace_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << 0 << "Communication Port Setup" << "Confirm" << "Cancel";
        QTest::newRow("Chinese") << -1 << "通讯端口设置" << "确 定" << "取 消";
    }
    void captionsAndPlace()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        LanguageFlag = qint16(language);
        Screen::setTestSizePixels(QSize(1280, 800));
        Windows::load(Name);
        QCOMPARE(window()->windowTitle(), title);
        QCOMPARE(window()->findChild<QPushButton *>(QStringLiteral("Command_ok"))->text(), ok);
        QCOMPARE(window()->findChild<QPushButton *>(QStringLiteral("Command1"))->text(), cancel);
        QCOMPARE(window()->option(7)->text(), QStringLiteral("COM7"));
        const QSize client = Windows::clientSize();
        QCOMPARE(window()->width(), int(client.width() / 1.9));
        // No taller than half the client area: only as tall as what it holds.
        QVERIFY(window()->height() <= client.height() / 2);
        QVERIFY(window()->height() >= window()->childrenRect().bottom());
    }

    // Every port the program maps is offered, COM13-COM20 below COM1-COM12
    // in the same rows of six, each whole and where a person can click it.
    void everyMappedPortIsOffered_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << -1;
    }
    void everyMappedPortIsOffered()
    {
        QFETCH(int, language);
        LanguageFlag = qint16(language);
        MainStandIn stage(QSize(1024, 768));
        Windows::load(Name);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        for (int n = 1; n <= ComPorts::Highest; ++n) {
            QRadioButton *b = window()->option(n);
            QCOMPARE(b->objectName(), QStringLiteral("Option%1").arg(n));
            QCOMPARE(b->text(), QStringLiteral("COM%1").arg(n));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(QRect(QPoint(), window()->size()).contains(QRect(b->mapTo(window(), QPoint()), b->size())));
        }
        QCOMPARE(window()->option(13)->y(), window()->option(18)->y());
        QVERIFY(window()->option(13)->y() > window()->option(7)->y());
        QCOMPARE(window()->option(13)->x(), window()->option(1)->x());
    }

    // The probe kept a silent COM20; the radio is on COM13: picking COM13
    // makes the next exchange talk to it.
    void pickOfCom13IsUsedByTheNextExchange()
    {
        FakeCommControl::plug(20, nullptr);
        FakeCommControl::plug(13, radio.get());
        CommPortNumber = 20;
        MainStandIn stage;
        Windows::load(Name);
        QCOMPARE(checkedPort(), 20);
        QVERIFY(clickWhereSeen(window()->option(13)));
        QCOMPARE(checkedPort(), 13);
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 13);
        QVERIFY(!Windows::isLoaded(Name));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
    }

    // The radio was found on COM20; a wrong pick (COM3, which does not
    // open) is undone by picking COM20 again.
    void wrongPickIsUndone()
    {
        FakeCommControl::plug(20, radio.get());
        CommPortNumber = 20;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(3)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 3);
        QVERIFY(Windows::isLoaded(Name));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QVERIFY(clickWhereSeen(window()->option(20)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 20);
        QVERIFY(!Windows::isLoaded(Name));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
    }

    void okOpensAndIdentifiesAgain()
    {
        FakeCommControl::plug(4, radio.get());
        CommPortNumber = 1;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(4)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 4);
        QVERIFY(!Windows::isLoaded(Name));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 0);
        for (int p : {2, 4, 6, 8, 10})
            QCOMPARE(MainPanel(p), QString());
        QCOMPARE(MainPanel(12), QStringLiteral("old 12"));
        QCOMPARE(MainPanel(14), QStringLiteral("old 14"));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
        QCOMPARE(MainPanel(8), QStringLiteral(" 136-- 174"));
    }

    void okWithoutChoiceReopensPort15()
    {
        FakeCommControl::plug(15, radio.get());
        CommPortNumber = 15;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 15);
        QVERIFY(!Windows::isLoaded(Name));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
    }

    void okWithPortThatFailsStaysOpen()
    {
        CommPortNumber = 1;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(9)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(int(CommPortNumber), 9);
        QCOMPARE(PortErrorFlag, qint16(-1));
        QVERIFY(Windows::isLoaded(Name));
        QCOMPARE(checkedPort(), 9);
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QCOMPARE(MsgBoxRecorder::boxes()[0].text, QStringLiteral("Communication Port Open Error ！"));
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, QStringLiteral("Operate Prompt"));
        QCOMPARE(MainPanel(2), QString());
        QCOMPARE(TestClock::nextDue(), qint64(-1));  // no identification started
    }

    // OK without another choice while the identification waits for its
    // reply on the port: it starts again there at once, no box.
    void okWhileIdentificationWaitsRestartsIt()
    {
        radio->setSilence(0, 1);
        FakeCommControl::plug(3, radio.get());
        CommPortNumber = 3;
        link->RestartIdentify();
        TestClock::advance(1000);  // waiting for the reply with the port open
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(click("Command_ok"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 0);
        QVERIFY(!Windows::isLoaded(Name));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
        // The attempt OK ended sends nothing more: two opening commands in all.
        TestClock::advance(30000);
        QCOMPARE(radio->frameBytes().size(), 2);
        QCOMPARE(MainPanel(4), QString());
        QVERIFY(!LinkSession::anyExchangeRunning());
    }

    // The probe kept COM20, where a device never answers, and the
    // identification retries there; the radio is on COM13. OK on COM13 in
    // that time ends the attempt on COM20 and identifies the radio on COM13.
    void okOnCom13WhileIdentificationRetriesOnCom20()
    {
        Pty silent;
        identificationWaitsOnSilentCom20(silent);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy identified(link, &StartupIdentify::identified);
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(13)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 0);
        QCOMPARE(int(CommPortNumber), 13);
        QVERIFY(!Windows::isLoaded(Name));
        QTRY_COMPARE_WITH_TIMEOUT(identified.count(), 1, 3000);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
        QCOMPARE(MainPanel(8), QStringLiteral(" 136-- 174"));
        QVERIFY(!link->controls().MSC->portOpen());
        QVERIFY(!LinkSession::anyExchangeRunning());
        QCOMPARE(silent.readAvailable(), QByteArray());
        QCOMPARE(MsgBoxRecorder::boxes().size(), 0);
    }

    // A chosen port that cannot be opened still says so, and the window
    // stays for another choice; the identification on COM20 has ended and
    // let go of its port.
    void okOnPortThatCannotOpenWhileIdentificationRetries_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("device");
        QTest::newRow("COM9, no device") << 9 << QString();
        QTest::newRow("COM14, its device gone") << 14 << QStringLiteral("/nonexistent/tty-zq");
    }
    void okOnPortThatCannotOpenWhileIdentificationRetries()
    {
        QFETCH(int, port);
        QFETCH(QString, device);
        Pty silent;
        QMap<int, QString> more;
        if (!device.isEmpty())
            more.insert(port, device);
        identificationWaitsOnSilentCom20(silent, more);
        if (QTest::currentTestFailed())
            return;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(port)));
        QVERIFY(click("Command_ok"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QCOMPARE(MsgBoxRecorder::boxes()[0].text, QStringLiteral("Communication Port Open Error ！"));
        QCOMPARE(PortErrorFlag, qint16(-1));
        QCOMPARE(int(CommPortNumber), port);
        QVERIFY(Windows::isLoaded(Name));
        QCOMPARE(MainPanel(2), QString());
        QVERIFY(!LinkSession::anyExchangeRunning());
        CommControl other;
        other.setCommPort(20);
        QVERIFY2(other.setPortOpen(true), qPrintable(other.errorString()));
        other.setPortOpen(false);
        // The radio's port next: found there.
        QSignalSpy identified(link, &StartupIdentify::identified);
        QVERIFY(clickWhereSeen(window()->option(13)));
        QVERIFY(click("Command_ok"));
        QVERIFY(!Windows::isLoaded(Name));
        QTRY_COMPARE_WITH_TIMEOUT(identified.count(), 1, 3000);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
    }

    // A window's write holds COM20 (a row on the line, or the port closed
    // in a retry pause between attempts): OK on COM20 says the port is busy
    // with the exchange's busy box, not that it does not open; the panels
    // keep what the write's identification put there, and the window stays.
    // The write goes on to its end; OK again then identifies the radio.
    void okOnThePortAWriteHolds_data()
    {
        QTest::addColumn<bool>("retryPause");
        QTest::newRow("a row on the line") << false;
        QTest::newRow("in a retry pause, the port closed") << true;
    }
    void okOnThePortAWriteHolds()
    {
        QFETCH(bool, retryPause);
        plugRadio(20);
        fillImage(5, 720, 48);  // the rows the write sends
        LinkTestHost write(EngineExchange::oneArea());
        QSignalSpy written(write.session, &LinkSession::writeCompleted);
        if (retryPause)
            radio->setSilence(8, 1);  // a row of the first attempt goes unanswered
        write.write->click();
        if (retryPause) {
            while (!write.controls.Timer3->running() && TestClock::step()) {}
            QVERIFY(write.controls.Timer3->running());
            QVERIFY(!write.port->portOpen());
        } else {
            while (write.session->BlockNumber < 5 && TestClock::step()) {}
            QVERIFY(write.port->portOpen());
        }
        QVERIFY(write.session->exchangeRunning());
        QCOMPARE(written.count(), 0);
        QCOMPARE(MainPanel(2), QStringLiteral("NEWMOD"));  // the write's identification
        QStringList panels;
        for (int p = 2; p <= 14; p += 2)
            panels << MainPanel(p);

        MainStandIn stage;
        Windows::load(Name);
        QCOMPARE(checkedPort(), 20);
        QVERIFY(click("Command_ok"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QCOMPARE(MsgBoxRecorder::boxes()[0].text, LinkText::Busy.text());
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, PromptTitle.text());
        QVERIFY(Windows::isLoaded(Name));
        QCOMPARE(int(CommPortNumber), 20);
        for (int p = 2; p <= 14; p += 2)
            QCOMPARE(MainPanel(p), panels[p / 2 - 1]);
        QVERIFY(!link->controls().MSC->portOpen());
        QVERIFY(!link->exchangeRunning());

        TestClock::advance(60000);
        QCOMPARE(written.count(), 1);
        QCOMPARE(MsgBoxRecorder::boxes().size(), 2);
        QCOMPARE(MsgBoxRecorder::boxes()[1].text, write.session->settings().texts.afterWriteBox.text());
        QCOMPARE(radio->bytes(0x2D00, 48 * 16), pattern(5, 48 * 16));

        // The write over, the port is free: OK identifies the radio there.
        radio->setModel("OTHERM");
        QVERIFY(click("Command_ok"));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 2);
        QVERIFY(!Windows::isLoaded(Name));
        TestClock::advance(500);
        QCOMPARE(MainPanel(2), QStringLiteral("OTHERM"));
    }

    void closeBoxInTheTitleBar()
    {
        MainStandIn stage(QSize(1000, 700));
        CommPortNumber = 2;
        Windows::load(Name);
        QMdiSubWindow *frame = Windows::frameOf(window());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(&stage.main));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(clickFrameCloseBox(frame));
        QTRY_VERIFY(!Windows::isLoaded(Name));
        QCOMPARE(int(CommPortNumber), 2);  // closed as Cancel closes it
        QCOMPARE(TestClock::nextDue(), qint64(-1));
        Windows::setMdiArea(nullptr);
    }

    void cancelChangesNothing()
    {
        FakeCommControl::plug(4, radio.get());
        CommPortNumber = 2;
        MainStandIn stage;
        Windows::load(Name);
        QVERIFY(clickWhereSeen(window()->option(4)));
        QVERIFY(click("Command1"));
        QVERIFY(!Windows::isLoaded(Name));
        QCOMPARE(int(CommPortNumber), 2);
        QCOMPARE(MainPanel(2), QStringLiteral("old 2"));
        QCOMPARE(TestClock::nextDue(), qint64(-1));
    }
};

QTEST_MAIN(TestPortSetup)
#include "tst_portsetup.moc"
