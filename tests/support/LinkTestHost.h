#pragma once
// A small window for the exchange tests: the controls an exchange drives (a
// fake port on a simulated radio, three timers, progress bar, status label,
// password box, Read and Write buttons) and a LinkSession bound to them,
// whose client it is: a test gives the routines a window would (unpack,
// preamble, row); unset, the engine's own. It counts the shows of a read.
// Header-only so that the support library needs no link subsystem.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "link/LinkSession.h"
#include "platform/TextBox.h"
#include "support/FakeCommControl.h"

class LinkTestHost : public QWidget, public LinkClient
{
public:
    // With a radio the fake port talks to it whatever the COM number;
    // without one it opens the radio plugged at CommPortNumber. With
    // realPort the host has the real serial control (for a radio on a pty).
    explicit LinkTestHost(const LinkSettings &settings, SimRadio *radio = nullptr,
                          bool realPort = false)
    {
        if (realPort)
            port = new CommControl(this);
        else
            port = fake = radio ? new FakeCommControl(radio, this) : new FakeCommControl(this);
        controls.MSC = port;
        controls.Timer1 = timer("Timer1");
        controls.Timer2 = timer("Timer2");
        controls.Timer3 = timer("Timer3");
        controls.ProgressBar1 = bar = new QProgressBar(this);
        bar->setVisible(false);
        controls.Label_tr_count = label = new QLabel(this);
        controls.Text_PassWord = password = new TextBox(this);
        controls.Command_read = read = new QPushButton(QStringLiteral("Read"), this);
        controls.Command_Write = write = new QPushButton(QStringLiteral("Write"), this);
        session = new LinkSession(controls, settings, this);
        session->setClient(this);
    }
    ~LinkTestHost() override
    {
        delete session;  // ends its exchange while the controls still exist
        session = nullptr;
    }

    std::function<void()> unpack;
    std::function<QByteArray()> preamble;
    std::function<RowBytes(int index)> row;

    void unpackRead(LinkSession &s) override { unpack ? unpack() : LinkClient::unpackRead(s); }
    QByteArray writePreamble() override { return preamble ? preamble() : QByteArray(); }
    RowBytes writeRow(const LinkSession &s, int index) override
    {
        return row ? row(index) : LinkClient::writeRow(s, index);
    }
    void showRead() override { ++shows; }

    bool barShown() const { return !bar->isHidden(); }

    LinkControls controls;  // the session refers to them: they outlive it
    CommControl *port = nullptr;
    FakeCommControl *fake = nullptr;  // null with the real control
    QProgressBar *bar = nullptr;
    QLabel *label = nullptr;
    TextBox *password = nullptr;
    QPushButton *read = nullptr;
    QPushButton *write = nullptr;
    LinkSession *session = nullptr;
    int shows = 0;

private:
    VbTimer *timer(const char *name)
    {
        auto *t = new VbTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setEnabled(false);
        t->setInterval(0);
        return t;
    }
};
