// The channel editor window: captions, load, Default, Clear, Open, Save and
// Close, the refusals while its exchange runs, and the redraw on activation.
#include "memory/ImageChanges.h"
#include "support/ChannelEditorFixture.h"
#include "support/MdiStage.h"
#include "support/FakeCommControl.h"
#include "support/SimRadio.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <memory>

#include "channels/ChannelRecord.h"
#include "link/LinkControls.h"
#include "link/LinkSession.h"
#include "platform/VbTimer.h"

using namespace ChannelGrid;
using namespace ChannelEditorFixture;
using Bytes = QList<int>;

namespace {
// Stand-ins for the image file dialogs.
class DummyDialog : public Form
{
};

// Registers the two image file dialogs with Windows under their names: the open one as a child of
// the MDI area, the save one as top-level. init runs this for every test, because the refusal and
// Open/Save tests look the dialogs up by these names.
void defineDialogs()
{
    Windows::define(QStringLiteral("Form_open_chann"), Windows::Kind::Child, [] { return new DummyDialog; });
    Windows::define(QStringLiteral("Form_save_chann"), Windows::Kind::TopLevel, [] { return new DummyDialog; });
}

// Writes a channel name into the image rows that start at 256, one 16-byte row per channel: the
// name bytes first, then 0xFF up to byte 15. For example, putName(2, "NEW") fills row 258 with
// 'N', 'E', 'W' and thirteen 0xFF.
void putName(int ch, const char *name)
{
    for (int k = 0; k < 16; ++k)
        MemoryImage[256 + ch][k] = k < int(qstrlen(name)) ? qint16(quint8(name[k])) : 0xFF;
}
}

// Drives the channel editor through the fixture's load(), clicks and the test clock. radio is the
// simulated radio plugged in as port 1, so Read and Write exchange frames with it.
class TstChannelWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<SimRadio> radio;

private slots:
    void init();
    void cleanup();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void loadShowsEveryChannel();
    void defaultKeepsOnlyFactoryNames();
    void clearEmptiesEveryChannel();
    void refusalsWhileTransferRuns_data();
    void refusalsWhileTransferRuns();
    void closeBoxRefusedUntilTheReadEnds();
    void openSaveAndClose();
    void openBringsAnOpenDialogToTheFront();
    void switchingChildWindowsRedraws();
    void returnFromTopLevelRedrawsChangedImageOnly();
    void returnFromAnotherTopLevelWindowShowsNewImage();
};

// Installs the test clock before anything can start a timer. It then resets the fixture, registers
// the dialogs and routes every CommControl the window makes to a FakeCommControl, with port 1
// bound to this test's radio.
void TstChannelWindow::init()
{
    TestClock::install();
    reset();
    defineDialogs();
    radio = std::make_unique<SimRadio>();
    setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
    FakeCommControl::plug(1, radio.get());
    CommPortNumber = 1;
}

// Undoes init in reverse order: the fixture's windows go first, while the port, the factory, the
// radio and the clock still exist.
void TstChannelWindow::cleanup()
{
    ChannelEditorFixture::cleanup();
    Windows::setMdiArea(nullptr);
    setCommControlFactory({});
    FakeCommControl::unplugAll();
    radio.reset();
    TestClock::uninstall();
}

// LanguageFlag 0 selects the English texts and -1 the Chinese ones. Each row lists what load()
// must show for that flag.
void TstChannelWindow::captionsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");  // caption, 7 buttons, password label
    QTest::addColumn<QString>("rxHeading");
    QTest::addColumn<QString>("nameHeading");
    QTest::newRow("English") << 0
        << QStringList{"Channel Information", "Read", "Write", "Clear", "Default", "Save", "Open",
                       "Close", "PassWord"}
        << "RX Frequency" << "CH-Name";
    QTest::newRow("Chinese") << -1
        << QStringList{"信道参数编辑", "读 取", "写 入", "清 除", "出厂值", "保 存", "打 开", "关 闭", "读写密码"}
        << "接收频率(MHZ)" << "信 道 名 称";
}

// LanguageFlag is set before load(), so the window is built with the chosen language.
void TstChannelWindow::captionsByLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    QFETCH(QString, rxHeading);
    QFETCH(QString, nameHeading);
    LanguageFlag = qint16(language);
    ChannelEditorWindow *w = load();
    const QStringList shown{w->windowTitle(), w->Command_read->text(), w->Command_Write->text(),
                            w->Command_Clear->text(), w->Command_def->text(), w->Command_save->text(),
                            w->Command_open->text(), w->Command_close->text(), w->Label_PassWord->text()};
    QCOMPARE(shown, texts);
    // Besides the captions, the grid must have 16 columns, and the headings of its frequency and
    // name columns must be in the chosen language.
    QCOMPARE(w->MSF_Chann->cols(), 16);
    QCOMPARE(w->MSF_Chann->textMatrix(0, ColRxFreq), rxHeading);
    QCOMPARE(w->MSF_Chann->textMatrix(0, ColName), nameHeading);
}

// One header row plus 200 channels makes 201 rows. Grid row r shows channel r - 1, so row 1 is
// channel 0 and row 200 is channel 199.
void TstChannelWindow::loadShowsEveryChannel()
{
    ChannelEditorWindow *w = load();
    QCOMPARE(w->MSF_Chann->rows(), 201);
    QCOMPARE(w->MSF_Chann->textMatrix(1, 0), QStringLiteral("0"));
    QCOMPARE(w->MSF_Chann->textMatrix(200, 0), QStringLiteral("199"));
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColRxFreq), QStringLiteral("155.02500"));
    QCOMPARE(w->MSF_Chann->textMatrix(200, ColRxFreq), QStringLiteral("480.62500"));
    // On load, no cell editor is open and the progress bar stays hidden. The password box starts
    // filled and is the buddy of its label.
    QVERIFY(!w->Text_Edit->isVisible());
    QVERIFY(!w->Combo_edit->isVisible());
    QVERIFY(w->ProgressBar1->isHidden());
    QCOMPARE(w->Text_PassWord->text(), QStringLiteral("468027"));
    QCOMPARE(w->Label_PassWord->buddy(), w->Text_PassWord);
    QCOMPARE(w->findChild<QWidget *>(QStringLiteral("MSF_Chann")), w->MSF_Chann);
}

// Channel 50 gets data and a name, channel 0 only a name. Default must erase channel 50's data row
// and name row to 0xFF, while the name of channel 0 stays and shows in grid row 1.
void TstChannelWindow::defaultKeepsOnlyFactoryNames()
{
    putName(0, "HOME");
    putName(50, "FIFTY");
    for (int k = 0; k < 16; ++k)
        MemoryImage[50][k] = qint16(k == 15 ? 4 : 0x11);  // a channel in use
    ChannelEditorWindow *w = load();
    QCOMPARE(w->MSF_Chann->textMatrix(51, ColName), QStringLiteral("FIFTY"));
    // Clearing ImageChanges after load marks the image as unchanged; the last check proves no
    // confirmation box came.
    ImageChanges::clear();  // the image as loaded: Default asks nothing
    QVERIFY(clickWhereSeen(w->Command_def));
    QCOMPARE(row(50), Bytes(16, 0xFF));
    QCOMPARE(row(256 + 50), Bytes(16, 0xFF));
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("HOME"));
    QCOMPARE(row(256).mid(0, 4), Bytes({'H', 'O', 'M', 'E'}));
    // The erased channel 50 shows an empty frequency in grid row 51, and the cursor is left at row
    // 200, column 0.
    QCOMPARE(w->MSF_Chann->textMatrix(51, ColRxFreq), QString());
    QCOMPARE(w->MSF_Chann->row(), 200);
    QCOMPARE(w->MSF_Chann->col(), 0);
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
}

// Clear must set all 200 data rows (0 to 199) and all 200 name rows (256 to 455) to 0xFF. Row 456
// lies just past the last name row and keeps its 0x42.
void TstChannelWindow::clearEmptiesEveryChannel()
{
    putName(0, "HOME");
    MemoryImage[456][0] = 0x42;  // beyond the names
    ChannelEditorWindow *w = load();
    ImageChanges::clear();  // the image as loaded: Clear asks nothing
    QVERIFY(clickWhereSeen(w->Command_Clear));
    for (int ch = 0; ch < 200; ++ch) {
        QCOMPARE(row(ch), Bytes(16, 0xFF));
        QCOMPARE(row(256 + ch), Bytes(16, 0xFF));
    }
    QCOMPARE(int(MemoryImage[456][0]), 0x42);
    // Rows 1, 7 and 200 sample the grid: every data column from ColBand to ColName is empty, while
    // column 0 still numbers the channel as r - 1.
    for (int r : {1, 7, 200}) {
        for (int c = ColBand; c <= ColName; ++c)
            QCOMPARE(w->MSF_Chann->textMatrix(r, c), QString());
        QCOMPARE(w->MSF_Chann->textMatrix(r, 0), QString::number(r - 1));
    }
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
}

// Each row names a button to press during a write, the language switched to just before the press,
// and the one refusal text expected.
void TstChannelWindow::refusalsWhileTransferRuns_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Clear") << 0 << "Command_Clear" << QStringLiteral("Read-write operating，don't clear operate .,");
    QTest::newRow("Clear zh") << -1 << "Command_Clear" << QStringLiteral("正在进行读写操作,请勿进行清除操作 ！,");
    QTest::newRow("Open") << 0 << "Command_open" << "Read-write operating with transceiver .";
    QTest::newRow("Save zh") << -1 << "Command_save" << QStringLiteral("正在与对讲机进行读写操作 ！");
    QTest::newRow("Close") << 0 << "Command_close" << QStringLiteral("Read-write operating，don't close the window. ,");
    QTest::newRow("Close zh") << -1 << "Command_close" << QStringLiteral("正在进行读写操作,请勿关窗口 ！,");
    // Default refuses too: a write under way would send a mix of two tables.
    QTest::newRow("Default") << 0 << "Command_def" << "Read-write operating with transceiver .";
}

// The write is started and given 300 ms on the test clock, so WriteBusy is -1 when the button is
// pressed.
void TstChannelWindow::refusalsWhileTransferRuns()
{
    QFETCH(int, language);
    QFETCH(QString, button);
    QFETCH(QString, text);
    ChannelEditorWindow *w = load();
    QVERIFY(clickWhereSeen(w->Command_Write));
    TestClock::advance(300);  // the write is under way
    QCOMPARE(w->session()->WriteBusy, qint16(-1));
    // An edit made during the write. Comparing row 0 afterwards shows the refused action left the
    // image as it was.
    MemoryImage[0][12] = 0x07;  // an edit meanwhile
    const Bytes ch0 = row(0);
    LanguageFlag = qint16(language);
    // The exchange runs on while the refusal is on screen: the box is no
    // report of the exchange's.
    bool timerRanUnderBox = false;
    const LinkControls &c = w->session()->controls();
    // The recorder answers Ok and notes whether any of the three link timers was enabled while the
    // box was up.
    MsgBoxRecorder::install([&](const MsgRecord &) {
        timerRanUnderBox = c.Timer1->enabled() || c.Timer2->enabled() || c.Timer3->enabled();
        return MsgResult::Ok;
    });
    QVERIFY(clickWhereSeen(w->findChild<QPushButton *>(button)));
    QVERIFY(timerRanUnderBox);
    // After the refusal a link timer is still enabled, the window stays loaded, neither dialog is
    // loaded and WriteBusy is still -1.
    QVERIFY(c.Timer2->enabled() || c.Timer1->enabled());
    QCOMPARE(boxTexts(), QStringList{text});
    // The title follows LanguageFlag as set just before the click, not the language the window was
    // loaded in.
    QCOMPARE(MsgBoxRecorder::boxes().first().title, language ? QStringLiteral("操作提示") : QStringLiteral("Operate prompt"));
    QCOMPARE(row(0), ch0);
    QVERIFY(Windows::isLoaded(QStringLiteral("frm_chann")));
    QVERIFY(!Windows::isLoaded(QStringLiteral("Form_open_chann")));
    QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));
    QCOMPARE(w->session()->WriteBusy, qint16(-1));
}

// The close is refused while the read runs and accepted once it has ended. The port "MSC" is open
// during the read and closed by the unload.
void TstChannelWindow::closeBoxRefusedUntilTheReadEnds()
{
    ChannelEditorWindow *w = load();
    auto *port = w->findChild<CommControl *>(QStringLiteral("MSC"));
    QVERIFY(port);
    QVERIFY(clickWhereSeen(w->Command_read));
    TestClock::advance(300);
    QVERIFY(port->portOpen());
    QVERIFY(!Windows::unload(QStringLiteral("frm_chann")));
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window.,")});
    QVERIFY(w->session()->ReadBusy == -1);
    // 120000 ms on the test clock lets the read finish, so ReadBusy drops back to 0 and the unload
    // succeeds.
    TestClock::advance(120000);
    QCOMPARE(w->session()->ReadBusy, qint16(0));
    QVERIFY(Windows::unload(QStringLiteral("frm_chann")));
    QVERIFY(!port->portOpen());
}

// With no exchange running, Open and Save each load their dialog without a box, and Close unloads
// the editor together with both dialogs.
void TstChannelWindow::openSaveAndClose()
{
    ChannelEditorWindow *w = load();
    QVERIFY(clickWhereSeen(w->Command_open));
    QVERIFY(clickWhereSeen(w->Command_save));
    QVERIFY(Windows::isLoaded(QStringLiteral("Form_open_chann")));
    QVERIFY(Windows::isLoaded(QStringLiteral("Form_save_chann")));
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    QVERIFY(clickWhereSeen(w->Command_close));
    QVERIFY(!Windows::isLoaded(QStringLiteral("frm_chann")));
    QVERIFY(!Windows::isLoaded(QStringLiteral("Form_open_chann")));
    QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));
}

// A second Open while the open dialog is still loaded must not make another one: Windows::find
// returns the same widget, and its frame becomes the active subwindow again.
void TstChannelWindow::openBringsAnOpenDialogToTheFront()
{
    MainStandIn stage(QSize(1200, 760));
    QMdiArea &area = *stage.area;
    ChannelEditorWindow *w = load();
    QVERIFY(clickWhereSeen(w->Command_open));
    QWidget *dialog = Windows::find(QStringLiteral("Form_open_chann"));
    QVERIFY(Windows::frameOf(dialog));
    area.setActiveSubWindow(Windows::frameOf(w));
    QVERIFY(clickWhereSeen(w->Command_open));
    QCOMPARE(Windows::find(QStringLiteral("Form_open_chann")), dialog);
    QCOMPARE(area.activeSubWindow(), Windows::frameOf(dialog));
    // Windows::reset runs while the stage built at the top of this test still exists; the stage is
    // destroyed only at the closing brace.
    Windows::reset();
}

// The editor's frame is left for another child window, channel 120 is changed and the cursor
// moved. Activating the frame again must redraw the grid and put the cursor back at row 200,
// column 0.
void TstChannelWindow::switchingChildWindowsRedraws()
{
    MainStandIn stage(QSize(1200, 760));
    QMdiArea &area = *stage.area;
    Windows::define(QStringLiteral("other"), Windows::Kind::Child, [] { return new DummyDialog; });
    ChannelEditorWindow *w = load();
    QMdiSubWindow *frame = Windows::frameOf(w);
    QVERIFY(frame);
    Windows::load(QStringLiteral("other"));
    area.setActiveSubWindow(Windows::frameOf(Windows::find(QStringLiteral("other"))));
    // The image changes behind the editor's back (a file was opened, say).
    for (int k = 0; k < 16; ++k)
        MemoryImage[120][k] = qint16(k == 15 ? 4 : 0);
    w->MSF_Chann->setCurrentCell(5, 3);
    area.setActiveSubWindow(frame);
    // Channel 120 shows in grid row 121. With all its bytes 0 and byte 15 set to 4, its frequency
    // reads "0.000000".
    QCOMPARE(w->MSF_Chann->textMatrix(121, ColRxFreq), QStringLiteral("0.000000"));
    QCOMPARE(w->MSF_Chann->row(), 200);
    QCOMPARE(w->MSF_Chann->col(), 0);
}

// WindowActivate is sent twice. The first time the image is unchanged, so the open cell editor and
// its typed text must survive. The second time channel 2 has changed, so the grid must redraw and
// the edit must be dropped.
void TstChannelWindow::returnFromTopLevelRedrawsChangedImageOnly()
{
    MainStandIn stage(QSize(1200, 760));
    QMdiArea &area = *stage.area;
    ChannelEditorWindow *w = load();
    area.setActiveSubWindow(Windows::frameOf(w));
    // An editor open while a message box comes and goes: nothing moves.
    QVERIFY(clickCell(w, 3, ColName));
    QVERIFY(w->Text_Edit->isVisible());
    QTest::keyClicks(w->Text_Edit, QStringLiteral("abc"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    QCOMPARE(w->MSF_Chann->row(), 3);
    QVERIFY(w->Text_Edit->isVisible());
    QCOMPARE(w->Text_Edit->text(), QStringLiteral("abc"));
    // A top-level dialog replaced the image: the grid shows it, and the
    // edit begun on the old image is dropped, not written over the new one.
    for (int k = 0; k < 16; ++k)
        MemoryImage[2][k] = qint16(k == 15 ? 4 : 0);
    putName(2, "NEW");
    QApplication::sendEvent(w, &activate);
    // Channel 2 is grid row 3, and its name row is 258. The stored name is still "NEW", so the
    // typed "abc" never reached the image.
    QCOMPARE(w->MSF_Chann->textMatrix(3, ColName), QStringLiteral("NEW"));
    QCOMPARE(row(258).mid(0, 3), Bytes({'N', 'E', 'W'}));
    QVERIFY(!w->Text_Edit->isVisible());
    QCOMPARE(w->MSF_Chann->row(), 200);
}

// Here the activation comes from the platform as the focus moves between two top-level windows,
// not from a sent event. QTRY_COMPARE waits for the redraw that follows.
void TstChannelWindow::returnFromAnotherTopLevelWindowShowsNewImage()
{
    MainStandIn stage(QSize(1200, 800));
    QVERIFY(stage.waitActive());
    ChannelEditorWindow *w = load();
    // A top-level dialog (the save dialog, say) takes the focus; meanwhile
    // the image changes; the focus comes back to the main window.
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    putName(2, "NEW");
    for (int k = 0; k < 16; ++k)
        MemoryImage[2][k] = qint16(k == 15 ? 4 : 0);
    QApplication::setActiveWindow(&stage.main);
    QVERIFY(QTest::qWaitForWindowActive(&stage.main));
    QTRY_COMPARE(w->MSF_Chann->textMatrix(3, ColName), QStringLiteral("NEW"));
}

QTEST_MAIN(TstChannelWindow)
#include "tst_channelwindow.moc"
