// The user's changes are never lost without a question. A channel's
// frequency typed (its cell left, or the edit still open), then every way out
// (File > Exit, the menu bar's Exit, the toolbar's Exit button, the main
// window's close box) in both languages asks: Cancel keeps the program as it
// was, the open edit included; No ends it; Yes opens the ".dat" save window
// and stays, and the program ends once that window has saved. The mark of an
// unsaved change follows what the user did, not what a redraw or a read
// wrote: a read's rows hold no mark for what was typed into them before its
// data came, in every editor and the whole read alike; Clear and Default ask
// only while it is set.
#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "link/LinkSession.h"
#include "memory/UnsavedTexts.h"
#include "linkwindows/WriteWindow.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "memory/OptionFields.h"
#include "options/OptionEditorWindow.h"
#include "platform/GridCellEditor.h"
#include "platform/TextBox.h"
#include "shell/FileDialog.h"
#include "shell/MainWindow.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/GridClick.h"
#include "support/SimRadio.h"
#include "support/WholeProgram.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Channel 10's receive frequency as stored.
QList<int> rx10()
{
    QList<int> rx;
    for (int k = 0; k < 4; ++k)
        rx << MemoryImage[10][k];
    return rx;
}
const QList<int> KeptRx{0x00, 0x00, 0x65, 0x14};  // 146.50000
const QList<int> EmptyRx{0xFF, 0xFF, 0xFF, 0xFF};
}

class TestUnsavedChanges : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;
    MainWindow *main = nullptr;
    ChannelEditorWindow *editor = nullptr;
    QTemporaryDir dir;
    QList<MsgRecord> asked;            // the questions of this file's texts
    MsgResult answer = MsgResult::Cancel;  // how they are answered

    bool isQuestion(const QString &text) const
    {
        for (const BiText &t : {UnsavedText::ExitQuestion, UnsavedText::DefaultQuestion,
                                UnsavedText::ClearQuestion, UnsavedText::ClearFmQuestion})
            if (text == t.english() || text == t.chinese())
                return true;
        return false;
    }

    // Channel 10's receive frequency clicked where it is seen and typed.
    void typeFrequency()
    {
        QVERIFY(clickGridCellWhereSeen(editor->MSF_Chann, 11, ChannelGrid::ColRxFreq));
        QTRY_COMPARE(QApplication::focusWidget(), editor->Text_Edit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146.5"));
    }
    // ... and the cell left by a click on channel 12's.
    void editChannel10()
    {
        typeFrequency();
        QVERIFY(clickGridCellWhereSeen(editor->MSF_Chann, 13, ChannelGrid::ColRxFreq));
        QCOMPARE(rx10(), KeptRx);
    }
    bool programRuns() const { return Windows::isLoaded(QStringLiteral("MDImain")); }
    void saveAs(const QString &name) { QVERIFY(WholeProgram::saveInOpenWindow(dir.path(), name)); }

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
        main = program.main;
        editor = Windows::get<ChannelEditorWindow>(QStringLiteral("frm_chann"));
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        asked.clear();
        answer = MsgResult::Cancel;
        MsgBoxRecorder::install([this](const MsgRecord &r) {
            if (!isQuestion(r.text))
                return MsgResult::Ok;
            asked << r;
            return answer;
        });
        QVERIFY(!ImageChanges::marked());
    }
    void cleanup()
    {
        program.stop();
    }

    void everyWayOutAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("language");
        for (const char *how : {"File > Exit", "menu bar Exit", "toolbar Exit", "close box"})
            for (int language : {0, -1})
                QTest::addRow("%s, %s", how, language ? "Chinese" : "English") << QString::fromLatin1(how) << language;
    }
    // Cancel: the program stays as it was; No: it ends without saving.
    void everyWayOutAsks()
    {
        QFETCH(QString, how);
        QFETCH(int, language);
        if (language)
            main->Language_chn_Click();
        editChannel10();
        QVERIFY(program.chooseExit(how));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, UnsavedText::ExitQuestion.text());
        QCOMPARE(asked[0].buttons, MsgButtons::YesNoCancel);
        QVERIFY(programRuns());
        QVERIFY(Windows::isLoaded(QStringLiteral("frm_chann")));
        QCOMPARE(rx10(), KeptRx);
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));

        answer = MsgResult::No;
        QVERIFY(program.chooseExit(how));
        QCOMPARE(asked.size(), 2);
        QVERIFY(!programRuns());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kept.dat"))));
    }

    // An edit still open (typed, its cell not left) counts; Cancel leaves it
    // open, uncommitted, with its text.
    void openEditCountsAndCancelKeepsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("toolbar Exit") << "toolbar Exit";
        QTest::newRow("close box") << "close box";
    }
    void openEditCountsAndCancelKeepsIt()
    {
        QFETCH(QString, how);
        typeFrequency();
        QVERIFY(!ImageChanges::marked());
        QVERIFY(program.chooseExit(how));
        QCOMPARE(asked.size(), 1);
        QVERIFY(programRuns());
        QVERIFY(Windows::isLoaded(QStringLiteral("frm_chann")));
        QVERIFY(editor->editor()->isOpen());
        QVERIFY(editor->Text_Edit->isVisible());
        QCOMPARE(editor->Text_Edit->text(), QStringLiteral("146.5"));
        QCOMPARE(rx10(), EmptyRx);
    }

    // Yes opens the save window and stays; once it has saved, the program
    // ends; a save that failed or was cancelled leaves it running.
    void yesSavesThenEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("save");
        for (const char *how : {"File > Exit", "toolbar Exit", "close box"})
            for (const char *save : {"saved", "cancelled", "failed"})
                QTest::addRow("%s, %s", how, save) << QString::fromLatin1(how) << QString::fromLatin1(save);
    }
    void yesSavesThenEnds()
    {
        QFETCH(QString, how);
        QFETCH(QString, save);
        QFile::remove(dir.filePath(QStringLiteral("kept.dat")));  // a save asks nothing
        editChannel10();
        answer = MsgResult::Yes;
        QVERIFY(program.chooseExit(how));
        QCOMPARE(asked.size(), 1);
        QVERIFY(programRuns());
        auto *d = Windows::get<FileDialog>(QStringLiteral("Form_save_chann"));
        QVERIFY(d);
        if (save == "saved") {
            saveAs(QStringLiteral("kept.dat"));
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("kept.dat"))));
            QTRY_VERIFY(!programRuns());
            QCOMPARE(asked.size(), 1);
            return;
        }
        if (save == "cancelled") {
            QVERIFY(clickWhereSeen(d->findChild<QPushButton *>(QStringLiteral("Command_close"))));
            QVERIFY(!Windows::isLoaded(QStringLiteral("Form_save_chann")));
        } else {
            // The folder shown is gone when Save is clicked: the save fails
            // and its window stays open for another try.
            const QString gone = dir.filePath(QStringLiteral("gone"));
            QVERIFY(QDir().mkdir(gone));
            QVERIFY(d->showFolder(gone));
            QVERIFY(QDir(gone).removeRecursively());
            d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("kept.dat"));
            QVERIFY(clickWhereSeen(d->findChild<QPushButton *>(QStringLiteral("Command_enter"))));
            QVERIFY(Windows::isLoaded(QStringLiteral("Form_save_chann")));
        }
        QTest::qWait(50);
        QVERIFY(programRuns());
        QVERIFY(ImageChanges::marked());
        QCOMPARE(rx10(), KeptRx);
    }

    // What clears the mark, what sets it and what leaves it as it was.
    void theMarkFollowsTheUser()
    {
        // A redraw that puts an out-of-range byte right is no change.
        const int at = OptionFieldByte(OptionField::Combo_Beep);
        qint16 &beep = MemoryImage[MemoryMap::OptionBlockRow + at / 16][at % 16];
        beep = 0x7F;
        ImageChanges::clear();
        QVERIFY(Windows::show(QStringLiteral("frm_option")));
        QVERIFY(beep != 0x7F);
        QVERIFY(!ImageChanges::marked());
        // An editor's own read leaves the mark as it was: clear...
        auto *option = Windows::get<OptionEditorWindow>(QStringLiteral("frm_option"));
        option->Command_read->click();
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 60000));
        QVERIFY(!ImageChanges::marked());
        // ... a change in a row it does not read keeps it set...
        Windows::show(QStringLiteral("frm_chann"));
        editChannel10();
        QVERIFY(ImageChanges::marked());
        option->Command_read->click();
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 60000));
        QVERIFY(ImageChanges::marked());
        // ... and a change the read replaced (its question answered OK) is gone with it.
        editor->Command_read->click();
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 120000));
        QVERIFY(rx10() != KeptRx);
        QVERIFY(!ImageChanges::marked());
        // The whole radio written clears it; Exit then ends at once.
        editChannel10();
        QVERIFY(ImageChanges::marked());
        main->Toolbar1_ButtonClick(QStringLiteral("write"));
        auto *write = Windows::get<WriteWindow>(QStringLiteral("Form_Comm_Write"));
        QVERIFY(write);
        write->Command_Write->click();
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 900000));
        QVERIFY(!ImageChanges::marked());
        QVERIFY(program.chooseExit(QStringLiteral("toolbar Exit")));
        QVERIFY(asked.isEmpty());
        QVERIFY(!programRuns());
    }

    // What the user commits into a read's rows while the read runs against a
    // radio that answers slowly (a change made as an editor's commit makes
    // it) is replaced by the read and leaves no mark: the next Read asks
    // nothing. A change in another window's rows keeps its mark; one made
    // once the read is in sets it, and the next Read asks.
    void changesDuringReadLeaveNoMark_data()
    {
        using namespace MemoryMap;
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("readRow");    // a row the read brings
        QTest::addColumn<int>("elsewhere");  // a row it does not; -1: none
        QTest::newRow("channels") << "frm_chann" << ChannelFirstRow + 10 << OptionBlockRow + 13;
        QTest::newRow("channel names") << "frm_chann" << ChannelNameFirstRow + 10 << OptionBlockRow + 13;
        QTest::newRow("options") << "frm_option" << OptionBlockRow + 13 << ChannelFirstRow + 10;
        QTest::newRow("FM") << "frm_FM" << FmAreaRow + 2 << ChannelFirstRow + 10;
        QTest::newRow("DTMF") << "frm_dtmf" << DtmfAreaRow + 4 << ChannelFirstRow + 10;
        QTest::newRow("2-tone") << "frm_2tone" << TwoToneAreaRow + 5 << ChannelFirstRow + 10;
        QTest::newRow("5-tone") << "frm_5tone" << FiveToneAreaRow + 4 << ChannelFirstRow + 10;
        QTest::newRow("the whole radio") << "Form_Comm_Read" << OptionBlockRow + 13 << -1;
    }
    void changesDuringReadLeaveNoMark()
    {
        QFETCH(QString, window);
        QFETCH(int, readRow);
        QFETCH(int, elsewhere);
        const bool whole = window == "Form_Comm_Read";
        const QString question = (whole ? UnsavedText::ReadQuestion : UnsavedText::OwnReadQuestion).text();
        radio->options().replyDelayMs = 200;
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        auto *read = w->findChild<QPushButton *>(QStringLiteral("Command_read"));
        QVERIFY(read);
        auto change = [](int row) { MemoryImage[row][3] = qint16(MemoryImage[row][3] ^ 0x5A); };
        auto readAnswersOk = [this, read](int requestsBeforeChange, const std::function<void()> &during) {
            MsgBoxRecorder::clear();
            const int from = radio->requestCount();
            read->click();
            QVERIFY(runUntil([&] { return radio->requestCount() >= from + requestsBeforeChange; }, 60000));
            QVERIFY(LinkSession::anyExchangeRunning());
            if (during)
                during();
            QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 900000));
        };

        readAnswersOk(4, [&] {
            change(readRow);
            if (elsewhere >= 0)
                change(elsewhere);
            QVERIFY(ImageChanges::markedIn(readRow, 1));
        });
        QVERIFY(!ImageChanges::markedIn(readRow, 1));
        QCOMPARE(ImageChanges::marked(), elsewhere >= 0);

        // The next Read asks nothing; a change once it is in sets the mark,
        // and the Read after it asks.
        readAnswersOk(1, {});
        QCOMPARE(questionTexts(), QStringList{});
        change(readRow);
        QVERIFY(ImageChanges::markedIn(readRow, 1));
        readAnswersOk(1, {});
        QCOMPARE(questionTexts(), QStringList{question});
        QVERIFY(!ImageChanges::markedIn(readRow, 1));
        if (elsewhere >= 0)
            QVERIFY(ImageChanges::markedIn(elsewhere, 1));
    }

    // Clear empties all 200 channels: without a change unsaved, at once;
    // with one, after a question whose Cancel changes nothing.
    void clearAsksOnlyWithTheMark_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<int>("language");
        QTest::newRow("no change") << false << 0;
        QTest::newRow("a change, English") << true << 0;
        QTest::newRow("a change, Chinese") << true << -1;
    }
    void clearAsksOnlyWithTheMark()
    {
        QFETCH(bool, marked);
        QFETCH(int, language);
        if (language)
            main->Language_chn_Click();
        if (marked)
            editChannel10();
        const auto before = MemoryImage;
        QVERIFY(clickWhereSeen(editor->Command_Clear));
        if (marked) {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].text, UnsavedText::ClearQuestion.text());
            QVERIFY(MemoryImage == before);
            answer = MsgResult::Ok;
            QVERIFY(clickWhereSeen(editor->Command_Clear));
            QCOMPARE(asked.size(), 2);
        } else {
            QVERIFY(asked.isEmpty());
        }
        QCOMPARE(rx10(), EmptyRx);
        QCOMPARE(MemoryImage[0][0], qint16(0xFF));
        QVERIFY(ImageChanges::marked());  // the clear itself is a change
    }

    // Each editor's Default asks the same way.
    void defaultAsksOnlyWithTheMark_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("marked");
        for (const char *w : {"frm_chann", "frm_option", "frm_dtmf", "frm_2tone", "frm_5tone", "frm_FM"})
            for (bool m : {false, true})
                QTest::addRow("%s, %s", w, m ? "a change" : "no change") << QString::fromLatin1(w) << m;
    }
    void defaultAsksOnlyWithTheMark()
    {
        QFETCH(QString, window);
        QFETCH(bool, marked);
        if (marked)
            editChannel10();
        using namespace MemoryMap;
        for (int k = 0; k < 16; ++k)  // something for each Default to reset
            for (int r : {ChannelFirstRow + 1, OptionBlockRow, FiveToneAreaRow, DtmfAreaRow, TwoToneAreaRow, FmAreaRow})
                MemoryImage[r][k] = qint16(k % 2);
        if (!marked)
            ImageChanges::clear();
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        const auto before = MemoryImage;
        w->findChild<QPushButton *>(QStringLiteral("Command_def"))->click();
        QCOMPARE(asked.size(), marked ? 1 : 0);
        if (marked) {
            QCOMPARE(asked[0].text, UnsavedText::DefaultQuestion.text());
            QVERIFY(MemoryImage == before);
            answer = MsgResult::Ok;
            w->findChild<QPushButton *>(QStringLiteral("Command_def"))->click();
        }
        QVERIFY(MemoryImage != before);
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
