// A drag from another program under a real window system: a text editor's
// selection (a copy and a move offered, the move preferred), a drag that
// offers only a move, and a file manager's drag of a file (its address
// alone), dragged with the mouse onto the program's boxes. A drop never
// costs the other program its text: a text the box takes ends as a copy,
// whatever the box does with it afterwards (a rule that empties the box, a
// Read that replaces the window); a text the box refuses (a Tab, a
// character without a DTMF code), a drag that offers no copy and a drag of
// files (its text their addresses, or the first one's alone) end as a drop
// nobody took: the box refuses them as the drag moves over it (the pointer
// shows they won't be taken), so the release drops nothing, says nothing
// and leaves the box as it was. A drop is one step of the box's undo
// history, into a box just emptied too. The model selection window's list
// box, whose field takes no text, answers as a drop nobody took.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "channels/ChannelRecord.h"
#include "link/LinkSession.h"
#include "linkwindows/EditorWindow.h"
#include "options/OptionCodes.h"
#include "options/OptionTexts.h"
#include "options/OptionWindowNames.h"
#include "shell/ShellWindowNames.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "support/BoxTexts.h"
#include "support/OpenBox.h"
#include "support/PostedEvents.h"
#include "support/RealDisplay.h"

namespace {
// Counts the drag moves a widget is handed, and the drags that ended over
// it (left, or dropped).
struct DragMoves : QObject {
    int seen = 0;
    int ended = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::DragMove || e->type() == QEvent::DragEnter)
            ++seen;
        if (e->type() == QEvent::DragLeave || e->type() == QEvent::Drop)
            ++ended;
        return false;
    }
};

// The other program, ended with the test whatever the test's outcome.
struct OtherProgram {
    QProcess process;
    ~OtherProgram()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(1000);
    }
};
}

class TstDrop : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup() { program.stop(); }

    void aDropIsACopyNeverAMove_data();
    void aDropIsACopyNeverAMove();
    void aDropStaysACopyWhateverTheBoxDoesNext_data();
    void aDropStaysACopyWhateverTheBoxDoesNext();
    void aDropDuringAReadIsACopy();
    void aDragOfFilesIsRefused_data();
    void aDragOfFilesIsRefused();
    void aDropIsOneUndoStep();
    void aDropIntoAnEmptiedBoxIsItsOwnStep_data();
    void aDropIntoAnEmptiedBoxIsItsOwnStep();
    void theModelListTakesNoDrop();

private:
    // Drags `payload` from another program (`drag`: "text", a text editor's
    // selection; "move", a text offering only a move; "files", a file
    // manager's drag of the file at that path) onto `box` at `at` (the box's
    // own point) and releases it there: the action the other program's drag
    // ended with, once the drag has ended over the box and whatever the box
    // says about it has been said; empty when the drag could not be made
    // or, for a box that `answers` drags, the box was never asked. A box
    // that refuses the drag as it enters is asked once: the other program
    // then tells it of no move over it.
    enum class Box { Answers, RefusesEntry, TakesNoDrag };
    QByteArray dragFromOtherProgram(QWidget *box, QPoint at, const QString &payload, Box kind,
                                    const QString &drag = QStringLiteral("text"));
    // A point just behind the end of a box's text, where a drop lands
    // behind it (a cell's editor may reach past the screen's edge).
    static QPoint endOf(QLineEdit *box)
    {
        QPoint at(0, box->height() / 2);
        while (at.x() < box->width() - 6 && box->cursorPositionAt(at) < box->text().size())
            at.rx() += 1;
        return at + QPoint(2, 0);
    }

    RealDisplay program;
};

QByteArray TstDrop::dragFromOtherProgram(QWidget *box, QPoint at, const QString &payload, Box kind,
                                         const QString &drag)
{
    DragMoves moves;
    box->installEventFilter(&moves);
    // The other program's window lies on the half of the screen away from
    // the box, on top of the main window.
    const QRect screen = box->screen()->geometry();
    const QPoint target = box->mapToGlobal(at);
    const QRect source(target.x() < screen.center().x() ? screen.right() - 160 : screen.left() + 40,
                       screen.center().y(), 120, 40);
    OtherProgram other;
    QProcess &p = other.process;
    p.start(QStringLiteral(ZQ_DRAG_SOURCE),
            {QString::number(source.x()), QString::number(source.y()), QString::number(source.width()),
             QString::number(source.height()), drag, payload});
    if (!QTest::qWaitFor([&p] { return p.canReadLine(); }, 10000) || p.readLine().trimmed() != "ready")
        return {};

    program.input->moveTo(source.center());
    program.input->press();
    // The pointer crosses to the target as a hand moves it.
    constexpr int Steps = 12;
    for (int i = 1; i <= Steps; ++i) {
        program.input->moveTo(source.center() + (target - source.center()) * i / Steps);
        QTest::qWait(15);
    }
    // It rests there until the box has been asked about the drag where it
    // would land (the other program may wait for the box's answer to one
    // move before it tells of the next). A box that takes no drag is never
    // asked: it rests a second, long enough for the answer of the window
    // under the pointer to reach the other program; so does one that
    // refuses the drag as it enters, once it has been asked.
    const bool answers = kind != Box::TakesNoDrag;
    bool asked = false;
    for (int i = 0; i < (answers ? 20 : 4) && !asked; ++i) {
        const int before = kind == Box::RefusesEntry ? 0 : moves.seen;
        program.input->moveTo(target + QPoint(i % 2, 0));
        asked = QTest::qWaitFor([&] { return moves.seen > before; }, answers ? 500 : 250);
    }
    if (kind == Box::RefusesEntry)
        QTest::qWait(500);
    program.input->release();
    if (answers && !asked)
        return {};

    if (!QTest::qWaitFor([&p] { return p.canReadLine(); }, 10000))
        return {};
    const QByteArray ended = p.readLine().trimmed();
    // The drag has ended over the box (dropped, or left by a release that
    // drops nothing; a box that refused its entry hears of no end), and
    // whatever the box says about it has been said.
    if (asked && kind == Box::Answers && !QTest::qWaitFor([&moves] { return moves.ended > 0; }, 10000))
        return {};
    if (!drainPostedEvents())
        return {};
    return ended;
}

void TstDrop::aDropIsACopyNeverAMove_data()
{
    QTest::addColumn<QString>("drag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");   // the box's text
    QTest::addColumn<QString>("ending");  // the action the other program's drag ended with
    QTest::newRow("a Tab, refused") << "text" << "4\t5" << "123" << "none";
    QTest::newRow("a letter without a code, refused") << "text" << "4x5" << "123" << "none";
    QTest::newRow("a code, taken whole") << "text" << "45" << "12345" << "copy";
    QTest::newRow("a code, from a drag that offers only a move") << "move" << "45" << "123" << "none";
    // ANI holds 16 characters: "123" and 13 of the 50 digits.
    QTest::newRow("cut at the box's limit") << "text" << QString(50, QLatin1Char('4'))
                                            << "123" + QString(13, QLatin1Char('4')) << "copy";
    QTest::newRow("its line break gone") << "text" << "45\n67" << "1234567" << "copy";
}

void TstDrop::aDropIsACopyNeverAMove()
{
    QFETCH(QString, drag);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, ending);
    // ANI holds "123", shown so by every redraw of the window.
    StoreCodeText(OptionField::Text_ANI, QStringLiteral("123"));
    QWidget *w = program.open<QWidget>(WindowName::frm_option);
    QVERIFY(w);
    auto *box = w->findChild<TextBox *>(QStringLiteral("Text_ANI"));
    QVERIFY(box);
    QVERIFY(bringOnScreen(box));
    QCOMPARE(box->text(), QStringLiteral("123"));

    MsgBoxRecorder::clear();
    const QByteArray ended = dragFromOtherProgram(box, endOf(box), text, Box::Answers, drag);
    QVERIFY(!ended.isEmpty());
    QCOMPARE(box->text(), after);
    QCOMPARE(ended, ending.toLatin1());
    // A release over a box that showed it would not take the text drops
    // nothing and says nothing more.
    QCOMPARE(boxTexts(), QStringList());
}

// A text taken whole, which the box's rules then do not keep: the option
// window's frequency box, full at "136.02500", takes a point at its end
// (its key rule lets it in), and its change rule then finds ten characters,
// warns and empties the box; a channel name cell takes 16 letters, of which
// it keeps 8 as it is left. The other program keeps its text all the same.
void TstDrop::aDropStaysACopyWhateverTheBoxDoesNext_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // null: what the box held, the text behind it
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("a point onto a full frequency box")
        << "frm_option" << "Text_Freq_a" << "." << "" << QStringList{OptionTexts::FrequencyTooLong.text()};
    QTest::newRow("16 letters onto a channel name cell")
        << "frm_chann" << "name" << "ABCDEFGHIJKLMNOP" << QString() << QStringList();
}

void TstDrop::aDropStaysACopyWhateverTheBoxDoesNext()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QStringList, boxes);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    if (box == QLatin1String("Text_Freq_a"))
        QCOMPARE(target->text().size(), 9);  // full
    const QString before = target->text();
    MsgBoxRecorder::clear();
    const QByteArray ended = dragFromOtherProgram(target, endOf(target), text, Box::Answers);
    QCOMPARE(ended, QByteArray("copy"));
    QCOMPARE(target->text(), after.isNull() ? before + text : after);
    QCOMPARE(boxTexts(), boxes);
}

// "45" dropped onto ANI while the option window's Read runs (the test
// clock stands still while the drag goes through the server: the Read
// waits there, as one from a slow radio does). The Read then shows what
// the radio holds: the other program still has the text.
void TstDrop::aDropDuringAReadIsACopy()
{
    StoreCodeText(OptionField::Text_ANI, QStringLiteral("123"));
    auto *w = program.open<EditorWindow>(WindowName::frm_option);
    QVERIFY(w);
    auto *box = w->findChild<TextBox *>(QStringLiteral("Text_ANI"));
    QVERIFY(box);
    QVERIFY(program.readUntilBlock(w, 2));
    QVERIFY(inSight(box));
    QVERIFY(w->session()->exchangeRunning());

    const QByteArray ended = dragFromOtherProgram(box, endOf(box), QStringLiteral("45"), Box::Answers);
    QVERIFY(w->session()->exchangeRunning());
    QCOMPARE(ended, QByteArray("copy"));
    QVERIFY(runUntil([w] { return !w->session()->exchangeRunning(); }));
    QCOMPARE(program.blocksAsked(), w->session()->settings().readBlocks);
}

// A file manager's drag of a file (its address alone, which X offers as
// text too) onto the Save As window's name box and the frequency cells of
// the channel and FM windows, and a drag of two files whose text is the
// first one's address alone: refused as it moves over the box, the box
// unchanged, without a word.
void TstDrop::aDragOfFilesIsRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("drag");
    QTest::addColumn<QString>("paths");
    const QString report = QStringLiteral("/tmp/report.dat");
    QTest::newRow("the Save As name box") << "Form_save_chann" << "Text1" << "files" << report;
    QTest::newRow("a channel frequency cell") << "frm_chann" << "rx" << "files" << report;
    QTest::newRow("an FM frequency cell") << "frm_FM" << "" << "files" << report;
    QTest::newRow("the Save As name box, two files named by the first alone")
        << "Form_save_chann" << "Text1" << "firstnamed" << "/home/user/a.dat\n/home/user/b.dat";
}

void TstDrop::aDragOfFilesIsRefused()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, drag);
    QFETCH(QString, paths);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    const QString before = target->text();
    const bool edited = target->isModified();
    MsgBoxRecorder::clear();
    const QByteArray ended = dragFromOtherProgram(target, endOf(target), paths, Box::RefusesEntry, drag);
    QCOMPARE(ended, QByteArray("none"));
    QCOMPARE(target->text(), before);
    QCOMPARE(target->isModified(), edited);
    QCOMPARE(boxTexts(), QStringList());
}

// ANI left at "777", "123" typed over it, then "45" dropped at its end,
// where the caret already stands: one Ctrl+Z takes back the drop alone, the
// next the typing.
void TstDrop::aDropIsOneUndoStep()
{
    StoreCodeText(OptionField::Text_ANI, QStringLiteral("777"));
    TextBox *box = openBox(program, QStringLiteral("frm_option"), QStringLiteral("Text_ANI"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("777"));
    program.input->key(Qt::Key_A, true);
    program.input->type(QStringLiteral("123"));
    QCOMPARE(box->text(), QStringLiteral("123"));
    QCOMPARE(box->cursorPosition(), 3);

    MsgBoxRecorder::clear();
    QCOMPARE(dragFromOtherProgram(box, endOf(box), QStringLiteral("45"), Box::Answers), QByteArray("copy"));
    QCOMPARE(box->text(), QStringLiteral("12345"));
    QTRY_VERIFY(box->hasFocus());
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(box->text(), QStringLiteral("123"));
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(box->text(), QStringLiteral("777"));
    QCOMPARE(boxTexts(), QStringList());
}

// A drop into a box emptied by removing its selection is a step of its
// own: the Save As window's name box, all of it selected and BackSpace
// pressed, and a channel name cell, whose editor opens with its name
// selected. One Ctrl+Z takes the drop back, the box empty, the next gives
// back what the box held.
void TstDrop::aDropIntoAnEmptiedBoxIsItsOwnStep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("the Save As name box") << "Form_save_chann" << "Text1" << "34";
    QTest::newRow("a channel name cell") << "frm_chann" << "name" << "XY";
}

void TstDrop::aDropIntoAnEmptiedBoxIsItsOwnStep()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    StoreChannelName(0, QStringLiteral("RADIO1"));
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    if (box == QLatin1String("Text1")) {
        target->setText(QStringLiteral("radio1"));
        program.input->key(Qt::Key_A, true);
    }
    const QString before = target->text();
    QVERIFY(!before.isEmpty());
    QCOMPARE(target->selectedText(), before);
    program.input->key(Qt::Key_Backspace);
    QCOMPARE(target->text(), QString());

    MsgBoxRecorder::clear();
    QCOMPARE(dragFromOtherProgram(target, endOf(target), text, Box::Answers), QByteArray("copy"));
    QCOMPARE(target->text(), text);
    QTRY_VERIFY(target->hasFocus());
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), QString());
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), before);
    QCOMPARE(boxTexts(), QStringList());
}

// The model selection window's list box: its field takes no typed text,
// nor a dropped one; the other program keeps its text.
void TstDrop::theModelListTakesNoDrop()
{
    QWidget *w = program.open<QWidget>(WindowName::Form_type);
    QVERIFY(w);
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("Combo_type"));
    QVERIFY(combo && combo->lineEdit());
    QVERIFY(bringOnScreen(combo));
    const QString before = combo->currentText();
    QLineEdit *field = combo->lineEdit();
    const QByteArray ended = dragFromOtherProgram(field, QPoint(field->width() / 2, field->height() / 2),
                                                  QStringLiteral("45"), Box::TakesNoDrag);
    QVERIFY(!ended.isEmpty());
    QCOMPARE(ended, QByteArray("none"));
    QCOMPARE(combo->currentText(), before);
}

QTEST_MAIN(TstDrop)
#include "tst_drop.moc"
