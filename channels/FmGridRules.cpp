/*
 * Supplies the FM grid's in-cell editing rules: which cells open a text box, where a committed
 * text goes, and which keys a station-name cell accepts.
 */
#include "channels/FmGridRules.h"

#include "channels/FmCellCommit.h"
#include "channels/FmRecord.h"
#include "channels/FmTexts.h"
#include "platform/TextBox.h"

CellEditorChoice FmGridRules::editorFor(int row, int col)
{
    CellEditorChoice choice;
    if (FmCellHasEditor(row, col))
        choice.kind = CellEditorChoice::Text;
    return choice;
}

void FmGridRules::commit(GridCellEditor &, int row, int col, const QString &text)
{
    CommitFmCell(*m_grid, row, col, text);
}

// Only the name column filters keys. Enter and Backspace always pass so an edit can still be
// committed or shortened; any other non-name character is refused with the NameCharacters text.
int FmGridRules::keyFilter(int, int col, int key, const BoxState &)
{
    if (col != FmGrid::ColName || key == TextBox::KeyEnter || key == TextBox::KeyBackspace
        || FmNameCharacter(QChar(char16_t(key))))
        return key;
    return TextBox::refuse(FmTexts::NameCharacters);
}
