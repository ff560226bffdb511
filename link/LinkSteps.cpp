#include "link/LinkSession.h"

#include <algorithm>
#include <cmath>

#include "link/LinkState.h"
#include "platform/CommControl.h"
#include "platform/VbTimer.h"

// The steps of an exchange: frames out, bytes in through the reply gate,
// and what follows each reply the gate takes: the identification, the
// password block, the data blocks of a read and the Acks of a write.

namespace {
ReplyGate::Reply replyAwaitedBy(const QByteArray &frame)
{
    if (const auto request = readRequestOf(frame))
        return request->length == 0x10 ? ReplyGate::Reply::PasswordBlock : ReplyGate::Reply::Block;
    const int x = frame.startsWith(char(Frame::Ack)) ? 1 : 0;
    if (frame.size() > x && quint8(frame.at(x)) == Frame::Data)
        return ReplyGate::Reply::WriteAck;
    return ReplyGate::Reply::None;
}
}

// ---------------------------------------------------------------- sending

void LinkSession::StartSendTimer()
{
    SendPosition = 0;
    m_timers.startSend(LinkTimers::SendSlotMs);
}

void LinkSession::queueFrame(const QByteArray &frame)
{
    queueFrame(frame, replyAwaitedBy(frame));
}

void LinkSession::queueFrame(const QByteArray &frame, ReplyGate::Reply awaited)
{
    QByteArray out = frame;
    const bool ackLed = m_ackOwed && !out.startsWith(char(Frame::Ack));
    if (ackLed)
        out.prepend(char(Frame::Ack));
    m_ackOwed = false;
    if (const auto request = readRequestOf(out))
        m_request = *request;
    m_frameAwaits = awaited;
    TransmitLength = std::min<int>(out.size(), int(TransmitFrame.size()));
    for (int i = 0; i < TransmitLength; ++i)
        TransmitFrame[i] = quint8(out.at(i));
    StartSendTimer();
    if (ackLed)
        m_timers.startSend(LinkTimers::AckLedSendSlotMs);
}

void LinkSession::sendNow(quint8 byte)
{
    if (m_line.isOpen())
        m_line.put(QByteArray(1, char(byte)));
}

void LinkSession::sendTick()
{
    if (!m_line.isOpen()) {
        m_timers.stopSend();
        // The port closed itself (a line error) between two frames: the
        // attempt ends as a reply time-out would, instead of waiting forever.
        if (transferBusy())
            replyTimedOut();
        return;
    }
    if (TransmitLength == 0)
        return;
    if (SendPosition == 0) {
        // What came in meanwhile is judged before the frame goes out: a byte
        // behind a block taken last refuses it, and the frame stays unsent.
        if (actOnRefusal())
            return;
        m_gate.frameStarted();
    }
    // The whole frame in one tick, or one byte a tick.
    if (m_settings.bytePerTick)
        m_timers.setSendInterval(m_settings.byteTickMs);
    const int end = m_settings.bytePerTick ? std::min(SendPosition + 1, TransmitLength)
                                           : TransmitLength;
    // The bytes of this tick go to the port in one hand-over.
    const double crossedMs = m_line.put(QByteArray(
        reinterpret_cast<const char *>(TransmitFrame.data()) + SendPosition, end - SendPosition));
    m_timers.armTimeout(m_settings.byteTimeoutMs);
    SendPosition = end;
    if (SendPosition < TransmitLength)
        return;
    m_timers.armTimeout(m_settings.replyTimeoutMs);
    m_timers.stopSend();
    if (m_frameAwaits == ReplyGate::Reply::WriteAck)
        m_rowsSent = true;  // the radio may store it, whether its Ack comes or not
    m_gate.frameOut(crossedMs, m_frameAwaits);
    if (m_settings.framePauseSteps > 0)
        pauseThen(m_settings.framePauseSteps, [] {});
}

// ---------------------------------------------------------------- receiving

void LinkSession::bytesArrived(int event)
{
    if (event != CommControl::ComEvReceive)
        return;
    takeIn();
    advance();
}

void LinkSession::takeIn()
{
    if (!transferBusy())
        return;  // no exchange of this window runs
    m_gate.bytesIn(m_line.takeAll(), VbTimer::nowMs());
}

void LinkSession::advance()
{
    // A pause or a box holds the exchange: handled when it ends.
    while (!m_timers.pausing() && !m_timers.boxOpen() && transferBusy()) {
        switch (m_gate.next()) {
        case ReplyGate::Verdict::Wait:
            return;
        case ReplyGate::Verdict::Refuse:
            refuseBlockReply();
            return;
        case ReplyGate::Verdict::Take:
            replyTaken();  // then what came behind it
            break;
        }
    }
}

bool LinkSession::actOnRefusal()
{
    takeIn();
    if (!m_gate.refused())
        return false;
    advance();
    return true;
}

void LinkSession::replyTaken()
{
    switch (m_gate.awaited()) {
    case ReplyGate::Reply::Ident:
        identTaken();
        break;
    case ReplyGate::Reply::PasswordBlock:
        passwordBlockTaken();
        break;
    case ReplyGate::Reply::Block:
        blockTaken();
        break;
    case ReplyGate::Reply::WriteAck:
        m_timers.stopTimeout();
        ReceiveBuffer[0] = Frame::Ack;
        writeAckReceived();
        break;
    case ReplyGate::Reply::Answer:  // no exchange awaits any byte
    case ReplyGate::Reply::None:
        break;
    }
}

void LinkSession::refuseReply()
{
    m_ackOwed = false;
    m_timers.stopSend();
    m_gate.refuse();
    // The reply had stopped the time-out: the attempt waits for it again.
    m_timers.armTimeout(m_settings.replyTimeoutMs);
}

void LinkSession::refuseBlockReply()
{
    refuseReply();
}

// ---------------------------------------------------------------- handshake

void LinkSession::identTaken()
{
    // The gate takes nothing but an identification, wherever it started.
    const QByteArray &reply = m_gate.reply();
    ReceiveBuffer.fill(0);
    std::copy(reply.begin(), reply.end(), ReceiveBuffer.begin());
    identReplyAccepted(identForm(ReceiveBuffer.data()));
}

void LinkSession::identReplyAccepted(IdentForm form)
{
    if (m_settings.ackIdentReply)
        sendNow(Frame::Ack);
    pauseThen(m_settings.ackIdentReply ? m_settings.identAckPauseSteps : 0, [this, form] {
        publishIdentification(takeIdentification(form));
        if (m_settings.passwordStage) {
            BlockNumber = 0;
            queueFrame(readRequestFrame(Frame::PasswordBlockAddress, 0x10));
        } else {
            DataPhase = -1;
            m_timers.stopTimeout();
            m_timers.stopRetryPause();
            startDataPhase();
        }
    });
}

IdentInfo LinkSession::takeIdentification(IdentForm form)
{
    // Form B leads with an Ack: without it, it is read as form A.
    if (form == IdentForm::B)
        dropLeadingBytes(1, 51);
    return parseIdentReply(ReceiveBuffer.data());
}

void LinkSession::dropLeadingBytes(int n, int count)
{
    // The bytes move towards the front, so the copy is well-defined; with
    // nothing in front there is nothing to move.
    if (n <= 0)
        return;
    const int end = std::min<int>(n + count, int(ReceiveBuffer.size()));
    std::copy(ReceiveBuffer.begin() + n, ReceiveBuffer.begin() + end, ReceiveBuffer.begin());
}

void LinkSession::publishIdentification(const IdentInfo &info)
{
    m_report.identification(info);
}

void LinkSession::passwordBlockTaken()
{
    m_timers.stopTimeout();
    const QByteArray &reply = m_gate.reply();
    ReceiveBuffer.fill(0);
    std::copy(reply.begin(), reply.end(), ReceiveBuffer.begin());
    if (m_settings.ackPasswordBlock)
        sendNow(Frame::Ack);
    // The gate took 20 bytes, or 21 behind an Ack: the 'X' stands right
    // behind whatever led it.
    const int x = int(reply.size()) - ReplyGate::PasswordBlockLength;
    pauseThen(m_settings.ackPasswordBlock ? m_settings.passwordAckPauseSteps : 0, [this, x] {
        if (!dataHeadAnswers(ReceiveBuffer.data() + x, m_request)) {
            refuseBlockReply();
            return;
        }
        dropLeadingBytes(x, 71);
        for (int i = 0; i < 16; ++i)
            PasswordBlockCopy[i] = ReceiveBuffer[4 + i];
        if (m_settings.typedPasswordChecked && !TypedPasswordAccepted(PasswordBlockCopy, TypedPassword)) {
            // A byte beyond the block may still be on its way: the user is
            // told the password is wrong only once the line stayed quiet.
            afterQuiet([this] { refusePassword(); });
            return;
        }
        DataPhase = -1;
        m_timers.stopTimeout();
        startDataPhase();
    });
}

void LinkSession::startDataPhase()
{
    if (WriteMode == -1) {
        const QByteArray preamble = client().writePreamble();
        if (!preamble.isEmpty()) {
            BlockNumber = 0;
            queueFrame(preamble);
        } else {
            const QByteArray frame = writeFrame(sessionBase(), writeRowData(0), false);
            BlockNumber = 1;
            queueFrame(frame);
        }
    } else {
        BlockNumber = m_settings.firstReadBlock;
        queueFrame(readRequestFrame(sessionBase(), 0x40, m_settings.firstReadRequestAck));
    }
}

// ---------------------------------------------------------------- blocks and rows

void LinkSession::blockTaken()
{
    // The reply time-out ends with the block's last byte, whatever follows.
    m_timers.stopTimeout();
    const QByteArray &reply = m_gate.reply();
    std::array<quint8, Frame::DataReplyTaken> block{};
    std::copy(reply.begin(), reply.begin() + std::min<int>(reply.size(), Frame::DataReplyTaken),
              block.begin());
    // Only a reply whose 'X' stands first or behind its Ack holds its 64
    // bytes within the 69, and only one that echoes the request is the
    // block asked for; anything else counts as no reply.
    const int x = findDataMark(block.data(), m_settings.replyBehindAck ? 1 : 0, 1);
    if (x < 0 || !dataHeadAnswers(block.data() + x, m_request)) {
        refuseBlockReply();
        return;
    }
    m_ackOwed = true;
    dataReplyReceived(block.data());
}

void LinkSession::afterQuiet(std::function<void()> accepted)
{
    // Whatever is due at the end of the quiet time is seen before it ends.
    const double leftMs = std::max(0.0, m_gate.quietEndsMs() - VbTimer::nowMs());
    m_timers.waitFor(qint64(std::ceil(leftMs * 1000)), [this, accepted = std::move(accepted)] {
        m_timers.waitFor(0, [this, accepted] { checkQuiet(accepted); });
    });
}

void LinkSession::checkQuiet(const std::function<void()> &accepted)
{
    if (actOnRefusal())
        return;  // the refusal is acted on, or the attempt waits for its time-out
    if (m_gate.quietAt(VbTimer::nowMs()) == ReplyGate::Verdict::Wait) {
        afterQuiet(accepted);  // the timer ran early
        return;
    }
    if (m_ackOwed) {
        m_ackOwed = false;
        sendNow(Frame::Ack);
    }
    accepted();
}

void LinkSession::completeRead()
{
    auto complete = [this] {
        finishExchange();
        report([this] {
            UnpackReadBlocks();
            m_report.readDone();
        });
        emit readCompleted();
    };
    if (!m_gate.blockStands()) {
        complete();
        return;
    }
    afterQuiet(complete);
}

void LinkSession::dataReplyReceived(const quint8 *reply)
{
    if (BlockNumber >= 0 && BlockNumber < ReplyRows) {
        auto &row = ReadReplyBuffer[BlockNumber];
        for (int k = 0; k < Frame::DataReplyTaken; ++k)
            row[k] = reply[k];
    }
    if (BlockNumber > ReadBlockCount) {
        completeRead();
        return;
    }
    const int n = BlockNumber;
    const QByteArray request = readRequestFrame(sessionBase() + 64 * (n - 1), 0x40);
    if (m_settings.readProgressAfterAdvance) {
        BlockNumber = n + 1;
        queueFrame(request);
        showReadProgress(BlockNumber);
    } else {
        queueFrame(request);
        showReadProgress(n);
        BlockNumber = n + 1;
    }
}

void LinkSession::writeAckReceived()
{
    if (BlockNumber >= WriteBlockCount) {
        completeWrite();
        return;
    }
    const int n = BlockNumber;
    showWriteProgress(n);
    const QByteArray frame = writeFrame(sessionBase() + 16 * n, writeRowData(n), true);
    BlockNumber = n + 1;
    queueFrame(frame);
}
