// The FM editor window: captions, load, Default, Clear, Open, Save and
// Close, the refusals while its exchange runs, and the shown window driven
// with the mouse and keys: where the focus goes, a click into an inactive
// window, a click-through that changes nothing, an open edit in a save and
// a write.
#include "support/FmEditorFixture.h"
#include "support/MdiStage.h"
#include "support/FakeCommControl.h"
#include "support/LinkFrames.h"
#include "support/SimRadio.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "channels/FmRecord.h"
#include "link/LinkControls.h"
#include "link/LinkState.h"
#include "memory/ImageChanges.h"
#include "platform/VbTimer.h"

using namespace FmGrid;
using namespace FmEditorFixture;
using Bytes = QList<int>;

namespace {
// F marks an erased byte, 0xFF, in the records below.
constexpr int F = 0xFF;

// A plain Form, made for each dialog name the editor opens and for "other".
class DummyDialog : public Form
{
};

// Registers the open dialog as an MDI child and the save dialog as top-level. "other" is a second
// child, used to take the activation away from the editor.
void defineDialogs()
{
    Windows::define(QStringLiteral("Form_open_chann"), Windows::Kind::Child, [] { return new DummyDialog; });
    Windows::define(QStringLiteral("Form_save_chann"), Windows::Kind::TopLevel, [] { return new DummyDialog; });
    Windows::define(QStringLiteral("other"), Windows::Kind::Child, [] { return new DummyDialog; });
}

// Writes FM record n into image row 768 + n. Bytes missing from the list are filled with 0xFF, so
// a short list leaves an erased tail.
void putRecord(int n, const Bytes &bytes)
{
    for (int k = 0; k < 16; ++k)
        MemoryImage[768 + n][k] = qint16(bytes.value(k, F));
}

// Returns grid column c for rows 1 to 17: the 16 records in rows 1 to 16 and the extra row 17
// below them.
QStringList column(FmEditorWindow *w, int c)
{
    QStringList l;
    for (int r = 1; r <= 17; ++r)
        l << w->MSF_Chann->textMatrix(r, c);
    return l;
}
}

// Drives the FM editor hidden, through load() and clicks, and shown in an MDI area, where focus,
// scrolling and activation are real. radio is plugged in as port 1, and stage holds the main
// window for the shown tests.
class TstFmWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<SimRadio> radio;
    std::unique_ptr<MainStandIn> stage;
    QMdiArea *area = nullptr;

    // The editor shown in an MDI area, as the program shows it.
    FmEditorWindow *loadShown()
    {
        // The stage is kept in a field so the main window lives until cleanup. A main window that
        // never becomes active only gives a warning here; the test goes on.
        stage = std::make_unique<MainStandIn>(QSize(1200, 760));
        area = stage->area;
        FmEditorWindow *w = load();
        area->setActiveSubWindow(Windows::frameOf(w));
        if (!stage->waitActive())
            qWarning("the main window did not become active");
        return w;
    }

private slots:
    // The clock is installed first, then the fixture is reset, the dialogs are registered and
    // every CommControl is routed to a FakeCommControl, with port 1 bound to radio.
    void init()
    {
        TestClock::install();
        reset();
        defineDialogs();
        radio = std::make_unique<SimRadio>();
        setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
        FakeCommControl::plug(1, radio.get());
        CommPortNumber = 1;
    }

    // The fixture's cleanup runs before the stage is reset, while the MDI area still exists. The
    // factory, the plugs, the radio and the clock go last.
    void cleanup()
    {
        FmEditorFixture::cleanup();
        stage.reset();
        area = nullptr;
        setCommControlFactory({});
        FakeCommControl::unplugAll();
        radio.reset();
        TestClock::uninstall();
    }

    void captionsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // caption, 7 buttons, password label
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("English") << 0
            << QStringList{"FM Radio Information", "Read", "Write", "Clear", "Default", "Save", "Open",
                           "Close", "PassWord"}
            << QStringList{"FM  Channel", "Receive Frequency (MHZ)", "FM Station Name"};
        QTest::newRow("Chinese") << -1
            << QStringList{"FM 收音机频道编辑", "读 取", "写  入", "清  除", "默认", "保  存", "打  开",
                           "关  闭", "读写密码"}
            << QStringList{"FM 频 道 号", "接  收  频  率 (MHZ)", "电    台    名    称"};
    }
    // The grid has three columns, and headings are compared trimmed, so padding around them is
    // ignored.
    void captionsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, headings);
        LanguageFlag = qint16(language);
        FmEditorWindow *w = load();
        const QStringList shown{w->windowTitle(), w->Command_read->text(), w->Command_Write->text(),
                                w->Command_Clear->text(), w->Command_def->text(), w->Command_save->text(),
                                w->Command_open->text(), w->Command_close->text(), w->Label_PassWord->text()};
        QCOMPARE(shown, texts);
        QCOMPARE(w->MSF_Chann->cols(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(w->MSF_Chann->textMatrix(0, c).trimmed(), headings[c]);
    }

    // FmPage must be 0x30, and the grid must have 18 rows: a header, the 16 records and one extra
    // row with no number.
    void loadShowsTheSixteenChannels()
    {
        FmEditorWindow *w = load();
        QCOMPARE(w->FmPage, 0x30);
        QCOMPARE(w->MSF_Chann->rows(), 18);
        QStringList numbers;
        for (int r = 1; r <= 16; ++r)
            numbers << QString::number(r);
        QCOMPARE(column(w, 0), numbers + QStringList{""});
        // Frequencies as loaded for rows 1 to 17. An empty entry is a record that shows no
        // frequency, and row 17 is always empty.
        QCOMPARE(column(w, 1), (QStringList{"88.90000", "90.40000", "", "92.30000", "", "95.50000", "",
                                            "96.90000", "", "98.30000", "", "103.90000", "", "100.70000", "",
                                            "105.90000", ""}));
        // Row 1's name is whatever FmNameText(0) gives, and it must not be empty.
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), FmNameText(0));
        QVERIFY(!w->MSF_Chann->textMatrix(1, ColName).isEmpty());
        // After load, the cursor is at row 1, column 0, no editor is open, the bar is hidden, the
        // count label is empty and the password box is filled.
        QCOMPARE(w->MSF_Chann->row(), 1);
        QCOMPARE(w->MSF_Chann->col(), 0);
        QVERIFY(!w->Text_Edit->isVisible());
        QVERIFY(w->ProgressBar1->isHidden());
        QCOMPARE(w->Label_tr_count->text(), QString());
        QCOMPARE(w->Text_PassWord->text(), QStringLiteral("468027"));
        QCOMPARE(w->Label_PassWord->buddy(), w->Text_PassWord);
        // The main window's width (here the screen's, 1280) / 1.8; no taller
        // than its height / 1.5, only as tall as what the window holds.
        QCOMPARE(w->width(), std::max(int(1280 / 1.8), w->minimumSizeHint().width()));
        QVERIFY(w->height() <= int(800 / 1.5));
        QCOMPARE(w->height(), w->layout()->totalSizeHint().height());
        // The grid shows its three columns whole.
        int columns = 0;
        // The grid must be wider than its three columns together and must end above the count
        // label.
        for (int c = 0; c < 3; ++c)
            columns += w->MSF_Chann->colWidth(c);
        QVERIFY(w->MSF_Chann->width() > columns);
        QVERIFY(w->MSF_Chann->geometry().bottom() < w->Label_tr_count->geometry().top());
    }

    // With all 16 records erased to 0xFF, every frequency and name cell is empty, row 17 included.
    void erasedBlockShowsEmptyChannels()
    {
        for (int n = 0; n < 16; ++n)
            putRecord(n, Bytes(16, F));
        FmEditorWindow *w = load();
        QCOMPARE(column(w, 1), QStringList(17, QString()));
        QCOMPARE(column(w, 2), QStringList(17, QString()));
    }

    // The image right after load is taken as the factory one. Records overwritten with 0x01 and a
    // stale name in grid row 4 must both give way to it after Default.
    void defaultRestoresTheFactoryChannels()
    {
        FmEditorWindow *w = load();
        const Bytes factory = wholeImage();
        for (int n = 0; n < 16; ++n)
            putRecord(n, Bytes(16, 0x01));
        w->MSF_Chann->setTextMatrix(4, ColName, QStringLiteral("stale"));
        ImageChanges::clear();  // the image as loaded: Default asks nothing
        QVERIFY(clickWhereSeen(w->Command_def));
        QCOMPARE(wholeImage(), factory);
        // Grid row 4 shows record 3, so its name must again be FmNameText(3) and not "stale".
        QCOMPARE(w->MSF_Chann->textMatrix(4, ColName), FmNameText(3));
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColFrequency), QStringLiteral("88.90000"));
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    // Clear sets the 16 records to 0, not 0xFF. Rows 767 and 784, just outside the block, keep
    // their marks.
    void clearEmptiesTheBlock()
    {
        FmEditorWindow *w = load();
        MemoryImage[767][15] = 0x5A;
        MemoryImage[784][0] = 0x5B;
        // A shown bar at 40 and a label text let the test check that Clear also hides the bar,
        // sets it to 0 and empties the label.
        w->ProgressBar1->show();
        w->ProgressBar1->setValue(40);
        w->Label_tr_count->setText(QStringLiteral("earlier"));
        QVERIFY(clickWhereSeen(w->Command_Clear));
        for (int n = 0; n < 16; ++n)
            QCOMPARE(record(n), Bytes(16, 0));
        QCOMPARE(MemoryImage[767][15], qint16(0x5A));
        QCOMPARE(MemoryImage[784][0], qint16(0x5B));
        QCOMPARE(column(w, 1), QStringList(17, QString()));
        QCOMPARE(column(w, 2), QStringList(17, QString()));
        QCOMPARE(column(w, 0).first(), QStringLiteral("1"));
        QVERIFY(w->ProgressBar1->isHidden());
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->Label_tr_count->text(), QString());
    }

    // Each row names a button pressed during a write, the language switched to just before, and
    // the refusal text expected; Read is refused like the others.
    void refusalsWhileTransferRuns_data()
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
        QTest::newRow("Read") << 0 << "Command_read" << "Read-write operating with transceiver .";
    }
    // A write given 100 ms on the test clock is under way when the button is pressed. The refusal
    // must leave the image, the windows and the running transfer as they were.
    void refusalsWhileTransferRuns()
    {
        QFETCH(int, language);
        QFETCH(QString, button);
        QFETCH(QString, text);
        FmEditorWindow *w = load();
        QVERIFY(clickWhereSeen(w->Command_Write));
        TestClock::advance(100);  // the write is under way
        QVERIFY(w->transferBusy());
        const Bytes before = wholeImage();
        LanguageFlag = qint16(language);
        QVERIFY(clickWhereSeen(w->findChild<QPushButton *>(button)));
        QCOMPARE(boxTexts(), QStringList{text});
        QCOMPARE(MsgBoxRecorder::boxes().first().title,
                 language ? QStringLiteral("操作提示") : QStringLiteral("Operate prompt"));
        QCOMPARE(wholeImage(), before);
        QVERIFY(Windows::isLoaded(QStringLiteral("frm_FM")));
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_open_chann")));
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));
        QVERIFY(w->transferBusy());
        // The exchange carries on to its end.
        MsgBoxRecorder::clear();
        TestClock::advance(20000);
        QVERIFY(!w->transferBusy());
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
    }

    void defaultRefusedWhileTransferRuns()
    {
        // As in every editor: the defaults would be replaced by the read's
        // data, or mixed with the old stations in a write.
        FmEditorWindow *w = load();
        // The records are zeroed and the changes cleared, then a read is started and given 40 ms,
        // so Default arrives while it runs.
        for (int n = 0; n < 16; ++n)
            putRecord(n, Bytes(16, 0));
        ImageChanges::clear();  // the image as loaded: Default asks nothing
        QVERIFY(clickWhereSeen(w->Command_read));
        TestClock::advance(40);
        QVERIFY(w->transferBusy());
        const Bytes before = wholeImage();
        const QString shown = w->MSF_Chann->textMatrix(1, ColFrequency);
        QCOMPARE(shown, QString());  // the zeroed stations, not the defaults
        QVERIFY(clickWhereSeen(w->Command_def));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Read-write operating with transceiver .")});
        QCOMPARE(wholeImage(), before);
        // The refused Default changes neither the image nor what the grid shows, and the read
        // keeps running.
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColFrequency), shown);
        QVERIFY(w->transferBusy());
    }

    // The port "MSC" is open while the read runs. The unload is refused with the close text, then
    // accepted after the read ends, and the port closes with the window.
    void closeBoxRefusedUntilTheReadEnds()
    {
        FmEditorWindow *w = load();
        auto *port = w->findChild<CommControl *>(QStringLiteral("MSC"));
        QVERIFY(port);
        QVERIFY(clickWhereSeen(w->Command_read));
        TestClock::advance(40);
        QVERIFY(port->portOpen());
        QVERIFY(!Windows::unload(QStringLiteral("frm_FM")));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window.,")});
        TestClock::advance(20000);
        QVERIFY(!w->transferBusy());
        QVERIFY(Windows::unload(QStringLiteral("frm_FM")));
        QVERIFY(!port->portOpen());
    }

    // With no exchange running, Open and Save load their dialogs without a box, and Close unloads
    // the editor and both dialogs.
    void openSaveAndClose()
    {
        FmEditorWindow *w = load();
        QVERIFY(clickWhereSeen(w->Command_open));
        QVERIFY(clickWhereSeen(w->Command_save));
        QVERIFY(Windows::isLoaded(QStringLiteral("Form_open_chann")));
        QVERIFY(Windows::isLoaded(QStringLiteral("Form_save_chann")));
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
        QVERIFY(clickWhereSeen(w->Command_close));
        QVERIFY(!Windows::isLoaded(QStringLiteral("frm_FM")));
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_open_chann")));
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));
    }

    // ------------------------------------------------ the shown window

    void typingAFrequencyAndReturnCommitsItAndLeavesTheFocusInTheGrid()
    {
        // In the shown window, a click on a frequency cell opens Text_Edit and gives it the
        // window's focus. QTRY_COMPARE waits for the platform to move the application focus too.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 3, ColFrequency));
        QVERIFY(w->Text_Edit->isVisible());
        QCOMPARE(w->focusWidget(), w->Text_Edit);
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        // " 099.5" is stored one digit per byte: 0, 9, 9 for the whole MHz, then 5 and zeros for
        // the fraction. The leading space leaves no trace, and the cell shows "99.50000".
        QTest::keyClicks(w->Text_Edit, QStringLiteral(" 099.5"));
        QTest::keyClick(w->Text_Edit, Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
        // Return commits as leaving the cell does: the cell shows it at once.
        QCOMPARE(record(2), (Bytes{0, 9, 9, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColFrequency), QStringLiteral("99.50000"));
        // No key in the grid starts a transfer.
        QTest::keyClick(w->MSF_Chann, Qt::Key_Space);
        QTest::keyClick(w->MSF_Chann, Qt::Key_Return);
        QVERIFY(!w->transferBusy());
        QVERIFY(radio->frames().isEmpty());
        // Moving to another cell afterwards stores nothing more; the record and the cell are the
        // same as after Return.
        QVERIFY(clickCell(w, 5, ColNumber));
        QCOMPARE(record(2), (Bytes{0, 9, 9, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColFrequency), QStringLiteral("99.50000"));
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
    }

    void tabCommitsAndStaysInTheGrid()
    {
        // Ctrl+A selects the name before typing, so "jazz" replaces it. Tab then commits, closes
        // the editor and leaves the focus in the grid.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 1, ColName));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("jazz"));
        QTest::keyClick(w->Text_Edit, Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
        QVERIFY(!w->Text_Edit->isVisible());
        // The name is stored in capitals, right-aligned in bytes 8 to 13. Four letters take bytes
        // 10 to 13, with 0xFF in 8, 9, 14 and 15.
        QCOMPARE(record(0).mid(8), (Bytes{F, F, 'J', 'A', 'Z', 'Z', F, F}));
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("JAZZ"));
    }

    void scrollHidesTheEditorAndKeepsTheEdit()
    {
        // An editor is opened and "104" typed but not committed before the grid is made to scroll.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 1, ColFrequency));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("104"));
        // The window opens tall enough for every row: made shorter, it scrolls.
        QMdiSubWindow *frame = Windows::frameOf(w);
        // Taking five row heights off the frame makes the grid too short for all its rows, so the
        // vertical scroll bar gets a range.
        frame->resize(frame->width(), frame->height() - 5 * w->MSF_Chann->rowHeight(0));
        QScrollBar *bar = w->MSF_Chann->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(w->Text_Edit->isVisible());
        // Scrolling the cell out of view hides the editor and moves the focus to the grid.
        // Scrolling back shows the editor again with its typed text.
        bar->setValue(bar->maximum());
        QVERIFY(!w->Text_Edit->isVisible());
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
        bar->setValue(0);
        QVERIFY(w->Text_Edit->isVisible());
        QCOMPARE(w->Text_Edit->text(), QStringLiteral("104"));
        // Leaving the cell commits the kept "104" as the digits 1, 0, 4 followed by zeros.
        QVERIFY(clickCell(w, 2, ColNumber));
        QCOMPARE(record(0).mid(0, 8), (Bytes{1, 0, 4, 0, 0, 0, 0, 0}));
    }

    void clickIntoAnInactiveWindowOpensItsEditor()
    {
        // The editor is left inactive behind "other", and meanwhile record 1 changes to 101.1 MHz
        // with the name "ABC" in bytes 10 to 12.
        FmEditorWindow *w = loadShown();
        Windows::load(QStringLiteral("other"));
        area->setActiveSubWindow(Windows::frameOf(Windows::find(QStringLiteral("other"))));
        QVERIFY(area->activeSubWindow() != Windows::frameOf(w));
        // Meanwhile the image changed (a file was opened, say).
        putRecord(1, Bytes{1, 0, 1, 1, 0, 0, 0, 0, F, F, 'A', 'B', 'C', F, F, F});
        // One click must activate the editor's frame, redraw the changed row and open the name
        // editor on it with the focus.
        QVERIFY(clickCell(w, 2, ColName));
        QCOMPARE(area->activeSubWindow(), Windows::frameOf(w));
        QCOMPARE(w->MSF_Chann->textMatrix(2, ColFrequency), QStringLiteral("101.10000"));
        QVERIFY(w->Text_Edit->isVisible());
        QCOMPARE(w->Text_Edit->text(), QStringLiteral("ABC"));
        QCOMPARE(w->focusWidget(), w->Text_Edit);
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        // End followed by "de" makes "ABCDE". Leaving the cell stores it in capitals,
        // right-aligned in bytes 8 to 13 with 0xFF in front, and 0xFF in 14 and 15.
        QTest::keyClick(w->Text_Edit, Qt::Key_End);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("de"));
        QVERIFY(clickCell(w, 6, ColNumber));
        QCOMPARE(record(1).mid(8), (Bytes{F, 'A', 'B', 'C', 'D', 'E', F, F}));
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    void clickThroughWithoutEditChangesNoByte()
    {
        // An erased record and a factory name stored from byte 8 stay as
        // they are until the user edits them.
        putRecord(2, Bytes(16, F));
        putRecord(4, Bytes{0, 9, 5, 5, 0, 0, 0, 0, 'S', 'P', 'O', 'R', 'T', F, F, F});
        MemoryImage[768 + 6][8] = 0x07;  // a byte the display leaves out
        FmEditorWindow *w = loadShown();
        const Bytes before = wholeImage();
        // Every cell of rows 1 to 17 is clicked, then the cursor is walked past both ends with the
        // arrow keys. None of this may change a byte or bring up a box.
        for (int r = 1; r <= 17; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY(clickCell(w, r, c));
        QVERIFY(clickCell(w, 1, ColFrequency));
        for (int k = 0; k < 20; ++k)
            QTest::keyClick(w->MSF_Chann, Qt::Key_Down);
        QTest::keyClick(w->MSF_Chann, Qt::Key_Right);
        for (int k = 0; k < 20; ++k)
            QTest::keyClick(w->MSF_Chann, Qt::Key_Up);
        QVERIFY(clickCell(w, 9, ColNumber));
        QCOMPARE(wholeImage(), before);
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
        // Row 1's frequency still reads as loaded.
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColFrequency), QStringLiteral("88.90000"));
    }

    void cellsWithoutAnEditor()
    {
        // Row 17 and the number column open no editor. A name cell in row 16 does.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 17, ColFrequency));
        QVERIFY(!w->Text_Edit->isVisible());
        QVERIFY(!w->editor()->isOpen());
        QVERIFY(clickCell(w, 4, ColNumber));
        QVERIFY(!w->Text_Edit->isVisible());
        QVERIFY(clickCell(w, 16, ColName));
        QVERIFY(w->Text_Edit->isVisible());
        // The editor lies over its cell.
        const QRect cell = w->MSF_Chann->cellRect(16, ColName);
        QCOMPARE(w->Text_Edit->geometry().topLeft(), w->MSF_Chann->mapTo(w, cell.topLeft()));
    }

    void outOfRangeFrequencyWarnsAndStoresTheLowEnd()
    {
        // 108.01 MHz is refused on leaving the cell: a warning appears, and the low end, 87 MHz,
        // is stored as digits 0, 8, 7 and zeros. The name stays FmNameText(0).
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 1, ColFrequency));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("108.01"));
        QVERIFY(clickCell(w, 1, ColNumber));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Over the range of receive frequency .")});
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColFrequency), QStringLiteral("87.00000"));
        QCOMPARE(record(0).mid(0, 8), (Bytes{0, 8, 7, 0, 0, 0, 0, 0}));
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), FmNameText(0));
        QVERIFY(!FmNameText(0).isEmpty());
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
    }

    // A station name typed longer than six: the warning in the window's
    // language, the first six in capitals shown and stored, bytes 14 and 15
    // without a character, and the focus back in the grid.
    void longNameTypedKeepsSix_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "The letter of channel name max 6 bit . " << "Operate Prompt";
        QTest::newRow("Chinese") << -1 << QStringLiteral("信道名称的字符个数最大为 6 位 ！") << QStringLiteral("操作提示");
    }
    void longNameTypedKeepsSix()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        LanguageFlag = qint16(language);
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 1, ColName));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("classics"));
        QTest::keyClick(w->Text_Edit, Qt::Key_Tab);
        QCOMPARE(boxTexts(), QStringList{text});
        QCOMPARE(MsgBoxRecorder::boxes().first().title, title);
        QCOMPARE(MsgBoxRecorder::boxes().first().icon, MsgIcon::Exclamation);
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("CLASSI"));
        // Record 0 keeps its frequency digits 0, 8, 8, 9 (88.9 MHz); only the name bytes change.
        QCOMPARE(record(0), (Bytes{0, 8, 8, 9, 0, 0, 0, 0, 'C', 'L', 'A', 'S', 'S', 'I', F, F}));
        QCOMPARE(w->focusWidget(), w->MSF_Chann);
    }

    // A name that uses all eight bytes (read from a radio or a file) shows
    // whole and stays as it is while the user only looks; once its row is
    // stored it keeps six, with the warning saying why.
    void eightCharacterNameFromTheRadio()
    {
        const Bytes eight{0, 9, 5, 5, 0, 0, 0, 0, 'S', 'P', 'O', 'R', 'T', 'S', 'F', 'M'};
        putRecord(4, eight);
        FmEditorWindow *w = loadShown();
        // SPORTSFM fills bytes 8 to 15. Opening its editor and leaving through the frequency cell
        // without typing must keep all 16 bytes as read, with no box.
        QCOMPARE(w->MSF_Chann->textMatrix(5, ColName), QStringLiteral("SPORTSFM"));
        QVERIFY(clickCell(w, 5, ColName));
        QCOMPARE(w->Text_Edit->text(), QStringLiteral("SPORTSFM"));
        QVERIFY(clickCell(w, 5, ColFrequency));
        QVERIFY(clickCell(w, 6, ColNumber));
        QCOMPARE(record(4), eight);
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());

        // Typing "96" in the frequency cell stores the row: the frequency becomes 0, 9, 6 and
        // zeros, and the name is cut to bytes 8 to 13, leaving 0xFF in 14 and 15.
        QVERIFY(clickCell(w, 5, ColFrequency));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("96"));
        QVERIFY(clickCell(w, 6, ColNumber));
        QCOMPARE(boxTexts(), QStringList{"The letter of channel name max 6 bit . "});
        QCOMPARE(record(4), (Bytes{0, 9, 6, 0, 0, 0, 0, 0, 'S', 'P', 'O', 'R', 'T', 'S', F, F}));
        QCOMPARE(w->MSF_Chann->textMatrix(5, ColFrequency), QStringLiteral("96.00000"));
        QCOMPARE(w->MSF_Chann->textMatrix(5, ColName), QStringLiteral("SPORTS"));
    }

    void openEditGoesIntoTheSavedImage()
    {
        // "100" is typed into record 2's frequency editor but not committed. Save must store it as
        // 1, 0, 0 and zeros before the save dialog loads.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 3, ColFrequency));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("100"));
        QVERIFY(clickWhereSeen(w->Command_save));
        QCOMPARE(record(2).mid(0, 8), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColFrequency), QStringLiteral("100.00000"));
        QVERIFY(Windows::isLoaded(QStringLiteral("Form_save_chann")));
    }

    void openEditGoesIntoTheWrite()
    {
        // Record 4 lies 4 × 16 = 0x40 bytes into the block, so the uncommitted "101" must reach
        // radio address 0x3040 as 01 00 01 00 00 00 00 00, and the whole block must match the
        // image.
        FmEditorWindow *w = loadShown();
        QVERIFY(clickCell(w, 5, ColFrequency));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("101"));
        QVERIFY(clickWhereSeen(w->Command_Write));
        TestClock::advance(20000);
        QCOMPARE(radio->bytes(0x3040, 8), QByteArray::fromHex("0100010000000000"));
        QCOMPARE(radio->bytes(0x3000, 256), LinkFrames::imageBytes(768, 16));
    }

    void imageReplacedDropsTheOpenEdit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Default") << "Command_def";
        QTest::newRow("Clear") << "Command_Clear";
        QTest::newRow("Read") << "Command_read";
    }
    void imageReplacedDropsTheOpenEdit()
    {
        QFETCH(QString, button);
        // A radio block where record 2 (bytes 0x20 to 0x2F) holds 91 MHz, with its name bytes 0x28
        // to 0x2F erased. Only the Read row copies it into the image.
        QByteArray fm(256, 0);
        fm[0x20] = 0;
        fm[0x21] = 9;
        fm[0x22] = 1;  // radio record 2: 91 MHz, no name
        for (int k = 0x28; k < 0x30; ++k)
            fm[k] = char(0xFF);
        radio->setBytes(0x3000, fm);
        FmEditorWindow *w = loadShown();
        // Grid row 3 is record 2. "lost" is typed into its name editor, then the chosen button
        // replaces the image; for Read, the exchange is given 20000 ms.
        QVERIFY(clickCell(w, 3, ColName));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClicks(w->Text_Edit, QStringLiteral("lost"));
        QVERIFY(clickWhereSeen(w->findChild<QPushButton *>(button)));
        TestClock::advance(20000);
        QVERIFY(!w->Text_Edit->isVisible());
        QVERIFY(!w->editor()->isOpen());
        QVERIFY(clickCell(w, 8, ColNumber));  // leaving the cell now stores nothing
        QVERIFY(!FmNameText(2).contains(QStringLiteral("LOST")));
        // The row shows the name from the new image, and after a read its frequency comes from the
        // radio block.
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColName), FmNameText(2));
        if (button == QLatin1String("Command_read"))
            QCOMPARE(w->MSF_Chann->textMatrix(3, ColFrequency), QStringLiteral("91.00000"));
    }
};

QTEST_MAIN(TstFmWindow)
#include "tst_fmwindow.moc"
