// Nothing the user did is lost without a question, and no exchange with the
// radio is cut short. Exit (File > Exit, the menu bar's Exit, the toolbar's
// Exit, the main window's close box, in both languages) while a window
// reads or writes the radio is refused with that window's close refusal,
// before the unsaved-change question, and the exchange goes on to its end;
// the start-up identification holds nothing back. A whole write leaves as
// its baseline the rows as they were sent: an edit committed behind its row
// keeps the mark, one made before its row went out goes to the radio. Open
// and the whole Read ask first while the image holds an unsaved change; an
// editor's own Read asks when the change lies in what it replaces.
#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "link/LinkSession.h"
#include "linkwindows/ReadWindow.h"
#include "memory/UnsavedTexts.h"
#include "linkwindows/WriteWindow.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "platform/GridCellEditor.h"
#include "platform/TextBox.h"
#include "shell/FileDialog.h"
#include "shell/ImageFile.h"
#include "shell/MainStartupLink.h"
#include "shell/MainWindow.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/GridClick.h"
#include "support/MenuClick.h"
#include "support/SimRadio.h"
#include "support/WholeProgram.h"
#include "support/WholeWriteMap.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Channel n's receive frequency as stored.
QList<int> rxOf(int channel)
{
    QList<int> rx;
    for (int k = 0; k < 4; ++k)
        rx << MemoryImage[channel][k];
    return rx;
}
const QList<int> TypedRx{0x00, 0x00, 0x65, 0x14};  // 146.50000

// Image rows first..first+count-1 as the radio holds them.
QByteArray imageBytes(int first, int count)
{
    QByteArray b;
    for (int r = first; r < first + count; ++r)
        for (int c = 0; c < 16; ++c)
            b += char(quint8(MemoryImage[r][c]));
    return b;
}

constexpr BiText TransferCloseBusy{"Read-write operating，don't close the window. ,",
                                   "正在进行读写操作,请勿关窗口 ！,"};
constexpr BiText ChannelCloseBusy{"Read-write operating，don't close the window.,",
                                  "正在进行读写操作,请勿关窗口 ！,"};
}

class TestNoLossUnasked : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;
    MainWindow *main = nullptr;
    ChannelEditorWindow *editor = nullptr;
    QTemporaryDir dir;
    MsgResult answer = MsgResult::Cancel;  // how the questions are answered

    bool programRuns() const { return Windows::isLoaded(QStringLiteral("MDImain")); }

    // Channel n's receive frequency typed where it is seen, then Return.
    void typeRx(int channel)
    {
        QVERIFY(clickGridCellWhereSeen(editor->MSF_Chann, channel + 1, ChannelGrid::ColRxFreq));
        QTRY_COMPARE(QApplication::focusWidget(), editor->Text_Edit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rxOf(channel), TypedRx);
    }
    // The whole-radio write window opened from the Program menu, Write clicked.
    WriteWindow *startWholeWrite()
    {
        if (!chooseMenuEntry(main, main->menuEntry(QStringLiteral("Program")), QStringLiteral("Prog_write")))
            return nullptr;
        auto *w = Windows::get<WriteWindow>(QStringLiteral("Form_Comm_Write"));
        if (!w || !clickWhereSeen(w->Command_Write))
            return nullptr;
        return w;
    }
    static bool allEnded() { return !LinkSession::anyExchangeRunning(); }

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
        main = program.main;
        editor = Windows::get<ChannelEditorWindow>(QStringLiteral("frm_chann"));
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        answer = MsgResult::Cancel;
        MsgBoxRecorder::install([this](const MsgRecord &r) {
            return r.icon == MsgIcon::Question ? answer : MsgResult::Ok;
        });
        QVERIFY(!ImageChanges::marked());
    }
    void cleanup() { program.stop(); }

    // -------------------------------------------------------------- Exit

    void exitDuringWholeWriteIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("language");
        for (const char *how : {"File > Exit", "menu bar Exit", "toolbar Exit", "close box"})
            for (int language : {0, -1})
                QTest::addRow("%s, %s", how, language ? "Chinese" : "English")
                    << QString::fromLatin1(how) << language;
    }
    // The refusal comes before the question about the unsaved change; the
    // write goes on and the radio ends with every row. Written, the image
    // holds no unsaved change: Exit then ends at once.
    void exitDuringWholeWriteIsRefused()
    {
        QFETCH(QString, how);
        QFETCH(int, language);
        if (language)
            main->Language_chn_Click();
        typeRx(10);
        QVERIFY(ImageChanges::marked());
        WriteWindow *w = startWholeWrite();
        QVERIFY(w);
        QVERIFY(runUntil([w] { return w->session()->BlockNumber > 300; }));
        MsgBoxRecorder::clear();

        QVERIFY(program.chooseExit(how));
        QCOMPARE(boxTexts(), QStringList{TransferCloseBusy.text()});
        QVERIFY(programRuns());
        QVERIFY(Windows::isLoaded(QStringLiteral("Form_Comm_Write")));
        QCOMPARE(w->session()->WriteBusy, qint16(-1));

        QVERIFY(runUntil(allEnded, 900000));
        QCOMPARE(boxTexts().last(), language ? QStringLiteral("向对讲机写入数据完毕 ！")
                                          : QStringLiteral("Complete Written the data to transceiver."));
        QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
        QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        QVERIFY(!ImageChanges::marked());
        MsgBoxRecorder::clear();
        QVERIFY(program.chooseExit(how));
        QVERIFY(questionTexts().isEmpty());
        QTRY_VERIFY(!programRuns());
    }

    // Every window that reads or writes the radio refuses the same way, with
    // its own close refusal.
    void exitDuringOtherExchangesIsRefused_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("refusal");
        for (const char *how : {"toolbar Exit", "close box"}) {
            QTest::addRow("whole read, %s", how) << "whole read" << how << TransferCloseBusy.english();
            QTest::addRow("channel window's Read, %s", how) << "channel read" << how << ChannelCloseBusy.english();
            QTest::addRow("channel window's Write, %s", how) << "channel write" << how << ChannelCloseBusy.english();
        }
    }
    void exitDuringOtherExchangesIsRefused()
    {
        QFETCH(QString, exchange);
        QFETCH(QString, how);
        QFETCH(QString, refusal);
        LinkSession *session = nullptr;
        if (exchange == "whole read") {
            QVERIFY(chooseMenuEntry(main, main->menuEntry(QStringLiteral("Program")), QStringLiteral("Prog_read")));
            auto *r = Windows::get<ReadWindow>(QStringLiteral("Form_Comm_Read"));
            QVERIFY(r);
            QVERIFY(clickWhereSeen(r->Command_read));
            session = r->session();
        } else {
            QVERIFY(clickWhereSeen(exchange == "channel read" ? editor->Command_read : editor->Command_Write));
            session = editor->session();
        }
        QVERIFY(runUntil([session] { return session->DataPhase == -1; }));
        MsgBoxRecorder::clear();
        QVERIFY(program.chooseExit(how));
        QCOMPARE(boxTexts(), QStringList{refusal});
        QVERIFY(programRuns());
        QVERIFY(session->transferBusy());
        QVERIFY(runUntil(allEnded, 600000));
        QVERIFY(programRuns());
    }

    // The start-up identification touches no data: Exit ends the program.
    void exitDuringStartupIdentificationEnds()
    {
        StartMainIdentify();
        QVERIFY(runUntil([] { return LinkSession::anyExchangeRunning(); }, 1000));
        QVERIFY(program.chooseExit(QStringLiteral("toolbar Exit")));
        QVERIFY(boxTexts().isEmpty());
        QTRY_VERIFY(!programRuns());
    }

    // ------------------------------------------------------ the whole write

    void editDuringWholeWrite_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("alreadySent");
        QTest::newRow("its row already sent") << 3 << true;
        QTest::newRow("its row not sent yet") << 20 << false;
    }
    // Behind its row, the edit is not in the radio and keeps the mark, so
    // Exit asks; before it, the edit goes out with its row.
    void editDuringWholeWrite()
    {
        QFETCH(int, channel);
        QFETCH(bool, alreadySent);
        const QByteArray rowBefore = imageBytes(channel, 1);
        WriteWindow *w = startWholeWrite();
        QVERIFY(w);
        QVERIFY(runUntil([w] { return w->session()->BlockNumber > 8; }));
        typeRx(channel);
        QVERIFY(runUntil(allEnded, 900000));
        QCOMPARE(boxTexts().last(), QStringLiteral("Complete Written the data to transceiver."));
        QCOMPARE(radio->bytes(MemoryMap::RowAddress(channel), 16), alreadySent ? rowBefore : imageBytes(channel, 1));
        QCOMPARE(ImageChanges::marked(), alreadySent);

        MsgBoxRecorder::clear();
        QVERIFY(program.chooseExit(QStringLiteral("toolbar Exit")));
        QCOMPARE(questionTexts(), alreadySent ? QStringList{UnsavedText::ExitQuestion.english()} : QStringList{});
        QCOMPARE(programRuns(), alreadySent);
    }

    // ------------------------------------------------ Open and the whole Read

    void openAndReadAsk_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("language");
        for (const char *entry : {"File > Open", "toolbar Open", "channel window's Open",
                                  "Program > Read from radio", "toolbar Read"})
            for (int language : {0, -1})
                QTest::addRow("%s, %s", entry, language ? "Chinese" : "English")
                    << QString::fromLatin1(entry) << language;
    }
    // With an unsaved change: Cancel changes nothing, OK replaces the image.
    void openAndReadAsk()
    {
        QFETCH(QString, entry);
        QFETCH(int, language);
        if (language)
            main->Language_chn_Click();
        const bool read = entry.contains(QLatin1String("Read"));
        // A file and a radio that both hold channel 10 empty, and row 786 (no editor shows it) marked.
        ImageGrid other = MemoryImage;
        other[786][0] = 0x41;
        QVERIFY(SaveImageFile(LocalPath(dir.filePath(QStringLiteral("other.dat"))), other).ok());
        radio->setBytes(MemoryMap::RowAddress(786), QByteArray(1, 0x41));
        typeRx(10);
        const auto before = MemoryImage;
        MsgBoxRecorder::clear();

        auto press = [&] {
            if (read) {
                auto *r = Windows::get<ReadWindow>(QStringLiteral("Form_Comm_Read"));
                QVERIFY(r);
                QVERIFY(clickWhereSeen(r->Command_read));
                return;
            }
            auto *d = Windows::get<FileDialog>(QStringLiteral("Form_open_chann"));
            QVERIFY(d);
            QVERIFY(d->showFolder(dir.path()));
            d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("other.dat"));
            QVERIFY(clickWhereSeen(d->findChild<QPushButton *>(QStringLiteral("Command_enter"))));
        };
        if (entry == "File > Open")
            QVERIFY(chooseMenuEntry(main, main->menuEntry(QStringLiteral("File")), QStringLiteral("File_Open")));
        else if (entry == "toolbar Open")
            QVERIFY(clickWhereSeen(program.toolbarButton(QStringLiteral("open"))));
        else if (entry == "channel window's Open")
            QVERIFY(clickWhereSeen(editor->Command_open));
        else if (entry == "toolbar Read")
            QVERIFY(clickWhereSeen(program.toolbarButton(QStringLiteral("read"))));
        else
            QVERIFY(chooseMenuEntry(main, main->menuEntry(QStringLiteral("Program")), QStringLiteral("Prog_read")));
        radio->clearRecord();
        press();
        const QString question = (read ? UnsavedText::ReadQuestion : UnsavedText::OpenQuestion).text();
        QCOMPARE(questionTexts(), QStringList{question});
        QCOMPARE(MsgBoxRecorder::boxes().first().buttons, MsgButtons::OkCancel);
        // Cancel: nothing read, nothing loaded, the window still there.
        QVERIFY(allEnded());
        runUntil([] { return false; }, 2000);  // time for a frame to go out, were one sent
        QVERIFY(radio->receivedBytes().isEmpty());
        QVERIFY(MemoryImage == before);
        QVERIFY(ImageChanges::marked());
        QVERIFY(Windows::isLoaded(QLatin1String(read ? "Form_Comm_Read" : "Form_open_chann")));

        answer = MsgResult::Ok;
        press();
        QCOMPARE(questionTexts(), (QStringList{question, question}));
        if (read)
            QVERIFY(runUntil(allEnded, 600000));
        QCOMPARE(MemoryImage[786][0], qint16(0x41));
        QVERIFY(rxOf(10) != TypedRx);
        QVERIFY(!ImageChanges::marked());
    }

    // Without an unsaved change neither asks.
    void openAndReadAskNothingWithoutAChange()
    {
        QVERIFY(SaveImageFile(LocalPath(dir.filePath(QStringLiteral("same.dat"))), MemoryImage).ok());
        QVERIFY(clickWhereSeen(program.toolbarButton(QStringLiteral("open"))));
        auto *d = Windows::get<FileDialog>(QStringLiteral("Form_open_chann"));
        QVERIFY(d && d->showFolder(dir.path()));
        d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("same.dat"));
        QVERIFY(clickWhereSeen(d->findChild<QPushButton *>(QStringLiteral("Command_enter"))));
        QVERIFY(!Windows::isLoaded(QStringLiteral("Form_open_chann")));
        QVERIFY(clickWhereSeen(program.toolbarButton(QStringLiteral("read"))));
        QVERIFY(clickWhereSeen(Windows::get<ReadWindow>(QStringLiteral("Form_Comm_Read"))->Command_read));
        QVERIFY(LinkSession::anyExchangeRunning());
        QVERIFY(runUntil(allEnded, 600000));
        QVERIFY(questionTexts().isEmpty());
    }

    // ------------------------------------------------ an editor's own Read

    void ownReadAsksForItsStretch_data()
    {
        using namespace MemoryMap;
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("changedRow");  // -1: an open edit in the channel grid
        QTest::addColumn<bool>("asks");
        const QList<QPair<const char *, int>> windows = {
            {"frm_chann", ChannelNameFirstRow + 5}, {"frm_option", OptionBlockRow + 1},
            {"frm_dtmf", DtmfAreaRow + 1},          {"frm_2tone", TwoToneAreaRow + 1},
            {"frm_5tone", FiveToneAreaRow + 1},     {"frm_FM", FmAreaRow + 1}};
        for (const auto &[w, own] : windows) {
            QTest::addRow("%s, a change in its rows", w) << QString::fromLatin1(w) << own << true;
            const int elsewhere = QLatin1String(w) == QLatin1String("frm_FM") ? ChannelFirstRow + 5 : FmAreaRow + 1;
            QTest::addRow("%s, a change elsewhere", w) << QString::fromLatin1(w) << elsewhere << false;
        }
        QTest::newRow("frm_chann, an edit open in the grid") << "frm_chann" << -1 << true;
    }
    // Cancel leaves the window and the image as they were: no read starts.
    void ownReadAsksForItsStretch()
    {
        QFETCH(QString, window);
        QFETCH(int, changedRow);
        QFETCH(bool, asks);
        if (window != QLatin1String("frm_chann"))
            QVERIFY(Windows::unload(QStringLiteral("frm_chann")));
        auto *w = qobject_cast<EditorWindow *>(Windows::show(window));
        QVERIFY(w);
        if (changedRow >= 0) {
            MemoryImage[changedRow][3] = qint16(MemoryImage[changedRow][3] ^ 0x01);
        } else {
            QVERIFY(clickGridCellWhereSeen(editor->MSF_Chann, 11, ChannelGrid::ColRxFreq));
            QTRY_COMPARE(QApplication::focusWidget(), editor->Text_Edit);
            QTest::keyClicks(editor->Text_Edit, QStringLiteral("146.5"));
        }
        const auto before = MemoryImage;
        radio->clearRecord();
        QVERIFY(clickWhereSeen(w->Command_read));
        if (!asks) {
            QVERIFY(questionTexts().isEmpty());
            QVERIFY(w->transferBusy());
            QVERIFY(runUntil(allEnded, 600000));
            return;
        }
        QCOMPARE(questionTexts(), QStringList{UnsavedText::OwnReadQuestion.english()});
        QVERIFY(allEnded());
        QVERIFY(radio->receivedBytes().isEmpty());
        QVERIFY(MemoryImage == before);
        if (changedRow < 0) {
            QVERIFY(editor->editor()->isOpen());
            QCOMPARE(editor->Text_Edit->text(), QStringLiteral("146.5"));
        }
        answer = MsgResult::Ok;
        QVERIFY(clickWhereSeen(w->Command_read));
        QVERIFY(w->transferBusy());
        QVERIFY(runUntil(allEnded, 600000));
    }
};

QTEST_MAIN(TestNoLossUnasked)
#include "tst_nolossunasked.moc"
