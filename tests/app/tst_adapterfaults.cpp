// What real cables and USB serial adapters do to an exchange, against the
// simulated radio on the manual test clock: a cable that emits a glitch as
// the port opens (the option Read and the whole write still take the
// identification at their first attempt), and an adapter that holds a byte
// behind the last block of a read as long as its latency timer may (the
// block is refused and read again, never taken shifted).
#include "alignment/AdjustLink.h"
#include "options/OptionLink.h"
#include "signalling/TwoToneLink.h"
#include "linkwindows/WholeRadioLink.h"
#include <QtTest>

#include "link/LinkSession.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "platform/MessageBox.h"
#include "platform/VbTimer.h"
#include "support/TestBytes.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/LinkTestHost.h"
#include "support/WholeWriteMap.h"

using namespace LinkFrames;

namespace {
const int OptionBase = MemoryMap::RowAddress(MemoryMap::OptionBlockRow);
constexpr int OptionBlocks = 8;
}

class TestAdapterFaults : public QObject, LinkTestBench
{
    Q_OBJECT

private slots:
    void init() { setUpBench(); }
    void cleanup() { tearDownBench(); }

    // A glitch as the port opens reaches the program in front of the
    // identification, at every attempt; the identification is found behind
    // it, and the exchange completes at its first attempt.
    void glitchAtOpen_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("glitch");
        QTest::addColumn<double>("packetMs");  // adapter packets, 0: none
        for (const bool write : {false, true})
            for (const double packet : {0.0, 16.0}) {
                const char *what = write ? "whole write" : "option Read";
                QTest::addRow("%s, 00, packets %g ms", what, packet)
                    << write << QByteArray(1, char(0x00)) << packet;
                QTest::addRow("%s, 00 06 01, packets %g ms", what, packet)
                    << write << QByteArray::fromHex("000601") << packet;
            }
    }
    void glitchAtOpen()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, glitch);
        QFETCH(double, packetMs);
        radio->options().glitchAtOpen = glitch;
        radio->options().adapterPacketMs = packetMs;
        const QByteArray data = pattern(9, OptionBlocks * 64);
        radio->setBytes(OptionBase, data);
        for (int r = 0; r < ImageRows; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = qint16((r * 3 + c) & 0xFF);
        LinkTestHost host(write ? LinkProfile::wholeWrite() : LinkProfile::options(), radio.get());
        QSignalSpy done(host.session, write ? &LinkSession::writeCompleted : &LinkSession::readCompleted);
        (write ? host.write : host.read)->click();
        TestClock::advance(write ? 120000 : 20000);
        QCOMPARE(done.count(), 1);
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 1);
        if (write) {
            QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
            QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        } else {
            QCOMPARE(imageBytes(OptionBase / 16, OptionBlocks * 4), data);
            QCOMPARE(radio->frameBytes(), readFrames(OptionBase, OptionBlocks));
        }
    }

    // A byte an adapter holds behind the last block of a Read, or the
    // block's own last byte (byte 70) held behind a stray byte inside it, as
    // long as an adapter's latency timer may hold it (up to 255 ms): until the
    // line has stayed quiet behind the block for longer than that, it refuses
    // the block. The read goes again and completes with the radio's bytes,
    // never with the block taken shifted by one.
    void byteHeldBehindTheLastBlock_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("at");  // data byte the stray byte goes in front of
        QTest::addColumn<double>("heldMs");
        for (const double held : {50.0, 60.0, 90.0, 100.0, 128.0, 200.0, 255.0}) {
            QTest::addRow("option Read, a byte behind the block, %g ms later", held) << "option" << 64 << held;
            QTest::addRow("option Read, a byte inside, the last one %g ms later", held) << "option" << 20 << held;
        }
        for (const double held : {128.0, 255.0}) {
            QTest::addRow("2-tone Read, a byte inside, the last one %g ms later", held) << "2-tone" << 20 << held;
            QTest::addRow("alignment Read, a byte inside, the last one %g ms later", held)
                << "alignment" << 20 << held;
        }
    }
    void byteHeldBehindTheLastBlock()
    {
        QFETCH(QString, exchange);
        QFETCH(int, at);
        QFETCH(double, heldMs);
        const LinkSettings s = exchange == QLatin1String("option") ? LinkProfile::options()
            : exchange == QLatin1String("2-tone")                  ? LinkProfile::twoTone()
                                                                   : LinkProfile::alignment();
        const int lastBlock = s.readBase + 64 * (s.readBlocks - 1);
        const QByteArray data = pattern(4, s.readBlocks * 64);
        radio->setBytes(s.readBase, data);
        radio->addExtraByte(lastBlock, at, heldMs, 1, SimRadio::Late::LastByte);
        LinkTestHost host(s, radio.get());
        QSignalSpy done(host.session, &LinkSession::readCompleted);
        host.read->click();
        TestClock::advance(30000);
        QCOMPARE(done.count(), 1);
        QCOMPARE(imageBytes(s.readBase / 16, s.readBlocks * 4), data);
        const auto frames = radio->frameBytes();
        QCOMPARE(countFrames(frames, Handshake), 2);
        // The refused block got no Ack: the first attempt ends at its
        // request, and the second one asks again for what the first asked.
        const int retry = int(frames.lastIndexOf(Handshake));
        QCOMPARE(frames.at(retry - 1), Ack + request(lastBlock));
        QCOMPARE(frames.mid(retry), frames.mid(0, retry) + QList<QByteArray>{Ack});
        if (exchange == QLatin1String("option"))
            QCOMPARE(frames.mid(retry), readFrames(s.readBase, s.readBlocks));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
    }
};

QTEST_MAIN(TestAdapterFaults)
#include "tst_adapterfaults.moc"
