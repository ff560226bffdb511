// The reply gate alone: block replies as a serial adapter hands them over,
// with a byte too many at every lateness an adapter produces, behind a block
// that a request follows and behind one that the quiet ends; a good reply in
// bursts, the password block, the Acks of a write, the early bytes, and the
// identification wherever it starts in what arrives.
#include <QtTest>
#include <cmath>

#include "link/Frames.h"
#include "link/LinkTimers.h"
#include "link/ReplyGate.h"

namespace {
using Reply = ReplyGate::Reply;
using Verdict = ReplyGate::Verdict;

constexpr double ByteMs = Frame::ByteMs;
// When the 69th byte of the block under test is seen.
constexpr double BlockInMs = 100;
// The next request (Ack + 'S' hi lo len) goes out in the Ack-led send slot
// behind the block and has crossed the line five bytes later; its reply is
// seen whole later on.
constexpr double NextFrameMs = BlockInMs + LinkTimers::AckLedSendSlotMs;
constexpr double NextCrossedMs = NextFrameMs + 5 * ByteMs;
constexpr double NextReplyMs = NextCrossedMs + 69 * ByteMs;

QByteArray block(quint8 seed = 0)
{
    QByteArray b = QByteArray::fromHex("0658000040");
    for (int i = 0; i < 64; ++i)
        b.append(char(seed + i));
    return b;
}

// An identification: form B is an Ack and 49 bytes, form A the 49 bytes
// and whatever byte follows them (50 are taken). Its bands start 136 MHz.
QByteArray ident(bool formB)
{
    QByteArray body(49, ' ');
    body[0] = 1;
    body[1] = 3;
    body[2] = 6;
    body[48] = char(Frame::IdentEnd);
    return formB ? QByteArray(1, char(Frame::Ack)) + body : body + char(0x33);
}

// A gate whose request crossed the line at 10 ms.
ReplyGate awaiting(Reply reply)
{
    ReplyGate gate;
    gate.frameStarted();
    gate.frameOut(10, reply);
    return gate;
}

// One hand-over, and the verdict the exchange acts on.
Verdict in(ReplyGate &gate, const QByteArray &bytes, double ms)
{
    gate.bytesIn(bytes, ms);
    return gate.next();
}
}

Q_DECLARE_METATYPE(Verdict)

class TestReplyGate : public QObject
{
    Q_OBJECT

private slots:
    // A byte beyond a block that a request follows, seen `late` ms behind
    // its 69th byte, refuses something before any block after it is taken
    // whole: the block itself while nothing has crossed the line behind it,
    // else the next reply, which it makes one byte too long.
    void aByteTooManyIsNeverTaken_data()
    {
        QTest::addColumn<double>("late");
        QTest::addColumn<bool>("refusesTheBlock");  // else the next reply
        QTest::newRow("in the same hand-over") << 0.0 << true;
        for (const double late : {2.0, 6.0, 10.0, 15.0, 16.0, 17.0, 19.0})
            QTest::addRow("%g ms late, the request not across", late) << late << true;
        for (const double late : {20.0, 30.0, 40.0})
            QTest::addRow("%g ms late, the request across", late) << late << false;
    }
    void aByteTooManyIsNeverTaken()
    {
        QFETCH(double, late);
        QFETCH(bool, refusesTheBlock);
        ReplyGate gate = awaiting(Reply::Block);
        // What is seen with the 69th byte, and what the adapter hands over
        // later, in the order the engine meets it.
        const double extraMs = BlockInMs + late;
        QCOMPARE(in(gate, block().left(68), BlockInMs - 5), Verdict::Wait);
        if (late == 0) {
            QCOMPARE(in(gate, block().right(1) + char(0xA5), BlockInMs), Verdict::Refuse);
            QVERIFY(gate.refused());
            return;
        }
        QCOMPARE(in(gate, block().right(1), BlockInMs), Verdict::Take);
        QVERIFY(gate.blockStands());
        bool frameOut = false;
        auto sendNextFrameBy = [&](double ms) {
            if (frameOut || ms < NextFrameMs)
                return;
            gate.frameStarted();
            gate.frameOut(NextCrossedMs, Reply::Block);
            frameOut = true;
        };
        sendNextFrameBy(extraMs);
        const Verdict extra = in(gate, QByteArray(1, char(0xA5)), extraMs);
        QCOMPARE(extra, refusesTheBlock ? Verdict::Refuse : Verdict::Wait);
        if (refusesTheBlock)
            return;
        sendNextFrameBy(NextReplyMs);
        QCOMPARE(in(gate, block(64), NextReplyMs), Verdict::Refuse);
    }

    // Behind a block that no frame follows (the last of a read, the password
    // window's), the exchange looks at the line when the gate says the quiet
    // behind it ends: a byte an adapter held until then refuses the block;
    // one that comes later belongs to nothing. The quiet outlasts the port's
    // adapter latency timer, as reported (-1: none reported, so the longest
    // setting, 255 ms, is covered).
    void theQuietBehindTheLastBlock_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<double>("late");
        QTest::addColumn<bool>("accepted");
        // The quiet each timer asks for: the timer plus 45 ms, never less
        // than 100 ms; 300 ms with none reported.
        const QList<std::pair<int, int>> quiets{{-1, 300}, {16, 100}, {200, 245}, {255, 300}};
        for (const auto &[latency, quiet] : quiets) {
            const int longest = latency < 0 ? 255 : latency;  // the longest an adapter holds a byte
            QTest::addRow("timer %d, in the same hand-over", latency) << latency << 0.0 << false;
            QList<double> refused{2.0, 16.0, 60.0, 99.0};
            for (const double held : {128.0, 200.0, 255.0})
                if (held <= longest)
                    refused << held;
            for (const double late : {longest + 2.0, quiet - 1.0})
                if (!refused.contains(late))
                    refused << late;
            for (const double late : refused)
                QTest::addRow("timer %d, a byte %g ms late", latency, late) << latency << late << false;
            for (const double late : {quiet + 1.0, quiet + 50.0})
                QTest::addRow("timer %d, a byte %g ms late", latency, late) << latency << late << true;
        }
    }
    // Whatever timer the port reports, the quiet outlasts it and never drops
    // below 100 ms; with none reported it outlasts the longest setting.
    void theQuietOutlastsEveryTimer()
    {
        const int unknown = ReplyGate::quietBehindBlockMsFor(std::nullopt);
        for (int timer = 0; timer <= PortLatency::LongestTimerMs; ++timer) {
            const int quiet = ReplyGate::quietBehindBlockMsFor(timer);
            QVERIFY(quiet >= std::max(100, timer + 40));
            QVERIFY(unknown >= quiet);
        }
        QCOMPARE(unknown, 300);
        QCOMPARE(ReplyGate::quietBehindBlockMsFor(0), 100);
        QCOMPARE(ReplyGate::quietBehindBlockMsFor(16), 100);
        QCOMPARE(ReplyGate::quietBehindBlockMsFor(55), 100);
        QCOMPARE(ReplyGate::quietBehindBlockMsFor(56), 101);
        QCOMPARE(ReplyGate::quietBehindBlockMsFor(PortLatency::LongestTimerMs), 300);
    }

    void theQuietBehindTheLastBlock()
    {
        QFETCH(int, latency);
        QFETCH(double, late);
        QFETCH(bool, accepted);
        ReplyGate gate = awaiting(Reply::Block);
        gate.setQuietBehindBlockMs(
            ReplyGate::quietBehindBlockMsFor(latency < 0 ? std::nullopt : std::optional<int>(latency)));
        gate.reset();  // a new attempt on the same port keeps the quiet
        gate.frameStarted();
        gate.frameOut(10, Reply::Block);
        const QByteArray extra(1, char(0xA5));
        if (late == 0) {
            QCOMPARE(in(gate, block() + extra, BlockInMs), Verdict::Refuse);
            QCOMPARE(gate.quietAt(BlockInMs + 200), Verdict::Refuse);
            return;
        }
        QCOMPARE(in(gate, block(), BlockInMs), Verdict::Take);
        QCOMPARE(gate.quietAt(BlockInMs + 50), Verdict::Wait);
        QVERIFY(gate.blockStands());
        const double extraMs = BlockInMs + late;
        const double lookMs = gate.quietEndsMs();
        Verdict quiet;
        if (extraMs < lookMs) {
            QCOMPARE(in(gate, extra, extraMs), Verdict::Refuse);
            quiet = gate.quietAt(lookMs);
        } else {
            quiet = gate.quietAt(lookMs);
            QCOMPARE(in(gate, extra, extraMs), Verdict::Wait);
        }
        QCOMPARE(quiet, accepted ? Verdict::Take : Verdict::Refuse);
        QCOMPARE(gate.refused(), !accepted);
        QVERIFY(!gate.blockStands());
    }

    // A healthy radio behind an adapter: each block reaches the program in
    // packets of what crossed the line in each 16 ms; block after block is
    // taken and nothing is refused.
    void packetsEvery16msAreTaken()
    {
        ReplyGate gate;
        double t = 0;
        for (int n = 0; n < 20; ++n) {
            gate.frameStarted();
            const double crossed = t + 5 * ByteMs;
            gate.frameOut(crossed, Reply::Block);
            const QByteArray reply = block(quint8(n));
            Verdict last = Verdict::Wait;
            int sent = 0;
            for (double seen = std::ceil(crossed / 16) * 16; sent < reply.size(); seen += 16) {
                const int crossedBy = std::min(int(reply.size()), int((seen - crossed) / ByteMs));
                if (crossedBy > sent) {
                    last = in(gate, reply.mid(sent, crossedBy - sent), seen);
                    sent = crossedBy;
                }
                QVERIFY(last != Verdict::Refuse);
                t = seen;
            }
            QCOMPARE(last, Verdict::Take);
            QCOMPARE(gate.reply(), reply);
            t += LinkTimers::AckLedSendSlotMs;
        }
        QVERIFY(!gate.refused());
    }

    // The password block: 20 bytes, or 21 behind the radio's Ack; a byte
    // beyond it, inside or behind, refuses it.
    void passwordBlock_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Verdict>("verdict");
        const QByteArray frame = QByteArray::fromHex("583DF010") + QByteArray(16, ' ');
        QTest::newRow("20 bytes") << frame << Verdict::Take;
        QTest::newRow("21 behind an Ack") << QByteArray(1, char(0x06)) + frame << Verdict::Take;
        QTest::newRow("a stray byte inside") << frame.left(8) + char(0xA5) + frame.mid(8) << Verdict::Refuse;
        QTest::newRow("a stray byte behind") << frame + char(0xA5) << Verdict::Refuse;
        QTest::newRow("a stray byte behind the Ack'd one")
            << QByteArray(1, char(0x06)) + frame + char(0x06) << Verdict::Refuse;
        QTest::newRow("19 bytes") << frame.left(19) << Verdict::Wait;
    }
    void passwordBlock()
    {
        QFETCH(QByteArray, reply);
        QFETCH(Verdict, verdict);
        ReplyGate gate = awaiting(Reply::PasswordBlock);
        QCOMPARE(in(gate, reply, 50), verdict);
        if (verdict == Verdict::Take)
            QCOMPARE(gate.reply(), reply);
    }

    // A byte behind a block refuses it even while the block waits to be
    // acted on (a pause or a box holds the exchange): the refusal is the
    // one verdict handed out.
    void aByteBehindABlockNotActedOnYet()
    {
        ReplyGate gate = awaiting(Reply::Block);
        gate.bytesIn(block(), 80);
        gate.bytesIn(QByteArray(1, char(0xA5)), 85);
        QCOMPARE(gate.next(), Verdict::Refuse);
        QCOMPARE(gate.next(), Verdict::Wait);
    }

    // Bytes seen before the frame on the line has crossed it answer nothing:
    // dropped, unless a block taken last still stands (then they refuse it).
    void earlyBytes()
    {
        ReplyGate gate;
        gate.frameStarted();
        gate.frameOut(20, Reply::WriteAck);
        QCOMPARE(in(gate, QByteArray(1, char(0x06)), 19.5), Verdict::Wait);  // a second Ack
        QCOMPARE(gate.dropped(), 1);
        QCOMPARE(in(gate, QByteArray::fromHex("4106"), 20), Verdict::Take);  // the Ack behind a stray byte
        gate.frameStarted();  // the next row goes out
        QCOMPARE(in(gate, QByteArray(1, char(0x06)), 21), Verdict::Wait);
        QVERIFY(!gate.refused());

        ReplyGate read = awaiting(Reply::Block);
        QCOMPARE(in(read, block(), 9), Verdict::Wait);  // all before the request crossed
        QCOMPARE(read.dropped(), 69);
        QCOMPARE(in(read, block(), 90), Verdict::Take);
        read.frameStarted();
        QCOMPARE(in(read, QByteArray(1, 0), 91), Verdict::Refuse);  // while the next frame goes out
        // Once refused, nothing more is taken in this attempt.
        read.frameOut(95, Reply::Block);
        QCOMPARE(in(read, block(), 170), Verdict::Wait);
        read.reset();
        QVERIFY(!read.refused());
    }

    // The identification is found wherever it starts in what arrives once
    // the opening command has crossed the line: a cable's glitch as the port
    // opens, a reply that was no identification, in one hand-over or in
    // several. What comes in front of it is dropped, what follows it too.
    void identification_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("formB");
        QTest::addColumn<int>("piece");  // bytes a hand-over, 0: all in one
        const QByteArray none;
        const QByteArray glitch(1, char(0x00));
        const QByteArray three = QByteArray::fromHex("000601");  // looks like a head
        const QByteArray notOne(50, char(0x20));
        for (const int piece : {0, 16, 1}) {
            const QByteArray how = piece == 0 ? "in one hand-over" : QByteArray::number(piece) + "-byte hand-overs";
            QTest::addRow("form B alone, %s", how.constData()) << none << true << piece;
            QTest::addRow("form A alone, %s", how.constData()) << none << false << piece;
            QTest::addRow("one byte before form B, %s", how.constData()) << glitch << true << piece;
            QTest::addRow("one byte before form A, %s", how.constData()) << glitch << false << piece;
            QTest::addRow("three bytes before form B, %s", how.constData()) << three << true << piece;
            QTest::addRow("three bytes before form A, %s", how.constData()) << three << false << piece;
            QTest::addRow("a 50-byte reply that was none, %s", how.constData()) << notOne << true << piece;
        }
        // The reply that was none and the identification in two hand-overs.
        QTest::newRow("a 50-byte reply that was none, then form B") << notOne << true << 50;
    }
    void identification()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, formB);
        QFETCH(int, piece);
        ReplyGate gate = awaiting(Reply::Ident);
        const QByteArray reply = ident(formB);
        // Before the opening command has crossed the line: answers nothing.
        QCOMPARE(in(gate, QByteArray::fromHex("0601"), 5), Verdict::Wait);
        const QByteArray arrives = before + reply + QByteArray::fromHex("0655AA58");
        const int step = piece > 0 ? piece : int(arrives.size());
        QList<Verdict> verdicts;
        for (int at = 0; at < arrives.size(); at += step)
            verdicts << in(gate, arrives.mid(at, step), 30 + at);
        QCOMPARE(verdicts.count(Verdict::Take), 1);
        QCOMPARE(verdicts.count(Verdict::Refuse), 0);
        QCOMPARE(gate.reply(), reply);
        QCOMPARE(gate.dropped(), 2 + int(before.size()));
        QVERIFY(!gate.blockStands());
    }

    // 49 bytes are no identification, nor is a long run of bytes without
    // one: the gate waits (the attempt's time-out ends it).
    void noIdentification()
    {
        ReplyGate gate = awaiting(Reply::Ident);
        QCOMPARE(in(gate, ident(false).left(49), 30), Verdict::Wait);
        ReplyGate noise = awaiting(Reply::Ident);
        QCOMPARE(in(noise, QByteArray(500, char(0x06)), 30), Verdict::Wait);
        QCOMPARE(noise.dropped(), 500 - 49);
    }
};

QTEST_APPLESS_MAIN(TestReplyGate)
#include "tst_replygate.moc"
