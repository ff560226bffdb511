#include "channels/FmEditorWindow.h"

#include "memory/UnsavedTexts.h"
#include <QLayout>
#include <QPushButton>
#include <algorithm>

#include "channels/FmGridRules.h"
#include "channels/FmLink.h"
#include "channels/FmRecord.h"
#include "channels/FmRows.h"
#include "channels/FmTexts.h"
#include "memory/FmDefaults.h"
#include "memory/MemoryMap.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/TextBox.h"
#include "linkwindows/WindowNames.h"

using namespace FmGrid;

FmEditorWindow::FmEditorWindow(QWidget *parent) : EditorWindow(parent)
{
    FmPage = MemoryMap::FmPage;
    MSF_Chann = new FlexGrid(this);
    MSF_Chann->setObjectName(QStringLiteral("MSF_Chann"));
    // The channel numbers are cells like the others (a click makes one
    // current), only they open no editor.
    MSF_Chann->setFixedCols(0);
    Text_Edit = new TextBox(this);
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    Text_Edit->setAccessibleName(QStringLiteral("MSF_Chann cell"));
    Text_Edit->hide();

    Command_Clear = addButton("Command_Clear");
    Command_def = addButton("Command_def");
    Command_save = addButton("Command_save");
    Command_open = addButton("Command_open");
    Command_close = addButton("Command_close");
    setEditorCaptions({{"", FmTexts::Caption},
                       {"Command_Clear", FmTexts::Clear},
                       {"Command_def", FmTexts::Default}});
    // The tab order follows the layout: the grid, then the buttons left to
    // right, then the password box.
    setTabOrder(MSF_Chann, Command_read);
    QWidget *order[] = {Command_read, Command_Write, Command_Clear, Command_def, Command_save,
                        Command_open, Command_close, Text_PassWord};
    for (int k = 0; k + 1 < int(std::size(order)); ++k)
        setTabOrder(order[k], order[k + 1]);

    bindLink(LinkProfile::fm());
    watchRows(FmRecordRow(0, FmPage), FmChannelCount);
    m_rules = std::make_unique<FmGridRules>(MSF_Chann);
    m_editor = new GridCellEditor(MSF_Chann, Text_Edit, nullptr, m_rules.get(), this);
    connect(m_editor, &GridCellEditor::imageWritten, this, &FmEditorWindow::rememberShown);

    connect(Command_Clear, &QPushButton::clicked, this, &FmEditorWindow::Command_Clear_Click);
    connect(Command_def, &QPushButton::clicked, this, &FmEditorWindow::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &FmEditorWindow::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &FmEditorWindow::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &FmEditorWindow::Command_close_Click);
    layOut();
}

FmEditorWindow::~FmEditorWindow() = default;

void FmEditorWindow::loadForm()
{
    MSF_Chann->setFormatString(FmTexts::GridFormat);
    // The main window's size / 1.8 and / 1.5, centred across its client
    // area, the top at (client height - own height) / 1.5 (never above it).
    const QSize main = Windows::mainWindowSize();
    const QSize size(int(main.width() / 1.8), int(main.height() / 1.5));
    const QSize client = Windows::clientSize();
    setPlacement(QRect(std::max(0, (client.width() - size.width()) / 2),
                       std::max(0, int((client.height() - size.height()) / 1.5)), size.width(),
                       size.height()));
    MSF_Chann->setRows(GridRows);
    MSF_Chann->setCurrentCell(1, ColNumber);
    for (int r = 1; r <= FmChannelCount; ++r) {
        MSF_Chann->setTextMatrix(r, ColNumber, QString::number(r));
        MSF_Chann->setTextMatrix(r, ColFrequency, QString());
    }
}

void FmEditorWindow::layOut()
{
    // The grid, as wide as its three columns, centred over the buttons; the
    // password box at the row's right end.
    layOutWithButtonRow(MSF_Chann, {Command_read, Command_Write, Command_Clear, Command_def, Command_save,
                                    Command_open, Command_close});
    layout()->setAlignment(MSF_Chann, Qt::AlignHCenter);
}

void FmEditorWindow::ShowFmChannels()
{
    ::ShowFmChannels(*MSF_Chann);
    rememberShown();
}

void FmEditorWindow::redisplay()
{
    if (!m_editor->isOpen()) {
        ShowFmChannels();
        return;
    }
    // The rows from the image; the open edit stays (the click that
    // activated the window may have just opened it).
    ::ShowFmChannels(*MSF_Chann);
}

bool FmEditorWindow::editing() const { return m_editor->busy(); }

bool FmEditorWindow::commitOpenEdit() { return m_editor->commitOpenEdit(); }
void FmEditorWindow::discardOpenEdit() { m_editor->discardOpenEdit(); }
bool FmEditorWindow::hasOpenEdit() const { return m_editor->changed(); }

BiText FmEditorWindow::unloadBusyText() const { return LinkText::UnloadBusy; }

// Default is refused while a transfer runs, as in every editor: a read
// would replace the defaults, a write send a mix of old and default
// stations.
constexpr EditorWindow::ReplaceRules DefaultRules{LinkText::Busy, &UnsavedText::DefaultQuestion};
constexpr EditorWindow::ReplaceRules ClearRules{LinkText::ClearBusy, &UnsavedText::ClearFmQuestion, true};

void FmEditorWindow::Command_def_Click()
{
    replaceShown(DefaultRules, [this] {
        BuildFmDefaults();
        ShowFmChannels();
    });
}

void FmEditorWindow::Command_Clear_Click()
{
    replaceShown(ClearRules, [this] {
        ClearFmArea(FmPage);
        for (int r = 1; r <= FmChannelCount; ++r) {
            MSF_Chann->setTextMatrix(r, ColFrequency, QString());
            MSF_Chann->setTextMatrix(r, ColName, QString());
        }
        rememberShown();
    });
}

// Both dialogs open afresh, whether or not they were open.
void FmEditorWindow::Command_open_Click()
{
    openFileDialog(WindowName::Form_open_chann, LinkText::Busy, FileDialogShown::Afresh);
}

void FmEditorWindow::Command_save_Click()
{
    saveFileDialog(WindowName::Form_save_chann, LinkText::Busy, FileDialogShown::Afresh);
}

void FmEditorWindow::Command_close_Click()
{
    closeWindow(LinkText::CloseBusy, {WindowName::Form_open_chann, WindowName::Form_save_chann});
}
