// The 2-tone editor window as a user meets it, shown, with real mouse and
// key events: captions in both languages, the factory display, the encode
// grid's tone cells, the decode grid's lists, the tone boxes of the chosen
// decode code, the tabs, the timing lists, Default, Open, Save and Close,
// the refusals while its exchange runs, and redraws that store only a
// timing byte past its list.
#include "signalling/DtmfTwoToneFixture.h"
#include "support/FrameCloseBox.h"
#include "support/LinkTestBench.h"
#include "support/TabClick.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "link/LinkSession.h"
#include "memory/TwoToneDefaults.h"
#include "platform/GridCellEditor.h"
#include "platform/PickList.h"
#include "platform/TextBox.h"
#include "signalling/TwoToneEditorWindow.h"
#include "signalling/TwoToneLayout.h"

using namespace DtmfTwoToneFixture;
using Bytes = QList<int>;

namespace {
// All window rows are offsets from this row, so area()[k] is MemoryImage[First + k]. Decode grid
// row r maps to MemoryImage[First + 15 + r] and grid column c to byte c - 1: row 2, column 4 is
// MemoryImage[First + 17][3].
const int First = TwoToneLayout::FirstRow;

// Loads by window name only and creates no MdiHost. Tests that need the window shown, active,
// focused or clicked use loadShown instead. qobject_cast yields null if the loaded object is not a
// TwoToneEditorWindow.
TwoToneEditorWindow *load()
{
    return qobject_cast<TwoToneEditorWindow *>(Windows::load(WindowName::frm_2tone));
}

// Snapshot of the window's RowCount rows as row lists. Comparing a snapshot taken before an action
// with one taken after is how these tests prove that no byte changed.
QList<QList<int>> area() { return rows(First, TwoToneLayout::RowCount); }

// Sets columns 0-15 of every window row to one value. 0xFF stands for erased memory; 0x21 and 0x33
// are fill patterns that are easy to recognise after a write or Default.
void fillArea(qint16 value)
{
    for (int r = First; r < First + TwoToneLayout::RowCount; ++r)
        for (int c = 0; c < 16; ++c)
            MemoryImage[r][c] = value;
}

// A slice of one row. For example, bytes(First + 2, 0, 2) is code 3's first encode tone, low byte
// first, so {0xE8, 0x03} is 0x03E8 = 1000.
Bytes bytes(int row, int from, int count) { return DtmfTwoToneFixture::row(row).mid(from, count); }

FlexGrid *encodeGrid(TwoToneEditorWindow *w) { return w->controls.MSF_Encode; }
FlexGrid *decodeGrid(TwoToneEditorWindow *w) { return w->controls.MSF_Decode; }
// The index picks one of the tone boxes of the chosen decode code; k = 1 is the box whose tone the
// decode tests store.
TextBox *tone(TwoToneEditorWindow *w, int k) { return w->controls.toneBoxes[k]; }

// Returns false when the tab cannot be clicked where it is drawn; nodiscard makes callers wrap it
// in QVERIFY so a missed click fails the test.
[[nodiscard]] bool clickTab(TwoToneEditorWindow *w, int i)
{
    return clickTabWhereSeen(w->controls.TabStrip1, i);
}

// Tab 1 is the Decode tab, as the captions test shows ("Decode" or "解码" at index 1).
[[nodiscard]] bool decodeTab(TwoToneEditorWindow *w) { return clickTab(w, 1); }

// Replaces the open encode editor's text as a user does.
void typeTone(TwoToneEditorWindow *w, const QString &text)
{
    // Assumes a cell click has already opened and focused this editor; it opens nothing itself.
    // Select-all plus Delete makes the typed text replace the shown tone rather than append to it,
    // and an empty text leaves the editor empty.
    TextBox *e = w->controls.Text_Encode;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

[[nodiscard]] bool typeInto(TextBox *box, const QString &text)
{
    // The box is clicked where it is drawn, so focus comes the way a user's click gives it.
    if (!clickOnScreen(box))
        return false;
    // Waits for the focus so that a later Tab or click elsewhere is a real focus change out of the
    // box, which is when the window stores a tone. QTest::qWaitFor gives up after its default
    // timeout, and the helper then warns and returns false.
    if (!QTest::qWaitFor([box] { return box->hasFocus(); })) {
        qWarning("%s did not take the focus", qPrintable(box->objectName()));
        return false;
    }
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    return true;
}
} // namespace

// QObject carries the test slots; LinkTestBench supplies the bench set-up, fake ports and the
// plugged radio used by the exchange test. The host lives in a unique_ptr and is dropped in
// cleanup.
class TstTwoToneWindow : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<MdiHost> host;

    // A fresh MdiHost is made before the load so the window appears inside it. qFatal stops the
    // whole run rather than one test, because every later click, focus and activation check needs
    // an active editor.
    TwoToneEditorWindow *loadShown()
    {
        host = std::make_unique<MdiHost>();
        TwoToneEditorWindow *w = load();
        if (!host->active(w))
            qFatal("the editor is not the active window");
        return w;
    }

private slots:
    void init()
    {
        setUpBench();
        // The fixture reset gets a factory for frm_2tone so each test loads a new window.
        // factoryDisplay shows the image values this leaves.
        DtmfTwoToneFixture::reset(WindowName::frm_2tone, [] { return new TwoToneEditorWindow; });
        useFakePorts();
        plugRadio(1);
    }
    void cleanup()
    {
        // The host goes first, so its windows are gone before the fixture state and bench are torn
        // down — the reverse of init's order.
        host.reset();
        DtmfTwoToneFixture::cleanup();
        tearDownBench();
    }

    void captionsByLanguage_data()
    {
        // LanguageFlag 0 gives English and -1 gives Chinese. The nine texts follow the order of
        // the list built in captionsByLanguage.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << 0
            << QStringList{"2 TONE", "Encode", "Decode", " 1 Decode 2 Tone Frequency",
                           "Gap of Tone (MS)", " 1st Frequency(HZ)", "    Response   ",
                           "1.Alert", "Default"};
        QTest::newRow("Chinese") << -1
            << QStringList{"2 TONE 编解码参数编辑", "编码", "解码", " 1 解码信息两音频率",
                           "前后两个频率的间隔时长 （MS）", " 第 1 个频率(HZ) ",
                           "   响 应 方 式  ", "1.提醒", "默 认"};
    }
    void captionsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // Set before load, since the captions are read from the window as loaded.
        LanguageFlag = qint16(language);
        TwoToneEditorWindow *w = load();
        const QStringList shown{w->windowTitle(),
                                w->controls.TabStrip1->tabText(0),
                                w->controls.TabStrip1->tabText(1),
                                w->controls.Frame_Dec_xx->title(),
                                w->findChild<QLabel *>("Label_gap")->text(),
                                encodeGrid(w)->textMatrix(0, 1),
                                decodeGrid(w)->textMatrix(0, 2),
                                decodeGrid(w)->textMatrix(1, 2),
                                w->Command_def->text()};
        QCOMPARE(shown, texts);
        // Row headers are 1-based code numbers with row 0 as the header: encode row 15 reads "15"
        // and decode row 1 reads "1".
        QCOMPARE(encodeGrid(w)->textMatrix(15, 0), QStringLiteral("15"));
        QCOMPARE(decodeGrid(w)->textMatrix(1, 0), QStringLiteral("1"));
    }

    void factoryDisplay()
    {
        TwoToneEditorWindow *w = load();
        // Code 1's first tone is stored {0xBD, 0x07}, which is 0x07BD = 1981, shown with one
        // decimal.
        QCOMPARE(encodeGrid(w)->textMatrix(1, 1), QStringLiteral("1981.0"));
        QCOMPARE(encodeGrid(w)->textMatrix(3, 2), QStringLiteral("1640.0"));
        QCOMPARE(encodeGrid(w)->textMatrix(4, 1), QString());
        QStringList timings;
        for (PickList *l : w->controls.timings)
            timings << l->text();
        // The first three lists show index × 10: factory bytes 60 and 60 show "600", and byte 7
        // shows "70" elsewhere. The last list is its own scale, on which index 79 shows "8000".
        QCOMPARE(timings, (QStringList{"600", "600", "300", "6000"}));
        // 101 entries make index 100 the last of the first three lists; 80 entries make 79 the
        // last of the fourth. These are the values a byte past its list is stored as.
        QCOMPARE(w->controls.timings[0]->listCount(), 101);
        QCOMPARE(w->controls.timings[3]->listCount(), 80);
        QStringList row15;
        for (int c = 1; c <= 3; ++c)
            row15 << decodeGrid(w)->textMatrix(15, c);
        QCOMPARE(row15, (QStringList{"D-A", "0.None", "4"}));
        QCOMPARE(tone(w, 3)->text(), QStringLiteral("1275.0"));
        QVERIFY(w->ProgressBar1->isHidden());
        QVERIFY(w->Text_PassWord->isHidden());
        // Loaded without a host, the Decode frame is not visible, since the Encode tab is current.
        QVERIFY(!w->controls.Frame_Decode->isVisible());
    }

    // An erased area shows empty cells, the timing lists at their last
    // entries and empty tone boxes; the redisplay stores the four timing
    // bytes as those last indexes (100, 100, 100, 79) and nothing else,
    // however often the window redraws.
    void erasedAreaShowsLastTimingsAndStoresOnlyThem()
    {
        fillArea(0xFF);
        // Decode row 1, column 2 is the response of code 1, entry 1. A response byte of 4 is shown
        // as entry 0 but left as 4 in expected, so only the timing bytes are rewritten.
        MemoryImage[First + 16][1] = 4;  // a response beyond the list shows entry 0
        auto expected = area();
        // 0xFF (255) is past all four timing lists, so each is stored as its list's last index:
        // 100 for the first three and 79 for the fourth.
        expected[15][0] = expected[15][1] = expected[15][2] = 100;
        expected[47][0] = 79;
        TwoToneEditorWindow *w = loadShown();
        QCOMPARE(encodeGrid(w)->textMatrix(1, 1), QString());
        QCOMPARE(decodeGrid(w)->textMatrix(1, 1), QString());
        QCOMPARE(decodeGrid(w)->textMatrix(1, 2), QStringLiteral("0.None"));
        QStringList timings;
        for (PickList *l : w->controls.timings)
            timings << l->text();
        QCOMPARE(timings, (QStringList{"1000", "1000", "1000", "8000"}));
        for (TextBox *b : w->controls.toneBoxes)
            QCOMPARE(b->text(), QString());
        QCOMPARE(area(), expected);
        w->ShowTwoTone();
        // Activating another window and then this one again triggers a redraw; the second compare
        // shows that redraws repeat nothing beyond the four timing bytes.
        Windows::show(QStringLiteral("other"));
        host->area->setActiveSubWindow(Windows::frameOf(w));
        QCOMPARE(area(), expected);
    }

    // A timing byte past its list that arrives while the window is open
    // (a read, a file) is shown and stored as the last entry at the next
    // redraw; a byte inside the list is left as it is.
    void timingPastItsListFromElsewhere()
    {
        TwoToneEditorWindow *w = loadShown();
        Windows::show(QStringLiteral("other"));
        // Written while the window is inactive. 101 is one past the last index 100, so it becomes
        // 100 and shows "1000". 7 is inside the list and stays, shown "70". 200 in the 80-entry
        // list becomes 79 and shows "8000".
        MemoryImage[First + 15][1] = 101;
        MemoryImage[First + 15][2] = 7;
        MemoryImage[First + 47][0] = 200;
        host->area->setActiveSubWindow(Windows::frameOf(w));
        QCOMPARE(w->controls.timings[1]->text(), QStringLiteral("1000"));
        QCOMPARE(w->controls.timings[2]->text(), QStringLiteral("70"));
        QCOMPARE(w->controls.timings[3]->text(), QStringLiteral("8000"));
        // Byte 0 keeps its factory 60, because it was not touched and is inside its list.
        QCOMPARE(bytes(First + 15, 0, 3), Bytes({60, 100, 7}));
        QCOMPARE(int(MemoryImage[First + 47][0]), 79);
    }

    // Each tab, clicked where a person sees it, shows its own frame and
    // hides the other's.
    void tabsClickedWhereSeen_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << -1;
    }
    void tabsClickedWhereSeen()
    {
        QFETCH(int, language);
        LanguageFlag = qint16(language);
        TwoToneEditorWindow *w = loadShown();
        QTabBar *tabs = w->controls.TabStrip1;
        QCOMPARE(tabs->count(), 2);
        // The order 1, 0, 1 tests both directions and a return to Decode. Frame and grid
        // visibility follow the current index each time.
        for (int i : {1, 0, 1}) {
            QVERIFY(clickTabWhereSeen(tabs, i));
            QCOMPARE(tabs->currentIndex(), i);
            QCOMPARE(w->controls.Frame_Encode->isVisible(), i == 0);
            QCOMPARE(w->controls.Frame_Decode->isVisible(), i == 1);
            QCOMPARE(w->controls.MSF_Encode->isVisible(), i == 0);
            QCOMPARE(w->controls.MSF_Decode->isVisible(), i == 1);
        }
    }

    void focusLandsOnTheEncodeGrid()
    {
        TwoToneEditorWindow *w = loadShown();
        // QTRY waits because the focus arrives only after the show's events are processed.
        QTRY_COMPARE(QApplication::focusWidget(), encodeGrid(w));
    }

    // Typing a tone into code 3's first tone and clicking another cell.
    void encodeTones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("withReturn");  // the edit ends with Return, else a click
        // Tones are stored low byte first: 0x03E8 = 1000 and 0x0BB8 = 3000. Tones round to whole
        // hertz, so 2999.5 is stored as 3000.
        QTest::newRow("1000") << "1000" << Bytes{0xE8, 0x03} << "1000.0" << false << false;
        QTest::newRow("3000") << "3000" << Bytes{0xB8, 0x0B} << "3000.0" << false << false;
        QTest::newRow("2999.5 rounds up") << "2999.5" << Bytes{0xB8, 0x0B} << "3000.0" << false << false;
        // The editor drops the letters, leaving "1200", which is stored as 0x04B0 and gives no
        // warning.
        QTest::newRow("letters refused") << "1e2x00" << Bytes{0xB0, 0x04} << "1200.0" << false << false;
        // Below 300 or above 3000 a warning is shown and the tone is stored as 0 and shown empty.
        // An emptied editor also stores 0, but without a warning.
        QTest::newRow("299.9") << "299.9" << Bytes{0, 0} << "" << true << false;
        QTest::newRow("3000.2") << "3000.2" << Bytes{0, 0} << "" << true << false;
        QTest::newRow("emptied") << "" << Bytes{0, 0} << "" << false << false;
        // Return commits at once: the cell shows the tone before it is left.
        QTest::newRow("1000, Return") << "1000" << Bytes{0xE8, 0x03} << "1000.0" << false << true;
        QTest::newRow("299.9, Return") << "299.9" << Bytes{0, 0} << "" << true << true;
    }
    void encodeTones()
    {
        QFETCH(QString, typed);
        QFETCH(Bytes, stored);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        QFETCH(bool, withReturn);
        TwoToneEditorWindow *w = loadShown();
        // Grid column 2 of code 3 lives in bytes 8-9 of the same row. Keeping them lets the test
        // prove that editing column 1 leaves column 2 alone.
        const Bytes second = bytes(First + 2, 8, 2);
        QVERIFY(clickCell(encodeGrid(w), 3, 1));
        QCOMPARE(QApplication::focusWidget(), w->controls.Text_Encode);
        // Encode row r is MemoryImage[First + r - 1], so cell (3,1) opens on code 3's stored first
        // tone.
        QCOMPARE(w->controls.Text_Encode->text(), QStringLiteral("1540.0"));
        typeTone(w, typed);
        // Every expected result assumes the whole typed text is kept, so the editor must ignore
        // Backspace.
        QTest::keyClick(w->controls.Text_Encode, Qt::Key_Backspace);  // does nothing
        if (withReturn) {
            // With Return, the cell and bytes are checked before any click, and the focus must
            // then return to the grid.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(encodeGrid(w)->textMatrix(3, 1), shown);
            QCOMPARE(bytes(First + 2, 0, 2), stored);
            QTRY_COMPARE(QApplication::focusWidget(), encodeGrid(w));
        }
        // Clicking a different row and column is what commits a click-ended edit. In the Return
        // rows it must not store or warn a second time.
        QVERIFY(clickCell(encodeGrid(w), 9, 2));
        QCOMPARE(bytes(First + 2, 0, 2), stored);
        QCOMPARE(bytes(First + 2, 8, 2), second);
        QCOMPARE(encodeGrid(w)->textMatrix(3, 1), shown);
        if (warned) {
            // Exactly one box is expected, even when Return and a click both end the edit.
            QCOMPARE(boxTexts(), QStringList{"Frequency range 300Hz to 3000Hz"});
            QCOMPARE(MsgBoxRecorder::boxes().first().title, QStringLiteral("Operate Prompt\""));
        } else {
            QVERIFY(MsgBoxRecorder::boxes().isEmpty());
        }
    }

    // A tone typed over a cell replaces it; Escape abandons it, with no
    // warning and no byte changed when the next cell is clicked.
    void typingReplacesAndEscapeAbandons_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed over, left with a click") << false << Bytes{0xD0, 0x07} << "2000.0";
        QTest::newRow("Escape, then a click") << true << Bytes{0xBD, 0x07} << "1981.0";
    }
    void typingReplacesAndEscapeAbandons()
    {
        QFETCH(bool, escape);
        QFETCH(Bytes, stored);
        QFETCH(QString, shown);
        TwoToneEditorWindow *w = loadShown();
        // Code 1's factory tone, 1981, is the value Escape must leave in place.
        QCOMPARE(bytes(First, 0, 2), Bytes({0xBD, 0x07}));
        QVERIFY(clickCell(encodeGrid(w), 1, 1));
        QTRY_COMPARE(QApplication::focusWidget(), w->controls.Text_Encode);
        // Opening the editor selects its whole text, so the keys that follow replace it. "2000" is
        // stored as 0x07D0.
        QCOMPARE(w->controls.Text_Encode->selectedText(), QStringLiteral("1981.0"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
        if (escape) {
            // Escape hides the editor and returns the focus to the grid, so the later click has no
            // open edit to store.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!w->controls.Text_Encode->isVisible());
            QCOMPARE(QApplication::focusWidget(), encodeGrid(w));
        }
        QVERIFY(clickCell(encodeGrid(w), 9, 2));
        QCOMPARE(bytes(First, 0, 2), stored);
        QCOMPARE(encodeGrid(w)->textMatrix(1, 1), shown);
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    // Clicking cells and leaving them, with no edit, changes no byte: a tone
    // shown empty (stored 0xFFFF) stays as it is.
    void clickThroughChangesNothing()
    {
        // Code 6's first tone (encode row 6) is set to 0xFFFF, which shows as an empty cell.
        // Clicking through it must not store 0 over it.
        MemoryImage[First + 5][0] = 0xFF;
        MemoryImage[First + 5][1] = 0xFF;
        // Decode row 1, column 6 is the alert of code 1, entry 1. A zero here is kept unchanged
        // through the clicks below.
        MemoryImage[First + 16][5] = 0;  // an alert without an item
        const auto before = area();
        TwoToneEditorWindow *w = loadShown();
        for (int r : {1, 6, 15})
            for (int c : {1, 2})
                QVERIFY(clickCell(encodeGrid(w), r, c));
        // Return in the editor left open by the last click commits an unedited tone, which must
        // equal the stored one.
        QTest::keyClick(w->controls.Text_Encode, Qt::Key_Return);
        QVERIFY(clickCell(encodeGrid(w), 2, 2));
        QVERIFY(decodeTab(w));
        for (int c = 1; c <= 12; ++c)
            QVERIFY(clickCell(decodeGrid(w), 1, c));
        // Choosing code 2 by its row number reloads the tone boxes, and clicking each box then
        // leaves it with no change, which must store nothing.
        QVERIFY(clickRowNumber(decodeGrid(w), 2));
        for (TextBox *b : w->controls.toneBoxes)
            QVERIFY(clickOnScreen(b));
        QVERIFY(clickCell(decodeGrid(w), 3, 3));
        QCOMPARE(area(), before);
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    // A click opens the list on the stored value and stores nothing; only a
    // pick stores, and the cell shows it.
    void decodeListsStoreOnlyPicks_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        // Pick is a list index and byte is what is stored. Pair and response columns store the
        // index itself, while alert columns store index + 1: pick 4 stores 5 and pick 15 stores
        // 16.
        QTest::newRow("pair of entry 2") << 4 << "B-C" << 0 << 0 << "A-B";
        QTest::newRow("response of entry 1") << 2 << "1.Alert" << 2 << 2 << "2.Transpond";
        QTest::newRow("alert of entry 3") << 9 << "3" << 4 << 5 << "5";
        QTest::newRow("alert of entry 4") << 12 << "4" << 15 << 16 << "16";
    }
    void decodeListsStoreOnlyPicks()
    {
        QFETCH(int, col);
        QFETCH(QString, opened);
        QFETCH(int, pick);
        QFETCH(int, byte);
        QFETCH(QString, shown);
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        const auto before = area();
        // Decode row 2 is MemoryImage[First + 17], so column col is stored at byte col - 1.
        QVERIFY(clickCell(decodeGrid(w), 2, col));
        PickList *list = w->controls.Combo_Decode;
        QVERIFY(list->isVisible());
        QCOMPARE(list->text(), opened);
        QCOMPARE(area(), before);
        // Typed keys must neither move the list nor store anything; only setListIndex, standing
        // for the user's pick, stores.
        QTest::keyClicks(list, QStringLiteral("7C-"));  // typing picks nothing
        QCOMPARE(list->text(), opened);
        QCOMPARE(area(), before);
        list->setListIndex(pick);  // the user's pick
        QCOMPARE(int(MemoryImage[First + 17][col - 1]), byte);
        QVERIFY(clickCell(decodeGrid(w), 5, 5));
        // The click at row 5 either closes the list or moves it to that row, and either result is
        // accepted.
        QVERIFY(!list->isVisible() || w->decodeEditor()->editRow() == 5);
        QCOMPARE(decodeGrid(w)->textMatrix(2, col), shown);
        auto after = area();
        // Only the picked byte may differ, so it is copied back before the whole area is compared.
        after[17][col - 1] = before[17][col - 1];
        QCOMPARE(after, before);
    }

    void unpairedResponseShowsEmptyOnceLeft()
    {
        // Bytes 3-5 of decode row 4 are grid columns 4-6: the pair, response and alert of entry 2.
        // An 0xFF pair marks the entry as having no pair.
        MemoryImage[First + 19][3] = 0xFF;  // code 4, entry 2: no pair
        MemoryImage[First + 19][4] = 1;
        MemoryImage[First + 19][5] = 7;
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        // Before any cell is left, the response is still shown from its byte.
        QCOMPARE(decodeGrid(w)->textMatrix(4, 5), QStringLiteral("1.Alert"));
        QVERIFY(clickCell(decodeGrid(w), 4, 5));
        QVERIFY(clickCell(decodeGrid(w), 4, 6));
        QCOMPARE(w->controls.Combo_Decode->text(), QStringLiteral("7"));  // opened on the byte
        QVERIFY(clickCell(decodeGrid(w), 8, 8));
        QCOMPARE(decodeGrid(w)->textMatrix(4, 5), QString());
        QCOMPARE(decodeGrid(w)->textMatrix(4, 6), QString());
        // Once a cell is left, the row redraws the unpaired entry empty on screen but keeps its
        // response and alert bytes.
        QCOMPARE(bytes(First + 19, 3, 3), Bytes({0xFF, 1, 7}));
    }

    void doubleClickOnACodeEmptiesItsRowOnScreen()
    {
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        const auto before = area();
        // A double-click on the row number empties that grid row only on screen. It still chooses
        // the code: CurrentDecodeCode is zero-based, so row 2 gives 1.
        QVERIFY(clickRowNumber(decodeGrid(w), 2, true));
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(decodeGrid(w)->textMatrix(2, c), QString());
        QCOMPARE(w->CurrentDecodeCode, 1);
        QCOMPARE(tone(w, 0)->text(), QStringLiteral("1358.0"));
        QCOMPARE(area(), before);
        // Moving through the row with the keys leaves it empty.
        decodeGrid(w)->setFocus();
        QTest::keyClick(decodeGrid(w), Qt::Key_Right);
        QTest::keyClick(decodeGrid(w), Qt::Key_Right);
        // Two Right presses move to column 2 without refilling the emptied cells; only a full
        // ShowTwoTone redraws them from memory.
        QCOMPARE(decodeGrid(w)->col(), 2);
        QCOMPARE(decodeGrid(w)->textMatrix(2, 1), QString());
        w->ShowTwoTone();
        QCOMPARE(decodeGrid(w)->textMatrix(2, 1), QStringLiteral("A-B"));
    }

    void decodeTones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        // A refused tone is left with Tab: the box, emptied, keeps the focus.
        QTest::newRow("1000, count 10040") << "1000" << Bytes{0xE8, 0x03, 0x38, 0x27} << "1000.0" << false;
        QTest::newRow("300, count 33467") << "300" << Bytes{0x2C, 0x01, 0xBB, 0x82} << "300.0" << false;
        // Rounding to whole hertz happens before the range check: 299.5 becomes 300 and 3000.5
        // becomes 3000, both accepted, while 299.4 and 3000.6 are refused.
        QTest::newRow("299.5 is 300") << "299.5" << Bytes{0x2C, 0x01, 0xBB, 0x82} << "300.0" << false;
        QTest::newRow("3000.5 is 3000") << "3000.5" << Bytes{0xB8, 0x0B, 0x13, 0x0D} << "3000.0" << false;
        QTest::newRow("299.4") << "299.4" << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "" << true;
        QTest::newRow("3000.6") << "3000.6" << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "" << true;
        // A refused, meaningless or emptied tone is stored as 0xFFFF for both the tone and its
        // count.
        QTest::newRow("only a point") << "." << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "" << true;
        QTest::newRow("emptied") << "" << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "" << false;
    }
    void decodeTones()
    {
        QFETCH(QString, typed);
        QFETCH(Bytes, stored);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        // The clicked row number sets CurrentDecodeCode to 1, and the frame title follows it.
        QVERIFY(clickRowNumber(decodeGrid(w), 2));  // decode code 2
        QCOMPARE(w->controls.Frame_Dec_xx->title(), QStringLiteral("2 Decode 2 Tone Frequency"));
        QVERIFY(typeInto(tone(w, 1), typed));
        // Leaving the box for the grid stores the tone for code 2, before the
        // click chooses code 5.
        if (warned)
            QTest::keyClick(tone(w, 1), Qt::Key_Tab);
        else
            QVERIFY(clickCell(decodeGrid(w), 5, 1));
        // The row comes from TwoToneLayout::decodeTonesRow rather than the grid mapping, because
        // the tones are kept apart from the decode list rows.
        const int row = TwoToneLayout::decodeTonesRow(1);
        QCOMPARE(Bytes({MemoryImage[row][2], MemoryImage[row][3], MemoryImage[row][10],
                        MemoryImage[row][11]}),
                 stored);
        QCOMPARE(boxTexts(), warned ? QStringList{"Frequency range 300Hz to 3000Hz"} : QStringList());
        if (warned) {
            // The box emptied takes the focus back.
            QCOMPARE(QApplication::focusWidget(), tone(w, 1));
            QCOMPARE(tone(w, 1)->text(), QString());
        } else {
            // The click on row 5 chose code 5 after code 2's tone was stored. Edata_Load(1)
            // redisplays code 2 so the box can be checked against the stored value.
            QCOMPARE(w->CurrentDecodeCode, 4);
            w->Edata_Load(1);
            QCOMPARE(tone(w, 1)->text(), shown);
        }
    }

    // The window closed with the focus still in a tone box (Close pressed
    // by a screen reader): the tone is stored as leaving stores it, a tone
    // out of range warned of once, and the window closes.
    void toneBoxStoredAsTheWindowCloses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("1000") << "1000" << Bytes{0xE8, 0x03, 0x38, 0x27} << QStringList();
        QTest::newRow("299.4, out of range") << "299.4" << Bytes{0xFF, 0xFF, 0xFF, 0xFF}
                                             << QStringList{"Frequency range 300Hz to 3000Hz"};
    }
    void toneBoxStoredAsTheWindowCloses()
    {
        QFETCH(QString, typed);
        QFETCH(Bytes, stored);
        QFETCH(QStringList, boxes);
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        QVERIFY(clickRowNumber(decodeGrid(w), 2));
        QVERIFY(typeInto(tone(w, 1), typed));
        QCOMPARE(QApplication::focusWidget(), tone(w, 1));
        // The button is clicked by signal, not by mouse, so the tone box keeps its focus until the
        // window itself closes.
        w->findChild<QPushButton *>(QStringLiteral("Command_close"))->click();
        // QTRY waits because the close completes only after events are processed.
        QTRY_VERIFY(!Windows::isLoaded(WindowName::frm_2tone));
        const int row = TwoToneLayout::decodeTonesRow(1);
        QCOMPARE(Bytes({MemoryImage[row][2], MemoryImage[row][3], MemoryImage[row][10],
                        MemoryImage[row][11]}),
                 stored);
        QCOMPARE(boxTexts(), boxes);
    }

    void toneBoxTakesSevenCharacters()
    {
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        QVERIFY(typeInto(tone(w, 0), QStringLiteral("1234.56789")));
        // The box keeps at most seven characters, so "1234.56789" stops at "1234.56".
        QCOMPARE(tone(w, 0)->text(), QStringLiteral("1234.56"));
        // Backspace is ignored here as in the encode editor, so the text stays at seven
        // characters.
        QTest::keyClick(tone(w, 0), Qt::Key_Backspace);
        QCOMPARE(tone(w, 0)->text(), QStringLiteral("1234.56"));
    }

    void decodeTabChoosesCodeOne()
    {
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        QVERIFY(clickRowNumber(decodeGrid(w), 14));
        QCOMPARE(tone(w, 0)->text(), QStringLiteral("2200.0"));
        QVERIFY(clickTab(w, 0));
        QVERIFY(w->controls.Frame_Encode->isVisible());
        QVERIFY(decodeTab(w));
        // Returning to the Decode tab resets the chosen code to code 1 (index 0), whatever code
        // was chosen before the switch.
        QCOMPARE(w->CurrentDecodeCode, 0);
        QCOMPARE(w->controls.Frame_Dec_xx->title(), QStringLiteral("1 Decode 2 Tone Frequency"));
        QCOMPARE(tone(w, 0)->text(), QStringLiteral("1981.0"));
    }

    void encodeEditSurvivesATabSwitch()
    {
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(clickCell(encodeGrid(w), 5, 2));
        typeTone(w, QStringLiteral("1750"));
        // Switching tabs while the editor is open hides it, but the typed tone is not lost.
        QVERIFY(decodeTab(w));
        QVERIFY(!w->controls.Text_Encode->isVisible());
        QVERIFY(clickTab(w, 0));
        QVERIFY(clickCell(encodeGrid(w), 6, 1));
        // Cell (5,2) is code 5's second tone, bytes 8-9 of First + 4: 1750 = 0x06D6, low byte
        // first.
        QCOMPARE(bytes(First + 4, 8, 2), Bytes({0xD6, 0x06}));
    }

    void timingListsStorePicksOnly()
    {
        TwoToneEditorWindow *w = loadShown();
        // Each pick is stored at once: list 2's index 100 goes to byte 2, and the fourth list's
        // index 0 goes to MemoryImage[First + 47][0].
        w->controls.timings[2]->setListIndex(100);  // the user's pick of 1000 ms
        w->controls.timings[3]->setListIndex(0);
        QCOMPARE(bytes(First + 15, 0, 3), Bytes({60, 60, 100}));
        QCOMPARE(int(MemoryImage[First + 47][0]), 0);
        const auto before = area();
        for (PickList *l : w->controls.timings)
            QTest::keyClicks(l, QStringLiteral("95"));
        QCOMPARE(area(), before);
    }

    void clickIntoAnInactiveWindowShowsTheNewImageFirst()
    {
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(decodeTab(w));
        Windows::show(QStringLiteral("other"));
        QVERIFY(!host->active(w));
        // Meanwhile a file brought other entries for code 3.
        MemoryImage[First + 18][0] = 11;
        MemoryImage[First + 18][1] = 3;
        // One click both activates the window and opens the list. The window redraws from the new
        // image first, so the cell and list show the new bytes, and the opening stores nothing.
        QVERIFY(clickCell(decodeGrid(w), 3, 2));
        QVERIFY(host->active(w));
        QCOMPARE(decodeGrid(w)->textMatrix(3, 1), QStringLiteral("D-C"));
        QCOMPARE(w->controls.Combo_Decode->text(), QStringLiteral("3.Alert+Transpond"));
        QCOMPARE(QApplication::focusWidget(), w->controls.Combo_Decode);
        QCOMPARE(int(MemoryImage[First + 18][1]), 3);
    }

    void defaultRebuildsTheArea()
    {
        fillArea(0x33);
        TwoToneEditorWindow *w = loadShown();
        QVERIFY(clickCell(encodeGrid(w), 2, 1));
        // 999 is out of range, so the test also shows that Default drops a pending edit without a
        // warning.
        typeTone(w, QStringLiteral("999"));
        w->ProgressBar1->show();
        w->Label_tr_count->setText(QStringLiteral("earlier"));
        QVERIFY(clickOnScreen(w->Command_def));
        const auto shown = area();
        // Rebuilding the defaults over a zeroed area gives the reference image. Default must
        // produce the same, even though the area held 0x33 before.
        fillArea(0);
        BuildTwoToneDefaults();
        QCOMPARE(shown, area());
        QCOMPARE(encodeGrid(w)->textMatrix(2, 1), QStringLiteral("1358.0"));
        QCOMPARE(w->controls.timings[3]->text(), QStringLiteral("6000"));
        // Default also hides the progress bar and clears the transfer label left from an earlier
        // exchange.
        QVERIFY(w->ProgressBar1->isHidden());
        QCOMPARE(w->Label_tr_count->text(), QString());
        // The edit begun before Default is gone: leaving its cell stores nothing.
        QVERIFY(clickCell(encodeGrid(w), 7, 1));
        QCOMPARE(area(), shown);
    }

    void openSaveAndClose()
    {
        TwoToneEditorWindow *w = load();
        // Loaded beforehand so that Close can be seen to unload it along with the editor.
        Windows::load(WindowName::Form_save_menu);
        QVERIFY(clickOnScreen(w->Command_open));
        QVERIFY(clickOnScreen(w->Command_save));
        QVERIFY(Windows::isLoaded(WindowName::Form_open_chann));
        QVERIFY(Windows::isLoaded(WindowName::Form_save_chann));
        QVERIFY(clickOnScreen(w->Command_close));
        QVERIFY(!Windows::isLoaded(WindowName::frm_2tone));
        QVERIFY(!Windows::isLoaded(WindowName::Form_save_menu));
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    void refusalsWhileTheExchangeRuns_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        // The language is set after the exchange starts, just before the click, so the message
        // follows LanguageFlag at the moment of the refusal. The "frame" row uses the MDI title
        // bar's close box instead of a button.
        QTest::newRow("Default") << 0 << "Command_def" << "Read-write operating with transceiver .";
        QTest::newRow("Open zh") << -1 << "Command_open" << "正在与对讲机进行读写操作 ！";
        QTest::newRow("Save") << 0 << "Command_save" << "Read-write operating with transceiver .";
        QTest::newRow("Close") << 0 << "Command_close" << "Read-write operating with transceiver .";
        QTest::newRow("title bar close") << 0 << "frame" << "Read-write operating with transceiver .";
    }
    void refusalsWhileTheExchangeRuns()
    {
        QFETCH(int, language);
        QFETCH(QString, button);
        QFETCH(QString, text);
        TwoToneEditorWindow *w = loadShown();
        fillArea(0x21);
        // Redraws so the window shows the filled image before Write sends it. 0x21 is inside every
        // timing list, so the redraw changes no byte.
        w->ShowTwoTone();
        QVERIFY(clickOnScreen(w->Command_Write));
        // A short clock advance is enough to start the exchange; WriteBusy -1 means it is running.
        TestClock::advance(20);
        QCOMPARE(w->session()->WriteBusy, qint16(-1));
        const auto before = area();
        LanguageFlag = qint16(language);
        if (button == QLatin1String("frame")) {
            QMdiSubWindow *frame = Windows::frameOf(w);
            QVERIFY(clickFrameCloseBox(frame));
        } else {
            QVERIFY(clickOnScreen(w->findChild<QPushButton *>(button)));
        }
        QTRY_COMPARE(boxTexts(), QStringList{text});
        QCOMPARE(MsgBoxRecorder::boxes().first().title,
                 language ? QStringLiteral("操作提示") : QStringLiteral("Operate prompt"));
        // A refusal changes no byte, keeps the window loaded and opens no dialog. The exchange
        // keeps running until the clock passes its end.
        QCOMPARE(area(), before);
        QVERIFY(Windows::isLoaded(WindowName::frm_2tone));
        QVERIFY(!Windows::isLoaded(WindowName::Form_open_chann));
        QVERIFY(!Windows::isLoaded(WindowName::Form_save_chann));
        QCOMPARE(w->session()->WriteBusy, qint16(-1));
        TestClock::advance(60000);
        QCOMPARE(w->session()->WriteBusy, qint16(0));
        // The whole window area reached the radio: 48 × 16 bytes, all 0x21, from address 0x2D00.
        QCOMPARE(radio->bytes(0x2D00, 48 * 16), QByteArray(48 * 16, char(0x21)));
    }
};

// QTEST_MAIN builds the application and runs every private slot, with init and cleanup around
// each. The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstTwoToneWindow)
#include "tst_twotonewindow.moc"
