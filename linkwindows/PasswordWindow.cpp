/*
 * The password-change window lays out its labels, three password boxes and two buttons from twip
 * positions, and binds a PasswordSession as its exchange. Every change to the old-password box
 * turns its text into OldPassword codes. Modify checks that the two new entries match, stores
 * their codes in NewPassword and starts the session. When the session reports its write completed,
 * changed blanks both code arrays, clears the boxes and enables Timer4, whose next tick unloads
 * the window.
 */
#include "linkwindows/PasswordWindow.h"

#include "link/LinkState.h"
#include "link/LinkTexts.h"
#include "link/PasswordCodec.h"
#include "link/PasswordSession.h"
#include "link/PasswordTexts.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Layout as designed, in twips: left, top, width, height.
QRect designRect(int left, int top, int width, int height)
{
    return QRect(Screen::toPixels(left), Screen::toPixels(top), Screen::toPixels(width),
                 Screen::toPixels(height));
}

// The window's top sits this many twips above the client area's vertical centre.
constexpr int RaiseAboveCentreTwips = 500;
// Timer4's interval; the timer is created disabled and only changed enables it.
constexpr int CloseDelayMs = 500;
}

PasswordWindow::PasswordWindow(QWidget *parent) : ExchangeWindow(parent)
{
    auto label = [this](const char *name, QRect at) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        return l;
    };
    auto box = [this](const char *name, QRect at) {
        auto *t = new TextBox(this);
        t->setObjectName(QLatin1String(name));
        t->setGeometry(at);
        // At most six characters, however they come, each with a one-byte code.
        t->setMaxLength(PasswordRules::Length);
        t->setKeyFilter(PasswordRules::passwordKey);
        return t;
    };
    auto button = [this](const char *name, QRect at) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        return b;
    };
    Label_old_PassWord = label("Label_old_PassWord", designRect(120, 480, 1935, 255));
    Text_Old_PassWord = box("Text_Old_PassWord", designRect(2160, 480, 1215, 285));
    Label_New_Password_1 = label("Label_New_Password_1", designRect(240, 960, 1815, 255));
    Text_New_Password_1 = box("Text_New_Password_1", designRect(2160, 960, 1215, 285));
    Label_New_PassWord_2 = label("Label_New_PassWord_2", designRect(120, 1440, 1935, 255));
    Text_New_PassWord_2 = box("Text_New_PassWord_2", designRect(2160, 1440, 1215, 285));
    Command_Write = button("Command_Write", designRect(1200, 2040, 975, 375));
    Command_Cancel = button("Command_Cancel", designRect(2880, 2040, 975, 375));
    Label_old_PassWord->setBuddy(Text_Old_PassWord);
    Label_New_Password_1->setBuddy(Text_New_Password_1);
    Label_New_PassWord_2->setBuddy(Text_New_PassWord_2);
    setTabOrder(Text_Old_PassWord, Text_New_Password_1);
    setTabOrder(Text_New_Password_1, Text_New_PassWord_2);
    setTabOrder(Text_New_PassWord_2, Command_Write);
    setTabOrder(Command_Write, Command_Cancel);
    namespace T = PasswordText;
    setCaptions({{"", T::Caption},
                 {"Label_old_PassWord", T::OldPassWord},
                 {"Label_New_Password_1", T::NewPassWord},
                 {"Label_New_PassWord_2", T::ConfirmPassWord},
                 {"Command_Write", T::Modify},
                 {"Command_Cancel", T::Close}});

    // Made on the window's own link controls, as bindSession asserts; the base then owns it, and
    // the typed pointer is kept for StartPasswordSession.
    m_session = new PasswordSession(linkControls(), this);
    bindSession(m_session);
    connect(m_session, &LinkSession::writeCompleted, this, &PasswordWindow::changed);

    // Created after the session is bound.
    addTimer4(CloseDelayMs, false);

    connect(Text_Old_PassWord, &QLineEdit::textChanged, this,
            &PasswordWindow::Text_Old_PassWord_Change);
    connect(Command_Write, &QPushButton::clicked, this, &PasswordWindow::Command_Write_Click);
    connect(Command_Cancel, &QPushButton::clicked, this, &PasswordWindow::Command_Cancel_Click);
}

void PasswordWindow::formLoad()
{
    // Cleared so that Timer4_Timer does nothing until a new write completes.
    ExchangeEnded = 0;
    applyCaptions();
    const QSize client = Windows::clientSize();
    // A quarter of the client width and a third of its height, centred. Example: a 1200×900 client
    // gives 300×300 at left 450, top 300 minus 500 twips in pixels.
    const int width = client.width() / 4;
    const int height = client.height() / 3;
    setPlacement(QRect((client.width() - width) / 2,
                       (client.height() - height) / 2 - Screen::toPixels(RaiseAboveCentreTwips),
                       width, height));
    // Clearing the old box emits textChanged when it held text, so Text_Old_PassWord_Change
    // refreshes OldPassword from the empty text.
    Text_Old_PassWord->clear();
    Text_New_Password_1->clear();
    Text_New_PassWord_2->clear();
}

void PasswordWindow::Text_Old_PassWord_Change()
{
    PasswordRules::setPasswordCodes(OldPassword, Text_Old_PassWord->text());
}

void PasswordWindow::Command_Write_Click()
{
    // Leading and trailing spaces are dropped, both for the comparison and for the stored codes.
    const QString a = Text_New_Password_1->text().trimmed();
    const QString b = Text_New_PassWord_2->text().trimmed();
    // A mismatch shows the warning box and sends nothing.
    if (b != a) {
        MsgBox(PasswordText::NotConsistent, MsgIcon::Exclamation, PromptTitle);
        return;
    }
    // An empty new password leaves six blanks: the write removes the password.
    PasswordRules::setPasswordCodes(NewPassword, a);
    m_session->StartPasswordSession();
}

BiText PasswordWindow::unloadBusyText() const { return LinkText::CloseBusy; }

void PasswordWindow::Command_Cancel_Click() { closeWindow(unloadBusyText()); }

void PasswordWindow::changed()
{
    // Marks the window for Timer4_Timer to unload.
    ExchangeEnded = -1;
    // Every one of the PasswordRules::Length codes of both arrays is blanked.
    for (int i = 0; i < PasswordRules::Length; ++i) {
        OldPassword[i] = PasswordRules::Blank;
        NewPassword[i] = PasswordRules::Blank;
    }
    // As in formLoad, clearing the old box re-runs Text_Old_PassWord_Change on the empty text.
    Text_Old_PassWord->clear();
    Text_New_Password_1->clear();
    Text_New_PassWord_2->clear();
    // The box has been closed: the window goes at the next tick.
    Timer4->setEnabled(true);
}

void PasswordWindow::Timer4_Timer()
{
    // Unloading stops Timer4 through formUnload, so the unload happens at one tick only.
    if (ExchangeEnded == -1)
        Windows::unload(objectName());
}
