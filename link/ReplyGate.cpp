#include "link/ReplyGate.h"

#include "link/Frames.h"

void ReplyGate::reset()
{
    const int quietMs = m_quietMs;
    *this = ReplyGate();
    m_quietMs = quietMs;
}

void ReplyGate::frameStarted()
{
    m_crossedMs = std::numeric_limits<double>::infinity();
    m_awaited = Reply::None;
    m_taken = false;
    m_pending.clear();
}

void ReplyGate::frameOut(double crossedMs, Reply awaited)
{
    m_crossedMs = crossedMs;
    m_awaited = awaited;
    m_taken = false;
    m_pending.clear();
}

void ReplyGate::refuse()
{
    m_refused = true;
    m_behind = false;
    m_taken = false;
    m_verdict = Verdict::Wait;
    m_pending.clear();
    m_held.clear();
}

bool ReplyGate::complete() const
{
    switch (m_awaited) {
    case Reply::Ident:
        return m_pending.size() == IdentLength
            && identForm(reinterpret_cast<const quint8 *>(m_pending.constData())) != IdentForm::None;
    case Reply::Block:
        return m_pending.size() >= BlockLength;
    case Reply::PasswordBlock:
        // Behind an Ack the reply is one byte longer.
        return m_pending.size()
            >= PasswordBlockLength + (quint8(m_pending.at(0)) == Frame::Ack ? 1 : 0);
    case Reply::WriteAck:
        return quint8(m_pending.back()) == Frame::Ack;
    case Reply::Answer:
        return true;
    case Reply::None:
        break;
    }
    return false;
}

ReplyGate::Verdict ReplyGate::byteIn(quint8 byte, double ms)
{
    if (m_refused)
        return Verdict::Wait;  // the attempt waits for its time-out
    if (ms < m_crossedMs) {
        // Sent before the frame on the line could be answered.
        if (m_behind) {
            refuse();  // one byte too many behind the block taken last
            return Verdict::Refuse;
        }
        ++m_dropped;
        return Verdict::Wait;
    }
    if (m_behind && !m_taken)
        m_behind = false;  // the next frame has crossed: its reply may begin
    if (m_taken) {
        if (m_behind) {
            refuse();
            return Verdict::Refuse;
        }
        return Verdict::Wait;  // the rest of an identification, a second Ack
    }
    if (m_awaited == Reply::None)
        return Verdict::Wait;
    m_pending.append(char(byte));
    if (m_awaited == Reply::WriteAck && byte != Frame::Ack) {
        m_pending.clear();  // a write is answered by its Ack alone
        return Verdict::Wait;
    }
    if (!complete()) {
        if (m_awaited == Reply::Ident && m_pending.size() == IdentLength) {
            // No identification starts at the first byte: the search goes
            // on one byte further.
            m_pending.remove(0, 1);
            ++m_dropped;
        }
        return Verdict::Wait;
    }
    m_taken = true;
    m_takenMs = ms;
    m_reply = m_pending;
    m_pending.clear();
    m_behind = m_awaited == Reply::Block || m_awaited == Reply::PasswordBlock;
    return Verdict::Take;
}

void ReplyGate::judge(const QByteArray &bytes, double ms)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const Verdict v = byteIn(quint8(bytes.at(i)), ms);
        if (v == Verdict::Wait)
            continue;
        m_verdict = v;
        if (v == Verdict::Refuse || i + 1 == bytes.size())
            return;
        if (m_behind) {
            m_verdict = byteIn(quint8(bytes.at(i + 1)), ms);  // beyond the block: refuses it
            return;
        }
        // The rest waits until the reply taken has been acted on.
        m_held.prepend({bytes.mid(i + 1), ms});
        return;
    }
}

void ReplyGate::bytesIn(const QByteArray &bytes, double ms)
{
    if (bytes.isEmpty())
        return;
    const bool replyWaits = m_verdict == Verdict::Take && !m_behind;
    if (replyWaits || !m_held.isEmpty()) {
        m_held.append({bytes, ms});
        return;
    }
    judge(bytes, ms);
}

ReplyGate::Verdict ReplyGate::next()
{
    while (m_verdict == Verdict::Wait && !m_held.isEmpty()) {
        const HandOver h = m_held.takeFirst();
        judge(h.bytes, h.ms);
    }
    const Verdict v = m_verdict;
    m_verdict = Verdict::Wait;
    return v;
}

ReplyGate::Verdict ReplyGate::quietAt(double ms)
{
    if (m_refused)
        return Verdict::Refuse;
    if (m_behind && ms < quietEndsMs())
        return Verdict::Wait;
    m_behind = false;
    return Verdict::Take;
}
