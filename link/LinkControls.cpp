#include "link/LinkControls.h"

#include "link/PasswordCodec.h"
#include "platform/CommControl.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"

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

LinkControls::PasswordBox LinkControls::createPasswordAndProgress(QWidget *owner,
                                                                 const QString &passwordDesign)
{
    auto *label = new QLabel(owner);
    label->setObjectName(QStringLiteral("Label_PassWord"));
    auto *box = new TextBox(owner);
    box->setObjectName(QStringLiteral("Text_PassWord"));
    // What the radio compares takes one byte a character: refused in words.
    box->setKeyFilter(PasswordRules::passwordKey);
    box->setText(passwordDesign);
    label->setBuddy(box);
    Text_PassWord = box;

    ProgressBar1 = new QProgressBar(owner);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    Label_tr_count = new QLabel(owner);
    Label_tr_count->setObjectName(QStringLiteral("Label_tr_count"));
    clearProgress();
    return {label, box};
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

void LinkControls::keepRoomForProgress() const
{
    QSizePolicy policy = ProgressBar1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(policy);
    Label_tr_count->setMinimumHeight(Label_tr_count->fontMetrics().height());
}

bool LinkControls::closeWindow(const QWidget &window, std::initializer_list<QLatin1String> alsoUnload) const
{
    if (MSC && MSC->portOpen())
        MSC->setPortOpen(false);
    if (!Windows::unload(window.objectName()))
        return false;
    for (QLatin1String name : alsoUnload)
        Windows::unload(name);
    return true;
}
