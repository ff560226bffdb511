#include "linkwindows/ExchangeWindow.h"

#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "link/PasswordCodec.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"

#include <QLabel>
#include <QProgressBar>

ExchangeWindow::ExchangeWindow(QWidget *parent) : Form(parent)
{
    m_controls.createPortAndTimers(this);
}

ExchangeWindow::~ExchangeWindow()
{
    // Ends its exchange while the controls still exist. The window's own
    // parts (an editor's, with its LinkClient overrides) are gone already:
    // the session drops its client before it stops, and calls none of it.
    delete m_session;
    m_session = nullptr;
}

void ExchangeWindow::bindSession(LinkSession *session)
{
    Q_ASSERT(!m_session);
    Q_ASSERT(&session->controls() == &m_controls);  // refers to the window's own
    m_session = session;
    session->setParent(this);
    session->setClient(this);
}

void ExchangeWindow::createPasswordAndProgress(const QString &passwordDesign)
{
    Label_PassWord = new QLabel(this);
    Label_PassWord->setObjectName(QStringLiteral("Label_PassWord"));
    Text_PassWord = new TextBox(this);
    Text_PassWord->setObjectName(QStringLiteral("Text_PassWord"));
    // What the radio compares takes one byte a character: refused in words.
    Text_PassWord->setKeyFilter(PasswordRules::passwordKey);
    Text_PassWord->setText(passwordDesign);
    Label_PassWord->setBuddy(Text_PassWord);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    Label_tr_count = new QLabel(this);
    Label_tr_count->setObjectName(QStringLiteral("Label_tr_count"));
    clearProgress();
}

void ExchangeWindow::keepRoomForProgress()
{
    QSizePolicy policy = ProgressBar1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(policy);
    Label_tr_count->setMinimumHeight(Label_tr_count->fontMetrics().height());
}

VbTimer *ExchangeWindow::addTimer4(int intervalMs, bool enabled)
{
    Q_ASSERT(!Timer4);
    Timer4 = new VbTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(intervalMs);
    Timer4->setEnabled(enabled);
    connect(Timer4, &VbTimer::timer, this, [this] { Timer4_Timer(); });
    return Timer4;
}

bool ExchangeWindow::transferBusy() const
{
    return m_session && m_session->transferBusy();
}

bool ExchangeWindow::exchangeRunning() const
{
    return m_session && m_session->exchangeRunning();
}

bool ExchangeWindow::refuseWhileBusy(const BiText &text)
{
    return m_session && m_session->refuseWhileBusy(text);
}

bool ExchangeWindow::refuseClose(const BiText &text)
{
    return m_session && m_session->refuseClose(text);
}

BiText ExchangeWindow::unloadBusyText() const { return LinkText::Busy; }

bool ExchangeWindow::busyAtExit() { return refuseClose(unloadBusyText()); }

bool ExchangeWindow::queryUnload() { return !refuseClose(unloadBusyText()); }

void ExchangeWindow::formUnload()
{
    // Closing the window ends whatever its exchange was doing: timers off,
    // port closed, busy flags cleared.
    if (m_session)
        m_session->stop();
    if (Timer4)
        Timer4->setEnabled(false);
}

bool ExchangeWindow::closeWindow(const BiText &busyText, std::initializer_list<QLatin1String> alsoUnload)
{
    if (refuseClose(busyText))
        return false;
    if (m_controls.MSC && m_controls.MSC->portOpen())
        m_controls.MSC->setPortOpen(false);
    if (!Windows::unload(objectName()))
        return false;
    for (QLatin1String name : alsoUnload)
        Windows::unload(name);
    return true;
}
