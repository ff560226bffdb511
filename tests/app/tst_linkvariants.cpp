// The settings in which other windows' exchanges depart from the 2-tone
// editor's: frame pause, Ack-led first request, no password block, write
// preamble, password check, three-band identification, failure reports.
#include "alignment/AdjustLink.h"
#include "options/OptionLink.h"
#include "signalling/TwoToneLink.h"
#include "linkwindows/WholeRadioLink.h"
#include <QtTest>

#include "link/LinkSession.h"
#include "link/LinkState.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "link/MainPanels.h"
#include "platform/VbTimer.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/LinkTestHost.h"
#include "support/TestBytes.h"

using namespace LinkFrames;

namespace {
// The status label text, whether the bar was shown and the bar's value at the moment a message box
// came up, so a test can tell what the window showed while the box was open.
struct BoxMoment {
    QString text;
    QString label;
    bool barShown;
    int bar;
};
}

// Each test builds a LinkTestHost from one settings profile, points current at it so its boxes are
// recorded, and drives the exchange with the test clock.
class TestLinkVariants : public QObject, LinkTestBench
{
    Q_OBJECT
    LinkTestHost *current = nullptr;
    // One entry per box raised while current is set, in the order the boxes came.
    QList<BoxMoment> moments;

private slots:
    void init()
    {
        moments.clear();
        // Every box is answered Ok at once, so no exchange waits on a person; a box raised while
        // current is null is answered but not recorded, as in threeBandIdentification, which never
        // sets it.
        setUpBench([this](const MsgRecord &r) {
            if (current)
                moments << BoxMoment{r.text, current->label->text(), current->barShown(),
                                     current->bar->value()};
            return MsgResult::Ok;
        });
    }
    void cleanup()
    {
        // The host is local to the test function and already destroyed here, so current must be
        // cleared before teardown can raise a box that would read it.
        current = nullptr;
        tearDownBench();
    }

    void framePauseDelaysEverythingAfterAFrame()
    {
        // The password block is in 4.2 ms after its request went out, inside
        // the pause behind it: a clock of whole milliseconds would not tell
        // the two apart.
        TestClock::setTickUs(100);
        LinkTestHost host(LinkProfile::options(), radio.get());
        current = &host;
        QStringList labels;
        QList<int> bars;
        // Records what the window showed as each write row after the first reached the radio; the
        // expected 3 and 96 below match 1 and 31 of 32 rows as a whole percentage rounded down.
        connect(radio.get(), &SimRadio::frameReceived, &host, [&](const QByteArray &f) {
            if (f.startsWith('X') && f.mid(1, 2) != hex("0E00")) {  // rows after the first
                labels << host.label->text();
                bars << host.bar->value();
            }
        });
        host.write->click();
        TestClock::advance(60000);
        const auto frames = radio->frames();
        // The handshake crosses the line at 23.4, after the 5 ms pause: the
        // identification is taken at once. The password request goes out at
        // 39.4 and its block is in at 43.6, but nothing goes on until the
        // pause has ended at 44.4: the block's Ack goes out then.
        QCOMPARE(frames[1].bytes, Ack);
        QCOMPARE(frames[1].firstMs, 23.4);
        QCOMPARE(frames[2].firstMs, 39.4);
        QCOMPARE(radio->sent().at(1).bytes.left(3), hex("583DF0"));
        QCOMPARE(radio->sent().at(1).ms, 43.6);
        QCOMPARE(frames[3].bytes, Ack);
        QCOMPARE(frames[3].firstMs, 44.4);
        // Handshake, Ack, password request and the block's Ack lead, then the 32 write rows.
        QCOMPARE(frames.size(), 4 + 32);
        QCOMPARE(labels.first(), QStringLiteral("Writing  1  Data Block"));
        QCOMPARE(bars.first(), 3);
        QCOMPARE(labels.last(), QStringLiteral("Writing  31  Data Block"));
        QCOMPARE(bars.last(), 96);
    }

    void ackLedFirstRequestWithoutPasswordAck()
    {
        LinkSettings s = LinkProfile::wholeRead();
        // With five blocks the expected frames are the handshake, Ack, the password request, an
        // Ack-led request for 0, then five Ack-led requests at 0, 64, 128, 192 and 256, and a
        // closing Ack.
        s.readBlocks = 5;  // a short stretch
        int unpacked = 0;
        LinkTestHost host(s, radio.get());
        host.unpack = [&] { ++unpacked; };
        current = &host;
        host.read->click();
        TestClock::advance(60000);
        QList<QByteArray> expected{Handshake, Ack, request(0x3DF0, 0x10), Ack + request(0x0000)};
        for (int n = 1; n <= 5; ++n)
            expected << Ack + request(64 * (n - 1));
        expected << Ack;
        QCOMPARE(radio->frameBytes(), expected);
        // The unpack routine runs once, after the last block, not per block.
        QCOMPARE(unpacked, 1);
        QCOMPARE(ReadReplyBuffer[1][2], qint16(0));
        // Row 6 is block 6, so it holds 64 * 4 = 256, and row 5 holds 64 * 3 = 192.
        QCOMPARE(ReadReplyBuffer[6][2], qint16(0x01));  // block n holds 64 * (n - 2)
        QCOMPARE(ReadReplyBuffer[5][3], qint16(0xC0));
        // Five of six steps: 5.0 / 6 * 100 is 83.3, kept as 83.
        QCOMPARE(host.bar->value(), int(5.0 / 6 * 100));
        // The box comes before the completion label.
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].label, QStringLiteral("Reading 5 Data Block"));
        QCOMPARE(host.label->text(), QStringLiteral("Read Data is Ok ！"));
    }

    void noPasswordStageAndPreamble()
    {
        // Each cell holds row plus column, so row 31, column 15 holds 46, which the check at
        // 0x3C00 + 16 * 31 + 15 finds in the radio.
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 16; ++c)
                AdjustImage[r][c] = qint16(r + c);
        LinkTestHost host(LinkProfile::alignment(), radio.get());
        // The window's routines: a preamble, the rows from AdjustImage.
        host.preamble = [] { return hex("06583B9010") + QByteArray(15, char(0x20)) + hex("FF"); };
        host.row = [](int index) {
            std::array<quint8, 16> row{};
            for (int c = 0; c < 16; ++c)
                row[c] = quint8(AdjustImage[index][c]);
            return row;
        };
        current = &host;
        host.write->click();
        TestClock::advance(60000);
        const auto frames = radio->frameBytes();
        // The handshake, the preamble and 32 rows, with no password frames between; the rows run
        // from 0x3C00 to 0x3C00 + 31 * 16 = 0x3DF0.
        QCOMPARE(frames.size(), 1 + 33);
        QCOMPARE(frames[1].left(5), hex("06583B9010"));
        QCOMPARE(frames[2].left(5), hex("06583C0010"));
        QCOMPARE(frames.last().left(5), hex("06583DF010"));
        QCOMPARE(radio->byteAt(0x3C00 + 16 * 31 + 15), quint8(31 + 15));
        radio->clearRecord();
        host.read->click();
        TestClock::advance(60000);
        // The read also skips the password stage: its second frame is already the Ack-led request
        // for 0x3C00.
        QCOMPARE(radio->frameBytes().value(1), Ack + request(0x3C00));
    }

    void passwordCheckRefuses()
    {
        radio->setBytes(0x3DF0, "ABCDEFsuper1");
        LinkSettings s = LinkProfile::twoTone();
        s.typedPasswordChecked = true;  // no password typed: "ABCDEF" refuses it
        LinkTestHost host(s, radio.get());
        current = &host;
        QSignalSpy refused(host.session, &LinkSession::passwordRefused);
        host.read->click();
        TestClock::advance(60000);
        QCOMPARE(refused.count(), 1);
        // The exchange ends at the Ack of the password block; no data request follows it.
        QCOMPARE(radio->frameBytes(), (QList<QByteArray>{Handshake, Ack, request(0x3DF0, 0x10), Ack}));
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("PassWord Error, Reading Stop"));
        // Busy flag, phase and port are all back at rest, which is what lets the second read below
        // start at all.
        QCOMPARE(host.session->ReadBusy, qint16(0));
        QCOMPARE(host.session->DataPhase, qint16(0));
        QVERIFY(!host.port->portOpen());
        QCOMPARE(host.label->text(), QStringLiteral("Connecting with transceiver. "));
        host.password->setText(QStringLiteral("ABCDEF"));
        host.read->click();
        TestClock::advance(60000);
        // With the right password typed the refusal is not raised again and the read runs to its
        // end.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(host.label->text(), QStringLiteral("Read Signal parameters in gear. "));
    }

    void threeBandIdentification()
    {
        radio->setBandLimits(4, 430, 440);
        for (int i = 0; i < 10; ++i)  // over band 4's digits
            radio->setIdentByte(38 + i, quint8('0' + i));
        // Band 4's slot and panel 14 are set beforehand so the checks below show a three-band
        // identification leaves them as they were.
        BandLimits[3] = {1.0, 2.0};
        SetMainPanel(14, QStringLiteral("kept"));
        LinkSettings s = LinkProfile::twoTone();
        s.identPanels = IdentPanels::ThreeBands;
        LinkTestHost host(s, radio.get());
        host.read->click();
        TestClock::advance(60000);
        QCOMPARE(MainPanel(4), QStringLiteral("0123456789"));
        QCOMPARE(MainPanel(14), QStringLiteral("kept"));
        QCOMPARE(MainPanel(12), QStringLiteral(" 400-- 480"));
        QCOMPARE(BandLimits[3].lower, 1.0);
        QCOMPARE(BandLimits[2].upper, 480.0);
    }

    void failureReports_data()
    {
        QTest::addColumn<unsigned>("report");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("failsAt");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("panel2");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<QString>("label");
        // Attempt: 15 ms to the handshake, 1000 ms time-out, then the delay.
        // The status label says the failure whatever else reports it: a
        // label left at "Connecting" would look as if the exchange still ran.
        QTest::newRow("panel 2 only") << unsigned(FailPanel2) << 3 << 2000 << 4 * 3015 << 0
                                      << "Communication fault." << true << "Communication fault.";
        // Each attempt costs 15 + 1000 + delay ms, and the report waits out the last delay too:
        // three retries at 2000 give 4 * 3015, one retry at 1500 gives 2 * 2515, none at 5000
        // gives 6015.
        QTest::newRow("box and panel 2") << unsigned(FailBox | FailPanel2) << 1 << 1500 << 2 * 2515 << 1
                                         << "Communication fault." << true << "Communication fault.";
        QTest::newRow("bar hidden, label emptied, box, label")
            << unsigned(FailHideFirst | FailBox) << 0 << 5000 << 6015 << 1 << "old"
            << false << "Communication fault.";
    }
    void failureReports()
    {
        QFETCH(unsigned, report);
        QFETCH(int, retries);
        QFETCH(int, delay);
        QFETCH(int, failsAt);
        QFETCH(int, boxes);
        QFETCH(QString, panel2);
        QFETCH(bool, barShown);
        QFETCH(QString, label);
        SetMainPanel(2, QStringLiteral("old"));
        radio->setSilence(0);
        LinkSettings s = LinkProfile::twoTone();
        s.failureReport = report;
        s.readRetries = retries;
        s.retryDelayMs = delay;
        LinkTestHost host(s, radio.get());
        current = &host;
        QSignalSpy failed(host.session, &LinkSession::exchangeFailed);
        host.read->click();
        // One millisecond short of failsAt nothing has failed yet, so the report is neither early
        // nor late.
        TestClock::advance(failsAt - 1);
        QCOMPARE(failed.count(), 0);
        TestClock::advance(1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(int(moments.size()), boxes);
        QCOMPARE(MainPanel(2), panel2);
        QCOMPARE(host.barShown(), barShown);
        QCOMPARE(host.label->text(), label);
        if (report & FailHideFirst) {
            // With FailHideFirst the box opens on an emptied label and a hidden bar; the label is
            // filled again only afterwards.
            QCOMPARE(moments[0].label, QString());  // empty while the box is open
            QVERIFY(!moments[0].barShown);
        }
        // The radio never answers, so each attempt sends only its handshake: one frame per
        // attempt.
        QCOMPARE(int(radio->frameBytes().size()), retries + 1);
    }

    void pauseLengths()
    {
        // Zero gives no pause; 4000 and 40000 both give 1, and 200000 gives 5.
        QCOMPARE(LinkSession::pauseMs(0), 0);
        QCOMPARE(LinkSession::pauseMs(4000), 1);
        QCOMPARE(LinkSession::pauseMs(40000), 1);
        QCOMPARE(LinkSession::pauseMs(200000), 5);
    }
};

QTEST_MAIN(TestLinkVariants)
#include "tst_linkvariants.moc"
