#include "link/LinkSession.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <utility>

#include "link/LinkState.h"
#include "link/ReplyRows.h"
#include "memory/MemoryImage.h"
#include "platform/CommControl.h"
#include "platform/MessageBox.h"
#include "platform/VbTimer.h"

// The entry points of an exchange, its attempts and their endings. How the
// replies are taken and what follows each is in LinkSteps.cpp.

namespace {
QList<LinkSession *> &sessions()
{
    static QList<LinkSession *> list;
    return list;
}
}

LinkSession::LinkSession(const LinkControls &controls, const LinkSettings &settings,
                         QObject *parent)
    : LinkSession(nullptr, &controls, settings, parent)
{
}

LinkSession::LinkSession(QObject *owner, const LinkSettings &settings)
    : LinkSession(std::make_unique<LinkControls>(), nullptr, settings, owner)
{
}

LinkSession::LinkSession(std::unique_ptr<LinkControls> own, const LinkControls *controls,
                         const LinkSettings &settings, QObject *parent)
    : QObject(parent), m_ownControls(std::move(own)),
      m_controls(m_ownControls ? *m_ownControls : *controls), m_settings(settings),
      m_line(m_controls.MSC), m_timers(m_controls, this)
{
    if (m_ownControls)
        m_ownControls->createPortAndTimers(parent);
    sessions().append(this);
    m_timers.onResume = [this] {
        takeIn();
        advance();
    };
    if (m_controls.Command_read)
        connect(m_controls.Command_read, &QAbstractButton::clicked, this,
                &LinkSession::Command_read_Click);
    if (m_controls.Command_Write)
        connect(m_controls.Command_Write, &QAbstractButton::clicked, this,
                &LinkSession::Command_Write_Click);
    if (m_controls.Text_PassWord)
        connect(m_controls.Text_PassWord, &QLineEdit::textChanged, this,
                &LinkSession::Text_PassWord_Change);
    if (m_controls.Timer1)
        connect(m_controls.Timer1, &VbTimer::timer, this, &LinkSession::Timer1_Timer);
    if (m_controls.Timer2)
        connect(m_controls.Timer2, &VbTimer::timer, this, &LinkSession::Timer2_Timer);
    if (m_controls.Timer3)
        connect(m_controls.Timer3, &VbTimer::timer, this, &LinkSession::Timer3_Timer);
    if (m_controls.MSC)
        connect(m_controls.MSC, &CommControl::onComm, this, &LinkSession::MSC_OnComm);
}

LinkSession::~LinkSession()
{
    sessions().removeAll(this);
    // A window deletes its session in ~ExchangeWindow: the window's own
    // parts (an editor's, which hold the client's overrides) are gone by
    // then, while its LinkControls member and its widgets still exist; the
    // start-up identification's own controls are a member of this session,
    // destroyed only after it. A control widget deleted before is a null
    // QPointer there. The client is dropped first: the stop reaches none of
    // its routines, and a call to it from here on is a fault (client()).
    m_client = nullptr;
    stop();
}

LinkClient &LinkSession::client() const
{
    Q_ASSERT_X(m_client, "LinkSession", "the client called while the session is destroyed");
    return m_client ? *m_client : LinkClient::engineDefaults();
}

// ---------------------------------------------------------------- buttons

void LinkSession::Command_read_Click()
{
    startByButton(false);
}

void LinkSession::Command_Write_Click()
{
    startByButton(true);
}

void LinkSession::startByButton(bool write)
{
    if (exchangeRunning()) {
        busyBox(LinkText::Busy);
        return;
    }
    // Asked before the window's own questions: a start that cannot run asks nothing.
    if (refuseWhilePortHeld())
        return;
    if (!client().mayStartExchange(write))
        return;
    prepareStart(write);
    RetriesLeft = write ? m_settings.writeRetries : m_settings.readRetries;
    if (startExchange(write)) {
        if (m_settings.regionReset == RegionReset::OnEvery
            || (m_settings.regionReset == RegionReset::OnRead && !write))
            RegionToggle = 0;
        m_report.connecting();
    }
}

void LinkSession::Text_PassWord_Change()
{
    if (m_controls.Text_PassWord)
        SetTypedPassword(m_controls.Text_PassWord->text());
}

// ---------------------------------------------------------------- port

void LinkSession::OpenCommPort()
{
    openPort(CommPortNumber);
}

void LinkSession::openPort(int com)
{
    PortErrorFlag = 0;
    if (!openPortQuietly(com)) {
        // At a retry of a write that had rows out (the cable pulled and
        // plugged in again) the box also says what the radio may hold.
        report([this] {
            exchangeBox(m_report.withRowsSent(m_settings.texts.portOpen, m_rowsSent),
                        m_settings.texts.portOpenTitle);
        });
        PortErrorFlag = -1;
    }
}

bool LinkSession::openPortQuietly(int com)
{
    if (!m_line.open(com))
        return false;
    m_gate.setQuietBehindBlockMs(ReplyGate::quietBehindBlockMsFor(m_line.adapterLatencyMs()));
    return true;
}

void LinkSession::closePort()
{
    m_line.close();
}

// ---------------------------------------------------------------- attempts

bool LinkSession::StartRead()
{
    return startExchange(false);
}

bool LinkSession::StartWrite()
{
    return startExchange(true);
}

void LinkSession::resetAttempt()
{
    m_timers.endAttempt();
    m_gate.reset();
    m_line.resetClock();
    m_request = {};  // this attempt has asked for nothing yet
    m_frameAwaits = ReplyGate::Reply::None;
    m_ackOwed = false;
    TransmitLength = 0;
    SendPosition = 0;
}

bool LinkSession::startExchange(bool write)
{
    // Never two attempts at once: a start while one runs is refused, and a
    // start supersedes a pending retry.
    if (transferBusy())
        return false;
    m_port = CommPortNumber;
    m_rowsSent = false;  // a new exchange: what an earlier one sent was reported by it
    return startAttempt(write);
}

bool LinkSession::startAttempt(bool write)
{
    if (transferBusy())
        return false;
    resetAttempt();
    if (m_settings.givesWay && otherExchangeRunning()) {
        // The port is another exchange's: this attempt waits, uncounted.
        RetriesLeft += 1;
        m_timers.startRetryPause(m_settings.retryDelayMs);
        return true;
    }
    if (!m_line.isOpen()) {
        if (refuseWhilePortHeld())
            return false;
        for (LinkSession *s : sessions())
            if (s != this)
                s->giveWayTo(this);
        openPort(m_port);
    }
    if (PortErrorFlag != 0)
        return false;
    DataPhase = 0;
    BlockNumber = 0;
    if (write) {
        WriteMode = -1;
        WriteBlockCount = m_settings.writeRows;
        SessionBaseAddress = {quint8((m_settings.writeBase >> 8) & 0xFF), quint8(m_settings.writeBase & 0xFF)};
        WriteBusy = -1;
        ReadBusy = 0;
    } else {
        WriteMode = 0;
        ReadBlockCount = m_settings.readBlocks;
        SessionBaseAddress = {quint8((m_settings.readBase >> 8) & 0xFF), quint8(m_settings.readBase & 0xFF)};
        WriteBusy = 0;
        ReadBusy = -1;
    }
    queueFrame(programModeHandshakeFrame().left(8), ReplyGate::Reply::Ident);
    return true;
}

void LinkSession::giveWayTo(const LinkSession *other)
{
    if (!m_settings.givesWay || other->m_settings.givesWay || !transferBusy())
        return;  // a retry pause of its own waits for the other exchange to end
    replyTimedOut();
    RetriesLeft += 1;  // the attempt given up is not counted
}

bool LinkSession::otherExchangeRunning() const
{
    for (const LinkSession *s : sessions())
        if (s != this && s->exchangeRunning())
            return true;
    return false;
}

void LinkSession::prepareStart(bool) {}

int LinkSession::sessionBase() const
{
    return SessionBaseAddress[0] * 256 + SessionBaseAddress[1];
}

// ---------------------------------------------------------------- timers

void LinkSession::Timer1_Timer() { sendTick(); }
void LinkSession::Timer2_Timer() { replyTimedOut(); }
void LinkSession::Timer3_Timer() { retryPauseEnded(); }
void LinkSession::MSC_OnComm(int event) { bytesArrived(event); }

void LinkSession::replyTimedOut()
{
    m_timers.endAttempt();  // a pause of this attempt ends with it
    m_timers.startRetryPause(m_settings.retryDelayMs);
    closePort();
    WriteBusy = 0;
    ReadBusy = 0;
}

void LinkSession::retryPauseEnded()
{
    m_timers.allOff();
    if (RetriesLeft > 0) {
        RetriesLeft -= 1;
        // The port could not be opened again (the device went away): the
        // exchange ends here, and says so after the port box.
        if (!startAttempt(WriteMode == -1))
            reportPortLost();
        return;
    }
    reportFailure();
}

void LinkSession::stop()
{
    m_timers.endAttempt();
    closePort();
    WriteBusy = 0;
    ReadBusy = 0;
}

void LinkSession::clearForLoad()
{
    m_timers.endAttempt();
    WriteMode = 0;
    DataPhase = 0;
    WriteBusy = 0;
    ReadBusy = 0;
}

bool LinkSession::exchangeRunning() const
{
    return transferBusy() || m_timers.pausing() || m_timers.retryPauseRunning() || m_reporting > 0;
}

void LinkSession::busyBox(const QString &text)
{
    MsgBox(text, MsgIcon::Exclamation, PromptTitle);
}

bool LinkSession::refuseWhileBusy(const QString &text)
{
    if (!exchangeRunning())
        return false;
    busyBox(text);
    return true;
}

bool LinkSession::refuseClose(const QString &text)
{
    // Under the last report's box the exchange has ended but for the box:
    // the close waits for it rather than stacking a refusal on it.
    if (m_reporting > 0 && MsgBoxOpen())
        return false;
    return refuseWhileBusy(text);
}

void LinkSession::report(const std::function<void()> &fn)
{
    ++m_reporting;
    fn();
    --m_reporting;
}

bool LinkSession::anyExchangeRunning()
{
    for (const LinkSession *s : sessions())
        if (s->exchangeRunning())
            return true;
    return false;
}

bool LinkSession::portHeld()
{
    for (const LinkSession *s : sessions())
        if (!s->m_settings.givesWay && s->exchangeRunning())
            return true;
    return false;
}

bool LinkSession::refuseWhilePortHeld(const QString &notDone)
{
    if (!portHeld())
        return false;
    const QString busy = LinkText::Busy.text();
    busyBox(notDone.isEmpty() ? busy : busy + QLatin1Char('\n') + notDone);
    return true;
}

int LinkSession::pauseMs(int steps)
{
    // The pauses were counted loops of a few microseconds per thousand
    // steps; 40000 steps are taken as one millisecond.
    if (steps <= 0)
        return 0;
    return (steps + 39999) / 40000;
}

void LinkSession::pauseThen(int steps, std::function<void()> fn)
{
    if (steps <= 0) {
        fn();
        return;
    }
    // A reply refused during the pause ends the step there: the refusal is
    // handled as the pause ends, and nothing of the refused reply goes on.
    m_timers.pauseFor(qint64(pauseMs(steps)) * 1000, [this, fn = std::move(fn)] {
        if (!actOnRefusal())
            fn();
    });
}

void LinkSession::exchangeBox(const QString &text, const QString &title)
{
    m_timers.hold([&] { MsgBox(text, MsgIcon::Exclamation, title); });
}

// ---------------------------------------------------------------- endings

void LinkSession::finishExchange()
{
    stop();
}

void LinkSession::completeWrite()
{
    finishExchange();
    m_rowsSent = false;  // the radio holds the whole stretch
    report([this] { m_report.writeDone(); });
    emit writeCompleted();
}

void LinkSession::refusePassword()
{
    finishExchange();
    DataPhase = 0;
    // A retry of a write refused: the rows of its earlier attempts stay in
    // the radio, and the refusal says so as a failure does.
    const bool rowsSent = std::exchange(m_rowsSent, false);
    report([this, rowsSent] { m_report.passwordRefused(rowsSent); });
    emit passwordRefused();
}

void LinkSession::reportFailure()
{
    if (m_settings.failureReport & FailHideFirst) {
        WriteBusy = 0;
        ReadBusy = 0;
    }
    const bool rowsSent = std::exchange(m_rowsSent, false);
    report([this, rowsSent] { m_report.failure(rowsSent); });
    emit exchangeFailed();
}

void LinkSession::reportPortLost()
{
    const bool rowsSent = std::exchange(m_rowsSent, false);
    report([this, rowsSent] { m_report.portLost(rowsSent); });
    emit exchangeFailed();
}

void LinkSession::UnpackReadBlocks()
{
    client().unpackRead(*this);
}

void LinkSession::unpackIntoImage()
{
    const int first = m_settings.readBase / 16;
    UnpackReplyRows(ReadReplyBuffer, m_settings.firstReadBlock, ReadBlockCount, ReplyDataAt::AfterMark,
                    [first](int row, const RowBytes &data) { StoreReadRow(first + row, data); });
    client().showRead();
}

RowBytes LinkSession::writeRowData(int index) const
{
    return client().writeRow(*this, index);
}

// ---------------------------------------------------------------- display

void LinkSession::showProgress(double value) { m_report.progress(value); }

void LinkSession::showReadProgress(int n)
{
    showProgress(n / double(ReadBlockCount + 1) * 100);
    m_report.progressLabel(m_settings.texts.readProgressBefore, n, m_settings.texts.readProgressAfter);
}

void LinkSession::showWriteProgress(int n)
{
    showProgress(double(n) / double(WriteBlockCount) * 100);
    m_report.progressLabel(m_settings.texts.writeProgressBefore, n + m_settings.writeLabelOffset,
                           m_settings.texts.writeProgressAfter);
}
