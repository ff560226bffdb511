// Editing the channel grid as a user does: click a cell, type or pick, leave
// the cell or press Enter; then the stored bytes, the cells and the warnings.
#include "support/ChannelEditorFixture.h"

#include <QClipboard>
#include <QInputMethodEvent>

#include "channels/ChannelRecord.h"
#include "channels/ChannelRows.h"

using namespace ChannelGrid;
using namespace ChannelEditorFixture;
using Bytes = QList<int>;

namespace {
// Row 10 (channel 9, empty in the factory table) with the band picked.
constexpr int NewRow = 10;
constexpr int NewCh = 9;

// Opens grid row r's band list and presses Down once; the check expects the band cell to read
// "VHF/UHF" afterwards. Many tests start with this because a row without a band opens no
// frequency, tone or name editor. A failed QVERIFY or QCOMPARE here returns from this helper only:
// the calling test goes on, with the failure recorded.
void chooseBand(ChannelEditorWindow *w, int r)
{
    QVERIFY(clickCell(w, r, ColBand));
    QVERIFY(w->Combo_edit->isVisible());
    // The band is picked with a key, as a user picks it, so the pick goes through the list's own
    // key handling rather than through setListIndex.
    QTest::keyClick(w->Combo_edit, Qt::Key_Down);
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColBand).trimmed(), QStringLiteral("VHF/UHF"));
}

// Moves the open list to item i with the cursor keys, as a user picks.
void pickItem(ChannelEditorWindow *w, int i)
{
    // Callers reach a list item by key presses, the same way a user does, instead of setting the
    // index directly.
    PickList *l = w->Combo_edit;
    // Each pass presses Down while the index is below i and Up while it is above. The guard stops
    // the loop after 300 presses if the index never reaches i, and the QCOMPARE below then reports
    // it. 300 is more than the 261 items of a tone list.
    for (int guard = 0; l->listIndex() != i && guard < 300; ++guard)
        QTest::keyClick(l, l->listIndex() < i ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(l->listIndex(), i);
}

// The open text box emptied, then `text` committed by an input method, as
// one action through the box's filter.
void compose(ChannelEditorWindow *w, const QString &text)
{
    // The box is emptied with a real Delete key, so the emptying also passes through the box's key
    // handling.
    w->Text_Edit->selectAll();
    QTest::keyClick(w->Text_Edit, Qt::Key_Delete);
    // The event carries only a commit string and no preedit text. The box therefore receives the
    // whole text at once, including characters no key produces, such as full-width digits or a
    // no-break space.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // sendEvent delivers the event before it returns, so the box already holds the committed text
    // when compose ends. The callers check Text_Edit->text() straight after.
    QApplication::sendEvent(w->Text_Edit, &commit);
}

// Empties the box, then enters `text`. ASCII text goes in as key clicks, so it passes the box's
// key filter the way typing does. Any other text goes in through insert(), without key events. An
// empty `text` leaves the box empty, which the "emptied" rows rely on.
void setText(ChannelEditorWindow *w, const QString &text)
{
    w->Text_Edit->selectAll();
    QTest::keyClick(w->Text_Edit, Qt::Key_Delete);
    bool ascii = true;
    // ascii stays true only while every character is below 128. For "café" it turns false at the
    // é, so that name is inserted rather than typed.
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(w->Text_Edit, text);
    else
        w->Text_Edit->insert(text);  // what an input method commits
}

// Returns four bytes of channel ch's record starting at byte `first`. Tests pass 0 for the receive
// frequency and 4 for the transmit frequency. Each byte holds two decimal digits of the frequency
// in 10 Hz units, lowest pair first: 145 MHz is 14500000, stored as 00 00 50 14.
Bytes freqBytes(int ch, int first) { return row(ch).mid(first, 4); }
}

// Each test loads the editor window over the fixture's memory image and drives it with clicks and
// keys. It then compares channel records (row(ch)), name records (row(256 + ch)), grid texts,
// message boxes and the note under the cell. Grid row r shows channel r - 1.
class TstChannelEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedReceiveFrequencyOnNewRow_data();
    void typedReceiveFrequencyOnNewRow();
    void receiveFrequencyOnChannelInUse_data();
    void receiveFrequencyOnChannelInUse();
    void blankReceiveDeletesWhateverTheLimits();
    void transmitFrequency_data();
    void transmitFrequency();
    void frequencyTextsThatAreNoNumber_data();
    void frequencyTextsThatAreNoNumber();
    void fullWidthFrequencies_data();
    void fullWidthFrequencies();
    void enterInBlankTransmitCellGoesToNextRow_data();
    void enterInBlankTransmitCellGoesToNextRow();
    void typedTones_data();
    void typedTones();
    void tonePicks();
    void toneCellsOpenOnlyWithBandAndReceive();
    void corruptToneIsLeftAlone();
    void listPicksSetOnlyTheirBits_data();
    void listPicksSetOnlyTheirBits();
    void typingInAnOptionListChangesNothing();
    void enterInListCommitsAndMovesOn();
    void returnChainGivesEachEditorTheFocus();
    void returnInANameShowsItAtOnce();
    void names_data();
    void names();
    void refusedNamesKeepTheStoredName_data();
    void refusedNamesKeepTheStoredName();
    void nameOnRowWithoutBand_data();
    void nameOnRowWithoutBand();
    void warningsInBothLanguages_data();
    void warningsInBothLanguages();
    void movingThroughCellsChangesNothing();
    void bandPick();
    void scrollingHidesTheTextBoxButKeepsTheEdit();
    void pickInListLeftOpenGoesToItsOwnCell();
    void typingOverACellReplacesIt_data();
    void typingOverACellReplacesIt();
    void escapeAbandonsTheEdit_data();
    void escapeAbandonsTheEdit();
};

// Every test starts from the fixture's reset state. Tests that need other data change MemoryImage,
// BandLimits or LanguageFlag before calling load().
void TstChannelEditing::init() { reset(); }
// The call is qualified because an unqualified cleanup() inside this member would find the member
// itself and recurse instead of reaching the fixture's function.
void TstChannelEditing::cleanup() { ChannelEditorFixture::cleanup(); }

// The expected bytes follow the digit layout described at freqBytes. Rows that are refused expect
// the new channel to hold 136 MHz (13 60 00 00) in both places, together with the warning.
void TstChannelEditing::typedReceiveFrequencyOnNewRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");
    QTest::addColumn<Bytes>("freq");     // bytes 0-3, and 4-7 alike
    QTest::addColumn<QString>("warning");
    const QString none;
    const QString range = QStringLiteral("Over the range of receive frequency .");
    const Bytes f136{0x00, 0x00, 0x60, 0x13};
    QTest::newRow("145") << "145" << false << Bytes{0x00, 0x00, 0x50, 0x14} << none;
    QTest::newRow("145 Enter") << "145" << true << Bytes{0x00, 0x00, 0x50, 0x14} << none;
    // The typed 145.5126 is expected to be stored as 145.51250 (bytes 50 12 55 14). That value
    // lies on 2.5 kHz steps (58205 of them).
    QTest::newRow("tie keeps 2.5 kHz") << "145.5126" << false << Bytes{0x50, 0x12, 0x55, 0x14} << none;
    // 145.00625 is exactly 23201 steps of 6.25 kHz, so it is stored unchanged as 25 06 50 14.
    QTest::newRow("6.25 kHz raster") << "145.00625" << false << Bytes{0x25, 0x06, 0x50, 0x14} << none;
    // The typed 145.0074 is expected to land on 145.00625 below it, not on a step above it.
    QTest::newRow("snaps down") << "145.0074" << false << Bytes{0x25, 0x06, 0x50, 0x14} << none;
    // The typed 174.99999 is expected to be stored as 174.99750: bytes 50 97 49 17 read from the
    // last pair back as 17 49 97 50.
    QTest::newRow("174.99999 accepted") << "174.99999" << false << Bytes{0x50, 0x97, 0x49, 0x17} << none;
    // Together with the rows below, this pins the limits the loaded image gives. On VHF, 136 and
    // 174.99999 are in, while 135.99 and 175 are out. On UHF, 479.9 is in and 500 is out.
    QTest::newRow("136 accepted") << "136" << true << f136 << none;
    QTest::newRow("UHF 479.9") << "479.9" << false << Bytes{0x00, 0x00, 0x99, 0x47} << none;
    QTest::newRow("175 refused") << "175" << false << f136 << range;
    QTest::newRow("175 refused, Enter") << "175" << true << f136 << range;
    QTest::newRow("135.99 refused") << "135.99" << false << f136 << range;
    QTest::newRow("500 refused") << "500" << false << f136 << range;
    // A comma counts as the decimal point: "146,5" is stored as 146.50000 (00 00 65 14).
    QTest::newRow("comma as the point") << "146,5" << false << Bytes{0x00, 0x00, 0x65, 0x14} << none;
    QTest::newRow("comma as the point, Enter") << "146,5" << true << Bytes{0x00, 0x00, 0x65, 0x14} << none;
    QTest::newRow("UHF with a comma") << "440,5" << false << Bytes{0x00, 0x00, 0x05, 0x44} << none;
    // The same text stores the same frequency whichever way the edit ends;
    // one on the raster exactly, however long the text that gives it.
    const Bytes f14500625{0x25, 0x06, 0x50, 0x14};
    // 438.50625 MHz gives the digits 43850625, stored lowest pair first as 25 06 85 43.
    const Bytes f43850625{0x25, 0x06, 0x85, 0x43};
    // Each spelling runs twice, once ended by leaving the cell and once by Enter. A leading blank,
    // zero or plus and digits past the step all give the same bytes.
    for (bool enter : {false, true}) {
        const char *how = enter ? ", Enter" : ", left";
        QTest::addRow("leading blank%s", how) << " 145.00625" << enter << f14500625 << none;
        QTest::addRow("leading zero%s", how) << "0145.00625" << enter << f14500625 << none;
        QTest::addRow("leading plus%s", how) << "+145.00625" << enter << f14500625 << none;
        QTest::addRow("UHF, leading blank%s", how) << " 438.50625" << enter << f43850625 << none;
        QTest::addRow("more digits than the raster%s", how) << "145.0062500" << enter << f14500625 << none;
    }
}

void TstChannelEditing::typedReceiveFrequencyOnNewRow()
{
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QFETCH(Bytes, freq);
    QFETCH(QString, warning);
    // load() opens the editor window over the fixture's memory image, as it stands after the
    // changes a test makes before the call.
    ChannelEditorWindow *w = load();
    chooseBand(w, NewRow);
    QVERIFY(clickCell(w, NewRow, ColRxFreq));
    QVERIFY(w->Text_Edit->isVisible());
    type(w, typed);
    // Enter commits the receive frequency and opens the transmit cell's editor. leave() then ends
    // that untyped transmit edit, so both frequencies still come from the receive text.
    if (withEnter) {
        enter(w);
        // The transmit cell's text box is open now.
        QVERIFY(w->Text_Edit->isVisible());
        QCOMPARE(w->MSF_Chann->col(), int(ColTxFreq));
        QCOMPARE(w->editor()->editCol(), int(ColTxFreq));
    }
    QVERIFY(leave(w));
    QCOMPARE(freqBytes(NewCh, 0), freq);
    // On a new channel the receive text also sets the transmit bytes.
    QCOMPARE(freqBytes(NewCh, 4), freq);
    // The new-channel options and no name.
    QCOMPARE(row(NewCh).mid(8), Bytes({0, 0, 0, 0, 0, 0, 0, 4}));
    // Name records start at row 256; all 16 bytes at 0xFF mean the channel has no name.
    QCOMPARE(row(256 + NewCh), Bytes(16, 0xFF));
    QCOMPARE(boxTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    const FlexGrid *g = w->MSF_Chann;
    QCOMPARE(g->textMatrix(NewRow, ColRxFreq), g->textMatrix(NewRow, ColTxFreq));
    QCOMPARE(g->textMatrix(NewRow, ColRxTone).trimmed(), QStringLiteral("OFF"));
    QCOMPARE(g->textMatrix(NewRow, ColScanAdd), QStringLiteral("ON"));
}

void TstChannelEditing::receiveFrequencyOnChannelInUse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");
    QTest::addColumn<Bytes>("rx");
    QTest::addColumn<Bytes>("tx");
    const Bytes f146{0x00, 0x00, 0x60, 0x14};
    const Bytes f136{0x00, 0x00, 0x60, 0x13};
    // Channel 0 sits on grid row 1. On a channel in use, a refused receive value still puts 136
    // MHz into bytes 0-3, but the transmit bytes keep the factory 155.02500.
    const Bytes f155{0x00, 0x25, 0x50, 0x15};  // the factory 155.02500
    QTest::newRow("new receive sets the transmit too") << "146" << false << f146 << f146;
    QTest::newRow("out of range, left with a click") << "500" << false << f136 << f155;
    // Return commits as leaving the cell does: the transmit frequency stays.
    QTest::newRow("out of range, Enter") << "500" << true << f136 << f155;
}

void TstChannelEditing::receiveFrequencyOnChannelInUse()
{
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QFETCH(Bytes, rx);
    QFETCH(Bytes, tx);
    // The option bytes 8-15 are taken before load() and must come through every row unchanged.
    const Bytes options = row(0).mid(8);
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, ColRxFreq));
    // The text box opens showing the stored frequency with five decimals.
    QCOMPARE(w->Text_Edit->text(), QStringLiteral("155.02500"));
    setText(w, typed);
    if (withEnter)
        enter(w);
    QVERIFY(leave(w));
    QCOMPARE(freqBytes(0, 0), rx);
    QCOMPARE(freqBytes(0, 4), tx);
    QCOMPARE(row(0).mid(8), options);
}

void TstChannelEditing::blankReceiveDeletesWhateverTheLimits()
{
    // Limits that take 0 MHz: a blank cell still deletes the channel.
    BandLimits[0] = {0, 999};
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, ColRxFreq));
    setText(w, QStringLiteral("   "));
    QVERIFY(leave(w));
    // Deleting the channel sets its record and its name record to all 0xFF.
    QCOMPARE(row(0), Bytes(16, 0xFF));
    QCOMPARE(row(256), Bytes(16, 0xFF));
    // Checks every cell from the band column through the name column.
    for (int c = ColBand; c <= ColName; ++c)
        QCOMPARE(w->MSF_Chann->textMatrix(1, c), QString());
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
}

void TstChannelEditing::transmitFrequency_data()
{
    // b4to11 covers the transmit frequency (bytes 4-7) and both tones (bytes 8-11). Tones are
    // stored in tenths of a hertz, low byte first: 67.0 Hz is 670 = 0x029E, stored as 9E 02.
    QTest::addColumn<int>("r");  // 1: channel 0 in use (67.0); NewRow: band only
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");
    QTest::addColumn<Bytes>("b4to11");
    QTest::addColumn<QString>("txToneCell");
    QTest::addColumn<QString>("warning");
    const QString txRange = QStringLiteral("Over the range of transmit frequency .");
    const Bytes tone{0x9E, 0x02};
    QTest::newRow("accepted") << 1 << "150" << false << Bytes{0x00, 0x00, 0x00, 0x15, 0x9E, 0x02, 0x9E, 0x02}
                              << "67.0" << QString();
    // Emptying the transmit cell sets bytes 4-7 and the transmit tone to FF and blanks the tone
    // cell. The receive tone 9E 02 stays.
    QTest::newRow("emptied: transmitter off") << 1 << "" << false
        << Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x9E, 0x02, 0xFF, 0xFF} << "" << QString();
    // An out-of-range transmit value puts 136 MHz into bytes 4-7 and turns the transmit tone off.
    // Its cell then shows "OFF", not a blank.
    QTest::newRow("out of range: tone off") << 1 << "181" << false
        << Bytes{0x00, 0x00, 0x60, 0x13, 0x9E, 0x02, 0xFF, 0xFF} << "OFF" << txRange;
    QTest::newRow("out of range, Enter: tone off as well") << 1 << "181" << true
        << Bytes{0x00, 0x00, 0x60, 0x13, 0x9E, 0x02, 0xFF, 0xFF} << "OFF" << txRange;
    QTest::newRow("comma as the point") << 1 << "150,5" << false
        << Bytes{0x00, 0x00, 0x05, 0x15, 0x9E, 0x02, 0x9E, 0x02} << "67.0" << QString();
    // On a row with only a band, a transmit entry changes none of the eight bytes and asks for the
    // receive frequency first.
    QTest::newRow("no receive frequency yet") << NewRow << "150" << false << Bytes(8, 0xFF) << ""
        << QStringLiteral("Please input the receive frequency in advance.");
}

void TstChannelEditing::transmitFrequency()
{
    QFETCH(int, r);
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QFETCH(Bytes, b4to11);
    QFETCH(QString, txToneCell);
    QFETCH(QString, warning);
    ChannelEditorWindow *w = load();
    // Only the new row needs a band picked; grid row 1 already holds channel 0.
    if (r == NewRow)
        chooseBand(w, r);
    QVERIFY(clickCell(w, r, ColTxFreq));
    setText(w, typed);
    if (withEnter)
        enter(w);
    QVERIFY(leave(w));
    // Grid row r is channel r - 1, and mid(4, 8) takes bytes 4-11.
    QCOMPARE(row(r - 1).mid(4, 8), b4to11);
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColTxTone), txToneCell);
    QCOMPARE(boxTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
}

// A frequency text that is no number (a unit, a letter, a second point, a
// character that is no blank) is not a frequency: the channel keeps every
// byte and its cells, and a note under the cell says what a frequency is.
// "Over the range" is for a number outside the bands only.
void TstChannelEditing::frequencyTextsThatAreNoNumber_data()
{
    QTest::addColumn<int>("r");  // 1: channel 0 in use; NewRow: band only
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");
    // A language of 0 expects the English note; -1 expects the Chinese one, as the note texts in
    // these rows show.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("note");
    const int rx = ColRxFreq;
    const int tx = ColTxFreq;
    const QString rxNote = QStringLiteral(
        "The receive frequency is a number of MHz such as 145.5 ; the frequency stays as it was .");
    const QString txNote = QStringLiteral(
        "The transmit frequency is a number of MHz such as 145.5 ; the frequency stays as it was .");
    QTest::newRow("a unit after the number") << 1 << rx << "145.5 MHz" << false << 0 << rxNote;
    QTest::newRow("a letter after the number, Enter") << 1 << rx << "146x" << true << 0 << rxNote;
    QTest::newRow("a point after the number") << 1 << rx << "145.5." << false << 0 << rxNote;
    // The no-break space U+00A0 does not count as a blank, so "145.5" followed by it is not a
    // number.
    QTest::newRow("a no-break space after it") << 1 << rx << QStringLiteral("145.5\u00A0") << false << 0 << rxNote;
    // The ideographic full stop is not taken as the decimal point.
    QTest::newRow("the ideographic full stop") << 1 << rx << QStringLiteral("145。5") << false << 0 << rxNote;
    // A minus sign with no digits after it is no number either.
    QTest::newRow("a sign alone") << 1 << rx << "-" << false << 0 << rxNote;
    QTest::newRow("letters, new channel") << NewRow << rx << "abc" << false << 0 << rxNote;
    QTest::newRow("a unit, new channel, Enter") << NewRow << rx << "146.5MHz" << true << 0 << rxNote;
    QTest::newRow("a second point, Chinese") << 1 << rx << "146.5.5" << false << -1
        << QStringLiteral("接收频率只能是以 MHz 为单位的数字，例如 145.5，原频率不变 ！");
    QTest::newRow("transmit: a letter after the number") << 1 << tx << "150x" << false << 0 << txNote;
    QTest::newRow("transmit: a unit, Enter") << 1 << tx << "150 MHz" << true << 0 << txNote;
    QTest::newRow("transmit: Chinese") << 1 << tx << "150x" << false << -1
        << QStringLiteral("发射频率只能是以 MHz 为单位的数字，例如 145.5，原频率不变 ！");
}

void TstChannelEditing::frequencyTextsThatAreNoNumber()
{
    QFETCH(int, r);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QFETCH(int, language);
    QFETCH(QString, note);
    ChannelEditorWindow *w = load();
    if (r == NewRow)
        chooseBand(w, r);
    // The record, the name record and both frequency cells are captured before the edit. An
    // unreadable text must leave all of them exactly as they were.
    const Bytes before = row(r - 1);
    const Bytes options = row(256 + r - 1);
    const QString rxCell = w->MSF_Chann->textMatrix(r, ColRxFreq);
    const QString txCell = w->MSF_Chann->textMatrix(r, ColTxFreq);
    // The flag is set before the cell opens, so the note comes out in that language.
    LanguageFlag = qint16(language);
    QVERIFY(clickCell(w, r, col));
    // compose is used so that the no-break space and the full-width point reach the box unchanged;
    // they could not be typed as keys.
    compose(w, typed);
    QCOMPARE(w->Text_Edit->text(), typed);  // the cell's editor takes every key
    if (withEnter)
        enter(w);
    else
        QVERIFY(leave(w));
    QCOMPARE(row(r - 1), before);
    QCOMPARE(row(256 + r - 1), options);
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColRxFreq), rxCell);
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColTxFreq), txCell);
    // The cell's note is the only report. The check after it confirms that no message box
    // appeared.
    QCOMPARE(w->editor()->cellNote(), note);
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    // Set back to English for the tests that run after this one in the same process.
    LanguageFlag = 0;
}

// A frequency typed as an East Asian input method types it (full-width
// digits, point and minus) is that number: the cell's editor shows it in
// ASCII, it is stored, and a number outside every band is still "Over the
// range".
void TstChannelEditing::fullWidthFrequencies_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // "shown" is what the editor holds once the full-width text is composed: ASCII digits, point
    // and minus.
    QTest::addColumn<QString>("shown");  // in the editor, as composed
    QTest::addColumn<Bytes>("b0to7");
    QTest::addColumn<QString>("warning");
    const Bytes f155{0x00, 0x25, 0x50, 0x15};  // the factory 155.02500
    const Bytes f1455{0x00, 0x00, 0x55, 0x14};
    const Bytes f136{0x00, 0x00, 0x60, 0x13};
    // An accepted receive value sets both frequencies, so b0to7 holds 145.5 twice.
    QTest::newRow("receive") << int(ColRxFreq) << QStringLiteral("１４５．５") << "145.5" << f1455 + f1455 << "";
    // The full-width minus is read as a minus, so "-145" is parsed as a number and refused as out
    // of range. The receive frequency becomes 136 MHz and the transmit frequency stays at 155.025
    // MHz.
    QTest::newRow("receive, minus: out of range") << int(ColRxFreq) << QStringLiteral("－１４５") << "-145"
        << f136 + f155 << "Over the range of receive frequency .";
    QTest::newRow("receive, above every band") << int(ColRxFreq) << QStringLiteral("５００") << "500"
        << f136 + f155 << "Over the range of receive frequency .";
    QTest::newRow("transmit") << int(ColTxFreq) << QStringLiteral("１４５．５") << "145.5" << f155 + f1455 << "";
    // U+2212 MINUS SIGN is read as a minus too; the transmit frequency becomes 136 MHz and the
    // receive frequency is untouched.
    QTest::newRow("transmit, minus sign: out of range") << int(ColTxFreq) << QStringLiteral("\u2212１５０")
        << "-150" << f155 + f136 << "Over the range of transmit frequency .";
}

void TstChannelEditing::fullWidthFrequencies()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Bytes, b0to7);
    QFETCH(QString, warning);
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, col));
    compose(w, typed);
    QCOMPARE(w->Text_Edit->text(), shown);
    QVERIFY(leave(w));
    QCOMPARE(row(0).mid(0, 8), b0to7);
    QCOMPARE(boxTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    // Full-width text is a number, so the cell gets no note even when the value is refused; the
    // refusal is reported by a box instead.
    QCOMPARE(w->editor()->cellNote(), QString());
}

void TstChannelEditing::enterInBlankTransmitCellGoesToNextRow_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("next");
    QTest::newRow("middle row") << 50 << 51;
    // Grid row 200 is expected to be the last row: Enter there stays on row 200.
    QTest::newRow("last row stays") << 200 << 200;
}

void TstChannelEditing::enterInBlankTransmitCellGoesToNextRow()
{
    QFETCH(int, r);
    QFETCH(int, next);
    // Row 200 holds a factory channel; empty it first.
    for (int k = 0; k < 16; ++k)
        MemoryImage[r - 1][k] = 0xFF;
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, r, ColTxFreq));
    // Enter in a blank transmit cell moves to the next row's band cell and opens its list.
    enter(w);
    QCOMPARE(w->MSF_Chann->row(), next);
    QCOMPARE(w->MSF_Chann->col(), int(ColBand));
    QVERIFY(w->Combo_edit->isVisible());
    QCOMPARE(w->editor()->editRow(), next);
}

void TstChannelEditing::typedTones_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Bytes>("b8to11");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("noted");  // dropped, with the note under the cell
    // Columns 4 and 5 are the receive and transmit tones. A receive tone sets bytes 8-9 and 10-11
    // alike; a transmit tone sets bytes 10-11 only.
    const Bytes factory{0x9E, 0x02, 0x9E, 0x02};  // channel 0: 67.0 both ways
    QTest::newRow("67") << 4 << "67" << Bytes{0x9E, 0x02, 0x9E, 0x02} << "67.0" << false;
    // 100.25 Hz is 1002.5 tenths; half rounds to even, giving 1002 = 0x03EA, shown as 100.2. For
    // 100.75, 1007.5 rounds to 1008 = 0x03F0.
    QTest::newRow("100.25 half to even") << 4 << "100.25" << Bytes{0xEA, 0x03, 0xEA, 0x03} << "100.2" << false;
    QTest::newRow("100.75 half to even") << 4 << "100.75" << Bytes{0xF0, 0x03, 0xF0, 0x03} << "100.8" << false;
    QTest::newRow("60 lowest") << 4 << "60" << Bytes{0x58, 0x02, 0x58, 0x02} << "60.0" << false;
    QTest::newRow("259.9 highest") << 4 << "259.9" << Bytes{0x27, 0x0A, 0x27, 0x0A} << "259.9" << false;
    QTest::newRow("59.9 dropped") << 4 << "59.9" << factory << "67.0" << true;
    QTest::newRow("259.95 dropped") << 4 << "259.95" << factory << "67.0" << true;
    QTest::newRow("260 dropped") << 4 << "260" << factory << "67.0" << true;
    QTest::newRow("D023 without N dropped") << 4 << "D023" << factory << "67.0" << true;
    QTest::newRow("D999N dropped") << 4 << "D999N" << factory << "67.0" << true;
    QTest::newRow("transmit only: D023 dropped") << 5 << "D023" << factory << "67.0" << true;
    // DCS codes are stored by their number, not their tenths: D023N is 1 and D754I is 210. Lower
    // case is accepted and shown in upper case.
    QTest::newRow("d023n lower case") << 4 << "d023n" << Bytes{0x01, 0x00, 0x01, 0x00} << "D023N" << false;
    QTest::newRow("D754I") << 4 << "D754I" << Bytes{210, 0x00, 210, 0x00} << "D754I" << false;
    QTest::newRow("transmit only: d023n") << 5 << "d023n" << Bytes{0x9E, 0x02, 0x01, 0x00} << "D023N" << false;
    QTest::newRow("transmit only: 88.5") << 5 << "88.5" << Bytes{0x9E, 0x02, 0x75, 0x03} << "88.5" << false;
    QTest::newRow("letters other than D N I refused") << 4 << "Ox-1" << factory << "67.0" << true;
    // "Ox-" leaves the channel unchanged and, unlike "Ox-1", gets no note under the cell.
    QTest::newRow("only keys a tone never takes") << 4 << "Ox-" << factory << "67.0" << false;
}

void TstChannelEditing::typedTones()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(Bytes, b8to11);
    QFETCH(QString, cell);
    QFETCH(bool, noted);
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, col));
    QVERIFY(w->Combo_edit->isVisible());
    QCOMPARE(w->Combo_edit->text(), QString());  // a tone list opens blank
    // A tone list holds 261 items. The other tests use "OFF" at 0, 67.0 at 1 and D023N at 51.
    QCOMPARE(w->Combo_edit->listCount(), 261);
    // The typed text is committed by leave(). A refused text keeps the factory tone and sets the
    // note under the cell, never a message box.
    type(w, typed);
    QVERIFY(leave(w));
    QCOMPARE(row(0).mid(8, 4), b8to11);
    QCOMPARE(w->MSF_Chann->textMatrix(1, col), cell);
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    QCOMPARE(w->editor()->cellNote(),
             noted ? QStringLiteral("The tone is a CTCSS tone from 60.0 to 259.9 or a DCS code such as D023N or "
                                    "D023I ; the tone stays as it was .")
                   : QString());
}

void TstChannelEditing::tonePicks()
{
    ChannelEditorWindow *w = load();
    // Receive tone: D023N (item 51) also becomes the transmit tone; the row redraws.
    QVERIFY(clickCell(w, 2, ColRxTone));
    // The bytes are checked straight after the pick, before the cell is left, so a pick writes the
    // record at once.
    pickItem(w, 51);
    QCOMPARE(row(1).mid(8, 4), Bytes({0x01, 0x00, 0x01, 0x00}));
    QCOMPARE(w->MSF_Chann->textMatrix(2, ColTxTone), QStringLiteral("D023N"));
    QVERIFY(leave(w));
    // Transmit tone: 67.0 (item 1) in bytes 10-11 only.
    QVERIFY(clickCell(w, 2, ColTxTone));
    pickItem(w, 1);
    // After the receive pick, D023N (01 00) sits in both tone fields. The transmit pick of 67.0
    // then overwrites bytes 10-11 only.
    QCOMPARE(row(1).mid(8, 4), Bytes({0x01, 0x00, 0x9E, 0x02}));
    QVERIFY(leave(w));
    QCOMPARE(w->MSF_Chann->textMatrix(2, ColTxTone), QStringLiteral("67.0"));
}

void TstChannelEditing::toneCellsOpenOnlyWithBandAndReceive()
{
    ChannelEditorWindow *w = load();
    // No band: no list.
    QVERIFY(clickCell(w, NewRow, ColRxTone));
    QVERIFY(!w->Combo_edit->isVisible());
    QVERIFY(!w->Text_Edit->isVisible());
    // Band but no receive frequency: the receive tone opens, the transmit tone not.
    chooseBand(w, NewRow);
    QVERIFY(clickCell(w, NewRow, ColRxTone));
    QVERIFY(w->Combo_edit->isVisible());
    QCOMPARE(w->Combo_edit->listItem(0), QStringLiteral("OFF"));
    QVERIFY(clickCell(w, NewRow, ColTxTone));
    QVERIFY(!w->Combo_edit->isVisible());
    // A pick there finds the channel empty: the redraw blanks the row.
    QVERIFY(clickCell(w, NewRow, ColRxTone));
    // The row has a band but no receive frequency, so the pick finds no channel. Its record stays
    // all 0xFF and the redraw blanks even the band cell.
    pickItem(w, 1);
    QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColBand), QString());
    QCOMPARE(row(NewCh), Bytes(16, 0xFF));
}

void TstChannelEditing::corruptToneIsLeftAlone()
{
    // A receive tone of 211, low byte first, is beyond the DCS codes. The cell shows blank, and
    // opening and leaving it without a pick must not rewrite the bytes.
    MemoryImage[0][8] = 211;  // beyond the 210 DCS codes
    MemoryImage[0][9] = 0;
    ChannelEditorWindow *w = load();
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColRxTone), QString());
    QVERIFY(clickCell(w, 1, ColRxTone));
    QVERIFY(leave(w));
    QCOMPARE(int(MemoryImage[0][8]), 211);
    QCOMPARE(int(MemoryImage[0][9]), 0);
}

void TstChannelEditing::listPicksSetOnlyTheirBits_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("item");
    QTest::addColumn<Bytes>("before");  // bytes 12-15
    QTest::addColumn<Bytes>("after");
    QTest::addColumn<QString>("cell");
    // before and after are bytes 12-15; each row changes only its own bits. Power LOW takes byte
    // 14 from 0xFC to 0xFD, setting bit 0.
    QTest::newRow("power LOW") << 6 << 1 << Bytes{0, 0, 0xFC, 0} << Bytes{0, 0, 0xFD, 0} << "LOW";
    // Bits 0-2 = 5 show HIGH although bit 0 is set; LOW is 1 in bits 0-2.
    QTest::newRow("power HIGH") << 6 << 0 << Bytes{0, 0, 0xF1, 0} << Bytes{0, 0, 0xF0, 0} << "HIGH";
    // Bandwidth N sets bit 6 of byte 15 (0xB3 to 0xF3), and W clears it again (0xFF to 0xBF).
    QTest::newRow("bandwidth N") << 7 << 1 << Bytes{0, 0, 0, 0xB3} << Bytes{0, 0, 0, 0xF3} << "N";
    QTest::newRow("bandwidth W") << 7 << 0 << Bytes{0, 0, 0, 0xFF} << Bytes{0, 0, 0, 0xBF} << "W";
    // PTT-ID uses bits 0-1 of byte 15: EOT is 2 (0xFC to 0xFE) and OFF is 0.
    QTest::newRow("PTT-ID EOT") << 8 << 2 << Bytes{0, 0, 0, 0xFC} << Bytes{0, 0, 0, 0xFE} << "EOT";
    QTest::newRow("PTT-ID OFF") << 8 << 0 << Bytes{0, 0, 0, 0xFF} << Bytes{0, 0, 0, 0xFC} << "OFF";
    // Busy lock uses bit 3 of byte 15 and scan add uses bit 2; ON sets the bit.
    QTest::newRow("busy lock ON") << 9 << 1 << Bytes{0, 0, 0, 0xF7} << Bytes{0, 0, 0, 0xFF} << "ON";
    QTest::newRow("busy lock OFF") << 9 << 0 << Bytes{0, 0, 0, 0xFF} << Bytes{0, 0, 0, 0xF7} << "OFF";
    QTest::newRow("scan add ON") << 10 << 1 << Bytes{0, 0, 0, 0xFB} << Bytes{0, 0, 0, 0xFF} << "ON";
    QTest::newRow("scan add OFF") << 10 << 0 << Bytes{0, 0, 0, 0xFF} << Bytes{0, 0, 0, 0xFB} << "OFF";
    // The signalling code is stored as list item number in the low nibble of byte 12. Item 4 shows
    // "5"; item 14 gives 0xE and shows "15".
    QTest::newRow("signalling code 5") << 11 << 4 << Bytes{0xF0, 0, 0, 0} << Bytes{0xF4, 0, 0, 0} << "5";
    QTest::newRow("signalling code 15") << 11 << 14 << Bytes{0xA0, 0, 0, 0} << Bytes{0xAE, 0, 0, 0} << "15";
    QTest::newRow("optional 5TONE") << 12 << 3 << Bytes{0, 0xF0, 0, 0} << Bytes{0, 0xF3, 0, 0} << "5TONE";
    // Mute OR writes 2 into bits 4-5 of byte 13. The scrambler row sets bit 4 of byte 14.
    QTest::newRow("mute OR") << 13 << 2 << Bytes{0, 0x0F, 0, 0} << Bytes{0, 0x2F, 0, 0} << "OR";
    QTest::newRow("scrambler ON") << 14 << 1 << Bytes{0, 0, 0x0F, 0} << Bytes{0, 0, 0x1F, 0} << "ON";
}

void TstChannelEditing::listPicksSetOnlyTheirBits()
{
    QFETCH(int, col);
    QFETCH(int, item);
    QFETCH(Bytes, before);
    QFETCH(Bytes, after);
    QFETCH(QString, cell);
    for (int k = 0; k < 4; ++k)
        MemoryImage[0][12 + k] = qint16(before.at(k));
    // Bytes 0-11 are captured after the option bytes are written, so the compare after the pick
    // shows that only bytes 12-15 changed.
    const Bytes rest = row(0).mid(0, 12);
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, col));
    QVERIFY(w->Combo_edit->isVisible());
    pickItem(w, item);
    QVERIFY(leave(w));
    QCOMPARE(row(0).mid(12), after);
    QCOMPARE(row(0).mid(0, 12), rest);
    QCOMPARE(w->MSF_Chann->textMatrix(1, col), cell);
}

void TstChannelEditing::typingInAnOptionListChangesNothing()
{
    ChannelEditorWindow *w = load();
    const Bytes before = row(0);
    QVERIFY(clickCell(w, 1, ColPower));
    // Letters typed into an option list do not move the pick; it still reads HIGH, and leaving
    // writes nothing.
    QTest::keyClicks(w->Combo_edit, QStringLiteral("LOW"));
    QCOMPARE(w->Combo_edit->text(), QStringLiteral("HIGH"));
    QVERIFY(leave(w));
    QCOMPARE(row(0), before);
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColPower), QStringLiteral("HIGH"));
}

void TstChannelEditing::enterInListCommitsAndMovesOn()
{
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, ColScrambler));
    pickItem(w, 1);
    // Enter commits the scrambler pick and moves on to the name cell. The name cell opens a text
    // box, not a list.
    enter(w);
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColScrambler), QStringLiteral("ON"));
    QCOMPARE(w->MSF_Chann->col(), int(ColName));
    QVERIFY(w->Text_Edit->isVisible());
    QVERIFY(!w->Combo_edit->isVisible());
    // Enter in the band list does nothing.
    QVERIFY(leave(w));
    QVERIFY(clickCell(w, 1, ColBand));
    // Enter in the band list neither commits nor moves; the cursor stays in the band column.
    enter(w);
    QCOMPARE(w->MSF_Chann->col(), int(ColBand));
}

// The Return chain of a row, typed quickly: each editor it opens takes the
// keyboard focus, a typed tone list's and a plain list's alike, and the keys
// go on into it.
void TstChannelEditing::returnChainGivesEachEditorTheFocus()
{
    ChannelEditorWindow *w = load();
    const int r = NewRow;
    chooseBand(w, r);
    QVERIFY(clickCell(w, r, ColRxFreq));
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    struct Step {
        const char *typed;
        int next;
    };
    // Each step is the text typed, then the column whose editor Return is expected to open.
    // Receive opens transmit, transmit opens the receive tone, the receive tone opens the transmit
    // tone, and the transmit tone opens power.
    for (const Step &step : {Step{"145.625", ColTxFreq}, Step{"145.025", ColRxTone}, Step{"103.5", ColTxTone},
                             Step{"103.5", ColPower}}) {
        // Keys go to whichever widget holds the focus, so a step only passes if the editor it
        // expects really took the focus.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(step.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(20);  // the event loop runs: an editor field let go is deleted
        QCOMPARE(w->editor()->editCol(), step.next);
        // A list holds the focus itself, and hands typed keys to its field.
        QWidget *editor = step.next <= ColTxFreq ? static_cast<QWidget *>(w->Text_Edit)
                                                 : static_cast<QWidget *>(w->Combo_edit);
        QTRY_COMPARE(QApplication::focusWidget(), editor);
    }
    const FlexGrid *g = w->MSF_Chann;
    QCOMPARE(g->textMatrix(r, ColRxFreq), QStringLiteral("145.62500"));
    QCOMPARE(g->textMatrix(r, ColTxFreq), QStringLiteral("145.02500"));
    QCOMPARE(g->textMatrix(r, ColRxTone).trimmed(), QStringLiteral("103.5"));
    QCOMPARE(g->textMatrix(r, ColTxTone).trimmed(), QStringLiteral("103.5"));
    // Down picks the next power, Return goes on to the bandwidth's list.
    const int power = w->Combo_edit->listIndex();
    const QString next = w->Combo_edit->listItem(power + 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w->Combo_edit->listIndex(), power + 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(g->textMatrix(r, ColPower), next);
    QCOMPARE(w->editor()->editCol(), int(ColBandwidth));
    QTRY_COMPARE(QApplication::focusWidget(), w->Combo_edit);
    QVERIFY(boxTexts().isEmpty());
}

// Return in a name, the last cell of the chain, commits it: the cell shows
// it at once, and an Escape after the Return has nothing left to abandon.
void TstChannelEditing::returnInANameShowsItAtOnce()
{
    ChannelEditorWindow *w = load();
    const int r = 2;  // a channel in use
    QVERIFY(!w->MSF_Chann->textMatrix(r, ColRxFreq).trimmed().isEmpty());
    QVERIFY(clickCell(w, r, ColName));
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("W1ABC"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColName), QStringLiteral("W1ABC"));
    // The name is stored as its ASCII letters, with the unused places at 0xFF.
    QCOMPARE(row(256 + r - 1).mid(0, 8), Bytes({'W', '1', 'A', 'B', 'C', 0xFF, 0xFF, 0xFF}));
    QVERIFY(!w->Text_Edit->isVisible());
    // Once Return has committed the name, the box is closed and the grid has the focus. The Escape
    // after it therefore finds no open edit to abandon.
    QCOMPARE(QApplication::focusWidget(), w->MSF_Chann);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(leave(w));
    QCOMPARE(w->MSF_Chann->textMatrix(r, ColName), QStringLiteral("W1ABC"));
    QCOMPARE(row(256 + r - 1).mid(0, 8), Bytes({'W', '1', 'A', 'B', 'C', 0xFF, 0xFF, 0xFF}));
    QVERIFY(boxTexts().isEmpty());
}

void TstChannelEditing::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Bytes>("bytes");  // 0-7
    QTest::addColumn<bool>("warned");
    // The name is upper-cased, then cut to 8 characters with a warning. A blank is stored as 0xFF,
    // like an unused place: "AB D1234" gives 41 42 FF 44 31 32 33 34.
    QTest::newRow("cut to 8 after the warning") << "ab d12345xyz" << "AB D1234"
        << Bytes{0x41, 0x42, 0xFF, 0x44, 0x31, 0x32, 0x33, 0x34} << true;
    QTest::newRow("lower case") << "ch 1" << "CH 1"
        << Bytes{0x43, 0x48, 0xFF, 0x31, 0xFF, 0xFF, 0xFF, 0xFF} << false;
    QTest::newRow("eight") << "12345678" << "12345678"
        << Bytes{0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38} << false;
    // Nine characters are one too many, which brings up the same warning as the longer text.
    QTest::newRow("nine") << "123456789" << "12345678"
        << Bytes{0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38} << true;
    // Blanks around the name are dropped before it is counted and stored.
    QTest::newRow("blanks around") << "  abc  " << "ABC"
        << Bytes{0x41, 0x42, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF} << false;
    QTest::newRow("emptied") << "" << "" << Bytes(8, 0xFF) << false;
}

void TstChannelEditing::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(Bytes, bytes);
    QFETCH(bool, warned);
    for (int k = 8; k < 16; ++k)
        MemoryImage[256][k] = 0x11;  // bytes 8-15 are not touched
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, ColName));
    QVERIFY(w->Text_Edit->isVisible());
    setText(w, typed);
    QVERIFY(leave(w));
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), cell);
    QCOMPARE(row(256).mid(0, 8), bytes);
    QCOMPARE(row(256).mid(8), Bytes(8, 0x11));
    QCOMPARE(boxTexts(), warned ? QStringList{QStringLiteral("The channel name holds 8 single-byte characters at most .")}
                                : QStringList());
}

void TstChannelEditing::refusedNamesKeepTheStoredName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a leading sign") << "-abc";
    QTest::newRow("an accented letter") << QStringLiteral("café");
    QTest::newRow("Chinese characters") << QStringLiteral("一二三四五六七八九");
    QTest::newRow("too long with a sign") << "abcdefgh+";
}

void TstChannelEditing::refusedNamesKeepTheStoredName()
{
    QFETCH(QString, typed);
    // The stored name "OLD" is padded with 0xFF, and bytes 8-15 are set to 1-8. A refused name
    // must leave all 16 bytes unchanged.
    const Bytes stored{0x4F, 0x4C, 0x44, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 16; ++k)
        MemoryImage[256][k] = qint16(stored[k]);
    ChannelEditorWindow *w = load();
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("OLD"));
    QVERIFY(clickCell(w, 1, ColName));
    // Typed, such a character is refused at its key (tst_namecells); a name
    // that holds one all the same is refused whole when its cell is left.
    w->Text_Edit->selectAll();
    // insert() passes the key filter by, so the refused characters reach the box and are judged
    // only when the cell is left.
    w->Text_Edit->insert(typed);
    QVERIFY(leave(w));
    QCOMPARE(row(256), stored);
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("OLD"));
    QCOMPARE(boxTexts(),
             QStringList{QStringLiteral("The channel name takes only the characters 0-9, A-Z and blank .")});
    // What the radio is sent is what the grid shows after a redraw.
    FillChannelRow(*w->MSF_Chann, 1);
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("OLD"));
}

// A name typed on a row without a channel (no band, or a band and no
// frequency yet) is dropped at once, as a redraw would drop it, and the
// cell says why.
void TstChannelEditing::nameOnRowWithoutBand_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<int>("language");
    QTest::newRow("no band") << false << 0;
    QTest::newRow("a band, no frequency") << true << 0;
    QTest::newRow("a band, no frequency, Chinese") << true << -1;
}

void TstChannelEditing::nameOnRowWithoutBand()
{
    QFETCH(bool, band);
    QFETCH(int, language);
    // The flag is set before load(), so the note under the cell comes out in the chosen language.
    LanguageFlag = qint16(language);
    ChannelEditorWindow *w = load();
    if (band) {
        chooseBand(w, NewRow);
        QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColBand), QStringLiteral("VHF/UHF"));
    }
    QVERIFY(clickCell(w, NewRow, ColName));
    type(w, QStringLiteral("ABC"));
    QVERIFY(leave(w));
    QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColName), QString());
    QCOMPARE(row(256 + NewCh).mid(0, 8), Bytes(8, 0xFF));
    QCOMPARE(w->editor()->cellNote(), language ? QStringLiteral("请先输入接收频率，信道才能保存名称 ！")
                                               : QStringLiteral("A channel gets a name once it has a receive frequency ."));
    QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    // The redraw shows the same.
    w->ShowChannels();
    QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColName), QString());
    LanguageFlag = 0;
}

void TstChannelEditing::warningsInBothLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString en = QStringLiteral("Operate prompt");
    const QString zh = QStringLiteral("操作提示");
    // Columns 2, 3 and 15 are the receive frequency, the transmit frequency and the name. 9 MHz is
    // below every band, so it is out of range.
    QTest::newRow("rx en") << 0 << 1 << 2 << "9" << "Over the range of receive frequency ." << en;
    QTest::newRow("rx zh") << -1 << 1 << 2 << "9" << QStringLiteral("接收频率超出范围 ！") << zh;
    QTest::newRow("tx en") << 0 << 1 << 3 << "9" << "Over the range of transmit frequency ." << en;
    QTest::newRow("tx zh") << -1 << 1 << 3 << "9" << QStringLiteral("发射频率超出范围 ！") << zh;
    // Grid row 20 is expected to hold no receive frequency, so a transmit entry there asks for the
    // receive frequency first.
    QTest::newRow("rx first en") << 0 << 20 << 3 << "150" << "Please input the receive frequency in advance." << en;
    QTest::newRow("rx first zh") << -1 << 20 << 3 << "150" << QStringLiteral("请先输入接收频率 ！") << zh;
    // The expected English title of the name warnings is "Operate Prompt", with a capital P; the
    // frequency warnings expect "Operate prompt".
    QTest::newRow("name en") << 0 << 1 << 15 << "ABCDEFGHI"
        << "The channel name holds 8 single-byte characters at most ." << QStringLiteral("Operate Prompt");
    QTest::newRow("name zh") << -1 << 1 << 15 << "ABCDEFGHI" << QStringLiteral("信道名称的字符个数最大为 8 位 ！") << zh;
    // Pasted: a typed sign is dropped with a note under the cell instead.
    QTest::newRow("name characters pasted en") << 0 << 1 << 15 << "A-B"
        << "The channel name takes only the characters 0-9, A-Z and blank ." << QStringLiteral("Operate Prompt");
    QTest::newRow("name characters pasted zh") << -1 << 1 << 15 << "A-B"
        << QStringLiteral("信道名称只能使用字符 0-9、A-Z 和空格 ！") << zh;
}

void TstChannelEditing::warningsInBothLanguages()
{
    QFETCH(int, language);
    QFETCH(int, r);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, title);
    ChannelEditorWindow *w = load();
    LanguageFlag = qint16(language);  // chosen when the box shows
    QVERIFY(clickCell(w, r, col));
    // The "pasted" rows put the text on the clipboard and press Ctrl+V. A paste reaches the name
    // check with its minus sign, whereas typing would drop the sign at its key.
    if (QByteArray(QTest::currentDataTag()).contains("pasted")) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(w->Text_Edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        setText(w, typed);
    }
    QVERIFY(leave(w));
    QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
    const MsgRecord box = MsgBoxRecorder::boxes().first();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    QCOMPARE(box.buttons, MsgButtons::OkOnly);
}

void TstChannelEditing::movingThroughCellsChangesNothing()
{
    ChannelEditorWindow *w = load();
    QList<Bytes> before;
    // Records and names of channels 0-7 are captured so that cursor moves over channels in use can
    // be shown to write nothing.
    for (int ch = 0; ch < 8; ++ch)
        before << row(ch) << row(256 + ch);
    // A click on a cell that opens no editor, then the cursor keys across
    // the band column of channels in use.
    QVERIFY(clickCell(w, 9, ColRxTone));
    QVERIFY(!w->Combo_edit->isVisible());
    w->MSF_Chann->setFocus();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up,
                      Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right})
        QTest::keyClick(w->MSF_Chann, k);
    QVERIFY(w->MSF_Chann->row() < 9);
    QList<Bytes> after;
    for (int ch = 0; ch < 8; ++ch)
        after << row(ch) << row(256 + ch);
    QCOMPARE(after, before);
    // A channel in use shows its band as "VHF/UHF " with a trailing blank; chooseBand trims before
    // it compares.
    QCOMPARE(w->MSF_Chann->textMatrix(7, ColBand), QStringLiteral("VHF/UHF "));
}

void TstChannelEditing::bandPick()
{
    ChannelEditorWindow *w = load();
    // On a row that shows the band, picking it again changes nothing.
    const Bytes before = row(0);
    QVERIFY(clickCell(w, 1, ColBand));
    QCOMPARE(w->Combo_edit->listIndex(), 0);
    // Picking the item the list already shows, index 0, must not rewrite the record.
    w->Combo_edit->setListIndex(0);
    QVERIFY(leave(w));
    QCOMPARE(row(0), before);
    // On a blank row it empties the channel and sets the band cell.
    MemoryImage[NewCh][0] = 0xFF;
    chooseBand(w, NewRow);
    QCOMPARE(row(NewCh), Bytes(16, 0xFF));
    QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColRxFreq), QString());
}

void TstChannelEditing::scrollingHidesTheTextBoxButKeepsTheEdit()
{
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, 1, ColName));
    type(w, QStringLiteral("xy"));
    // Scrolling row 200 into view hides the text box, but the edit stays open as a text edit.
    // leave() then commits "xy" as "XY", padded with 0xFF.
    w->MSF_Chann->showRow(200);
    QVERIFY(!w->Text_Edit->isVisible());
    QCOMPARE(w->editor()->openKind(), CellEditorChoice::Text);
    QVERIFY(leave(w));
    QCOMPARE(row(256).mid(0, 3), Bytes({'X', 'Y', 0xFF}));
    QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("XY"));
}

void TstChannelEditing::pickInListLeftOpenGoesToItsOwnCell()
{
    ChannelEditorWindow *w = load();
    QVERIFY(clickCell(w, NewRow, ColBand));
    // A cell that opens no editor: the band list closes with the cell it
    // was opened on, and keys go to the grid, never to another row's list.
    QVERIFY(clickCell(w, 150, ColRxTone));
    QVERIFY(!w->Combo_edit->isVisible());
    QCOMPARE(w->editor()->editRow(), 150);
    QCOMPARE(w->focusWidget(), w->MSF_Chann);
    // The Down goes to the grid, so it must pick a band on neither row. Channel 149 stays all
    // 0xFF.
    QTest::keyClick(w->MSF_Chann, Qt::Key_Down);
    QCOMPARE(w->MSF_Chann->textMatrix(NewRow, ColBand), QString());
    QCOMPARE(w->MSF_Chann->textMatrix(150, ColBand), QString());
    QCOMPARE(row(149), Bytes(16, 0xFF));
}

// A frequency typed over a cell replaces what it showed, left with a click
// on another row or with Return from receive to transmit.
void TstChannelEditing::typingOverACellReplacesIt_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("receive, then a click on another row") << false;
    QTest::newRow("receive, Return, transmit, Return") << true;
}

void TstChannelEditing::typingOverACellReplacesIt()
{
    QFETCH(bool, byKeys);
    // Channel 2 in use on 173.95000.
    const Bytes f17395{0x00, 0x50, 0x39, 0x17};
    // Channel 2 (grid row 3) gets channel 0's whole record; both its frequencies are then set to
    // 173.95 MHz (00 50 39 17).
    for (int c = 0; c < 16; ++c)
        MemoryImage[2][c] = MemoryImage[0][c];
    // The chained assignment writes the same byte into the receive field and the transmit field.
    for (int k = 0; k < 4; ++k)
        MemoryImage[2][k] = MemoryImage[2][4 + k] = qint16(f17395[k]);
    ChannelEditorWindow *w = load();
    QCOMPARE(w->MSF_Chann->textMatrix(3, ColRxFreq), QStringLiteral("173.95000"));
    QVERIFY(clickCell(w, 3, ColRxFreq));
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    // Opening the cell selects its whole text, so the first key typed replaces it rather than
    // adding to it.
    QCOMPARE(w->Text_Edit->selectedText(), QStringLiteral("173.95000"));
    if (!byKeys) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("174.5"));
        // A click on another row commits 174.5, which is inside the VHF limit of 175, and stores
        // 00 00 45 17.
        QVERIFY(clickCell(w, 6, ColRxFreq));
        QCOMPARE(freqBytes(2, 0), Bytes({0x00, 0x00, 0x45, 0x17}));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColRxFreq), QStringLiteral("174.50000"));
    } else {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146.8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->editor()->editCol(), int(ColTxFreq));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QCOMPARE(w->Text_Edit->selectedText(), w->MSF_Chann->textMatrix(3, ColTxFreq));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146.9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return on the receive cell sets both frequencies to 146.8. The transmit Return then
        // overwrites bytes 4-7 with 146.9 (00 00 69 14).
        QCOMPARE(freqBytes(2, 0), Bytes({0x00, 0x00, 0x68, 0x14}));
        QCOMPARE(freqBytes(2, 4), Bytes({0x00, 0x00, 0x69, 0x14}));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColRxFreq), QStringLiteral("146.80000"));
        QCOMPARE(w->MSF_Chann->textMatrix(3, ColTxFreq), QStringLiteral("146.90000"));
    }
    QVERIFY(boxTexts().isEmpty());
}

// Escape abandons a typed cell: no warning, no byte and no cell changed,
// also after the next click.
void TstChannelEditing::escapeAbandonsTheEdit_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("transmit, out of range") << int(ColTxFreq) << "500";
    QTest::newRow("receive, out of range") << int(ColRxFreq) << "500";
    QTest::newRow("name") << int(ColName) << "abc";
}

void TstChannelEditing::escapeAbandonsTheEdit()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    ChannelEditorWindow *w = load();
    const Bytes record = row(0);
    const Bytes name = row(256);
    // Collects every cell text of grid row 1 (channel 0), so the test can show that no cell
    // changed.
    auto cells = [w] {
        QStringList t;
        for (int c = 0; c < w->MSF_Chann->cols(); ++c)
            t << w->MSF_Chann->textMatrix(1, c);
        return t;
    };
    const QStringList shown = cells();
    QVERIFY(clickCell(w, 1, col));
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // Escape closes the box and returns the focus to the grid. The leave() after it must find
    // nothing to commit, so no warning shows even for an out-of-range 500.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->Text_Edit->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->MSF_Chann);
    QVERIFY(leave(w));
    QCOMPARE(row(0), record);
    QCOMPARE(row(256), name);
    QCOMPARE(cells(), shown);
    QVERIFY(boxTexts().isEmpty());
}

// QTEST_MAIN creates the application object and runs each private slot with its data rows. The
// .moc include supplies the meta-object code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(TstChannelEditing)
#include "tst_channelediting.moc"
