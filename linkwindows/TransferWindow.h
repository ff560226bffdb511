#pragma once
// The common frame of the whole-radio read and write windows: a start button,
// Cancel and Help, the password box, the status line and the progress bar.
// The exchange, its port and timers, the busy refusals, Cancel's close and
// Timer4 (200 ms, running from the start; the windows poll nothing with it)
// are ExchangeWindow's. ReadWindow and WriteWindow configure the exchange
// and the captions.
#include "linkwindows/ExchangeWindow.h"
#include "link/LinkSettings.h"
#include "platform/Language.h"

class LinkSession;
class QLabel;
class QProgressBar;
class QPushButton;
class TextBox;

class TransferWindow : public ExchangeWindow
{
    Q_OBJECT
public:
    // Captions that the window sets when it loads.
    struct Captions {
        BiText window;
        BiText start;
        BiText cancel;
        BiText help;
        BiText password;
    };

    void formLoad() override;

    // Closes the window; every way out of it (Cancel, its close box, a
    // reload from the menu or the toolbar, Exit) is refused with Cancel's
    // box while its exchange runs, its pauses and the wait for its failure
    // report included (unloadBusyText).
    void Command_Cancel_Click();

    // The start button: the link controls' Command_read or Command_Write.
    QPushButton *startButton() const;

protected:
    // startName: the object name of the start button ("Command_read",
    // "Command_Write"), which is built into the link controls' slot of that
    // name; passwordDesign: the password box's design text.
    TransferWindow(const char *startName, const QString &passwordDesign,
                   const Captions &captions, QWidget *parent = nullptr);
    // Binds the exchange to the controls; the subclass calls it once.
    void bindSession(const LinkSettings &settings);
    BiText unloadBusyText() const override;

    QPushButton *Command_Cancel = nullptr;
    QPushButton *Command_Help = nullptr;
};
