#include "link/PasswordSession.h"

#include "link/LinkProfiles.h"
#include "link/LinkState.h"
#include "link/PasswordCodec.h"

namespace {
constexpr int BlockAckPauseSteps = 40000;
}

PasswordSession::PasswordSession(const LinkControls &controls, QObject *parent)
    : LinkSession(controls, LinkProfile::password(), parent)
{
}

void PasswordSession::StartPasswordSession()
{
    if (exchangeRunning())
        return;
    RetriesLeft = settings().writeRetries;
    StartWrite();
}

void PasswordSession::identReplyAccepted(IdentForm)
{
    // The reply is only tested: no Ack of its own (the request carries one),
    // nothing published.
    queueFrame(PasswordRules::blockRequestFrame());
}

void PasswordSession::dataReplyReceived(const quint8 *reply)
{
    std::copy(reply, reply + m_read.size(), m_read.begin());
    if (!PasswordRules::blockFromReply(m_read.data())) {
        refuseBlockReply();
        return;
    }
    // The new block is built from this one: nothing may follow it on the
    // line before it is taken.
    afterQuiet([this] { pauseThen(BlockAckPauseSteps, [this] { takeBlock(); }); });
}

void PasswordSession::refuseBlockReply()
{
    // Nothing usable to build the new block from: end the exchange now.
    sendNow(Frame::SessionEnd);
    finishExchange();
    reportFailure();
}

void PasswordSession::takeBlock()
{
    const auto block = PasswordRules::blockFromReply(m_read.data());
    if (!block) {
        refuseBlockReply();
        return;
    }
    for (int i = 0; i < 16; ++i)
        PasswordBlockCopy[i] = (*block)[i];
    if (!PasswordRules::passwordAccepted(OldPassword, *block)) {
        sendNow(Frame::SessionEnd);
        refusePassword();
        return;
    }
    // A write frame: answered by its Ack, any other byte ignored, as in
    // every write; once it has gone to the port a failure says that the
    // radio may already hold the new password.
    queueFrame(PasswordRules::newBlockFrame(NewPassword, *block));
}

void PasswordSession::writeAckReceived()
{
    sendNow(Frame::SessionEnd);
    completeWrite();
}
