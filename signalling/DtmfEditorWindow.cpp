/*
 * Edits the radio's DTMF settings: each change in a code box, pick list or check box is written
 * straight into the memory image. ShowDtmf reads the whole area back into the controls. The values
 * travel through a DtmfView, which ReadDtmfView builds from the memory and the boxes' current
 * texts and StoreDtmfViewBack stores again. m_showing marks a redisplay in progress, so the change
 * handlers do not write half-shown values back.
 */
#include "signalling/DtmfEditorWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "signalling/DtmfLink.h"
#include "memory/UnsavedTexts.h"
#include "memory/CharacterCodec.h"
#include "memory/DtmfDefaults.h"
#include "platform/PickList.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "linkwindows/WindowNames.h"
#include "signalling/DtmfLayout.h"
#include "signalling/DtmfTexts.h"
#include "signalling/DtmfView.h"

DtmfEditorWindow::DtmfEditorWindow(QWidget *parent) : EditorWindow(parent)
{
    QWidget *frames = controls.build(this);
    Command_def = addButton("Command_def");
    Command_save = addButton("Command_save");
    Command_open = addButton("Command_open");
    Command_close = addButton("Command_close");

    layOutWithButtonRow(frames, {Command_read, Command_Write, Command_def, Command_save, Command_open,
                                Command_close});
    Label_PassWord->hide();
    Text_PassWord->hide();

    setEditorCaptions({{"", {"DTMF Encode/Decode ", "DTMF 编解码参数编辑"}},
                       {"Frame_Encode", {"DTMF Encode", "DTMF 编码"}},
                       {"Label_encode_xh", {"Number", "编码码组"}},
                       {"Label_tx_encode", {" Code ", "发送编码"}},
                       {"Label_dtmf_ontime", {"DTMF Speed (On Time)", "发码持续时间（MS）"}},
                       {"Label_dtmf_offtime", {"DTMF Speed (Off Time)", "发码间断时间（MS）"}},
                       {"Label_Group_code", {"Group Code", "群呼码"}},
                       {"Frame_State", {"State", "本机状态"}},
                       {"Check_RX", {"RX Disable", "接收禁止"}},
                       {"Check_Tx", {"TX Disable", "发射禁止"}},
                       {"Frame_Decode", {"DTMF Decode", "DTMF 解码"}},
                       {"Label_xc", {"Inspection", "巡 查 码"}},
                       {"Label_jt", {"Monitor", "监 听 码"}},
                       {"Label_bj", {"Alarm", "报 警 码"}},
                       {"Label_yy", {"Stun", "遥 晕 码"}},
                       {"Label_yb", {"Kill", "遥 毙 码"}},
                       {"Label_kj", {"Revive", "开 机 码"}},
                       {"Frame_Ctrl", {"Control ID code and control right", "控制ID码及控制权限"}},
                       {"Label_xcjtyyybkj_2", {"      Inspection             Stun                 Revive ", ""}},
                       {"Label_xcjtyyybkj_1",
         {"              Monitor                Kill", "巡查      监听     遥晕     遥毙      开机 "}},
                       {"Check_Ctrl_En", {"Function Control by master and vice ID code", "接受主副ID控制"}},
                       {"Label_PID", {"Master Control ID", "主控ID码"}},
                       {"Label_SID", {"Vice Control ID", "副控ID码"}},
                       {"Label_Dec_Space_Code", {"Space Code", "码组间隔码"}},
                       {"Label_Reset_Time", {"Reset Time(ms)", "复位时间(ms)"}},
                       {"Label_Rece_End_ProcDelay", {"Delay processing time (ms)", "收码结束延迟处理时间(ms)"}}});

    bindLink(LinkProfile::dtmf());
    watchRows(DtmfLayout::FirstRow, DtmfLayout::RowCount);

    for (int k = 0; k < DtmfCodeBoxCount; ++k) {
        TextBox *box = controls.codeBoxes[k];
        // At most 16 characters, typed or pasted: the field holds 16 codes.
        box->setCapacity(DtmfCodeLength, DtmfCodeLengthWords, TextBox::Longer::CutToFit);
        // Each key goes through DtmfCodeKey with the box's current text; that is how Enter is held
        // back once 16 characters are in.
        box->setKeyFilter([](int key, const BoxState &box) { return DtmfCodeKey(key, box.text()); });
        // The captured index lets one handler serve all 23 boxes, finding each box's memory row
        // through DtmfCodeBoxes()[k].
        connect(box, &QLineEdit::textChanged, this, [this, k] { codeChanged(k); });
        // Leaving any code box redisplays the whole area, which is when a typed small letter shows
        // as its capital.
        connect(box, &TextBox::lostFocus, this, &DtmfEditorWindow::ShowDtmf);
    }
    for (int k = 0; k < DtmfListCount; ++k) {
        connect(controls.lists[k], &PickList::picked, this, [this, k](int i) { listPicked(k, i); });
    }
    for (int k = 0; k < DtmfCheckCount; ++k)
        connect(controls.checks[k], &QCheckBox::toggled, this,
                [this, k](bool on) { checkChanged(k, on); });
    connect(Command_def, &QPushButton::clicked, this, &DtmfEditorWindow::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &DtmfEditorWindow::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &DtmfEditorWindow::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &DtmfEditorWindow::Command_close_Click);
    setTabOrder();
}

void DtmfEditorWindow::setTabOrder()
{
    // The codes first, as they stand on the screen; the buttons last.
    QList<QWidget *> order;
    for (int i = 0; i < 15; ++i)
        order << controls.codeBoxes[i];
    order << controls.lists[0] << controls.lists[1] << controls.checks[11] << controls.checks[12]
          << controls.checks[0] << controls.codeBoxes[21];
    for (int i = 0; i < 5; ++i)
        order << controls.checks[1 + i];
    order << controls.codeBoxes[22];
    for (int i = 0; i < 5; ++i)
        order << controls.checks[6 + i];
    for (int k = 15; k < 21; ++k)
        order << controls.codeBoxes[k];
    for (int k = 2; k < DtmfListCount; ++k)
        order << controls.lists[k];
    order << Command_read << Command_Write << Command_def << Command_save << Command_open
          << Command_close;
    // Each pair links one widget to the next, so the order list alone decides the Tab sequence.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DtmfEditorWindow::loadForm()
{
    // A fraction of the main window: 1 / 1.4 of its width, 1 / 1.55 of its height.
    placeFromMainWindow(Screen::widthTwips() / 1.4, Screen::heightTwips() / 1.55);
    // Each list is emptied before filling, so loading the window again does not repeat its items.
    for (int k = 0; k < DtmfListCount; ++k) {
        controls.lists[k]->clearList();
        controls.lists[k]->addItems(DtmfLists()[k].items);
    }
    for (int i = 0; i < 15; ++i)
        controls.Label_xh[i]->setText(QString::number(i + 1));
    // The right checks sit under shared headings, so each one's accessible name joins its row's ID
    // label with the right's own text.
    for (int i = 0; i < 5; ++i) {
        const QString right = DtmfTexts::Rights[i].text();
        controls.checks[1 + i]->setAccessibleName(controls.Label_PID->text() + ' ' + right);
        controls.checks[6 + i]->setAccessibleName(controls.Label_SID->text() + ' ' + right);
    }
    controls.codeBoxes[0]->setFocus(Qt::OtherFocusReason);
}

void DtmfEditorWindow::ShowDtmf()
{
    // The current texts and the ID tick go in so ReadDtmfView can tell which boxes need rewriting;
    // only boxes with repack set get new text.
    DtmfShown before;
    for (int k = 0; k < DtmfCodeBoxCount; ++k)
        before.codes[k] = controls.codeBoxes[k]->text();
    before.idControlTicked = controls.checks[0]->isChecked();
    const DtmfView view = ReadDtmfView(before);
    // While m_showing is set, the setText, showList and setChecked calls below fire the change
    // signals, and each handler returns at once instead of storing an intermediate value.
    m_showing = true;
    for (int k = 0; k < DtmfCodeBoxCount; ++k)
        if (view.repack[k])
            controls.codeBoxes[k]->setText(view.codes[k]);
    for (int k = 0; k < DtmfListCount; ++k)
        showList(controls.lists[k], view.lists[k], view.listTexts[k]);
    for (int k = 0; k < DtmfCheckCount; ++k)
        controls.checks[k]->setChecked(view.checks[k]);
    enableIdControls(view.idControlsEnabled);
    // The shown view is stored back before the flag clears, and rememberShown follows the store.
    StoreDtmfViewBack(view);
    m_showing = false;
    rememberShown();
}

void DtmfEditorWindow::showList(PickList *list, int index, const QString &text)
{
    // A group or separator code that is a digit has no item: the closed list
    // shows the digit as its value with no item selected, so the byte stays
    // until the user picks one.
    if (index < 0)
        list->showUnlisted(text);
    else
        list->showIndex(index);
}

void DtmfEditorWindow::enableIdControls(bool on)
{
    for (QWidget *w : controls.idControlled)
        w->setEnabled(on);
}

void DtmfEditorWindow::codeChanged(int box)
{
    // During ShowDtmf this returns at once; otherwise every edit, keystroke by keystroke, rewrites
    // the box's row through StoreDtmfCodeBox.
    if (m_showing)
        return;
    StoreDtmfCodeBox(DtmfCodeBoxes()[box].row, controls.codeBoxes[box]->text());
    rememberShown();
}

void DtmfEditorWindow::listPicked(int list, int index)
{
    if (m_showing)
        return;
    StoreDtmfListPick(DtmfLists()[list], index);
    rememberShown();
}

void DtmfEditorWindow::checkChanged(int check, bool ticked)
{
    if (m_showing)
        return;
    // Ticking or clearing the ID control enables or disables its dependent controls at once,
    // before the tick is stored.
    if (check == 0)  // the ID control
        enableIdControls(ticked);
    StoreDtmfCheck(DtmfChecks()[check], ticked);
    rememberShown();
}

BiText DtmfEditorWindow::unloadBusyText() const { return LinkText::UnloadBusy; }

// The busy text and the defaults question are the rules replaceShown gets for the Defaults button.
constexpr EditorWindow::ReplaceRules DefaultRules{LinkText::Busy, &UnsavedText::DefaultQuestion};

void DtmfEditorWindow::Command_def_Click()
{
    // The defaults are built and then shown; both run only when replaceShown calls this action.
    replaceShown(DefaultRules, [this] {
        BuildDtmfDefaults();
        ShowDtmf();
    });
}

void DtmfEditorWindow::Command_open_Click()
{
    openFileDialog(WindowName::Form_open_chann, LinkText::Busy);
}

void DtmfEditorWindow::Command_save_Click()
{
    saveFileDialog(WindowName::Form_save_chann, LinkText::Busy);
}

void DtmfEditorWindow::Command_close_Click()
{
    closeWindow(LinkText::Busy, {WindowName::Form_open_menu, WindowName::Form_save_menu});
}
