/*
 * Holds the channel grid's cell rules: which editor a cell opens, which keys its box takes, and
 * how a pick or committed text reaches both the grid text in m_grid and the channel's MemoryImage
 * row, found through ChannelRecordRow. editorFor decides the editor, keyFilter screens keys while
 * typing, and pick and commit store the results, with commit sending each column to its own commit
 * method. enter commits the open edit and moves on along the row. The band must be set before
 * option lists open, and a receive frequency must exist before a transmit frequency or transmit
 * tone is taken.
 */
#include "channels/ChannelCellRules.h"

#include "channels/ChannelFrequencyText.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelRows.h"
#include "channels/ChannelTexts.h"
#include "memory/FrequencyCodec.h"
#include "memory/MemoryImage.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"
#include "platform/TextBox.h"

using namespace ChannelGrid;

namespace {
void warn(const BiText &text, const BiText &title = PromptTitle)
{
    MsgBox(text, MsgIcon::Exclamation, title);
}

// StoreFrequency on a copy, so the caller's text stays as it was shown.
bool storeFrequency(const QString &text, int ch, int col)
{
    QString copy = text;
    return StoreFrequency(copy, ch, col);
}

// The cells are qint16, so only the low byte is compared: a first byte of 0xFF marks the record as
// holding no channel.
bool emptyRecord(int ch) { return (MemoryImage[ch][0] & 0xFF) == 0xFF; }

// This range test relies on every option column lying between ColRxTone and ColScrambler in
// ChannelGrid's order.
bool isOptionColumn(int c) { return c >= ColRxTone && c <= ColScrambler; }
}

QString ChannelCellRules::cell(int r, int c) const { return m_grid->textMatrix(r, c); }
void ChannelCellRules::setCell(int r, int c, const QString &text) { m_grid->setTextMatrix(r, c, text); }

// Digits, '.', D, N, I, Enter and Backspace pass unchanged. Lowercase d, n and i are raised: 'n'
// (110) becomes 110 - 97 + 65 = 78, which is 'N'. Every other key maps to 0.
int ChannelCellRules::ToneKeyFilter(int key)
{
    if ((key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I'
        || key == TextBox::KeyEnter || key == TextBox::KeyBackspace)
        return key;
    if (key == 'd' || key == 'n' || key == 'i')
        return key - 'a' + 'A';
    return 0;
}

// A key that ChannelNameTypable rejects gets whatever TextBox::refuse returns for the
// name-character message.
int ChannelCellRules::NameKeyFilter(int key)
{
    if (key == TextBox::KeyEnter || key == TextBox::KeyBackspace
        || ChannelNameTypable(QChar(char16_t(key))))
        return key;
    return TextBox::refuse(ChannelTexts::NameCharacters);
}

// Only the tone and name columns filter keys; the row and box state are ignored, and other columns
// get the key back unchanged.
int ChannelCellRules::keyFilter(int, int col, int key, const BoxState &)
{
    if (col == ColRxTone || col == ColTxTone)
        return ToneKeyFilter(key);
    return col == ColName ? NameKeyFilter(key) : key;
}

// Rows below 1 get a default-constructed choice. Option columns stay closed while the band is
// blank, and the transmit tone also stays closed while the receive frequency is blank.
CellEditorChoice ChannelCellRules::editorFor(int r, int c)
{
    CellEditorChoice choice;
    if (r < 1)
        return choice;
    if (c == ColBand) {
        choice.kind = CellEditorChoice::List;
        choice.items = {BandItem};
        return choice;
    }
    if (c == ColRxFreq || c == ColTxFreq || c == ColName) {
        choice.kind = CellEditorChoice::Text;
        return choice;
    }
    if (!isOptionColumn(c) || IsBlankText(cell(r, ColBand)))
        return choice;
    if (c == ColTxTone && IsBlankText(cell(r, ColRxFreq)))
        return choice;
    const bool tone = c == ColRxTone || c == ColTxTone;
    choice.kind = CellEditorChoice::List;
    choice.items = ChannelListItems(c);
    choice.typing = tone;
    choice.blank = tone;  // a tone list opens blank
    return choice;
}

void ChannelCellRules::pick(GridCellEditor &editor, int r, int c, int index)
{
    if (r < 1)
        return;
    if (c == ColBand) {
        // A band differing from the shown one after trimming clears the whole channel before the
        // new band is written.
        const QString l = editor.list()->text();
        if (cell(r, c).trimmed() != l.trimmed())
            ClearChannel(*m_grid, r);
        setCell(r, c, l);
        return;
    }
    if (!isOptionColumn(c))
        return;
    // Option picks go straight into the record; only a receive-tone pick redraws the row from it.
    StoreChannelListPick(ChannelRecordRow(r), c, index);
    if (c == ColRxTone)
        FillChannelRow(*m_grid, r);
}

void ChannelCellRules::commit(GridCellEditor &editor, int r, int col, const QString &text)
{
    switch (col) {
    // This follows the same rule as a band pick, so typing and picking a band behave alike.
    case ColBand:
        if (cell(r, ColBand).trimmed() != text.trimmed())
            ClearChannel(*m_grid, r);
        setCell(r, ColBand, text);
        break;
    case ColRxFreq: commitRxFrequency(editor, r, text); break;
    case ColTxFreq: commitTxFrequency(editor, r, text); break;
    case ColRxTone:
    case ColTxTone: commitTone(editor, r, col, text); break;
    case ColName: commitName(editor, r, text); break;
    default:
        if (isOptionColumn(col))
            setCell(r, col, text);
        break;
    }
}

void ChannelCellRules::commitRxFrequency(GridCellEditor &editor, int r, QString t)
{
    t = TypedFrequencyText(t);
    const int ch = ChannelRecordRow(r);
    // A blank frequency deletes the channel, whatever the band limits hold.
    if (IsBlankText(t)) {
        setCell(r, ColRxFreq, QString());
        setCell(r, ColTxFreq, QString());
        ClearChannelOptions(*m_grid, r);
        FillChannelRow(*m_grid, r);
        return;
    }
    if (!FrequencyTextIsNumber(t)) {
        // No number at all ("145.5 MHz"): the channel keeps its frequency,
        // and the cell says why.
        editor.noteOnCell(r, ColRxFreq, ChannelTexts::RxNotFrequency);
        return;
    }
    // For an out-of-range frequency, the substitute text replaces both the cell and the box. It is
    // stored as the receive frequency (column 0), and also as the transmit frequency (column 4)
    // when the record was empty.
    if (!FrequencyTextAccepted(t)) {
        warn(ChannelTexts::RxOutOfRange);
        t = SubstituteFrequencyText();
        setCell(r, ColRxFreq, t);
        editor.setText(t);
        if (emptyRecord(ch)) {
            SetChannelDefaults(*m_grid, r);
            storeFrequency(t, ch, 4);
        }
        storeFrequency(t, ch, 0);
        FillChannelRow(*m_grid, r);
        return;
    }
    // A first frequency on a blank row sets the defaults before storing. Writing column 4 before
    // column 0 makes the typed receive frequency overwrite the transmit frequency too.
    if (IsBlankText(cell(r, ColRxFreq)))
        SetChannelDefaults(*m_grid, r);
    setCell(r, ColRxFreq, t);
    storeFrequency(t, ch, 4);
    storeFrequency(t, ch, 0);
    FillChannelRow(*m_grid, r);
}

void ChannelCellRules::commitTxFrequency(GridCellEditor &editor, int r, QString t)
{
    t = TypedFrequencyText(t);
    const int ch = ChannelRecordRow(r);
    // A transmit frequency typed before any receive frequency is refused and the box emptied.
    // Blanking it is still allowed.
    if (IsBlankText(cell(r, ColRxFreq)) && !IsBlankText(t)) {
        warn(ChannelTexts::RxFirst);
        editor.setText(QString());
        return;
    }
    if (IsBlankText(t)) {
        // The transmitter is switched off.
        setCell(r, ColTxFreq, QString());
        setCell(r, ColTxTone, QString());
        // Switching the transmitter off empties bytes 4 to 7 and 10 to 11, along with the transmit
        // frequency and tone cells.
        for (int k : {4, 5, 6, 7, 10, 11})
            MemoryImage[ch][k] = 0xFF;
    } else if (!FrequencyTextIsNumber(t)) {
        editor.noteOnCell(r, ColTxFreq, ChannelTexts::TxNotFrequency);
        return;
    } else if (!FrequencyTextAccepted(t)) {
        warn(ChannelTexts::TxOutOfRange);
        t = SubstituteFrequencyText();
        setCell(r, ColTxFreq, t);
        editor.setText(t);
        // The substituted transmit frequency is shown with its tone OFF, and the tone bytes 10 and
        // 11 are emptied to match.
        setCell(r, ColTxTone, QStringLiteral("OFF"));
        storeFrequency(t, ch, 4);
        MemoryImage[ch][10] = 0xFF;
        MemoryImage[ch][11] = 0xFF;
    } else {
        setCell(r, ColTxFreq, t);
        storeFrequency(t, ch, 4);
    }
    FillChannelRow(*m_grid, r);
}

void ChannelCellRules::commitTone(GridCellEditor &editor, int r, int c, const QString &l)
{
    if (const auto tenths = TypedCtcssTenths(l)) {
        const int ch = ChannelRecordRow(r);
        // The tone is stored low byte first: 885 tenths gives 885 % 256 = 117 and 885 / 256 = 3.
        StoreToneWord(ch, c, *tenths % 256, *tenths / 256);
        if (c == ColRxTone) {
            // Copying bytes 8 and 9 into 10 and 11 makes a typed receive tone also become the
            // transmit tone.
            MemoryImage[ch][10] = MemoryImage[ch][8];
            MemoryImage[ch][11] = MemoryImage[ch][9];
        }
        FillChannelRow(*m_grid, r);
        return;
    }
    PickList *list = editor.list();
    const int position = ToneListPositionOfName(l);
    // A name missing from the table, or beyond the list's length, is not taken. A blank entry is
    // dropped without a note.
    if (position < 0 || position >= list->listCount()) {
        // Neither a CTCSS value nor a listed name: the tone stays as it
        // was, and the cell says why.
        if (!IsBlankText(l))
            editor.noteOnCell(r, c, ChannelTexts::ToneNotListed);
        return;
    }
    list->setListIndex(position);  // the pick stores it
    setCell(r, c, list->text());
}

void ChannelCellRules::commitName(GridCellEditor &editor, int r, const QString &typed)
{
    NameVerdict verdict = NameVerdict::Kept;
    QString name = NormalizeChannelName(typed, &verdict);
    // A refused name warns and stores nothing. A cut name warns and still goes on to be stored
    // shortened.
    if (verdict == NameVerdict::Refused) {
        warn(ChannelTexts::NameCharacters, PromptTitleCap);
        return;  // the cell and the record keep the name they had
    }
    if (verdict == NameVerdict::Cut)
        warn(ChannelTexts::NameTooLong, PromptTitleCap);
    if (IsBlankText(cell(r, ColBand)) || emptyRecord(ChannelRecordRow(r))) {
        // A row without a channel gets no name (a redraw would drop it):
        // the cell says why.
        if (!name.isEmpty())
            editor.noteOnCell(r, ColName, ChannelTexts::NameNeedsChannel);
        name.clear();
    }
    setCell(r, ColName, name);
    StoreChannelName(ChannelRecordRow(r), name);
}

void ChannelCellRules::enter(GridCellEditor &editor, int r, int col, bool)
{
    if (editor.openKind() == CellEditorChoice::List) {
        // Enter in an option list: on to the next column's list.
        if (isOptionColumn(col))
            editor.openAt(r, col + 1);
        return;
    }
    // Return commits what was typed as leaving the cell does (one rule for
    // both), so the cell shows it at once; the frequencies then go on.
    if (!editor.commitOpenEdit())
        return;
    if (col == ColRxFreq)
        editor.openAt(r, ColTxFreq);
    else if (col == ColTxFreq)
        enterTxFrequency(editor, r);
}

void ChannelCellRules::enterTxFrequency(GridCellEditor &editor, int r)
{
    // A channel without frequencies goes on to the next row's band.
    if (IsBlankText(cell(r, ColRxFreq)) && IsBlankText(cell(r, ColTxFreq)))
        editor.openAt(r < ChannelCount ? r + 1 : r, ColBand);
    else
        editor.openAt(r, ColRxTone);
}
