// A drag from another program under a real window system: its text dragged
// with the mouse onto the option window's ANI box holding "123", and onto
// the model selection window's list box. The drag offers a copy and a
// move, the move preferred, as a text editor's selection does. A text the
// box refuses (a Tab, a character without a DTMF code) ends, for the
// program it came from, as a drop nobody took: no move (its text stays
// there), no copy, and the box keeps "123": the box refuses it as the drag
// moves over it (the pointer shows it won't be taken), so the release drops
// nothing and says nothing. A text the box takes exactly as dragged goes in
// and the drag ends as a move; one it takes cut at its limit or without its
// line breaks ends as a copy, so the program it came from keeps all of its
// text. The list box, whose field takes no text, answers as a drop nobody
// took.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "options/OptionCodes.h"
#include "options/OptionWindowNames.h"
#include "shell/ShellWindowNames.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "support/BoxTexts.h"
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

    void aDropMovesOnlyWhatTheBoxTookWhole_data();
    void aDropMovesOnlyWhatTheBoxTookWhole();
    void theModelListTakesNoDrop();

private:
    // Drags `text` from another program onto `box` at `at` (the box's own
    // point) and releases it there: the action the other program's drag
    // ended with, once the drag has ended over the box and whatever the box
    // says about it has been said; empty when the drag could not be made
    // or, for a box that `answers` drags, the box was never asked.
    enum class Box { Answers, TakesNoDrag };
    QByteArray dragFromOtherProgram(QWidget *box, QPoint at, const QString &text, Box kind);

    RealDisplay program;
};

QByteArray TstDrop::dragFromOtherProgram(QWidget *box, QPoint at, const QString &text, Box kind)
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
             QString::number(source.height()), text});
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
    // under the pointer to reach the other program.
    const bool answers = kind == Box::Answers;
    bool asked = false;
    for (int i = 0; i < (answers ? 20 : 4) && !asked; ++i) {
        const int before = moves.seen;
        program.input->moveTo(target + QPoint(i % 2, 0));
        asked = QTest::qWaitFor([&] { return moves.seen > before; }, answers ? 500 : 250);
    }
    program.input->release();
    if (answers && !asked)
        return {};

    if (!QTest::qWaitFor([&p] { return p.canReadLine(); }, 10000))
        return {};
    const QByteArray ended = p.readLine().trimmed();
    // The drag has ended over the box (dropped, or left by a release that
    // drops nothing), and whatever the box says about it has been said.
    if (asked && !QTest::qWaitFor([&moves] { return moves.ended > 0; }, 10000))
        return {};
    if (!drainPostedEvents())
        return {};
    return ended;
}

void TstDrop::aDropMovesOnlyWhatTheBoxTookWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");   // the box's text
    QTest::addColumn<QString>("ending");  // the action the other program's drag ended with
    QTest::newRow("a Tab, refused") << "4\t5" << "123" << "none";
    QTest::newRow("a letter without a code, refused") << "4x5" << "123" << "none";
    QTest::newRow("a code, taken") << "45" << "12345" << "move";
    // ANI holds 16 characters: "123" and 13 of the 50 digits.
    QTest::newRow("cut at the box's limit, copied") << QString(50, QLatin1Char('4'))
                                                    << "123" + QString(13, QLatin1Char('4')) << "copy";
    QTest::newRow("its line break gone, copied") << "45\n67" << "1234567" << "copy";
}

void TstDrop::aDropMovesOnlyWhatTheBoxTookWhole()
{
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
    // Dropped at the end of the box's text.
    const QByteArray ended = dragFromOtherProgram(box, QPoint(box->width() - 6, box->height() / 2), text, Box::Answers);
    QVERIFY(!ended.isEmpty());
    QCOMPARE(box->text(), after);
    QCOMPARE(ended, ending.toLatin1());
    // A release over a box that showed it would not take the text drops
    // nothing and says nothing more.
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
