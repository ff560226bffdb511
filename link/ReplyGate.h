#pragma once
// Decides which bytes from the radio belong to the reply an exchange waits
// for. It is fed every byte as it comes in, with the time it was seen, and
// the events of the frames put on the line; it answers take (the reply is
// complete), wait (not yet) or refuse (this is not the reply asked for).
//
// It judges by what arrives and in which order against the frames, never by
// how late a byte is handled: a serial adapter hands bytes over in packets,
// so a byte can be seen tens of milliseconds after it crossed the line.
//  - Nothing answers a frame before its last byte has crossed the line. A
//    byte seen earlier belongs to the exchange before: while a block taken
//    last still stands (until the next frame has crossed) it lies beyond
//    that block and refuses it; otherwise it is dropped (a second Ack of a
//    write, the tail of an identification).
//  - The identification is found wherever it starts in what arrives: bytes
//    in front of it (a cable's glitch as the port opens) are dropped.
//  - A block reply is exactly its length. A byte beyond it refuses it,
//    whenever it arrives before the next reply can begin; behind the block
//    that no frame follows (the last of a read, the password window's),
//    until the line has stayed quiet for longer than the port's adapter
//    may hold a byte (quietBehindBlockMsFor).
//  - A write frame is answered by an Ack; any other byte is ignored.
//  - Once refused, every byte is dropped until the next attempt.
//  - One verdict per reply: judging stops at a reply taken, and what came
//    behind it is judged afresh once the exchange has acted on it.
// Pure logic: it reads no clock and owns no port.
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <optional>

#include "link/Frames.h"
#include "platform/PortLatency.h"

class ReplyGate
{
public:
    // What the frame on the line asks for.
    enum class Reply {
        None,           // nothing (an Ack, 'E')
        Ident,          // the identification: 50 bytes of form A or B
        Block,          // a 64-byte data block: BlockLength bytes exactly
        PasswordBlock,  // the 16-byte password block: 20 bytes, 21 behind an Ack
        WriteAck,       // the Ack of a write frame
        Answer          // any one byte
    };
    enum class Verdict { Wait, Take, Refuse };

    static constexpr int IdentLength = Frame::IdentReplyTaken;
    static constexpr int BlockLength = Frame::DataReplyTaken;
    static constexpr int PasswordBlockLength = Frame::PasswordReplyTaken;
    // How long the line must stay quiet behind a block that no frame follows
    // before nothing more can belong to it: longer than the port's adapter
    // may hold a byte. A USB serial adapter hands received bytes over when
    // its latency timer runs out (16 ms by default on common ones, settable
    // up to 255 ms), so a byte too many can come that long behind the block.
    // With the adapter's timer known, the quiet is that time plus a margin
    // (the USB transfer, the event loop), never shorter than
    // ShortestQuietBehindBlockMs; unknown, it covers the longest setting.
    // It is waited once an exchange.
    static constexpr int ShortestQuietBehindBlockMs = 100;
    static constexpr int QuietMarginMs = 45;
    static constexpr int quietBehindBlockMsFor(std::optional<int> adapterLatencyMs)
    {
        return std::max(ShortestQuietBehindBlockMs,
                        adapterLatencyMs.value_or(PortLatency::LongestTimerMs) + QuietMarginMs);
    }
    // The quiet this gate waits: for the port in use, set when it opens
    // (unknown until then); kept across reset().
    void setQuietBehindBlockMs(int ms) { m_quietMs = ms; }

    // A new attempt: nothing on the line, nothing awaited, nothing refused
    // (the quiet stays).
    void reset();

    // A frame is being handed to the port; until frameOut, nothing that
    // arrives can answer it.
    void frameStarted();
    // The frame handed over has crossed the line by crossedMs (a lower
    // bound: the time read before the bytes went to the port); it awaits
    // `awaited`. A block taken before keeps standing until then.
    void frameOut(double crossedMs, Reply awaited);

    // One hand-over: bytes seen together at ms, in order. Judging stops at a
    // reply taken; what follows it is held and judged afresh by the next
    // call of next(), except that a byte behind a block refuses the block at
    // once (it makes it too long), even while the block waits to be acted on.
    void bytesIn(const QByteArray &bytes, double ms);

    // The verdict the exchange has not acted on yet, handed out once: Take
    // (reply() holds the reply) or Refuse (answered once, for the byte that
    // refused). With none left, the bytes held behind the reply acted on
    // last are judged, and Wait when they decide nothing.
    Verdict next();

    // No frame follows the block taken last: Take once the line has stayed
    // quiet behind it until quietEndsMs() (it no longer stands; a byte
    // later belongs to nothing), Wait before, Refuse when it was refused.
    // Called once every byte seen up to ms has gone in.
    Verdict quietAt(double ms);
    double quietEndsMs() const { return m_takenMs + m_quietMs; }

    // The reply taken last (the whole reply, leading Ack included).
    const QByteArray &reply() const { return m_reply; }
    // The reply is not the one asked for (its head answers another
    // request): every byte is dropped until the next attempt.
    void refuse();

    Reply awaited() const { return m_awaited; }
    bool refused() const { return m_refused; }
    // A block was taken and nothing has yet crossed the line behind it, nor
    // has the quiet behind it ended.
    bool blockStands() const { return m_behind; }
    // Bytes seen before the frame they would answer had crossed, or in front
    // of the identification, dropped.
    int dropped() const { return m_dropped; }

private:
    // One byte seen at ms: Take when it completes the reply.
    Verdict byteIn(quint8 byte, double ms);
    bool complete() const;
    void judge(const QByteArray &bytes, double ms);

    struct HandOver {
        QByteArray bytes;
        double ms;
    };

    Reply m_awaited = Reply::None;
    double m_crossedMs = std::numeric_limits<double>::infinity();
    double m_takenMs = 0;    // when the reply taken last was complete
    bool m_taken = false;    // the awaited reply is complete
    bool m_behind = false;   // a taken block stands until the next frame crossed
    bool m_refused = false;
    Verdict m_verdict = Verdict::Wait;  // not acted on yet
    int m_dropped = 0;
    int m_quietMs = quietBehindBlockMsFor(std::nullopt);
    QByteArray m_pending;    // the reply so far
    QByteArray m_reply;      // the reply taken last
    QList<HandOver> m_held;  // what came behind a reply not acted on yet
};
