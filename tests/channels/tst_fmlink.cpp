// The FM editor's exchange against the simulated radio: the 4 blocks of a
// read unpacked into the FM rows, the 16 rows of a write with their
// progress, and the password check that stops both. Engine tests: the bare
// host is never shown, its button stands for the window's.
#include <QtTest>

#include "channels/FmLink.h"
#include "link/LinkState.h"
#include "link/LinkSession.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "platform/VbTimer.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/LinkTestHost.h"

using namespace LinkFrames;

namespace {
using Block = std::array<quint8, 17>;
using Typed = std::array<qint16, 17>;

// Builds a 17-byte password block as the radio holds it: bytes 0 to 5 are the user password, 6 to
// 11 the super password, and the rest 0. Both arguments need at least six bytes, since at() reads
// positions 0 to 5.
Block block(const QByteArray &user, const QByteArray &super)
{
    Block b{};
    for (int k = 0; k < 6; ++k) {
        b[k] = quint8(user.at(k));
        b[6 + k] = quint8(super.at(k));
    }
    return b;
}

// Builds a typed entry the way the check receives it: the first six characters, padded with 32 (a
// space) up to six, and 0 beyond. "1234" becomes '1', '2', '3', '4', 32, 32, which matches a
// stored "1234  ".
Typed typed(const QByteArray &text)
{
    Typed t{};
    for (int k = 0; k < 6; ++k)
        t[k] = k < text.size() ? qint16(quint8(text.at(k))) : 32;
    return t;
}

// A recognisable FM block: byte k of the block is (k * 7 + 3) mod 256.
QByteArray fmPattern()
{
    // For example, byte 0 is 3, byte 1 is 10, and byte 37 is 262 & 0xFF = 6.
    QByteArray b;
    for (int k = 0; k < 256; ++k)
        b.append(char((k * 7 + 3) & 0xFF));
    return b;
}

// What was on screen when a message box came up: its text, the host's label text and the progress
// bar value at that moment.
struct Moment {
    QString text;
    QString label;
    int bar;
};
}

// Runs the FM exchange on a LinkTestHost against the bench's simulated radio. moments collects
// each message box together with the label and bar as they were when it appeared.
class TstFmLink : public QObject, LinkTestBench
{
    Q_OBJECT
    LinkTestHost *host = nullptr;
    QList<Moment> moments;

    // The host is made inside each test after the radio's bytes and options are set, and deleted
    // in cleanup.
    void makeHost()
    {
        host = new LinkTestHost(LinkProfile::fm(), radio.get());
    }

    // The radio's password block is the six user bytes followed by the six super bytes; super
    // defaults to six spaces.
    QByteArray radioPassword(const QByteArray &user, const QByteArray &super = "      ")
    {
        return user + super;
    }

private slots:
    // The recorder callback checks host, because it is null until a test makes one. Every image
    // cell starts at 0x11, so rows the exchange did not touch can be told apart.
    void init()
    {
        moments.clear();
        setUpBench([this](const MsgRecord &r) {
            if (host)
                moments << Moment{r.text, host->label->text(), host->bar->value()};
            return MsgResult::Ok;
        });
        for (int r = 0; r < ImageRows; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = 0x11;
    }
    void cleanup()
    {
        delete host;
        host = nullptr;
        tearDownBench();
    }

    // Each row gives the radio's user and super passwords, the typed text, and whether the check
    // must accept. A user password of six spaces or six 0xFF accepts any entry. "   FFF" is only
    // partly blank, so it is checked as a password.
    void passwordDecisions_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("super");
        QTest::addColumn<QByteArray>("typedText");
        QTest::addColumn<bool>("accepted");
        const QByteArray blanks("      ");
        const QByteArray erased(6, char(0xFF));
        QTest::newRow("no user password: blanks") << blanks << QByteArray("999999") << QByteArray("x") << true;
        QTest::newRow("no user password: erased") << erased << QByteArray("999999") << QByteArray("") << true;
        QTest::newRow("user password") << QByteArray("468027") << QByteArray("999999") << QByteArray("468027") << true;
        QTest::newRow("super password") << QByteArray("468027") << QByteArray("999999") << QByteArray("999999") << true;
        QTest::newRow("wrong") << QByteArray("468027") << QByteArray("999999") << QByteArray("468028") << false;
        // The typed "1234" is padded with spaces, so it matches "1234  " but not "123456".
        QTest::newRow("short, blank-filled") << QByteArray("1234  ") << QByteArray("999999") << QByteArray("1234") << true;
        QTest::newRow("short against six") << QByteArray("123456") << QByteArray("999999") << QByteArray("1234") << false;
        QTest::newRow("half blank is a password") << QByteArray("   FFF") << QByteArray("999999") << QByteArray("") << false;
    }
    void passwordDecisions()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, super);
        QFETCH(QByteArray, typedText);
        QFETCH(bool, accepted);
        QCOMPARE(TypedPasswordAccepted(block(user, super), typed(typedText)), accepted);
    }

    void noBoxChangedYetMeansNoPassword()
    {
        // Until a password box changes, every typed entry is 0: only a radio
        // without a password (or an all-zero one) lets the exchange on.
        QVERIFY(!TypedPasswordAccepted(block("468027", "999999"), TypedPassword));
        QVERIFY(TypedPasswordAccepted(block("      ", "999999"), TypedPassword));
    }

    // Reads the 256-byte FM block at radio address 0x3000 into image rows 768 to 783. Rows 767 and
    // 784 keep the 0x11 fill, which shows nothing around the block was written.
    void readUnpacksTheFourBlocks()
    {
        radio->setBytes(0x3000, fmPattern());
        host = new LinkTestHost(LinkProfile::fm(), radio.get());
        QList<int> bars;
        // Records the bar value as each matching request reaches the radio, skipping the
        // password-block request at 0x3DF0.
        connect(radio.get(), &SimRadio::frameReceived, host, [&](const QByteArray &f) {
            if (f.contains('S') && f != request(0x3DF0, 0x10))
                bars << host->bar->value();
        });
        // RegionToggle is set to -1 first, so the next check shows that starting a read sets it to
        // 0.
        RegionToggle = -1;
        host->read->click();
        QCOMPARE(RegionToggle, qint16(0));
        QCOMPARE(host->label->text(), QStringLiteral("Connecting with transceiver. "));
        // 20000 ms on the test clock covers the whole read. frameBytes must then hold exactly the
        // four block reads that readFrames builds for 0x3000.
        TestClock::advance(20000);

        QCOMPARE(radio->frameBytes(), readFrames(0x3000, 4));
        QCOMPARE(imageBytes(768, 16), fmPattern());
        QCOMPARE(MemoryImage[767][15], qint16(0x11));
        QCOMPARE(MemoryImage[784][0], qint16(0x11));
        QCOMPARE(host->shows, 1);
        // The bar as each request went out (the first before any progress).
        QCOMPARE(bars, QList<int>({0, 60, 80, 100}));
        // Exactly one box appears, the completion message, and by then the label already reads the
        // FM read text. Afterwards the bar is 100, ReadBusy is 0 and the port is closed.
        QCOMPARE(moments.size(), 1);
        QCOMPARE(MsgBoxRecorder::boxes().at(0).title, QStringLiteral("Operate Prompt"));
        QCOMPARE(moments[0].text, QStringLiteral("Complete reading the data from transceiver."));
        QCOMPARE(moments[0].label, QStringLiteral("Read FM Radio parameters in gear. "));
        QCOMPARE(host->bar->value(), 100);
        QCOMPARE(host->session->ReadBusy, qint16(0));
        QVERIFY(!host->port->portOpen());
    }

    void readTakesTheDataAfterTheMark()
    {
        // Replies without the Ack in front carry their 'X' first; one byte
        // more on the line makes the 69 the exchange takes. The data still
        // start right after 'X', address and length.
        radio->options().ackBeforeBlock = false;
        radio->options().blockTrailing = QByteArray(1, char(0x77));
        radio->setBytes(0x3000, fmPattern());
        makeHost();
        host->read->click();
        TestClock::advance(20000);
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("Complete reading the data from transceiver."));
        QCOMPARE(imageBytes(768, 16), fmPattern());
    }

    // Fills rows 768 to 783 with (r * 5 + c) & 0xFF so each written byte can be traced. For
    // example, row 769 column 2 holds 3847 & 0xFF = 7.
    void writeSendsTheSixteenRows()
    {
        for (int r = 768; r <= 783; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = qint16((r * 5 + c) & 0xFF);
        makeHost();
        QStringList labels;
        QList<int> bars;
        // Samples the label and bar whenever a write frame for a row after the first arrives,
        // giving 15 samples for rows 1 to 15.
        connect(radio.get(), &SimRadio::frameReceived, host, [&](const QByteArray &f) {
            if (f.startsWith('X') && f.mid(1, 2) != QByteArray::fromHex("3000")) {  // rows after the first
                labels << host->label->text();
                bars << host->bar->value();
            }
        });
        RegionToggle = -1;
        host->write->click();
        QCOMPARE(RegionToggle, qint16(-1));  // only a read sets it
        TestClock::advance(20000);

        // After the handshake and the password request come 16 write frames, one per 16-byte row
        // from 0x3000 to 0x30F0. Only the first passes false as writeFrame's second argument.
        QList<QByteArray> expected{Handshake, Ack, request(0x3DF0, 0x10), Ack, writeFrame(0x3000, false)};
        for (int n = 1; n < 16; ++n)
            expected << writeFrame(0x3000 + 16 * n, true);
        QCOMPARE(radio->frameBytes(), expected);
        QCOMPARE(radio->bytes(0x3000, 256), imageBytes(768, 16));
        // The byte at 0x3100, just past the block, keeps its erased 0xFF.
        QCOMPARE(radio->bytes(0x3100, 16), QByteArray(16, char(0xFF)));
        // Each value is n * 100 / 16 rounded down for row n: row 1 gives 6, row 8 gives 50 and row
        // 15 gives 93. The bar never reaches 100 in a write.
        QCOMPARE(bars, QList<int>({6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93}));
        QCOMPARE(labels.first(), QStringLiteral("Writing  1  Data Block"));
        QCOMPARE(labels.last(), QStringLiteral("Writing  15  Data Block"));
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("Complete Written FM parameters to the transceiver."));
        QCOMPARE(moments[0].label, QStringLiteral("Writing  15  Data Block"));  // the label follows the box
        QCOMPARE(host->label->text(), QStringLiteral("Complete Written FM parameters "));
        QCOMPARE(host->bar->value(), 93);
    }

    void wrongPasswordStopsReadAndWrite_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    // Runs once with a read and once with a write. Either way, a password mismatch must end the
    // exchange right after the password block, with the same "Reading Stop" text.
    void wrongPasswordStopsReadAndWrite()
    {
        QFETCH(bool, write);
        radio->setBytes(0x3DF0, radioPassword("468027", "999999"));
        radio->setBytes(0x3000, fmPattern());
        makeHost();
        // The box shows the right password, but no box has changed yet.
        host->password->blockSignals(true);
        host->password->setText(QStringLiteral("468027"));
        host->password->blockSignals(false);
        const QByteArray imageBefore = imageBytes(768, 16);
        (write ? host->write : host->read)->click();
        TestClock::advance(30000);

        // The radio gets only the handshake, the password request and two Acks: no block is read
        // or written, and no second attempt follows.
        const QList<QByteArray> expected{Handshake, Ack, request(0x3DF0, 0x10), Ack};
        QCOMPARE(radio->frameBytes(), expected);  // no retry either
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("PassWord Error, Reading Stop"));
        QCOMPARE(MsgBoxRecorder::boxes().at(0).title, QStringLiteral("Operate Prompt"));
        QCOMPARE(moments[0].label, QStringLiteral("Connecting with transceiver. "));
        QCOMPARE(host->label->text(), QStringLiteral("Connecting with transceiver. "));
        // Neither the image nor the radio changed; both busy flags and DataPhase are 0, no
        // exchange is running and the port is closed.
        QCOMPARE(imageBytes(768, 16), imageBefore);
        QCOMPARE(radio->bytes(0x3000, 256), fmPattern());
        QCOMPARE(host->session->ReadBusy, qint16(0));
        QCOMPARE(host->session->WriteBusy, qint16(0));
        QCOMPARE(host->session->DataPhase, qint16(0));
        QVERIFY(!host->session->exchangeRunning());
        QVERIFY(!host->port->portOpen());
    }

    // A byte too many inside the password block is a line fault, not a
    // wrong password: however late its last byte is handed over (a serial
    // adapter), the block is refused, the attempt is made again and the
    // read completes; "PassWord Error" never comes.
    void strayByteInThePasswordBlockIsNoWrongPassword_data()
    {
        // Delays in ms before the stray block's last byte is handed over; 0 hands it over at once.
        QTest::addColumn<double>("late");
        for (const double late : {0.0, 2.0, 16.0, 30.0, 39.0})
            QTest::addRow("last byte %g ms late", late) << late;
    }
    void strayByteInThePasswordBlockIsNoWrongPassword()
    {
        QFETCH(double, late);
        radio->setBytes(0x3DF0, radioPassword("468027", "999999"));
        radio->setBytes(0x3000, fmPattern());
        radio->addExtraByte(0x3DF0, 4, late, 1, SimRadio::Late::LastByte);
        makeHost();
        host->password->setText(QStringLiteral("468027"));
        host->read->click();
        TestClock::advance(30000);

        // Two handshakes mean exactly one new attempt after the refused block.
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 2);
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("Complete reading the data from transceiver."));
        QCOMPARE(imageBytes(768, 16), fmPattern());
    }

    // Each row pairs a radio password block with a typed text that must let the read through: by
    // user password, by super password, or because the radio's user password is blank or erased.
    void typedPasswordsLetTheExchangeOn_data()
    {
        QTest::addColumn<QByteArray>("radioBlock");
        QTest::addColumn<QString>("typedText");
        QTest::newRow("user password") << radioPassword("468027", "999999") << "468027";
        QTest::newRow("super password") << radioPassword("468027", "999999") << "999999";
        QTest::newRow("blank radio password") << radioPassword("      ", "999999") << "000000";
        QTest::newRow("erased radio password") << QByteArray(6, char(0xFF)) + QByteArray("999999") << "";
    }
    void typedPasswordsLetTheExchangeOn()
    {
        QFETCH(QByteArray, radioBlock);
        QFETCH(QString, typedText);
        radio->setBytes(0x3DF0, radioBlock);
        radio->setBytes(0x3000, fmPattern());
        makeHost();
        // Setting "x" first makes the box's text change at least once even when typedText equals
        // its current text, so the typed entry is taken from the box before the read.
        host->password->setText(QStringLiteral("x"));
        host->password->setText(typedText);
        host->read->click();
        TestClock::advance(20000);
        QCOMPARE(moments.size(), 1);
        QCOMPARE(moments[0].text, QStringLiteral("Complete reading the data from transceiver."));
        QCOMPARE(imageBytes(768, 16), fmPattern());
    }
};

QTEST_MAIN(TstFmLink)
#include "tst_fmlink.moc"
