#include "options/OptionEditorWindow.h"

#include "memory/UnsavedTexts.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "options/OptionLink.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "memory/OptionDefaults.h"
#include "options/FrequencyModeFrame.h"
#include "options/OptionPanel.h"
#include "options/OptionTexts.h"
#include "platform/PickList.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "linkwindows/WindowNames.h"

namespace {
// The option area: the block, the frequency-mode records, the power-on text.
constexpr int OptionAreaRows = 32;
}

OptionEditorWindow::OptionEditorWindow(QWidget *parent) : EditorWindow(parent)
{
    panel = new OptionPanel(this);
    Command_def = addButton("Command_def");
    Command_save = addButton("Command_save");
    Command_open = addButton("Command_open");
    Command_close = addButton("Command_close");
    // This window's exchange asks for no password.
    Label_PassWord->hide();
    Text_PassWord->hide();

    setEditorCaptions({{"", OptionTexts::Caption}});

    bindLink(LinkProfile::options());
    watchRows(MemoryMap::OptionBlockRow, OptionAreaRows);
    // The user's own edits are shown already: no redraw for them.
    connect(panel, &OptionPanel::imageWritten, this, &OptionEditorWindow::rememberShown);

    connect(Command_def, &QPushButton::clicked, this, &OptionEditorWindow::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &OptionEditorWindow::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &OptionEditorWindow::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &OptionEditorWindow::Command_close_Click);
    layOut();

    // Tab runs through the settings first, then the buttons.
    QList<QWidget *> order = panel->tabOrder();
    order << Command_read << Command_Write << Command_def << Command_save << Command_open << Command_close;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

OptionEditorWindow::~OptionEditorWindow() = default;

void OptionEditorWindow::layOut()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel, 1);

    auto *progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 2);
    progress->addWidget(Label_tr_count, 1);
    progress->addWidget(Label_PassWord);
    progress->addWidget(Text_PassWord);
    outer->addLayout(progress);
    keepRoomForProgress();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *const row[] = {Command_read, Command_Write, Command_def, Command_save, Command_open,
                                Command_close};
    for (QPushButton *b : row) {
        buttons->addWidget(b);
        buttons->addStretch(1);
    }
    outer->addLayout(buttons);
}

void OptionEditorWindow::loadForm()
{
    // Records A and B in the two frames, whatever the last instance chose.
    panel->Frame_A->Option_Select_First->setChecked(true);
    panel->Frame_B->Option_Select_First->setChecked(true);
    panel->setCaptions();
    // The main window's size divided by 1.48 and 1.16, centred in its client area.
    placeFromMainWindow(Screen::widthTwips() / 1.48, Screen::heightTwips() / 1.16);
    panel->FillOptionLists();
    panel->optionLists.front()->setFocus();
}

void OptionEditorWindow::showImage() { ShowOptions(); }

void OptionEditorWindow::ShowOptions()
{
    panel->ShowOptions();
    rememberShown();
}

bool OptionEditorWindow::editing() const { return panel->editing(); }

bool OptionEditorWindow::commitOpenEdit() { return panel->commitOpenEdit(); }
void OptionEditorWindow::discardOpenEdit() { panel->discardOpenEdit(); }
bool OptionEditorWindow::hasOpenEdit() const
{
    // The frequency boxes store what is typed when they are left; the other
    // boxes and the lists store at once.
    return panel->Frame_A->Text_Freq->isModified() || panel->Frame_B->Text_Freq->isModified();
}

BiText OptionEditorWindow::unloadBusyText() const { return LinkText::UnloadBusy; }

// Refused while a transfer runs: a write would send the radio a mix of the
// old and the factory options.
constexpr EditorWindow::ReplaceRules DefaultRules{LinkText::Busy, &UnsavedText::DefaultQuestion, true};

void OptionEditorWindow::Command_def_Click()
{
    replaceShown(DefaultRules, [this] {
        ChannelCount = DefaultChannelCount;
        BuildOptionDefaults();
        ShowOptions();
    });
}

void OptionEditorWindow::Command_open_Click()
{
    openFileDialog(WindowName::Form_open_chann, LinkText::Busy);
}

// The save dialog opens afresh, whether or not it was open; the open
// dialog comes forward as it stands.
void OptionEditorWindow::Command_save_Click()
{
    saveFileDialog(WindowName::Form_save_chann, LinkText::Busy, FileDialogShown::Afresh);
}

void OptionEditorWindow::Command_close_Click()
{
    closeWindow(LinkText::UnloadBusy, {WindowName::Form_open_menu, WindowName::Form_save_menu});
}
