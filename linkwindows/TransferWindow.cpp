/*
 * Builds the frame that the whole-radio read and write windows share. The constructor puts the
 * start button into the link-controls slot that startName picks, then adds Cancel, Help, the
 * password box and the progress widgets, and lays them out. The subclass then calls bindSession,
 * which hands ExchangeWindow a LinkSession built over those same link controls. formLoad places
 * the window and applies the captions the constructor set. Cancel closes the window through
 * closeWindow with the busy text.
 */
#include "linkwindows/TransferWindow.h"

#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "platform/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TransferWindow::TransferWindow(const char *startName, const QString &passwordDesign,
                               const Captions &captions, QWidget *parent)
    : ExchangeWindow(parent)
{
    // Any name other than "Command_Write" fills the read slot; filling the slot is what lets
    // startButton find the button later.
    QPointer<QPushButton> &start = qstrcmp(startName, "Command_Write") == 0 ? linkControls().Command_Write
                                                                             : linkControls().Command_read;
    start = new QPushButton(this);
    start->setObjectName(QString::fromLatin1(startName));
    Command_Cancel = new QPushButton(this);
    Command_Cancel->setObjectName(QStringLiteral("Command_Cancel"));
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName(QStringLiteral("Command_Help"));

    // This runs before the layouts because they add Label_PassWord, Text_PassWord, Label_tr_count
    // and ProgressBar1.
    createPasswordAndProgress(passwordDesign);

    addTimer4(200, true);

    auto *password = new QHBoxLayout;
    password->addWidget(Label_PassWord);
    password->addWidget(Text_PassWord, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(Command_Cancel);
    buttons->addWidget(Command_Help);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(password);
    layout->addStretch(1);
    // The status line stands right over the bar it speaks of.
    auto *progress = new QVBoxLayout;
    progress->setSpacing(0);
    progress->addWidget(Label_tr_count);
    progress->addWidget(ProgressBar1);
    layout->addLayout(progress);
    layout->addStretch(1);
    layout->addLayout(buttons);
    keepRoomForProgress();

    // Captions are keyed by object name, and the empty name carries the window's own caption;
    // formLoad's applyCaptions puts them on screen.
    setCaptions({{"", captions.window},
                 {startName, captions.start},
                 {"Command_Cancel", captions.cancel},
                 {"Command_Help", captions.help},
                 {"Label_PassWord", captions.password}});
    connect(Command_Cancel, &QPushButton::clicked, this, &TransferWindow::Command_Cancel_Click);
    // Command_Help has no handler.
}

void TransferWindow::bindSession(const LinkSettings &settings)
{
    ExchangeWindow::bindSession(new LinkSession(linkControls(), settings, this));
}

QPushButton *TransferWindow::startButton() const
{
    const LinkControls &c = linkControls();
    // The constructor fills only one of the two slots, so whichever is non-null is this window's
    // start button.
    return c.Command_read ? c.Command_read : c.Command_Write;
}

void TransferWindow::formLoad()
{
    const QSize main = Windows::mainWindowSize();
    const int width = main.width() / 3;
    const int height = main.height() / 3;
    // The window is a third of the main window each way, centred across and a third of the spare
    // height down: 1200x900 gives 400x300 at (400, 200).
    setPlacement(QRect((main.width() - width) / 2, (main.height() - height) / 3, width, height));
    applyCaptions();
}

BiText TransferWindow::unloadBusyText() const { return LinkText::CloseBusy; }

void TransferWindow::Command_Cancel_Click() { closeWindow(unloadBusyText()); }
