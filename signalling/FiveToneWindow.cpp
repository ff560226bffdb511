#include "signalling/FiveToneWindow.h"

#include "memory/UnsavedTexts.h"
#include "memory/ImageChanges.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "signalling/FiveToneLink.h"
#include "link/LinkSession.h"
#include "memory/FiveToneDefaults.h"
#include "memory/MemoryMap.h"
#include "platform/FileState.h"
#include "signalling/FiveToneFileRequests.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"
#include "linkwindows/WindowNames.h"
#include "signalling/FiveToneArea.h"
#include "signalling/FiveToneControls.h"
#include "signalling/FiveToneSignalFile.h"
#include "signalling/FiveToneTexts.h"

using namespace FiveToneArea;
using namespace FiveToneControls;
namespace T = FiveToneTexts;

namespace {
// A ".sig" request that could not be carried out, its path for %1.
constexpr BiText FileNotLoaded{"The file %1 was not loaded.", "未打开文件 %1 ！"};
constexpr BiText FileNotSaved{"The file %1 was not saved.", "未保存文件 %1 ！"};
}

FiveToneWindow::FiveToneWindow(QWidget *parent) : EditorWindow(parent)
{
    TabStrip1 = named(new QTabBar(this), QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    Command_def = addButton("Command_def");
    Command_save = addButton("Command_save");
    Command_open = addButton("Command_open");
    Command_close = addButton("Command_close");
    addTimer4(0, false);  // runs while the window is loaded

    Frame_std = new FiveToneStandardsPage(this);
    Frame_Encode = new FiveToneEncodePage(this);
    Frame_Decode = new FiveToneDecodePage(this);
    connect(Frame_std, &FiveToneStandardsPage::imageWritten, this, &FiveToneWindow::rememberShown);
    connect(Frame_Encode, &FiveToneEncodePage::imageWritten, this, &FiveToneWindow::rememberShown);
    // A click on a code's number in the encode or decode list closes the
    // standards table's list.
    connect(Frame_Encode, &FiveToneEncodePage::codeNumberClicked, Frame_std,
            &FiveToneStandardsPage::hideStandardEditor);
    connect(Frame_Decode, &FiveToneDecodePage::codeNumberClicked, Frame_std,
            &FiveToneStandardsPage::hideStandardEditor);

    setEditorCaptions({{"", T::Caption},
                       {"Frame_std", T::FrameStd},
                       {"Label_std_name", T::StdName},
                       {"Frame_Encode", T::FrameEncode},
                       {"Label_enc_ys1", T::Delay1},
                       {"Label_enc_ys2", T::Delay2},
                       {"Label_enc_ys3", T::Delay3},
                       {"Label_enc_ys4", T::Delay4},
                       {"Label_Decode_HJ", T::DecodeCall},
                       {"Label_Decode_Disp", T::DecodeDisp},
                       {"Label_Decode_Std", T::DecodeStd},
                       {"Label_Reset_Time", T::ResetTime},
                       {"Check_Decode_HJ_0", T::FrameBox[0]},
                       {"Check_Decode_HJ_1", T::FrameBox[1]},
                       {"Check_Decode_HJ_2", T::FrameBox[2]},
                       {"Check_Decode_Disp_0", T::FrameBox[0]},
                       {"Check_Decode_Disp_1", T::FrameBox[1]},
                       {"Check_Decode_Disp_2", T::FrameBox[2]},
                       {"Frame_Decode", T::FrameDecode},
                       {"Frame_Dec_xx", T::DecodeActions},
                       {"Label_F1", T::FrameLabel[0]},
                       {"Label_F2", T::FrameLabel[1]},
                       {"Label_F3", T::FrameLabel[2]},
                       {"Label_Disp", T::Disp},
                       {"Label_led", T::Led},
                       {"Label_ctrl", T::Ctrl},
                       {"Label_Tishi", T::Alert}});

    bindLink(LinkProfile::fiveTone());
    watchRows(MemoryMap::FiveToneAreaRow, Rows);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
    connect(Command_def, &QPushButton::clicked, this, &FiveToneWindow::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &FiveToneWindow::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &FiveToneWindow::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &FiveToneWindow::Command_close_Click);
}

FiveToneWindow::~FiveToneWindow() = default;

// ---------------------------------------------------------------- load

void FiveToneWindow::layOut()
{
    // Width and height: the main window's divided by 1.3 and 1.25.
    placeFromMainWindow(Screen::widthTwips() / 1.3, Screen::heightTwips() / 1.25);
    const int w = width();
    TabStrip1->setGeometry(px(120), px(120), int(w / 1.03), TabStrip1->sizeHint().height());
    const int top = TabStrip1->geometry().bottom() + px(200);
    const int client = int(w / 1.03);
    Frame_std->setGeometry(px(120), top, client, px(6100));
    Frame_Encode->setGeometry(px(120), top, client - px(2000), px(6100));
    Frame_Decode->setGeometry(px(120), top, client, px(6100));

    Frame_std->layOut();
    Frame_Encode->layOut();
    Frame_Decode->layOut();
    // The pages as tall as the tallest one's controls, the buttons under them.
    int frameHeight = 0;
    for (QWidget *page : {static_cast<QWidget *>(Frame_std), static_cast<QWidget *>(Frame_Encode),
                          static_cast<QWidget *>(Frame_Decode)})
        frameHeight = std::max(frameHeight, page->childrenRect().bottom() + 1 + px(120));
    for (QWidget *page : {static_cast<QWidget *>(Frame_std), static_cast<QWidget *>(Frame_Encode),
                          static_cast<QWidget *>(Frame_Decode)})
        page->resize(page->width(), frameHeight);

    // The buttons right under the pages, the progress bar and the status
    // line under the buttons.
    const int buttonsY = top + frameHeight + px(200);
    QPushButton *buttons[] = {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close};
    int x = px(600);
    for (QPushButton *b : buttons) {
        b->setGeometry(x, buttonsY, px(1000), px(450));
        x += px(1500);
    }
    Label_PassWord->setGeometry(x, buttonsY, px(1000), px(300));
    Text_PassWord->setGeometry(x + px(1050), buttonsY, px(900), px(300));
    const int barY = buttonsY + px(600);
    ProgressBar1->setGeometry(px(120), barY, px(5000), px(300));
    Label_tr_count->setGeometry(px(5300), barY, px(4000), px(300));
    Label_PassWord->hide();
    Text_PassWord->hide();
}

void FiveToneWindow::loadForm()
{
    Frame_std->setUpGrid();
    Frame_Encode->setUpGrid();
    Frame_Decode->setUpGrid();
    {
        const QSignalBlocker quiet(TabStrip1);
        while (TabStrip1->count() > 0)
            TabStrip1->removeTab(0);
        TabStrip1->addTab(T::TabStandard);
        TabStrip1->addTab(T::TabEncode);
        TabStrip1->setCurrentIndex(0);
    }
    layOut();  // after the tabs: the strip takes the height they need
    Frame_std->show();
    Frame_Encode->hide();
    Frame_Decode->hide();
    FillToneLists();
    Timer4->setInterval(500);
    Timer4->setEnabled(true);
    // The ".sig" requests are this window's while it is loaded, and none is
    // pending as it starts: one raised before was meant for another window.
    serveFiveToneFileRequests(true);
    // The focus on the first thing to edit, the standards table, not on Read:
    // a Return must never read the radio over the user's codes.
    Frame_std->MSF_Chann->setFocus(Qt::OtherFocusReason);
}

void FiveToneWindow::FillToneLists()
{
    Frame_std->fillLists();
    Frame_Encode->fillLists();
}

// ---------------------------------------------------------------- show

void FiveToneWindow::ShowFiveTone()
{
    Frame_std->showStandardsTable();
    Frame_Encode->showEncodeList();
    ProgressBar1->hide();
    rememberShown();
}

bool FiveToneWindow::editing() const
{
    return standardEditor()->busy() || encodeEditor()->busy() || decodeEditor()->busy();
}

bool FiveToneWindow::commitOpenEdit()
{
    // An edit kept open after its warning is shown on its page, with the
    // focus, and stops the rest (the decode page has no tab to show it on).
    const std::pair<GridCellEditor *, int> editors[] = {
        {standardEditor(), 0}, {encodeEditor(), 1}, {decodeEditor(), -1}};
    for (const auto &[editor, tab] : editors) {
        if (editor->commitOpenEdit())
            continue;
        if (tab >= 0) {
            TabStrip1->setCurrentIndex(tab);
            editor->open();
        }
        return false;
    }
    return true;
}

bool FiveToneWindow::hasOpenEdit() const
{
    return standardEditor()->changed() || encodeEditor()->changed() || decodeEditor()->changed();
}

void FiveToneWindow::discardOpenEdit()
{
    standardEditor()->discardOpenEdit();
    encodeEditor()->discardOpenEdit();
    decodeEditor()->discardOpenEdit();
}

// ---------------------------------------------------------------- tabs

void FiveToneWindow::TabStrip1_Click(int index)
{
    Frame_std->setVisible(index == 1);
    Frame_Encode->setVisible(index == 2);
    Frame_Decode->setVisible(index == 3);
    if (index == 3)
        Frame_Decode->showFirstCode();
    encodeEditor()->hideEditor();
}

// ---------------------------------------------------------------- buttons

constexpr EditorWindow::ReplaceRules DefaultRules{LinkText::Busy, &UnsavedText::DefaultQuestion, true};

void FiveToneWindow::Command_def_Click()
{
    replaceShown(DefaultRules, [this] {
        BuildFiveToneDefaults();
        ShowFiveTone();
    });
}

void FiveToneWindow::Command_open_Click()
{
    openFileDialog(WindowName::Form_open_chann, LinkText::Busy);
}

void FiveToneWindow::Command_save_Click()
{
    saveFileDialog(WindowName::Form_save_chann, LinkText::Busy);
}

void FiveToneWindow::Command_close_Click()
{
    closeWindow(LinkText::Busy, {WindowName::Form_open_menu, WindowName::Form_save_menu});
}

// ---------------------------------------------------------------- signal file

void FiveToneWindow::formUnload()
{
    // A request left behind would be acted on by the next window; one
    // confirmed and not yet done is said not done.
    serveFiveToneFileRequests(false);
    EditorWindow::formUnload();
}

void FiveToneWindow::Timer4_Timer()
{
    // Each request in the order it was confirmed, with its own path: a save
    // confirmed before an open saves what the window held before the open.
    // None is served under a message box (the one that reports the request
    // served before included): they wait until it has been answered.
    while (!MsgBoxOpen()) {
        const qint16 *request = takeFileRequest({&FileRequestOpen, &FileRequestSave});
        if (!request)
            return;
        if (request == &FileRequestOpen)
            LoadSignalFile();
        else
            SaveSignalFile();
    }
}

void FiveToneWindow::LoadSignalFile()
{
    // Refused while an exchange holds the port, as a ".dat" load is; the
    // request is not kept, so its busy box names the file not loaded.
    if (LinkSession::refuseWhilePortHeld(FileNotLoaded.text().arg(FilePath.shown())))
        return;
    // A file of the window's own stretch, as its own read: it leaves the
    // image's unsaved-change mark as it was.
    const NotAUserChange fromTheFile;
    const SignalFileStatus status = LoadSignalFileImage(FilePath);
    if (!status.ok()) {
        MsgBox(T::LoadFailed.text() + QLatin1Char('\n') + SignalFileFaultText(status), MsgIcon::Exclamation,
               PromptTitleCap);
        return;
    }
    discardOpenEdit();
    ShowFiveTone();
    MsgBox(T::Loaded, MsgIcon::Exclamation, PromptTitleCap);
    clearProgress();
}

void FiveToneWindow::SaveSignalFile()
{
    // The file takes the grids' values: an open edit is committed and the
    // grids show the image as it now is (it may have changed behind them).
    if (!commitOwnOpenEdit()) {
        // The edit's warning is about its cell; the request goes with it.
        MsgBox(FileNotSaved.text().arg(FilePath.shown()), MsgIcon::Exclamation, PromptTitleCap);
        return;
    }
    refresh();
    const SignalFileStatus status = SaveSignalFileImage(FilePath, signalFileSheet());
    if (!status.ok()) {
        MsgBox(SaveFailureText(status, T::SaveFailed), MsgIcon::Exclamation, PromptTitleCap);
        return;
    }
    MsgBox(T::Saved, MsgIcon::Exclamation, PromptTitleCap);
}

SignalFileSheet FiveToneWindow::signalFileSheet() const
{
    SignalFileSheet sheet;
    Frame_std->addToSheet(sheet);
    Frame_Encode->addToSheet(sheet);
    Frame_Decode->addToSheet(sheet);
    return sheet;
}
