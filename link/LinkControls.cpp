/*
 * Builds a window's serial port through a replaceable factory, and gives a session without a
 * window its own port and three idle timers; clearProgress puts the bar and label back to rest.
 */
#include "link/LinkControls.h"

#include "platform/CommControl.h"
#include "platform/VbTimer.h"

namespace {
CommControlFactory &factory()
{
    static CommControlFactory f;
    return f;
}

VbTimer *idleTimer(QObject *owner, const char *name)
{
    auto *t = new VbTimer(owner);
    t->setObjectName(QString::fromLatin1(name));
    t->setEnabled(false);
    t->setInterval(0);
    return t;
}
}

void setCommControlFactory(CommControlFactory f)
{
    factory() = std::move(f);
}

CommControl *NewCommControl(QObject *parent)
{
    // An empty factory falls back to the real control, and the parent is set again in case the
    // factory gave the control another.
    CommControl *c = factory() ? factory()(parent) : new CommControl(parent);
    if (c->parent() != parent)
        c->setParent(parent);
    return c;
}

void LinkControls::createPortAndTimers(QObject *owner)
{
    MSC = NewCommControl(owner);
    MSC->setObjectName(QStringLiteral("MSC"));
    Timer1 = idleTimer(owner, "Timer1");
    Timer2 = idleTimer(owner, "Timer2");
    Timer3 = idleTimer(owner, "Timer3");
}

void LinkControls::clearProgress() const
{
    if (ProgressBar1) {
        ProgressBar1->setValue(0);
        ProgressBar1->hide();
    }
    if (Label_tr_count)
        Label_tr_count->setText(QString());
}

