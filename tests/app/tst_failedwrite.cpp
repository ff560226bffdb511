// An editor's Write, clicked where the user sees the button, against a radio
// that goes silent once half the rows have gone out, with the port also
// refusing to open at the retry (the cable pulled and plugged in again),
// or silent from the start. Every window says in its own failure report, in
// both languages, that the radio now holds part of the new data once a row
// has gone to the port, and only then: the failure box (or the port box of
// the retry) of the windows with one, the status line of those that report
// there; the DTMF and alignment editors, which show no box, say it in their
// status line, no longer left at the last row's progress.
#include "app/Application.h"
#include "linkwindows/EditorWindow.h"
#include "link/LinkSession.h"
#include "memory/BandTable.h"
#include "memory/FactoryImage.h"
#include "memory/MemoryImage.h"
#include "link/MainPanels.h"
#include "platform/VbTimer.h"
#include "alignment/AdjustWindowNames.h"
#include "channels/ChannelWindowNames.h"
#include "options/OptionWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "platform/Windows.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/FakeCommControl.h"
#include "support/LinkTestBench.h"
#include "support/MdiStage.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
enum Fault { SilentFromStart, SilentHalfway, PortGoneAtRetry };

// How a window reports a failure that leaves no retry.
enum Report : unsigned {
    Box = 1,         // the failure box
    StatusLine = 2,  // its status line
    PanelTwo = 4     // the main window's panel 2
};

struct Texts {
    QString failBox, partWritten, portOpen, portError, fault, faultPartWritten, panel;
};
const Texts English{"Fail connect with transceiver.",
                    "The radio now holds only part of the new data. Write it again.",
                    "Communication Port Open Error ！",
                    "Communication port is error, please setting right communication port . ！",
                    "Communication fault.",
                    "Fault: only part written. Write again.",
                    "Communication fault."};
const Texts Chinese{"与对讲机联络失败 ！",
                    "对讲机现在只存有部分新数据，请重新写入 ！",
                    "通讯端口打开错误，请正确设置通讯端口 ！",
                    "通讯端口打开错误，请正确设置通讯端口 ！",
                    "与对讲机通讯故障 ！",
                    "通讯故障，只写入部分数据，请重写 ！",
                    "联机故障 ！"};

bool isWriteFrame(const QByteArray &f)
{
    return f.startsWith('X') || f.startsWith("\x06X");
}
} // namespace

class TestFailedWrite : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> main;

private slots:
    void init()
    {
        setUpBench();
        ChannelCount = 200;
        BuildSharedTables();
        SetStartupBandLimits();
        BuildFactoryImage();
        defineWindows();
        useFakePorts();
        plugRadio(1);
        main = std::make_unique<MainStandIn>();
        QVERIFY(QTest::qWaitForWindowExposed(&main->main));
    }
    void cleanup()
    {
        cleanupProgramState();
        main.reset();
        tearDownBench();
    }

    void failureSaysWhatTheRadioHolds_data();
    void failureSaysWhatTheRadioHolds();
};

void TestFailedWrite::failureSaysWhatTheRadioHolds_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("frames");     // the write frames of a whole write
    QTest::addColumn<unsigned>("report");
    QTest::addColumn<bool>("portError"); // its port box is the longer text
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("language");
    const struct {
        QLatin1String window;
        int frames;
        unsigned report;
        bool portError;
    } windows[] = {
        {WindowName::frm_option, 32, Box | StatusLine, false},
        {WindowName::frm_2tone, 48, Box | StatusLine, false},
        {WindowName::frm_5tone, 96, Box | StatusLine, false},
        {WindowName::frm_FM, 16, Box | StatusLine, true},
        {WindowName::frm_chann, 400, Box | StatusLine | PanelTwo, true},
        {WindowName::frm_dtmf, 32, StatusLine | PanelTwo, false},
        {WindowName::frm_Adj_Txp, 33, StatusLine | PanelTwo, false},  // the preamble and 32 rows
    };
    for (const auto &w : windows) {
        const auto row = [&](const char *fault, Fault f, int language) {
            QTest::addRow("%s: %s%s", w.window.data(), fault, language ? ", Chinese" : "")
                << QString(w.window) << w.frames << w.report << w.portError << int(f) << language;
        };
        row("silent from the start", SilentFromStart, 0);
        row("silent after half the rows", SilentHalfway, 0);
        row("silent after half the rows", SilentHalfway, -1);
        row("port gone at the retry", PortGoneAtRetry, 0);
        row("port gone at the retry", PortGoneAtRetry, -1);
    }
}

void TestFailedWrite::failureSaysWhatTheRadioHolds()
{
    QFETCH(QString, window);
    QFETCH(int, frames);
    QFETCH(unsigned, report);
    QFETCH(bool, portError);
    QFETCH(int, fault);
    QFETCH(int, language);
    LanguageFlag = qint16(language);
    const Texts &t = language ? Chinese : English;

    auto *w = qobject_cast<EditorWindow *>(Windows::load(window));
    QVERIFY(w);
    if (QMdiSubWindow *sub = Windows::frameOf(w))
        main->area->setActiveSubWindow(sub);
    auto *port = w->findChild<FakeCommControl *>(QStringLiteral("MSC"));
    QVERIFY(port);
    if (fault == SilentFromStart)
        radio->setSilence(0);
    int sent = 0;
    connect(radio.get(), &SimRadio::frameReceived, w, [&](const QByteArray &frame) {
        if (fault == SilentFromStart || !isWriteFrame(frame) || ++sent != frames / 2)
            return;
        radio->setSilence(radio->requestCount());  // this row and all that follows
        if (fault == PortGoneAtRetry)
            port->setFailOpen(true);
    });
    QSignalSpy failed(w->session(), &LinkSession::exchangeFailed);
    SetMainPanel(2, QStringLiteral("before"));

    QVERIFY(clickWhereSeen(w->Command_Write));
    TestClock::advance(120000);

    QCOMPARE(failed.count(), 1);
    QVERIFY(!LinkSession::anyExchangeRunning());
    const bool rowsOut = fault != SilentFromStart;
    QCOMPARE(sent, rowsOut ? frames / 2 : 0);
    // The boxes: the port box at the retry, else the failure box.
    QStringList boxes;
    if (fault == PortGoneAtRetry)
        boxes << (portError ? t.portError : t.portOpen) + QLatin1Char('\n') + t.partWritten;
    else if (report & Box)
        boxes << (rowsOut ? t.failBox + QLatin1Char('\n') + t.partWritten : t.failBox);
    QCOMPARE(boxTexts(), boxes);
    // The status line: the failure, and what the radio holds once rows went.
    const QString failureLine = rowsOut ? t.faultPartWritten : t.fault;
    if (report & StatusLine || fault == PortGoneAtRetry)
        QCOMPARE(w->Label_tr_count->text(), failureLine);
    else
        QVERIFY(w->Label_tr_count->text() != t.fault && w->Label_tr_count->text() != t.faultPartWritten);
    if (report & PanelTwo)
        QCOMPARE(MainPanel(2), t.panel);
    else
        QVERIFY(MainPanel(2) != t.panel);
}

QTEST_MAIN(TestFailedWrite)
#include "tst_failedwrite.moc"
