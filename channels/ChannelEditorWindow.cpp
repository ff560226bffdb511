/*
 * Builds the channel editor window and ties its parts together. The FlexGrid is edited through a
 * GridCellEditor, which follows ChannelCellRules and places the hidden TextBox or PickList over a
 * cell. A ChannelLinkSession holds the same grid so that it can redraw it after a read. The grid
 * is refilled from MemoryImage through FillChannelRow, and rememberShown follows each full redraw,
 * a Clear and every image write the cell editor reports. Default and Clear go through replaceShown
 * with their own rules, while Open, Save and Close hand over to the base class's dialogs and
 * closing.
 */
#include "channels/ChannelEditorWindow.h"

#include "memory/UnsavedTexts.h"
#include <QPushButton>

#include "channels/ChannelCellRules.h"
#include "channels/ChannelLink.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelRows.h"
#include "channels/ChannelTexts.h"
#include "memory/ChannelDefaults.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/PickList.h"
#include "platform/TextBox.h"
#include "linkwindows/WindowNames.h"

ChannelEditorWindow::ChannelEditorWindow(QWidget *parent) : EditorWindow(parent)
{
    MSF_Chann = new FlexGrid(this);
    MSF_Chann->setObjectName(QStringLiteral("MSF_Chann"));
    Text_Edit = new TextBox(this);
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    Text_Edit->setAccessibleName(QStringLiteral("MSF_Chann cell"));
    Text_Edit->hide();
    Combo_edit = new PickList(this);
    Combo_edit->setObjectName(QStringLiteral("Combo_edit"));
    Combo_edit->hide();

    Command_Clear = addButton("Command_Clear");
    Command_def = addButton("Command_def");
    Command_save = addButton("Command_save");
    Command_open = addButton("Command_open");
    Command_close = addButton("Command_close");
    setEditorCaptions({{"", ChannelTexts::Caption},
                       {"Command_Write", ChannelTexts::Write},
                       {"Command_Clear", ChannelTexts::Clear},
                       {"Command_def", ChannelTexts::Default},
                       {"Command_save", ChannelTexts::Save},
                       {"Command_open", ChannelTexts::Open},
                       {"Command_close", ChannelTexts::Close}});

    // Both image regions this window shows are watched, the channel records and the name records,
    // ChannelCount rows each.
    m_link = new ChannelLinkSession(linkControls(), MSF_Chann, this);
    bindLink(m_link);
    watchRows(MemoryMap::ChannelFirstRow, ChannelCount);
    watchRows(MemoryMap::ChannelNameFirstRow, ChannelCount);
    // The rules exist before the editor that is given them; the window keeps ownership, and the
    // editor receives only the raw pointer.
    m_rules = std::make_unique<ChannelCellRules>(MSF_Chann);
    m_editor = new GridCellEditor(MSF_Chann, Text_Edit, Combo_edit, m_rules.get(), this);
    connect(m_editor, &GridCellEditor::imageWritten, this, &ChannelEditorWindow::rememberShown);

    connect(Command_Clear, &QPushButton::clicked, this, &ChannelEditorWindow::Command_Clear_Click);
    connect(Command_def, &QPushButton::clicked, this, &ChannelEditorWindow::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &ChannelEditorWindow::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &ChannelEditorWindow::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &ChannelEditorWindow::Command_close_Click);
    layOut();
}

void ChannelEditorWindow::unpackReplies(LinkSession &)
{
    // Both regions, the grid redrawn, then the names as the exchange decodes them.
    m_link->UnpackChannelBlocks();
    // The names come second, so the decoded text replaces what FillChannelRow has just written
    // into the name column.
    m_link->UnpackReadNames();
}

ChannelEditorWindow::~ChannelEditorWindow() = default;

void ChannelEditorWindow::layOut()
{
    // The grid over the buttons, the password box at the row's right end;
    // the grid takes the window's height and no more width than its columns.
    layOutWithButtonRow(MSF_Chann, {Command_read, Command_Write, Command_Clear, Command_def, Command_save,
                                    Command_open, Command_close});
}

void ChannelEditorWindow::loadForm()
{
    MSF_Chann->setFormatString(ChannelTexts::GridFormat);
    // The band heading's blanks are narrow in this font: keep the band text whole.
    const int bandWidth = MSF_Chann->fontMetrics().horizontalAdvance(ChannelGrid::BandText) + 12;
    if (MSF_Chann->colWidth(ChannelGrid::ColBand) < bandWidth)
        MSF_Chann->setColWidth(ChannelGrid::ColBand, bandWidth);
    // A name of all its characters shows whole, its widest characters too.
    const QFontMetrics fm = MSF_Chann->fontMetrics();
    QChar widest = QLatin1Char('0');
    // The range-for also visits the literal's terminating null, which the c test skips. On a tie
    // the earlier character stays the widest.
    for (char16_t c : u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")
        if (c && fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(widest))
            widest = QChar(c);
    // The column is sized for NameLength (8) copies of the widest digit or capital.
    MSF_Chann->keepTextWhole(ChannelGrid::ColName, QString(ChannelGrid::NameLength, widest));
    placeFromMainWindow();
    // Row 0 is the heading, and grid row r shows channel r - 1, so row 1 is numbered "0".
    MSF_Chann->setRows(ChannelCount + 1);
    for (int r = 1; r <= ChannelCount; ++r)
        MSF_Chann->setTextMatrix(r, ChannelGrid::ColNumber, QString::number(r - 1));
}

void ChannelEditorWindow::ShowChannels()
{
    MSF_Chann->setRows(ChannelCount + 1);
    MSF_Chann->setCol(0);
    for (int r = 1; r <= ChannelCount; ++r) {
        // Setting the current cell row by row is what leaves it on row ChannelCount, column 0,
        // once the loop ends.
        MSF_Chann->setRow(r);
        MSF_Chann->setText(QString::number(r - 1));
        FillChannelRow(*MSF_Chann, r);
    }
    rememberShown();
}

void ChannelEditorWindow::redisplay()
{
    // Without an open edit the whole redraw runs. With one, only the row contents are refilled,
    // and the number column and current cell are left as they are.
    if (!m_editor->isOpen()) {
        ShowChannels();
        return;
    }
    // Every row from the image; the current cell and the open edit stay as
    // they are (the click that activated the window may have just opened it).
    for (int r = 1; r <= ChannelCount; ++r)
        FillChannelRow(*MSF_Chann, r);
}

// editing asks the editor whether it is busy, while hasOpenEdit asks whether it has changed. An
// editor that is open but unchanged therefore does not count as an open edit.
bool ChannelEditorWindow::editing() const { return m_editor->busy(); }

bool ChannelEditorWindow::commitOpenEdit() { return m_editor->commitOpenEdit(); }
void ChannelEditorWindow::discardOpenEdit() { m_editor->discardOpenEdit(); }
bool ChannelEditorWindow::hasOpenEdit() const { return m_editor->changed(); }

BiText ChannelEditorWindow::unloadBusyText() const { return LinkText::UnloadBusy; }

// Refused while a transfer runs: a write would send the radio a mix of the
// old and the factory table.
constexpr EditorWindow::ReplaceRules DefaultRules{LinkText::Busy, &UnsavedText::DefaultQuestion};
constexpr EditorWindow::ReplaceRules ClearRules{LinkText::ClearBusy, &UnsavedText::ClearQuestion, true};

void ChannelEditorWindow::Command_def_Click()
{
    // The lambda is the replacement that replaceShown runs under DefaultRules. It rebuilds the
    // factory table first and then redraws every row from it.
    replaceShown(DefaultRules, [this] {
        BuildChannelDefaults();
        ShowChannels();
    });
}

void ChannelEditorWindow::Command_Clear_Click()
{
    replaceShown(ClearRules, [this] {
        // Each channel row loses both frequencies and is passed to ClearChannelOptions. After
        // that, rememberShown takes note of the cleared grid.
        for (int r = 1; r <= ChannelCount; ++r) {
            MSF_Chann->setTextMatrix(r, ChannelGrid::ColRxFreq, QString());
            MSF_Chann->setTextMatrix(r, ChannelGrid::ColTxFreq, QString());
            ClearChannelOptions(*MSF_Chann, r);
        }
        rememberShown();
    });
}

void ChannelEditorWindow::Command_open_Click()
{
    openFileDialog(WindowName::Form_open_chann, LinkText::Busy);
}

void ChannelEditorWindow::Command_save_Click()
{
    saveFileDialog(WindowName::Form_save_chann, LinkText::Busy);
}

void ChannelEditorWindow::Command_close_Click()
{
    // Close also names both file dialogs along with its busy text.
    closeWindow(LinkText::CloseBusy, {WindowName::Form_open_chann, WindowName::Form_save_chann});
}
