#include "linkwindows/ExchangeWindow.h"

#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "platform/MessageBox.h"
#include "platform/VbTimer.h"

ExchangeWindow::ExchangeWindow(QWidget *parent) : Form(parent)
{
    m_controls.createPortAndTimers(this);
}

ExchangeWindow::~ExchangeWindow()
{
    delete m_session;  // ends its exchange while the controls and the client still exist
    m_session = nullptr;
}

void ExchangeWindow::bindSession(LinkSession *session)
{
    Q_ASSERT(!m_session);
    m_session = session;
    session->setParent(this);
    session->setClient(this);
}

void ExchangeWindow::createPasswordAndProgress(const QString &passwordDesign)
{
    const auto password = m_controls.createPasswordAndProgress(this, passwordDesign);
    Label_PassWord = password.label;
    Text_PassWord = password.box;
    ProgressBar1 = m_controls.ProgressBar1;
    Label_tr_count = m_controls.Label_tr_count;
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
    return !refuseClose(busyText) && m_controls.closeWindow(*this, alsoUnload);
}
