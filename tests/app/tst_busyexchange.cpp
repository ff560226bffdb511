// A window's exchange runs from its first frame to its last report: in its
// retry pauses and in the wait before its failure report, as while a frame
// is out, the window's buttons refuse with the busy box and every way out
// (Close or Cancel, the frame's close box, the close keys Ctrl+F4 and
// Ctrl+W, a reload from the menu or the toolbar, Exit) refuses as Cancel
// does; the report that was due comes all the same. A refusal box lets the
// exchange run on, and the exchange's own report still comes while one is
// open. A port held by the program's own exchange is called busy: while one
// window's exchange runs, another window's Read or Write, and the password
// window's, say so before they ask anything or touch the image, and put
// nothing on the line. Every window says a failure in its status line, and
// keeps its size and its buttons their places when its progress bar shows.
// Against the simulated radio, pressed where a person sees it.
#include "channels/ChannelEditorWindow.h"
#include "linkwindows/EditorWindow.h"
#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "link/PasswordTexts.h"
#include "linkwindows/PasswordWindow.h"
#include "linkwindows/WholeRadioTexts.h"
#include "channels/ChannelWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "options/OptionWindowNames.h"
#include "linkwindows/WriteWindow.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/GridCellEditor.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"
#include "shell/ImageFile.h"
#include "shell/MainWindow.h"
#include "signalling/SignallingWindowNames.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/FakeCommControl.h"
#include "support/FrameCloseBox.h"
#include "support/ImageBytes.h"
#include "support/LinkFrames.h"
#include "support/MenuClick.h"
#include "support/PostedEvents.h"
#include "support/StalledWrite.h"
#include "support/WholeProgram.h"
#include "support/WholeWriteMap.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString Busy = LinkText::Busy.text();
const QString Failed = LinkText::FailConnect.text();
const QString FailedPartWritten = Failed + QLatin1Char('\n') + LinkText::PartWritten.text();

bool isHandshake(const QByteArray &f) { return f.startsWith('\x55'); }

// Where each push button of `w` stands in it, by name.
QMap<QString, QRect> buttonPlaces(QWidget *w)
{
    QMap<QString, QRect> places;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->isVisibleTo(w))
            places[b->objectName()] = QRect(b->mapTo(w, QPoint(0, 0)), b->size());
    return places;
}
}

class TestBusyExchange : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;
    QTemporaryDir files;

    // A way out or a button of `w`, as a person takes it. False when it
    // could not be taken (not shown, not clickable).
    bool take(const QString &way, QWidget *w)
    {
        auto button = [w](const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); };
        if (way == "close box")
            return clickFrameCloseBox(Windows::frameOf(w));
        if (way == "Ctrl+F4" || way == "Ctrl+W") {
            // Pressed where a person's key lands: on the control of the
            // window that has the focus (the key means nothing elsewhere).
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !w->isAncestorOf(focus)) {
                qWarning("the focus is not in %s", qPrintable(w->objectName()));
                return false;
            }
            QTest::keyClick(focus, way == "Ctrl+F4" ? Qt::Key_F4 : Qt::Key_W, Qt::ControlModifier);
            return true;
        }
        if (way == "File > Exit" || way == "toolbar Exit")
            return program.chooseExit(way);
        if (way == "Program > Write to radio")
            return chooseMenuEntry(program.main, program.main->menuEntry(QStringLiteral("Program")),
                                   QStringLiteral("Prog_write"));
        if (way == "toolbar write")
            return clickWhereSeen(program.toolbarButton(QStringLiteral("write")));
        if (way == "read window's Read") {
            if (!chooseMenuEntry(program.main, program.main->menuEntry(QStringLiteral("Program")),
                                 QStringLiteral("Prog_read")))
                return false;
            QWidget *read = Windows::find(WindowName::Form_Comm_Read);
            return read && clickWhereSeen(read->findChild<QPushButton *>(QStringLiteral("Command_read")));
        }
        if (way == "File > Open a .dat") {
            // A file unlike the image, so that a load would show in it.
            ImageGrid other{};
            for (auto &row : other)
                row.fill(0x11);
            const QString name = QStringLiteral("other.dat");
            return SaveImageFile(LocalPath(files.filePath(name)), other).ok()
                   && chooseMenuEntry(program.main, program.main->menuEntry(QStringLiteral("File")),
                                      QStringLiteral("File_Open"))
                   && WholeProgram::openInOpenWindow(files.path(), name);
        }
        if (way == "channel window's Write") {
            auto *chann = Windows::get<EditorWindow>(WindowName::frm_chann);
            return chann && Windows::show(WindowName::frm_chann) && clickWhereSeen(chann->Command_Write);
        }
        if (way == "channel window's Read") {
            auto *chann = Windows::get<EditorWindow>(WindowName::frm_chann);
            return chann && Windows::show(WindowName::frm_chann) && clickWhereSeen(chann->Command_read);
        }
        if (way == "write window's Write") {
            if (!chooseMenuEntry(program.main, program.main->menuEntry(QStringLiteral("Program")),
                                 QStringLiteral("Prog_write")))
                return false;
            auto *write = Windows::get<WriteWindow>(WindowName::Form_Comm_Write);
            return write && clickWhereSeen(write->startButton());
        }
        if (way == "Read")
            return clickWhereSeen(button("Command_read"));
        if (way == "Default")
            return clickWhereSeen(button("Command_def"));
        if (way == "Open")
            return clickWhereSeen(button("Command_open"));
        if (way == "Close")
            return clickWhereSeen(button("Command_close"));
        if (way == "Cancel")
            return clickWhereSeen(button("Command_Cancel"));
        qWarning("no way named %s", qPrintable(way));
        return false;
    }

    // The 2-tone editor's Write, clicked where it is seen, up to `moment`:
    // "frame out" (its rows on the line, the radio answering them all),
    // "retry pause" (its tenth row unanswered once: in the pause before the
    // retry) or "wait" (unanswered from its tenth row on: in the wait
    // before the failure report). The window, or null when a step failed.
    EditorWindow *twoToneWriteAt(const QString &moment)
    {
        auto *w = qobject_cast<EditorWindow *>(Windows::show(WindowName::frm_2tone));
        if (!w)
            return nullptr;
        const bool fails = moment == "wait";
        // Counted for as long as the window lives, past this call.
        auto attempts = std::make_shared<int>(0);
        connect(radio, &SimRadio::frameReceived, w, [attempts](const QByteArray &f) { *attempts += isHandshake(f); });
        if (moment != "frame out")
            connect(radio, &SimRadio::frameReceived, w,
                    [this, count = fails ? -1 : 1, heard = 0](const QByteArray &f) mutable {
                        if (isWriteFrame(f) && ++heard == 10)
                            radio->setSilence(radio->requestCount(), count);
                    });
        const int first = radio->requestCount();
        if (!clickWhereSeen(w->Command_Write))
            return nullptr;
        if (moment == "frame out") {
            if (!runUntil([&] { return radio->requestCount() >= first + 6; }))
                return nullptr;
        } else {
            const int pauses = fails ? 1 + w->session()->settings().writeRetries : 1;
            auto *retry = w->findChild<VbTimer *>(QStringLiteral("Timer3"));
            if (!runUntil([&] { return *attempts == pauses && retry->running(); }))
                return nullptr;
            TestClock::advance(300);
        }
        return w->session()->exchangeRunning() ? w : nullptr;
    }

    // The report that ends the 2-tone write of twoToneWriteAt(moment).
    static bool isTwoToneReport(const EditorWindow *w, const QString &moment, const QString &box)
    {
        return moment == "wait" ? box == FailedPartWritten
                                : box == w->session()->settings().texts.afterWriteBox.text();
    }

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
    }
    void cleanup() { program.stop(); }

    // An editor's Write; the radio stores 8 rows and stays silent. In the
    // first retry pause, and in the wait before the failure report, every
    // button and way out refuses, and the failure report says what the
    // radio holds.
    void editorWriteInItsPauses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("lastPause");
        QTest::addColumn<QString>("refusal");
        // The Close button's refusal, and the window's close refusal (its
        // close box, Exit).
        const struct {
            QLatin1String window;
            QString close, unload;
        } windows[] = {{WindowName::frm_option, LinkText::UnloadBusy.text(), LinkText::UnloadBusy.text()},
                       {WindowName::frm_chann, LinkText::CloseBusy.text(), LinkText::UnloadBusy.text()}};
        for (const auto &w : windows)
            for (const char *way :
                 {"Read", "Default", "Open", "Close", "close box", "Ctrl+F4", "Ctrl+W", "File > Exit", "toolbar Exit"})
                for (bool last : {false, true}) {
                    const QString way_ = QLatin1String(way);
                    const bool unloads = way_ == "close box" || way_.startsWith("Ctrl+") || way_.contains("Exit");
                    const QString refusal = way_ == "Close" ? w.close : unloads ? w.unload : Busy;
                    QTest::addRow("%s, %s in the %s", w.window.data(), way,
                                  last ? "wait before the report" : "first retry pause")
                        << QString(w.window) << way_ << last << refusal;
                }
    }
    void editorWriteInItsPauses()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        QFETCH(bool, lastPause);
        QFETCH(QString, refusal);
        auto *w = qobject_cast<EditorWindow *>(Windows::show(window));
        QVERIFY(w);
        const QByteArray before = radio->memory();
        silentAfterRows(radio, 8, w);
        int attempts = 0;
        connect(radio, &SimRadio::frameReceived, w, [&](const QByteArray &f) { attempts += isHandshake(f); });
        QVERIFY(clickWhereSeen(w->Command_Write));
        const int pauses = lastPause ? 1 + w->session()->settings().writeRetries : 1;
        auto *retry = w->findChild<VbTimer *>(QStringLiteral("Timer3"));
        QVERIFY(runUntil([&] { return attempts == pauses && retry->running(); }));
        TestClock::advance(800);
        // Whether the window's exchange counted as running under each box.
        QList<bool> runningUnderBox;
        MsgBoxRecorder::install([&](const MsgRecord &) {
            runningUnderBox << w->session()->exchangeRunning();
            return MsgResult::Ok;
        });
        const auto plainRecorder = qScopeGuard([] { MsgBoxRecorder::install(); });

        QVERIFY(take(way, w));
        QCOMPARE(boxTexts(), QStringList{refusal});
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts(), (QStringList{refusal, FailedPartWritten}));
        // Up to its report's box included.
        QCOMPARE(runningUnderBox, (QList<bool>{true, true}));
        QVERIFY(Windows::isLoaded(window));
        QVERIFY(Windows::isLoaded(QStringLiteral("MDImain")));
        // Nothing but the write's first 8 rows reached the radio.
        int changed = 0;
        for (int at = 0; at < before.size(); at += 16)
            changed += radio->memory().mid(at, 16) != before.mid(at, 16);
        QVERIFY(changed > 0 && changed <= 8);
    }

    // The whole write: 3 s in, with its frames on the line, and in the wait
    // before its failure report (the radio silent after 100 rows), every
    // way out refuses with Cancel's box and the write's report comes; a
    // Read or Write of another window is refused as busy, not as a port
    // set up wrong; a ".dat" opened is refused as busy, the image kept (the
    // rows still to go would be the file's).
    void wholeWriteRefusesEveryWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<QString>("refusal");
        const QString cancel = LinkText::CloseBusy.text();
        const struct {
            const char *way;
            QString refusal;
        } ways[] = {{"Cancel", cancel},
                    {"close box", cancel},
                    {"Ctrl+F4", cancel},
                    {"Ctrl+W", cancel},
                    {"Program > Write to radio", cancel},
                    {"toolbar write", cancel},
                    {"File > Exit", cancel},
                    {"toolbar Exit", cancel},
                    {"read window's Read", Busy},
                    {"channel window's Write", Busy},
                    {"File > Open a .dat", Busy}};
        for (const auto &w : ways)
            for (bool stalled : {false, true})
                QTest::addRow("%s, %s", w.way, stalled ? "in the wait before the report" : "3 s in")
                    << w.way << stalled << w.refusal;
    }
    void wholeWriteRefusesEveryWayOut()
    {
        QFETCH(QString, way);
        QFETCH(bool, stalled);
        QFETCH(QString, refusal);
        WriteWindow *w = startStalledWholeWrite(program, stalled ? 100 : -1);
        QVERIFY(w);
        if (stalled) {
            QVERIFY(runUntilRetryPause(w));
            TestClock::advance(1000);
        } else {
            TestClock::advance(3000);
        }
        QVERIFY(w->session()->exchangeRunning());
        MsgBoxRecorder::clear();
        const auto image = MemoryImage;

        QVERIFY(take(way, w));
        QCOMPARE(boxTexts(), QStringList{refusal});
        if (way == "File > Open a .dat")
            QVERIFY(MemoryImage == image);
        QVERIFY(Windows::find(WindowName::Form_Comm_Write) == w);
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        const QString report = stalled ? FailedPartWritten : WholeRadioText::WriteDoneBox.text();
        QCOMPARE(boxTexts(), (QStringList{refusal, report}));
        QVERIFY(Windows::find(WindowName::Form_Comm_Write) == w);
        QVERIFY(Windows::isLoaded(QStringLiteral("MDImain")));
        if (!stalled) {
            QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
            QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        }
    }

    // Exit's refusal box left up while the whole write runs: the write goes
    // on under it, and its own report, due while the box is up, is shown.
    void refusalBoxLetsTheWriteRunOn_data()
    {
        QTest::addColumn<int>("rows");       // the radio's rows before it falls silent, -1: all
        QTest::addColumn<int>("boxUpMs");
        QTest::addColumn<QString>("report");  // "" when none came under the box
        QTest::newRow("10.7 s") << -1 << 10700 << QString();
        QTest::newRow("up until the write completed") << -1 << 60000 << WholeRadioText::WriteDoneBox.text();
        QTest::newRow("up until the write failed") << 100 << 20000 << FailedPartWritten;
    }
    void refusalBoxLetsTheWriteRunOn()
    {
        QFETCH(int, rows);
        QFETCH(int, boxUpMs);
        QFETCH(QString, report);
        WriteWindow *w = startStalledWholeWrite(program, rows);
        QVERIFY(w);
        TestClock::advance(3000);
        int written = 0;
        connect(radio, &SimRadio::frameReceived, w, [&](const QByteArray &f) { written += isWriteFrame(f); });
        QStringList underTheBox;
        bool boxUp = false;
        MsgBoxRecorder::install([&](const MsgRecord &box) {
            if (boxUp)
                underTheBox << box.text;
            if (box.text == LinkText::CloseBusy.text() && !boxUp) {
                boxUp = true;
                TestClock::advance(boxUpMs);  // the box stays up this long
                boxUp = false;
            }
            return MsgResult::Ok;
        });
        const auto plainRecorder = qScopeGuard([] { MsgBoxRecorder::install(); });

        QVERIFY(program.chooseExit("File > Exit"));
        // Rows went out under the box; a failure's wait ran out under it.
        if (rows < 0)
            QVERIFY2(written > 100, qPrintable(QString::number(written)));
        QCOMPARE(underTheBox, report.isEmpty() ? QStringList() : QStringList{report});
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QVERIFY(Windows::find(WindowName::Form_Comm_Write) == w);
        QVERIFY(Windows::isLoaded(QStringLiteral("MDImain")));
        if (rows < 0) {
            QCOMPARE(boxTexts().last(), WholeRadioText::WriteDoneBox.text());
            QCOMPARE(rowsHeard(radio->frameBytes()), WholeWriteMap::rows());
            QCOMPARE(radio->bytes(0, WholeWriteMap::EndAddress), WholeWriteMap::imageSent());
        }
    }

    // The password window, the Ack of the new block lost: in the wait
    // before the failure report, Cancel and the close box refuse, and the
    // report says that the radio may hold the new password.
    void passwordWindowInTheWait_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close box") << "close box";
    }
    void passwordWindowInTheWait()
    {
        QFETCH(QString, way);
        auto *w = qobject_cast<PasswordWindow *>(Windows::show(WindowName::Form_Write_PassWord));
        QVERIFY(w);
        w->Text_Old_PassWord->setText(QStringLiteral("123456"));
        w->Text_New_Password_1->setText(QStringLiteral("abc"));
        w->Text_New_PassWord_2->setText(QStringLiteral("abc"));
        radio->replaceReply(radio->requestCount() + 2, QByteArray());  // the new block stored, its Ack lost
        QVERIFY(clickWhereSeen(w->Command_Write));
        QVERIFY(runUntilRetryPause(w));
        TestClock::advance(1000);
        MsgBoxRecorder::clear();

        QVERIFY(take(way, w));
        const QString refusal = LinkText::CloseBusy.text();
        QCOMPARE(boxTexts(), QStringList{refusal});
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts(), (QStringList{refusal, Failed + QLatin1Char('\n') + PasswordText::MayHoldNew.text()}));
        QVERIFY(Windows::find(WindowName::Form_Write_PassWord) == w);
        QCOMPARE(radio->bytes(0x3DF0, 6), QByteArray("abc   "));
    }

    // While the 2-tone editor's write runs, the image holding an unsaved
    // change in the channel rows and a channel name typed and its cell not
    // left: the whole Read, the channel editor's Read and the whole Write
    // say only that the port is busy. No question before it, the image as
    // it was (the open edit not committed, the 5-tone tables not rebuilt),
    // the edit still open, and nothing of theirs on the line.
    void startRefusedBeforeItTouchesTheImage_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("moment");
        for (const char *way : {"read window's Read", "channel window's Read", "write window's Write"})
            for (const char *moment : {"frame out", "retry pause"})
                QTest::addRow("%s, 2-tone write: %s", way, moment) << way << moment;
    }
    void startRefusedBeforeItTouchesTheImage()
    {
        QFETCH(QString, way);
        QFETCH(QString, moment);
        fillImage(5);  // the 5-tone tables' rows unlike the tables a write builds
        // Changes not saved: the channels and their names cleared, but
        // channel 0, in use so that its name is kept.
        for (int r = MemoryMap::ChannelFirstRow; r < MemoryMap::ChannelNameFirstRow + 200; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = 0xFF;
        const QByteArray channel0 = QByteArray::fromHex("00005514000055140000000000000004");
        for (int i = 0; i < 16; ++i)
            MemoryImage[0][i] = qint16(quint8(channel0[i]));
        QVERIFY(ImageChanges::marked());
        auto *chann = qobject_cast<ChannelEditorWindow *>(Windows::show(WindowName::frm_chann));
        QVERIFY(chann);
        chann->ShowChannels();
        chann->MSF_Chann->setCurrentCell(1, 15);
        chann->editor()->open();
        QVERIFY(chann->Text_Edit->isVisible());
        chann->Text_Edit->selectAll();
        QTest::keyClicks(chann->Text_Edit, QStringLiteral("open"));
        EditorWindow *other = twoToneWriteAt(moment);
        QVERIFY(other);
        QVERIFY(chann->hasOpenEdit());
        const auto image = MemoryImage;
        MsgBoxRecorder::clear();

        QVERIFY(take(way, chann));
        QCOMPARE(boxTexts(), QStringList{Busy});
        QVERIFY(MemoryImage == image);
        QVERIFY(ImageChanges::marked());
        QVERIFY(chann->hasOpenEdit());
        QCOMPARE(chann->Text_Edit->text(), QStringLiteral("open"));
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts().size(), 2);
        QVERIFY(isTwoToneReport(other, moment, boxTexts()[1]));
        // The radio heard the 2-tone rows alone: no block request, no other row.
        QCOMPARE(LinkFrames::blockRequests(radio->frameBytes()), QList<QByteArray>());
        const LinkSettings &tones = other->session()->settings();
        for (int row : rowsHeard(radio->frameBytes()))
            QVERIFY2(row >= tones.writeBase / 16 && row < tones.writeBase / 16 + tones.writeRows,
                     qPrintable(QString::number(row)));
    }

    // The password window's Write while the 2-tone editor's write runs, at
    // each moment of it: the busy box, and nothing of the password window
    // on the line (its port never opened); the radio's password block as
    // it was, and the 2-tone write's report as it was due.
    void passwordWriteWhileAnotherExchangeRuns_data()
    {
        QTest::addColumn<QString>("moment");
        for (const char *moment : {"frame out", "retry pause", "wait"})
            QTest::addRow("2-tone write: %s", moment) << moment;
    }
    void passwordWriteWhileAnotherExchangeRuns()
    {
        QFETCH(QString, moment);
        const QByteArray passwordBlock = radio->bytes(0x3DF0, 16);
        auto *w = qobject_cast<PasswordWindow *>(Windows::show(WindowName::Form_Write_PassWord));
        QVERIFY(w);
        auto *port = w->findChild<FakeCommControl *>();
        QVERIFY(port);
        EditorWindow *other = twoToneWriteAt(moment);
        QVERIFY(other);
        QVERIFY(Windows::show(WindowName::Form_Write_PassWord) == w);
        QTest::keyClicks(w->Text_New_Password_1, QStringLiteral("abc"));
        QTest::keyClicks(w->Text_New_PassWord_2, QStringLiteral("abc"));
        MsgBoxRecorder::clear();

        QVERIFY(clickWhereSeen(w->Command_Write));
        QCOMPARE(boxTexts(), QStringList{Busy});
        QVERIFY(!w->exchangeRunning());
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }));
        QCOMPARE(boxTexts().size(), 2);
        QVERIFY(isTwoToneReport(other, moment, boxTexts()[1]));
        QCOMPARE(port->openCount(), 0);
        QVERIFY(port->written().isEmpty());
        QCOMPARE(radio->bytes(0x3DF0, 16), passwordBlock);
        QVERIFY(Windows::find(WindowName::Form_Write_PassWord) == w);
    }

    // The window as it opens, its progress bar hidden, is as large as while
    // the bar shows in an exchange, and every button stays where it was:
    // the bar and the status line keep their room while hidden or empty.
    void barShowsInTheRoomKeptForIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("start");
        for (const char *window : {"frm_chann", "frm_FM", "frm_option", "frm_dtmf", "frm_2tone", "frm_5tone",
                                   "frm_Adj_Txp", "Form_Comm_Read"})
            QTest::addRow("%s", window) << window << "Command_read";
        QTest::newRow("Form_Comm_Write") << "Form_Comm_Write" << "Command_Write";
    }
    void barShowsInTheRoomKeptForIt()
    {
        QFETCH(QString, window);
        QFETCH(QString, start);
        radio->setBytes(0x3C00, QByteArray(512, char(32)));  // alignment values in their range
        auto *w = qobject_cast<Form *>(Windows::show(window));
        QVERIFY(w);
        QMdiSubWindow *frame = Windows::frameOf(w);
        QVERIFY(frame);
        auto *bar = w->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        QVERIFY(bar && bar->isHidden());
        QVERIFY(drainPostedEvents());
        const QSize idle = frame->size();
        const QMap<QString, QRect> places = buttonPlaces(w);
        QCOMPARE(w->openingSize(), idle);

        QVERIFY(clickWhereSeen(w->findChild<QPushButton *>(start)));
        QVERIFY(runUntil([bar] { return bar->isVisible() && bar->value() > 0; }));
        QVERIFY(drainPostedEvents());
        QCOMPARE(w->openingSize(), idle);
        QCOMPARE(frame->size(), idle);
        QCOMPARE(buttonPlaces(w), places);
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 600000));
    }

    // A failed read or write leaves its failure in the window's status
    // line, never the last progress, in every window that has one.
    void failureSaidInTheStatusLine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("line");
        const QString fault = LinkText::CommFault.text();
        const QString partWritten = LinkText::CommFaultPartWritten.text();
        for (const char *window : {"frm_chann", "frm_FM", "frm_option", "frm_dtmf", "frm_2tone", "frm_5tone",
                                   "frm_Adj_Txp"}) {
            QTest::addRow("%s Read", window) << window << "Command_read" << fault;
            QTest::addRow("%s Write", window) << window << "Command_Write" << partWritten;
        }
        QTest::newRow("Form_Comm_Read Read") << "Form_Comm_Read" << "Command_read" << fault;
        QTest::newRow("Form_Comm_Write Write") << "Form_Comm_Write" << "Command_Write" << partWritten;
    }
    void failureSaidInTheStatusLine()
    {
        QFETCH(QString, window);
        QFETCH(QString, start);
        QFETCH(QString, line);
        radio->setBytes(0x3C00, QByteArray(512, char(32)));  // alignment values in their range
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        // A read stops after its first blocks, a write after its first rows.
        radio->setSilence(radio->requestCount() + 4);
        QVERIFY(clickWhereSeen(w->findChild<QPushButton *>(start)));
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 600000));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label_tr_count"))->text(), line);
    }
};

QTEST_MAIN(TestBusyExchange)
#include "tst_busyexchange.moc"
