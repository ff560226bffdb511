// The alignment editor's exchange against the simulated radio on the test
// clock: a read of 8 blocks from 0x3C00 without a password stage, a write of
// the preamble and 32 rows, a radio that does not answer (panel 2 and the
// status line, no box), and data replies that are not the block asked for.
// The editor opens in the main-window stand-in and Read and Write are
// clicked where they are seen. And what the password boxes send the radio
// when a text is pasted, typed or committed by an input method into them:
// only what its password can hold, full-width forms as their ASCII ones.
#include "support/AdjustEditorFixture.h"
#include "support/ClickWhereSeen.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/MdiStage.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/LinkSession.h"
#include "memory/AdjustDefaults.h"
#include "link/MainPanels.h"
#include "alignment/AdjustPasswords.h"
#include "alignment/AdjustTexts.h"
#include "platform/TextBox.h"

using namespace AdjustEditorFixture;
using namespace LinkFrames;

namespace {
// A block the editor can show without a warning, with every byte value in
// the rows no control shows.
QByteArray radioBlock()
{
    QByteArray b;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 16; ++c) {
            int v = AdjustDefaults[r][c];
            if (r == 0)
                v = c + 1;
            else if (r >= 17 && r <= 23)
                v = (16 * (r - 17) + c) * 2 % 256;
            b.append(char(v));
        }
    return b;
}

QByteArray blockBytes()
{
    QByteArray b;
    for (int v : block())
        b.append(char(v));
    return b;
}

// Steps the clock until nothing is due, noting each new label and bar value.
QStringList progressSeen(AdjustEditorWindow *w)
{
    QStringList seen;
    for (int i = 0; i < 100000 && TestClock::step(); ++i) {
        const QString now = QStringLiteral("%1|%2").arg(w->Label_tr_count->text()).arg(w->ProgressBar1->value());
        if (seen.isEmpty() || seen.last() != now)
            seen << now;
    }
    return seen;
}

QByteArray dataReply(int address, const QByteArray &data)
{
    QByteArray r = QByteArray::fromHex("0658");
    r += char(address >> 8);
    r += char(address & 0xFF);
    r += char(0x40);
    return r + data;
}
}

class TestAdjustExchange : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> main;
    AdjustEditorWindow *w = nullptr;

private slots:
    void init()
    {
        setUpBench();
        useFakePorts();
        reset();
        plugRadio(1);
        main = std::make_unique<MainStandIn>();
        QVERIFY(main->waitActive());
        w = load();
        QVERIFY(w);
        MsgBoxRecorder::clear();
    }
    void cleanup()
    {
        AdjustEditorFixture::cleanup();
        main.reset();
        tearDownBench();
    }

    void readEightBlocks()
    {
        radio->setBytes(0x3C00, radioBlock());
        radio->setBandLimits(1, 144, 146);
        QVERIFY(clickWhereSeen(w->Command_read));
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Connecting with transceiver. "));
        const QStringList seen = progressSeen(w);
        QCOMPARE(seen.mid(1, 3), (QStringList{"Reading 3 Data Block|33", "Reading 4 Data Block|44",
                                              "Reading 5 Data Block|55"}));
        QCOMPARE(seen.mid(7), (QStringList{"Reading 9 Data Block|100", "Read optional parameters in gear. |100"}));

        QList<QByteArray> expected{Handshake, Ack + request(0x3C00)};
        for (int k = 1; k < 8; ++k)
            expected << Ack + request(0x3C00 + 64 * k);
        expected << Ack;
        QCOMPARE(radio->frameBytes(), expected);
        QCOMPARE(blockBytes(), radioBlock());
        // The shown tab was redrawn from the new block.
        QCOMPARE(w->valueBox("Text_TXP_VHF", 0)->text(), QStringLiteral("1"));
        QCOMPARE(boxTexts(), QStringList{"Complete reading the data from transceiver."});
        QCOMPARE(MsgBoxRecorder::boxes().first().title, QStringLiteral("Operate Prompt"));
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Read optional parameters in gear. "));
        QCOMPARE(w->ProgressBar1->value(), 100);
        QCOMPARE(MainPanel(2), QStringLiteral("ZQ7310"));
        QCOMPARE(MainPanel(8), QStringLiteral(" 144-- 146"));
        QVERIFY(!w->session()->exchangeRunning());
    }

    void writePreambleAndRows()
    {
        w->valueBox("Text_TXP_UHF0", 3)->setText("12");
        AdjustImage[20][1] = 0xAB;
        for (int pass = 0; pass < 2; ++pass) {
            radio->clearRecord();
            MsgBoxRecorder::clear();
            QVERIFY(clickWhereSeen(w->Command_Write));
            const QStringList seen = progressSeen(w);
            QCOMPARE(seen.mid(1, 3), (QStringList{"Writing  -1  Data Block|0", "Writing  0  Data Block|3",
                                                  "Writing  1  Data Block|6"}));
            QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"Writing  30  Data Block|96",
                                                             "Complete writing optional parameters |96"}));
            const QList<QByteArray> frames = radio->frameBytes();
            QCOMPARE(frames.size(), 34);
            QCOMPARE(frames[0], Handshake);
            // The preamble, the same in every write.
            QCOMPARE(frames[1], QByteArray::fromHex("06583B9010") + QByteArray::fromHex("5A5137333130414A")
                                    + QByteArray(8, char(0xFF)));
            for (int r = 0; r < 32; ++r) {
                QByteArray row = QByteArray::fromHex("0658");
                row += char((0x3C00 + 16 * r) >> 8);
                row += char((0x3C00 + 16 * r) & 0xFF);
                row += char(0x10);
                row += blockBytes().mid(16 * r, 16);
                QCOMPARE(frames[2 + r], row);
            }
            QCOMPARE(radio->bytes(0x3C00, 512), blockBytes());
            QCOMPARE(radio->byteAt(0x3C00 + 16 + 3), quint8(12));
            QCOMPARE(boxTexts(), QStringList{"Complete writing optional parameters to the transceiver."});
            QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Complete writing optional parameters "));
            QCOMPARE(w->ProgressBar1->value(), 96);
        }
    }

    void failureWithoutBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << 0 << "Communication fault." << "Communication fault.";
        QTest::newRow("Chinese") << -1 << QString::fromUtf8("联机故障 ！") << QString::fromUtf8("与对讲机通讯故障 ！");
    }
    void failureWithoutBox()
    {
        QFETCH(int, language);
        QFETCH(QString, panel);
        QFETCH(QString, label);
        LanguageFlag = qint16(language);
        radio->setSilence(0);
        const QList<int> before = block();
        QVERIFY(clickWhereSeen(w->Command_read));
        const QString connecting = w->Label_tr_count->text();
        TestClock::advance(3 * 3000 + 900);
        QCOMPARE(MainPanel(2), QString());
        QCOMPARE(w->Label_tr_count->text(), connecting);
        TestClock::advance(3000);
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 4);
        QCOMPARE(MainPanel(2), panel);
        QVERIFY(boxTexts().isEmpty());
        // The status line, which said it was connecting, says it failed.
        QCOMPARE(w->Label_tr_count->text(), label);
        QVERIFY(!w->session()->exchangeRunning());
        QCOMPARE(block(), before);
    }

    // A password box holding "222222" (the other one too), the text put in
    // by a person: pasted with Ctrl+V over the whole text, typed key by key
    // over it, or committed by an input method at the end; then Write. The
    // radio gets the codes of what the box shows: a full-width digit or
    // letter goes in as its ASCII form, a small letter as its capital's code.
    // A character its password cannot hold (an emoji, "é") is refused: a
    // paste or a commit whole, with one message box and the box as it was,
    // a typed key alone, with a note under the box.
    void passwordBoxesSendWhatTheRadioHolds_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");    // paste, type or commit
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // the box's text afterwards
        QTest::addColumn<bool>("refused");   // a box (paste, commit) or a note (type)
        QTest::addColumn<QByteArray>("sent");  // the radio's six bytes of that password
        const QByteArray twos("222222");
        QTest::newRow("user, full-width digits pasted")
            << "Text_user_PassWord" << "paste" << QString::fromUtf8("１２３４５６") << "123456" << false
            << QByteArray("123456");
        QTest::newRow("super, full-width digits pasted")
            << "Text_Super_PassWord" << "paste" << QString::fromUtf8("６５４３２１") << "654321" << false
            << QByteArray("654321");
        QTest::newRow("user, full-width letters typed")
            << "Text_user_PassWord" << "type" << QString::fromUtf8("ＡＢｃ１２＋") << "ABc12+" << false
            << QByteArray("ABC12+");
        QTest::newRow("super, full-width letters committed")
            << "Text_Super_PassWord" << "commit" << QString::fromUtf8("ｘ９") << "222222x9" << false
            << QByteArray("222222");
        QTest::newRow("user, an emoji pasted")
            << "Text_user_PassWord" << "paste" << QString::fromUtf8("12😀34") << "222222" << true << twos;
        QTest::newRow("user, a letter without a code pasted")
            << "Text_user_PassWord" << "paste" << QString::fromUtf8("abécd") << "222222" << true << twos;
        QTest::newRow("super, a full-width point pasted")
            << "Text_Super_PassWord" << "paste" << QString::fromUtf8("12．34") << "222222" << true << twos;
        QTest::newRow("user, an emoji committed")
            << "Text_user_PassWord" << "commit" << QString::fromUtf8("１😀") << "222222" << true << twos;
        QTest::newRow("super, a letter without a code committed")
            << "Text_Super_PassWord" << "commit" << QString::fromUtf8("é") << "222222" << true << twos;
        // Typed, the refused key alone is dropped; the keys around it land.
        QTest::newRow("user, an emoji typed")
            << "Text_user_PassWord" << "type" << QString::fromUtf8("12😀34") << "1234" << true
            << QByteArray(" 1234 ");
        QTest::newRow("super, a letter without a code typed")
            << "Text_Super_PassWord" << "type" << QString::fromUtf8("abécd") << "abcd" << true
            << QByteArray(" ABCD ");
    }
    void passwordBoxesSendWhatTheRadioHolds()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        QFETCH(QByteArray, sent);
        w->TabStrip1_Click(TabRange);
        TextBox *user = w->Text_user_PassWord;
        TextBox *super = w->Text_Super_PassWord;
        user->setText("222222");
        super->setText("222222");
        TextBox *target = box == QLatin1String("Text_user_PassWord") ? user : super;
        TextBox *other = target == user ? super : user;
        QVERIFY(clickWhereSeen(target));
        if (how == QLatin1String("paste")) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("type")) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            // A character beyond 16 bits comes as one key, as a keyboard
            // or an input method types it.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
                QApplication::sendEvent(target, &press);
                i += n - 1;
            }
        } else {
            target->end(false);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(target, &commit);
        }
        QCOMPARE(target->text(), shown);
        QCOMPARE(other->text(), QStringLiteral("222222"));
        const bool typed = how == QLatin1String("type");
        QCOMPARE(boxTexts(), refused && !typed ? QStringList{AdjustPasswordCharacters.text()} : QStringList{});
        QCOMPARE(target->typingNote(), refused && typed ? AdjustPasswordCharacters.text() : QString());

        MsgBoxRecorder::clear();
        QVERIFY(clickWhereSeen(w->Command_Write));
        TestClock::advance(20000);
        QCOMPARE(boxTexts(), QStringList{"Complete writing optional parameters to the transceiver."});
        const int first = 0x3C00 + 16 * AdjustPasswordRow;
        const bool isUser = target == user;
        QCOMPARE(radio->bytes(first + (isUser ? AdjustUserPasswordCol : AdjustSuperPasswordCol), 6), sent);
        QCOMPARE(radio->bytes(first + (isUser ? AdjustSuperPasswordCol : AdjustUserPasswordCol), 6),
                 QByteArray("222222"));
    }

    // A reply that is not the block asked for counts as no reply: the
    // attempt times out, a new one starts, and the block read is right.
    void wrongReplyIsNoReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        const QByteArray data = radioBlock().left(64);
        QTest::newRow("other address") << dataReply(0x3C40, data);
        QTest::newRow("other length") << dataReply(0x3C00, data).replace(4, 1, "\x10");
        QTest::newRow("X first") << dataReply(0x3C00, data).mid(1) + QByteArray(1, char(0));
    }
    void wrongReplyIsNoReply()
    {
        QFETCH(QByteArray, reply);
        radio->setBytes(0x3C00, radioBlock());
        radio->replaceReply(1, reply);  // request 0 is the opening command
        const QList<int> before = block();
        QVERIFY(clickWhereSeen(w->Command_read));
        TestClock::advance(500);
        QCOMPARE(block(), before);
        TestClock::advance(20000);
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 2);
        QCOMPARE(blockBytes(), radioBlock());
        QCOMPARE(boxTexts(), QStringList{"Complete reading the data from transceiver."});
    }
};

QTEST_MAIN(TestAdjustExchange)
#include "tst_adjustexchange.moc"
