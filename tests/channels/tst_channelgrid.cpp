// The channel grid as a user meets it, in a shown window with real mouse and
// key events: where the focus lands when an in-cell editor closes, a click
// into an inactive editor window, cells clicked through without an edit, an
// open edit at Write, Default and Clear, a list and a scroll, a typed tone.
#include "support/ChannelEditorFixture.h"
#include "support/MdiStage.h"
#include "support/LinkTestBench.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>

#include "channels/ChannelRecord.h"
#include "link/LinkSession.h"

using namespace ChannelGrid;
using namespace ChannelEditorFixture;

namespace {
class OtherWindow : public Form
{
};

// Channel ch in use: receive and transmit frequency (BCD bytes, low first),
// the new-channel options, and a name.
void putChannel(int ch, QList<int> rx, QList<int> tx, const char *name = "")
{
    // Bytes 0–3 take the receive frequency and 4–7 the transmit one, so rx and tx need at least
    // four entries each.
    for (int k = 0; k < 4; ++k) {
        MemoryImage[ch][k] = qint16(rx[k]);
        MemoryImage[ch][4 + k] = qint16(tx[k]);
    }
    // Option bytes 8–14 are zeroed and byte 15 is set to 4, so each channel starts from the same
    // option state.
    for (int k = 8; k < 16; ++k)
        MemoryImage[ch][k] = qint16(k == 15 ? 4 : 0);
    // The name goes in row 256 + ch, one character per byte for up to 16 bytes, with the rest
    // padded with 0xFF.
    for (int k = 0; k < 16; ++k)
        MemoryImage[256 + ch][k] = k < int(qstrlen(name)) ? qint16(quint8(name[k])) : 0xFF;
}

// High to low these bytes read 14 50 00 00; typing 146 into a frequency cell gives 0x00, 0x00,
// 0x60, 0x14, as checked below.
const QList<int> F145{0x00, 0x00, 0x50, 0x14};
const QList<int> F1456{0x00, 0x00, 0x56, 0x14};
const QList<int> F50{0x00, 0x00, 0x00, 0x05};

// Channels 0–199 and their name rows 256–455 are interleaved, so comparing two snapshots catches a
// change to any frequency, option or name byte of those channels.
QList<QList<int>> channelRows()
{
    QList<QList<int>> rows;
    for (int ch = 0; ch < 200; ++ch)
        rows << row(ch) << row(256 + ch);
    return rows;
}

// qFatal ends the whole run, because none of the later mouse and key events would reach an editor
// that never became active.
ChannelEditorWindow *loadActive()
{
    ChannelEditorWindow *w = load();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qFatal("the editor did not become active");
    return w;
}
}

class TstChannelGrid : public QObject, LinkTestBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void focusGoesBackToTheGrid_data();
    void focusGoesBackToTheGrid();
    void clickIntoAnInactiveWindowOpensItsEditor();
    void clickThroughChangesNothing_data();
    void clickThroughChangesNothing();
    void openEditGoesOutWithWrite();
    void defaultAndClearDropAnOpenEdit_data();
    void defaultAndClearDropAnOpenEdit();
    void listFollowsItsCellWhenTheGridScrolls();
    void backspaceEditsATypedTone();
};

// The bench is set up before the fixture reset, and the fake ports are in place before the radio
// is plugged in.
void TstChannelGrid::init()
{
    setUpBench();
    ChannelEditorFixture::reset();
    useFakePorts();
    plugRadio(1);
}

// Teardown runs in the reverse order of init.
void TstChannelGrid::cleanup()
{
    ChannelEditorFixture::cleanup();
    tearDownBench();
}

void TstChannelGrid::focusGoesBackToTheGrid_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("how");
    QTest::newRow("Return in a name") << int(ColName) << "return";
    QTest::newRow("Tab in a frequency") << int(ColRxFreq) << "tab";
    QTest::newRow("scroll with a name open") << int(ColName) << "scroll";
}

// Grid row 1 shows channel 0, as the checks on row(0) and row(256) below show.
void TstChannelGrid::focusGoesBackToTheGrid()
{
    QFETCH(int, col);
    QFETCH(QString, how);
    putChannel(0, F145, F145);
    ChannelEditorWindow *w = loadActive();
    QVERIFY(clickCell(w, 1, col));
    QCOMPARE(QApplication::focusWidget(), w->Text_Edit);
    w->Text_Edit->selectAll();
    // The frequency digits 146 are stored as 0x60, 0x14; the name abc is expected back as A, B, C.
    QTest::keyClicks(w->Text_Edit, col == ColName ? QStringLiteral("abc") : QStringLiteral("146"));
    if (how == QLatin1String("return"))
        QTest::keyClick(w->Text_Edit, Qt::Key_Return);
    else if (how == QLatin1String("tab"))
        QTest::keyClick(w->Text_Edit, Qt::Key_Tab);
    else
        w->MSF_Chann->showRow(200);
    QCOMPARE(QApplication::focusWidget(), w->MSF_Chann);
    // No key typed now can start a transfer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!w->session()->exchangeRunning());
    // Advancing the test clock gives any started exchange time to put a frame on the fake radio,
    // and frameBytes() must still be empty.
    TestClock::advance(100);
    QVERIFY(radio->frameBytes().isEmpty());
    // The edit is kept: Tab committed it, the others commit when the cell
    // is left.
    QVERIFY(leave(w));
    // The trailing 0xFF in the name check shows that the three-letter name keeps its padding.
    if (col == ColName)
        QCOMPARE(row(256).mid(0, 4), QList<int>({'A', 'B', 'C', 0xFF}));
    else
        QCOMPARE(row(0).mid(0, 4), QList<int>({0x00, 0x00, 0x60, 0x14}));
}

void TstChannelGrid::clickIntoAnInactiveWindowOpensItsEditor()
{
    // A 1200×800 MDI stage holds both child windows.
    MainStandIn stage(QSize(1200, 800));
    QMdiArea *area = stage.area;
    QVERIFY(stage.waitActive());
    Windows::define(QStringLiteral("other"), Windows::Kind::Child, [] { return new OtherWindow; });
    putChannel(2, F145, F145, "OLD");
    ChannelEditorWindow *w = load();
    // Showing the second child takes activation from the editor, so the next click lands in an
    // inactive subwindow.
    Windows::show(QStringLiteral("other"));
    QVERIFY(area->activeSubWindow() != Windows::frameOf(w));
    // Meanwhile a file replaced the name.
    putChannel(2, F145, F145, "NEW");
    // Row 3 is channel 2, whose name is row 258.
    QVERIFY(clickCell(w, 3, ColName));
    QCOMPARE(area->activeSubWindow(), Windows::frameOf(w));
    QVERIFY(w->Text_Edit->isVisible());
    QCOMPARE(w->Text_Edit->text(), QStringLiteral("NEW"));
    QCOMPARE(QApplication::focusWidget(), w->Text_Edit);
    // End before typing appends the 2 rather than replacing the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QCOMPARE(w->Text_Edit->text(), QStringLiteral("NEW2"));
    QVERIFY(leave(w));
    QCOMPARE(row(258).mid(0, 5), QList<int>({'N', 'E', 'W', '2', 0xFF}));
    // The other window is unregistered so that later tests start without it.
    Windows::reset();
}

void TstChannelGrid::clickThroughChangesNothing_data()
{
    QTest::addColumn<QList<int>>("rx");
    QTest::addColumn<QList<int>>("tx");
    QTest::addColumn<int>("col");
    // A split channel has different receive and transmit frequencies; the F50 rows hold values
    // loaded from a file that lie outside the band.
    QTest::newRow("split channel, receive cell") << F145 << F1456 << int(ColRxFreq);
    QTest::newRow("split channel, transmit cell") << F145 << F1456 << int(ColTxFreq);
    QTest::newRow("out of band from a file, receive") << F50 << F50 << int(ColRxFreq);
    QTest::newRow("out of band from a file, transmit") << F145 << F50 << int(ColTxFreq);
    QTest::newRow("receive tone") << F145 << F1456 << int(ColRxTone);
    QTest::newRow("power list") << F145 << F1456 << int(ColPower);
    QTest::newRow("name") << F145 << F1456 << int(ColName);
}

void TstChannelGrid::clickThroughChangesNothing()
{
    QFETCH(QList<int>, rx);
    QFETCH(QList<int>, tx);
    QFETCH(int, col);
    putChannel(4, rx, tx, "KEEP");
    ChannelEditorWindow *w = loadActive();
    const auto before = channelRows();
    // Row 5 is channel 4; the first pass only enters and leaves the cell.
    QVERIFY(clickCell(w, 5, col));
    QVERIFY(leave(w));
    // With Return as well: a cell the user did not change stores nothing.
    QVERIFY(clickCell(w, 5, col));
    enter(w);
    QVERIFY(leave(w));
    QCOMPARE(channelRows(), before);
    // boxTexts() must stay empty, so the click-through raises no message box text.
    QCOMPARE(boxTexts(), QStringList());
}

void TstChannelGrid::openEditGoesOutWithWrite()
{
    putChannel(0, F145, F145, "OLD");
    ChannelEditorWindow *w = loadActive();
    QVERIFY(clickCell(w, 1, ColName));
    w->Text_Edit->selectAll();
    QTest::keyClicks(w->Text_Edit, QStringLiteral("sent"));
    // Not left: the button is pressed with the edit still open.
    QVERIFY(clickWhereSeen(w->Command_Write));
    // 120000 clock units leave room for the whole write transfer to finish.
    TestClock::advance(120000);
    // The fake radio must hold the upper-cased name with its 0xFF pad at 0x1000, and the image and
    // grid text must agree with it.
    QCOMPARE(radio->bytes(0x1000, 5), QByteArray("SENT\xFF", 5));
    QCOMPARE(row(256).mid(0, 5), QList<int>({'S', 'E', 'N', 'T', 0xFF}));
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("SENT"));
}

void TstChannelGrid::defaultAndClearDropAnOpenEdit_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Default, image changed") << "Command_def";
    // The " same" suffix skips putChannel, leaving the image as the fixture reset made it; the
    // text before the space is the button's object name.
    QTest::newRow("Default, image unchanged") << "Command_def same";
    QTest::newRow("Clear") << "Command_Clear";
}

void TstChannelGrid::defaultAndClearDropAnOpenEdit()
{
    QFETCH(QString, button);
    const bool same = button.endsWith(QLatin1String(" same"));
    if (!same)
        putChannel(0, F145, F145, "OLD");
    ChannelEditorWindow *w = loadActive();
    QVERIFY(clickCell(w, 1, ColName));
    w->Text_Edit->selectAll();
    QTest::keyClicks(w->Text_Edit, QStringLiteral("lost"));
    auto *b = w->findChild<QPushButton *>(button.section(QLatin1Char(' '), 0, 0));
    QVERIFY(clickWhereSeen(b));
    QVERIFY(!w->Text_Edit->isVisible());
    QVERIFY(!w->editor()->isOpen());
    // The snapshot is taken after the button; leaving afterwards must not write the dropped "lost"
    // text.
    const auto after = channelRows();
    QVERIFY(leave(w));
    QCOMPARE(channelRows(), after);
    QVERIFY(!w->MSF_Chann->textMatrix(1, ColName).contains(QLatin1String("LOST")));
}

void TstChannelGrid::listFollowsItsCellWhenTheGridScrolls()
{
    putChannel(2, F145, F145);
    putChannel(8, F145, F145);
    ChannelEditorWindow *w = loadActive();
    // Channels 2 and 8 sit in rows 3 and 9; the power list opens over row 3.
    QVERIFY(clickCell(w, 3, ColPower));
    QVERIFY(w->Combo_edit->isVisible());
    // The list's top is mapped into grid coordinates so that it compares directly with cellRect.
    auto listTop = [w] { return w->MSF_Chann->mapFrom(w, w->Combo_edit->pos()).y(); };
    QCOMPARE(listTop(), w->MSF_Chann->cellRect(3, ColPower).top());
    // Scrolling the cell out of view hides the list and returns focus to the grid; scrolling back
    // shows it again at its cell.
    w->MSF_Chann->showRow(200);
    QVERIFY(!w->Combo_edit->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->MSF_Chann);
    w->MSF_Chann->showRow(3);
    QVERIFY(w->Combo_edit->isVisible());
    QCOMPARE(listTop(), w->MSF_Chann->cellRect(3, ColPower).top());
    // A pick goes to the list's own channel, never to the row now under it.
    QTest::keyClick(w->Combo_edit, Qt::Key_Down);
    // Down picks the next entry, which sets the low two bits of byte 14 to 1 for channel 2 only;
    // channel 8 stays at 0.
    QCOMPARE(int(MemoryImage[2][14]) & 3, 1);
    QCOMPARE(int(MemoryImage[8][14]) & 3, 0);
}

void TstChannelGrid::backspaceEditsATypedTone()
{
    putChannel(0, F145, F145);
    ChannelEditorWindow *w = loadActive();
    QVERIFY(clickCell(w, 1, ColRxTone));
    // Tones are typed straight into the list's text field.
    QTest::keyClicks(w->Combo_edit, QStringLiteral("88.6"));
    QTest::keyClick(w->Combo_edit, Qt::Key_Backspace);
    QTest::keyClicks(w->Combo_edit, QStringLiteral("5"));
    QCOMPARE(w->Combo_edit->text(), QStringLiteral("88.5"));
    QVERIFY(leave(w));
    // 88.5 is stored as 885 low byte first: 885 % 256 = 117 and 885 / 256 = 3, in option bytes
    // 8–9.
    QCOMPARE(row(0).mid(8, 2), QList<int>({885 % 256, 885 / 256}));
}

QTEST_MAIN(TstChannelGrid)
#include "tst_channelgrid.moc"
