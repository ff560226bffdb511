// The FM editor's Read and Write buttons against the simulated radio on the
// test clock: the block read into the image and the grid, the block
// written, the password refusal and the passwords that pass, the port that
// does not open and a radio that does not answer.
#include "support/ClickWhereSeen.h"
#include "support/FmEditorFixture.h"
#include "support/LinkFrames.h"
#include "support/LinkTestBench.h"
#include "support/MdiStage.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "channels/FmRecord.h"
#include "link/LinkState.h"
#include "link/MainPanels.h"
#include "platform/VbTimer.h"

using namespace FmGrid;
using namespace FmEditorFixture;
using namespace LinkFrames;

namespace {
// The radio's FM block: channel 1 on 87.5 MHz "RADIO1" (bytes 8-13),
// channel 2 on 107.9 MHz "ABC" (bytes 10-12), channel 16 on 101.1 MHz
// without a name; the others erased.
QByteArray radioBlock()
{
    // Sixteen 16-byte channel records, one per grid row, start filled with 0xFF so every channel
    // left untouched reads as erased; row 3 of the grid shows an empty frequency for that reason.
    QByteArray b(256, char(0xFF));
    // Writes channel n at offset 16*n: one digit per byte for the first 8 bytes (e.g. "08750000"
    // becomes 0,8,7,5,0,0,0,0, shown as 87.50000), then the name from byte start of the record.
    auto put = [&](int n, const char *digits, const char *name, int start) {
        for (int k = 0; k < 8; ++k)
            b[16 * n + k] = char(digits[k] - '0');
        for (int k = 0; name[k]; ++k)
            b[16 * n + start + k] = name[k];
    };
    put(0, "08750000", "RADIO1", 8);
    put(1, "10790000", "ABC", 10);
    // Channel 16 sits at offset 240 with an empty name, so its bytes 8-15 stay 0xFF and the grid
    // shows no name.
    put(15, "10110000", "", 8);
    return b;
}

// The radio keeps the user password followed by the super password; with two 6-byte parts this is
// 12 bytes placed at 0x3DF0.
QByteArray password(const QByteArray &user, const QByteArray &super)
{
    return user + super;
}
}

// LinkTestBench supplies the simulated radio and the bench set-up; each slot loads a fresh editor
// window and drives it only through clicks, typed keys and the test clock.
class TstFmWindowLink : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> main;  // the editor opens in it, where a user clicks it

private slots:
    void init()
    {
        setUpBench();
        FmEditorFixture::reset();
        useFakePorts();
        plugRadio(1);
        main = std::make_unique<MainStandIn>();
        QVERIFY(main->waitActive());
    }
    // Tears down in the reverse order of init, dropping the main window before the bench it runs
    // on.
    void cleanup()
    {
        FmEditorFixture::cleanup();
        main.reset();
        tearDownBench();
    }

    void readShowsTheRadiosChannels_data()
    {
        // Language 0 selects English texts and -1 selects Chinese, through LanguageFlag.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "Read FM Radio parameters in gear. "
                                 << "Complete reading the data from transceiver." << "Operate Prompt";
        QTest::newRow("Chinese") << -1 << " FM 收音机参数读出正常 ！" << "从对讲机中读取数据完毕 ！" << "操作提示";
    }
    void readShowsTheRadiosChannels()
    {
        QFETCH(int, language);
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(QString, title);
        // Set before the click so the status line and the message box come out in the row's
        // language.
        LanguageFlag = qint16(language);
        // Radio address 0x3000 maps to image row 768 (0x3000 / 16), so the 256 bytes fill rows 768
        // to 783.
        radio->setBytes(0x3000, radioBlock());
        radio->setBandLimits(1, 144, 146);
        // Sentinels in the rows just before and after the block prove the read writes no byte
        // outside rows 768-783.
        MemoryImage[767][15] = 0x12;
        MemoryImage[784][0] = 0x34;
        FmEditorWindow *w = load();
        // Primed to -1 so the check below shows the read click itself sets it to 0.
        RegionToggle = -1;
        QVERIFY(clickWhereSeen(w->Command_read));
        QCOMPARE(RegionToggle, qint16(0));
        // The bar is shown at the click, before any clock time passes.
        QVERIFY(!w->ProgressBar1->isHidden());
        // Twenty seconds of test clock carry the whole exchange to its end.
        TestClock::advance(20000);

        QCOMPARE(imageBytes(768, 16), radioBlock());
        QCOMPARE(int(MemoryImage[767][15]), 0x12);
        QCOMPARE(int(MemoryImage[784][0]), 0x34);
        const QStringList freqs{w->MSF_Chann->textMatrix(1, ColFrequency), w->MSF_Chann->textMatrix(2, ColFrequency),
                                w->MSF_Chann->textMatrix(3, ColFrequency), w->MSF_Chann->textMatrix(16, ColFrequency)};
        // Grid rows are channel numbers counted from 1, so row 16 holds the record at offset 240.
        QCOMPARE(freqs, (QStringList{"87.50000", "107.90000", "", "101.10000"}));
        QCOMPARE(w->MSF_Chann->textMatrix(1, ColName), QStringLiteral("RADIO1"));
        QCOMPARE(w->MSF_Chann->textMatrix(2, ColName), QStringLiteral("ABC"));
        QCOMPARE(w->MSF_Chann->textMatrix(16, ColName), QString());
        QCOMPARE(MainPanel(2), QStringLiteral("ZQ7310"));
        // The band limits set on the radio, 144 and 146, come back both into the panel text and
        // into BandLimits.
        QCOMPARE(MainPanel(8), QStringLiteral(" 144-- 146"));
        QCOMPARE(BandLimits[0].upper, 146.0);
        QCOMPARE(boxTexts(), QStringList{box});
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, title);
        QCOMPARE(w->Label_tr_count->text(), label);
        QCOMPARE(w->ProgressBar1->value(), 100);
        QVERIFY(!w->transferBusy());
        // A click-through of the freshly read grid changes none of its bytes.
        QVERIFY(clickCell(w, 1, ColFrequency));
        QVERIFY(clickCell(w, 2, ColName));
        QVERIFY(clickCell(w, 3, ColFrequency));
        QVERIFY(clickCell(w, 5, ColNumber));
        QCOMPARE(imageBytes(768, 16), radioBlock());
    }

    void writeSendsTheBlock()
    {
        FmEditorWindow *w = load();
        QVERIFY(clickWhereSeen(w->Command_Write));
        // The status line changes on the click itself, before the clock runs.
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Connecting with transceiver. "));
        TestClock::advance(20000);
        // The radio's 256 bytes at 0x3000 now equal image rows 768-783.
        QCOMPARE(radio->bytes(0x3000, 256), imageBytes(768, 16));
        // The 16 bytes either side of the block stay erased, so the write stays inside
        // 0x3000-0x30FF.
        QCOMPARE(radio->bytes(0x2FF0, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(radio->bytes(0x3100, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(boxTexts(), QStringList{"Complete Written FM parameters to the transceiver."});
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Complete Written FM parameters "));
        // A finished write leaves the bar at 93, while a finished read leaves it at 100.
        QCOMPARE(w->ProgressBar1->value(), 93);
        QVERIFY(!w->transferBusy());
    }

    // The window's progress bar and status line are the very controls its
    // exchange drives: one put in their place after the exchange was bound
    // shows the exchange (no copy of the old ones left in the engine).
    void controlsSetAfterBindingReachTheExchange()
    {
        FmEditorWindow *w = load();
        // The new bar starts hidden; the exchange must show it, as it does the bar made by the
        // window.
        auto *bar = new QProgressBar(w);
        bar->setRange(0, 100);
        bar->hide();
        auto *line = new QLabel(w);
        QProgressBar *oldBar = w->ProgressBar1;
        QLabel *oldLine = w->Label_tr_count;
        w->ProgressBar1 = bar;
        w->Label_tr_count = line;
        QVERIFY(clickWhereSeen(w->Command_Write));
        QCOMPARE(line->text(), QStringLiteral("Connecting with transceiver. "));
        TestClock::advance(20000);
        QCOMPARE(boxTexts(), QStringList{"Complete Written FM parameters to the transceiver."});
        QCOMPARE(line->text(), QStringLiteral("Complete Written FM parameters "));
        QCOMPARE(bar->value(), 93);
        QVERIFY(!bar->isHidden());
        // The replaced controls keep their untouched state: no text, value 0.
        QCOMPARE(oldLine->text(), QString());
        QCOMPARE(oldBar->value(), 0);
    }

    void passwordRefusedUntilTyped_data()
    {
        // Each row pairs Read or Write with one of the radio's two passwords; either one must
        // pass.
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("typed");
        QTest::newRow("read, user password") << false << "123456";
        QTest::newRow("read, super password") << false << "654321";
        QTest::newRow("write, user password") << true << "123456";
        QTest::newRow("write, super password") << true << "654321";
    }
    void passwordRefusedUntilTyped()
    {
        QFETCH(bool, write);
        QFETCH(QString, typed);
        // The box in a freshly loaded window does not hold either password, so the first click is
        // refused.
        radio->setBytes(0x3DF0, password("123456", "654321"));
        radio->setBytes(0x3000, radioBlock());
        FmEditorWindow *w = load();
        const QByteArray imageBefore = imageBytes(768, 16);
        QPushButton *button = write ? w->Command_Write : w->Command_read;
        QVERIFY(clickWhereSeen(button));
        TestClock::advance(20000);
        QCOMPARE(boxTexts(), QStringList{"PassWord Error, Reading Stop"});
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, QStringLiteral("Operate Prompt"));
        QCOMPARE(imageBytes(768, 16), imageBefore);
        QCOMPARE(radio->bytes(0x3000, 256), radioBlock());
        // A refused password ends the exchange after its first handshake, unlike a silent radio,
        // which gets three more.
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 1);  // no retry
        QVERIFY(!w->transferBusy());
        // The status line stays at the text set on the click; the refusal writes no later status.
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Connecting with transceiver. "));

        // The user types the password into the window's box.
        MsgBoxRecorder::clear();
        w->Text_PassWord->selectAll();
        QTest::keyClicks(w->Text_PassWord, typed);
        QVERIFY(clickWhereSeen(button));
        TestClock::advance(20000);
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QVERIFY(MsgBoxRecorder::boxes()[0].text.startsWith(QStringLiteral("Complete")));
        // After the typed password passes, radio and image agree: a write copied the image out, a
        // read copied the radio in.
        QCOMPARE(radio->bytes(0x3000, 256), imageBytes(768, 16));
        QCOMPARE(imageBytes(768, 16), write ? imageBefore : radioBlock());
    }

    // A write whose first attempt left half its rows in the radio, then
    // refused for its password at the retry (the box changed in the retry
    // pause): the refusal says what the radio holds, as a failure does. The
    // words belong to that write: a later read that fails says nothing of it.
    void passwordRefusedAtRetrySaysWhatTheRadioHolds_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("partWritten");
        QTest::addColumn<QString>("partWrittenLine");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("failedLine");
        QTest::newRow("English") << 0 << "PassWord Error, Reading Stop"
                                 << "The radio now holds only part of the new data. Write it again."
                                 << "Fault: only part written. Write again." << "Fail connect with transceiver."
                                 << "Communication fault.";
        QTest::newRow("Chinese") << -1 << "读写数据命令字错误，禁止读出" << "对讲机现在只存有部分新数据，请重新写入 ！"
                                 << "通讯故障，只写入部分数据，请重写 ！" << "与对讲机联络失败 ！" << "与对讲机通讯故障 ！";
    }
    void passwordRefusedAtRetrySaysWhatTheRadioHolds()
    {
        QFETCH(int, language);
        QFETCH(QString, refused);
        QFETCH(QString, partWritten);
        QFETCH(QString, partWrittenLine);
        QFETCH(QString, failed);
        QFETCH(QString, failedLine);
        LanguageFlag = qint16(language);
        // Only "135790" is accepted by this radio; the other password is typed as a wrong one
        // later.
        radio->setBytes(0x3DF0, password("135790", "654321"));
        radio->setBytes(0x3000, radioBlock());
        FmEditorWindow *w = load();
        const QByteArray image = imageBytes(768, 16);
        // The first 128 bytes (8 rows) must differ between image and radio, or a half-done write
        // could not be seen.
        QVERIFY(image.left(128) != radioBlock().left(128));
        w->Text_PassWord->selectAll();
        QTest::keyClicks(w->Text_PassWord, QStringLiteral("135790"));
        // The radio stores 8 rows, then hears nothing from the 9th on.
        int rows = 0;
        // Counts row frames, bare or after an ACK byte; at the 9th the radio falls silent from its
        // current request on, so 8 rows are stored.
        connect(radio.get(), &SimRadio::frameReceived, w, [&](const QByteArray &f) {
            if ((f.startsWith('X') || f.startsWith("\x06X")) && ++rows == 9)
                radio->setSilence(radio->requestCount());
        });
        // The window's Timer3 is the pause before a retry.
        auto *retryPause = w->findChild<VbTimer *>(QStringLiteral("Timer3"));
        QVERIFY(retryPause);

        QVERIFY(clickWhereSeen(w->Command_Write));
        const qint64 limit = TestClock::now() + 20000;
        // Steps the clock one event at a time until the pause starts, bounded by 20 seconds and by
        // step() running out of work.
        while (!retryPause->running() && TestClock::now() < limit && TestClock::step()) {}
        QVERIFY(retryPause->running());
        // The 9th row was sent but got no answer.
        QCOMPARE(rows, 9);
        // In the retry pause: another password typed, the radio heard again.
        w->Text_PassWord->selectAll();
        // "111111" matches neither stored password, so the retry fails its password check;
        // setSilence(-1) lets the radio answer again.
        QTest::keyClicks(w->Text_PassWord, QStringLiteral("111111"));
        radio->setSilence(-1);
        TestClock::advance(20000);

        // The refusal text and the part-written note arrive in one box, joined by a newline.
        QCOMPARE(boxTexts(), QStringList{refused + QLatin1Char('\n') + partWritten});
        QCOMPARE(w->Label_tr_count->text(), partWrittenLine);
        QCOMPARE(rows, 9);  // the retry wrote nothing
        // The first 8 rows hold the new image and the last 8 still the old radio block.
        QCOMPARE(radio->bytes(0x3000, 128), image.left(128));
        QCOMPARE(radio->bytes(0x3080, 128), radioBlock().mid(128));
        QVERIFY(!w->exchangeRunning());

        // The password typed back and the radio silent: a read that fails
        // wrote nothing and says nothing of the write before it.
        MsgBoxRecorder::clear();
        w->Text_PassWord->selectAll();
        QTest::keyClicks(w->Text_PassWord, QStringLiteral("135790"));
        // Silence from the next request, so the read's handshakes go unanswered.
        radio->setSilence(radio->requestCount());
        QVERIFY(clickWhereSeen(w->Command_read));
        // Sixty seconds cover the first handshake and all three retries.
        TestClock::advance(60000);
        // Only the connection failure is reported; the part-written note of the earlier write does
        // not reappear.
        QCOMPARE(boxTexts(), QStringList{failed});
        QCOMPARE(w->Label_tr_count->text(), failedLine);
        QVERIFY(!w->exchangeRunning());
    }

    void radioWithoutPassword_data()
    {
        QTest::addColumn<QByteArray>("user");
        // Six blanks and six erased bytes both make the user password count as unset, so the read
        // passes with nothing typed.
        QTest::newRow("blanks") << QByteArray("      ");
        QTest::newRow("erased") << QByteArray(6, char(0xFF));
    }
    void radioWithoutPassword()
    {
        QFETCH(QByteArray, user);
        radio->setBytes(0x3DF0, password(user, "654321"));
        radio->setBytes(0x3000, radioBlock());
        FmEditorWindow *w = load();
        QVERIFY(clickWhereSeen(w->Command_read));
        TestClock::advance(20000);
        QCOMPARE(boxTexts(), QStringList{"Complete reading the data from transceiver."});
        QCOMPARE(imageBytes(768, 16), radioBlock());
    }

    void portThatDoesNotOpen()
    {
        // The radio is plugged on port 1 only, so port 7 fails to open.
        CommPortNumber = 7;  // nothing there
        FmEditorWindow *w = load();
        QVERIFY(clickWhereSeen(w->Command_read));
        // The error comes at the click, with no clock time passed, and the bar and status line are
        // never touched.
        QCOMPARE(boxTexts(),
                 QStringList{"Communication port is error, please setting right communication port . ！"});
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, QStringLiteral("Operate prompt"));
        QCOMPARE(PortErrorFlag, qint16(-1));
        QVERIFY(w->ProgressBar1->isHidden());
        QCOMPARE(w->Label_tr_count->text(), QString());
        QVERIFY(!w->transferBusy());
    }

    void radioThatDoesNotAnswer()
    {
        // Silent from the first request on, so no handshake is ever answered.
        radio->setSilence(0);
        FmEditorWindow *w = load();
        const QByteArray imageBefore = imageBytes(768, 16);
        QVERIFY(clickWhereSeen(w->Command_read));
        TestClock::advance(60000);
        // One handshake plus three retries gives 4 handshake frames.
        QCOMPARE(countFrames(radio->frameBytes(), Handshake), 4);  // three retries
        QCOMPARE(boxTexts(), QStringList{"Fail connect with transceiver."});
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, QStringLiteral("Operate prompt"));
        QCOMPARE(w->Label_tr_count->text(), QStringLiteral("Communication fault."));
        // After the failure the bar is back at 0 and the image is unchanged.
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(imageBytes(768, 16), imageBefore);
        QVERIFY(!w->transferBusy());
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup; the moc
// include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TstFmWindowLink)
#include "tst_fmwindowlink.moc"
