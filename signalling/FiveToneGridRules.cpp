/*
 * Supplies the rules a GridCellEditor consults for the three 5-tone grids: which editor a cell
 * opens, what a list pick stores and what leaving a cell commits. Standards and encode-standard
 * picks go straight into MemoryImage, encode frames go through StoreFiveToneFrame, and the decode
 * list changes only grid text. A frame or code whose trimmed length is neither 0 nor 5 brings a
 * warning, and the editor stays on the cell.
 */
#include "signalling/FiveToneGridRules.h"

#include <QLineEdit>

#include "memory/CharacterCodec.h"
#include "memory/ListByte.h"
#include "memory/MemoryImage.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/MessageBox.h"
#include "signalling/FiveToneArea.h"
#include "signalling/FiveToneDecodeList.h"
#include "signalling/FiveToneTexts.h"

using namespace FiveToneArea;

namespace {
// A choice that opens a pick list with the given entries; a default choice, as returned for a cell
// that may not be edited, opens nothing.
CellEditorChoice listOf(const QStringList &items)
{
    CellEditorChoice choice;
    choice.kind = CellEditorChoice::List;
    choice.items = items;
    return choice;
}

CellEditorChoice textEditor()
{
    CellEditorChoice choice;
    choice.kind = CellEditorChoice::Text;
    return choice;
}

bool isBlank(const QString &text) { return TrimSpaces(text).isEmpty(); }

// A code of the wrong length: the warning, and the cell is not left; the
// editor keeps the typed text for the user to complete or empty.
void refuseCodeLength(GridCellEditor &editor)
{
    MsgBox(FiveToneTexts::EncodeDigits, MsgIcon::Exclamation, FiveToneTexts::CodeTitle);
    editor.stayOnCell();
}

// The captions are rebuilt each time a function list opens.
QStringList callFunctions()
{
    QStringList list;
    for (const BiText &f : FiveToneTexts::CallFunctions)
        list << f.text();
    return list;
}
} // namespace

void ClearGridRow(FlexGrid &grid, int r, int last)
{
    // Column 0, the code number, is never emptied.
    for (int c = 1; c <= last; ++c)
        grid.setTextMatrix(r, c, QString());
}

// ---------------------------------------------------------------- standards

CellEditorChoice FiveToneStandardRules::editorFor(int row, int col)
{
    if (row < 1 || row > 15 || col < 1 || col > 3)
        return {};
    // Column 1 picks from the period list, columns 2 and 3 from the tone-digit list.
    return listOf(col == 1 ? FiveTonePeriodList() : FiveToneDigitList());
}

void FiveToneStandardRules::pick(GridCellEditor &, int row, int col, int index)
{
    // Column c stores byte c - 1 of standard row - 1; e.g. picking "30" (position 1) in column 1
    // of row 3 stores 1 in byte 0 of standard 2's record.
    if (row >= 1 && row <= 15 && col >= 1 && col <= 3 && index >= 0)
        MemoryImage[standardRow(row - 1)][col - 1] = qint16(index);
}

void FiveToneStandardRules::commit(GridCellEditor &, int row, int col, const QString &text)
{
    // The cell text is only shown here; the byte was already stored at the pick.
    m_grid->setTextMatrix(row, col, text);
}

// ---------------------------------------------------------------- encode list

CellEditorChoice FiveToneEncodeRules::editorFor(int row, int col)
{
    if (row < 1 || row > EncodeCount || col < 1 || col > 4)
        return {};
    if (col > 1 && m_grid->textMatrix(row, 1).isEmpty())
        return {};  // a code without a first frame opens nothing else
    if (col != 4)
        return textEditor();
    CellEditorChoice choice = listOf(FiveToneStandardList());
    // A standard beyond the list opens on the last one, "MODAT", picked as
    // the list opens and so stored.
    const int standard = MemoryImage[encodeRow(row)][EncodeStandardByte];
    // select is set only when the byte lies outside the list; e.g. byte 0xFF against the 15
    // standards opens on position 14.
    if (const int shown = ListIndexOfByte(standard, int(choice.items.size())); shown != standard)
        choice.select = shown;
    return choice;
}

void FiveToneEncodeRules::pick(GridCellEditor &, int row, int col, int index)
{
    if (col == 4 && row >= 1 && row <= EncodeCount && index >= 0)
        MemoryImage[encodeRow(row)][EncodeStandardByte] = qint16(index);
}

void FiveToneEncodeRules::commit(GridCellEditor &editor, int row, int col, const QString &text)
{
    if (col == 4) {
        m_grid->setTextMatrix(row, col, text);
    } else {
        // The length counts the trimmed text, so " 12345 " counts as five digits.
        const int n = int(TrimSpaces(text).size());
        if (n != 5 && n != 0) {
            refuseCodeLength(editor);
            return;  // the cell and the frame stay as they were
        }
        StoreFiveToneFrame(row, col, text);
        // The cell is redrawn from the stored bytes, so it shows what was kept rather than the
        // text as typed.
        m_grid->setTextMatrix(row, col, FiveToneFrameText(row, col));
    }
    // An empty frame 1 empties the row's grid cells 1 to 4; the bytes of frames 2 and 3 and of the
    // standard stay in the image.
    if (isBlank(m_grid->textMatrix(row, 1)))
        ClearGridRow(*m_grid, row, 4);
}

int FiveToneEncodeRules::keyFilter(int, int col, int key, const BoxState &box)
{
    // Keys are filtered only in the frame columns; the standard column takes its keys as they
    // come.
    if (col < 1 || col > 3)
        return key;
    return FiveToneFrameKey(key, box.text());
}

// ---------------------------------------------------------------- decode list

CellEditorChoice FiveToneDecodeRules::editorFor(int row, int col)
{
    if (row < 1 || row > 15 || col < 1 || col > 8)
        return {};
    if (col > 1 && m_grid->textMatrix(row, FiveToneDecodeColumn::Standard).isEmpty())
        return {};  // a code opens its frames, functions and reply once it has a standard
    if (col == FiveToneDecodeColumn::Standard)
        return listOf(FiveToneStandardList());
    if (FiveToneDecodeColumn::isFunction(col))
        return listOf(callFunctions());
    return textEditor();
}

void FiveToneDecodeRules::commit(GridCellEditor &editor, int row, int col, const QString &text)
{
    if (FiveToneDecodeColumn::isList(col)) {
        m_grid->setTextMatrix(row, col, text);
        // Column col - 1 is the function's frame; a function picked for an empty frame is dropped.
        if (FiveToneDecodeColumn::isFunction(col) && m_grid->textMatrix(row, col - 1).isEmpty())
            m_grid->setTextMatrix(row, col, QString());
    } else {
        const int n = int(TrimSpaces(text).size());
        // Five characters are taken as typed; no digit check is made here.
        if (n == 5) {
            m_grid->setTextMatrix(row, col, text);
        } else if (n != 0) {
            refuseCodeLength(editor);
            return;
        }
    }
    // A blank standard empties columns 1 to 8 of the row.
    if (isBlank(m_grid->textMatrix(row, FiveToneDecodeColumn::Standard)))
        ClearGridRow(*m_grid, row, 8);
}

