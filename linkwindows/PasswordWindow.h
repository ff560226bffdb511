#pragma once
// Form_Write_PassWord, the window that changes the radio's user password:
// the old password once, the new one twice, Modify and Close. Its exchange
// (PasswordSession) reports through message boxes only; after the radio has
// taken the new block the window closes itself 500 ms after the box.
// A child window of the main window.
#include "linkwindows/ExchangeWindow.h"

class PasswordSession;
class QLabel;
class QPushButton;
class TextBox;

class PasswordWindow : public ExchangeWindow
{
    Q_OBJECT
public:
    explicit PasswordWindow(QWidget *parent = nullptr);

    void formLoad() override;

    void Text_Old_PassWord_Change();
    void Command_Write_Click();
    // Closes the window; every way out (Close, the close box, the menu's
    // reload, Exit) is refused with Close's box while the exchange runs, its
    // wait for the failure report included (unloadBusyText).
    void Command_Cancel_Click();
    // Timer4 (500 ms, off until the radio has taken the new block) closes
    // the window.
    void Timer4_Timer() override;

    PasswordSession *session() const { return m_session; }
    // -1 once the radio has taken the new block: Timer4 then closes the window.
    qint16 ExchangeEnded = 0;

    QLabel *Label_old_PassWord = nullptr;
    TextBox *Text_Old_PassWord = nullptr;
    QLabel *Label_New_Password_1 = nullptr;
    TextBox *Text_New_Password_1 = nullptr;
    QLabel *Label_New_PassWord_2 = nullptr;
    TextBox *Text_New_PassWord_2 = nullptr;
    QPushButton *Command_Write = nullptr;
    QPushButton *Command_Cancel = nullptr;

protected:
    BiText unloadBusyText() const override;

private:
    // The radio took the new block and its box has been closed.
    void changed();

    PasswordSession *m_session = nullptr;  // the base owns it
};
