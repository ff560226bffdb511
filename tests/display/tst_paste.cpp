// Text that reaches a box by a middle click (the X primary selection, as
// every X program pastes) under a real window system is judged as Ctrl+V
// judges it: refused whole with the same message box, cut or taken the same
// way, in the option window's code and power-on boxes, the DTMF code boxes
// and the channel grid's name cells. And a paste leaves in a box what
// typing its characters at the same place, over the same selection, leaves,
// in the boxes whose key rules read the text they hold: the option window's
// frequency boxes, the 2-tone tone boxes, the 5-tone frame cells and the
// alignment limit boxes, started full and selected, short or empty; a paste
// that typing would not take whole is refused with one message box that
// says the box cannot take the text, and the box keeps its text and its
// selection or caret, as a pasted Tab is in every box and cell editor,
// whatever its key rule (the FM and channel frequency cells, the password
// boxes, the alignment limit boxes, the file dialogs' name box); the
// alignment password boxes take a full-width digit as its ASCII form and
// refuse an emoji in their own words. And a refused paste leaves the box's
// undo history as it was, a paste into a box just emptied is a step of its
// own, and a redo past a paste leaves the next key where typing would.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "alignment/AdjustTexts.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "support/BoxTexts.h"
#include "support/OpenBox.h"
#include "support/RealDisplay.h"

namespace {
struct Outcome {
    QString text;
    QStringList boxes;
};
}

class TstPaste : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup() { program.stop(); }

    void aMiddleClickIsJudgedAsCtrlVIs_data();
    void aMiddleClickIsJudgedAsCtrlVIs();
    void aPasteIsItsKeysTyped_data();
    void aPasteIsItsKeysTyped();
    void aRefusedPasteKeepsTheUndoHistory();
    void aRedoLeavesWhatTypingLeaves_data();
    void aRedoLeavesWhatTypingLeaves();
    void aPasteIntoAnEmptiedBoxIsItsOwnStep_data();
    void aPasteIntoAnEmptiedBoxIsItsOwnStep();
    void aPasswordBoxRefusesInItsWords();

private:
    // `before` in the box, all of it selected when `selected`, else the
    // caret at its end, then `text` put in by a person: typed key by key
    // ("type"), Ctrl+V ("ctrl+v") or a middle click at the end ("middle").
    Outcome enter(TextBox *box, const QString &before, bool selected, const QString &text,
                  const QString &how)
    {
        box->setText(before);
        box->end(false);
        MsgBoxRecorder::clear();
        if (selected)
            program.input->key(Qt::Key_A, true);
        if (how == QLatin1String("type")) {
            program.input->type(text);
        } else if (how == QLatin1String("middle")) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            // Past the end of its text: the caret goes to the end.
            program.input->click(box, QPoint(box->width() - 4, box->height() / 2), 2);
        } else {
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
            program.input->key(Qt::Key_V, true);
        }
        return {box->text(), boxTexts()};
    }

    // The entry of the box's right-click menu that shows `key` beside it
    // (QKeySequence::Redo), chosen with the mouse; false when the menu or
    // the entry is not there, or the entry is disabled.
    bool chooseFromMenu(TextBox *box, QKeySequence::StandardKey key)
    {
        const QString shown = QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        program.input->click(box, {-1, -1}, 3);
        QMenu *menu = nullptr;
        if (!QTest::qWaitFor([&menu] {
                menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                return menu && menu->isVisible();
            }, 5000))
            return false;
        const QList<QAction *> actions = menu->actions();
        const auto entry = std::find_if(actions.cbegin(), actions.cend(),
                                        [&shown](const QAction *a) { return a->text().endsWith(shown); });
        if (entry == actions.cend() || !(*entry)->isEnabled())
            return false;
        program.input->click(menu->mapToGlobal(menu->actionGeometry(*entry).center()));
        return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000);
    }

    RealDisplay program;
};

void TstPaste::aMiddleClickIsJudgedAsCtrlVIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    const QString zeroWidth(QChar(0x200B));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("ANI, a zero-width space") << "frm_option" << "Text_ANI" << "9" << zeroWidth + "A";
    QTest::newRow("ANI, a code") << "frm_option" << "Text_ANI" << "" << "123";
    QTest::newRow("power-on text, invisible and wide characters")
        << "frm_option" << "Text_Model_Disp" << QString::fromUtf8("Hé")
        << zeroWidth + emoji + QString::fromUtf8("中");
    QTest::newRow("power-on text, plain") << "frm_option" << "Text_Model_Disp" << "" << "HELLO";
    QTest::newRow("DTMF code, longer than the box holds")
        << "frm_dtmf" << "Text_tx_Encode(0)" << "" << "12345678901234567890";
    QTest::newRow("DTMF code, a blank") << "frm_dtmf" << "Text_tx_Encode(0)" << "1" << "2 3";
    QTest::newRow("channel name, a letter the name cannot hold")
        << "frm_chann" << "" << "" << QString::fromUtf8("AÄB");
}

void TstPaste::aMiddleClickIsJudgedAsCtrlVIs()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, text);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    const Outcome typed = enter(target, before, false, text, QStringLiteral("ctrl+v"));
    const Outcome middle = enter(target, before, false, text, QStringLiteral("middle"));
    QCOMPARE(middle.text, typed.text);
    QCOMPARE(middle.boxes, typed.boxes);
    QVERIFY(!middle.text.contains(QChar(0x200B)));
}

void TstPaste::aPasteIsItsKeysTyped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // the box's text; `before` when refused
    QTest::addColumn<bool>("refused");   // one message box, nothing put in
    // A frequency box takes one point once a digit stands before it, and
    // nine characters of what stays once a key has replaced the selection.
    QTest::newRow("frequency, Ctrl+V over the selection")
        << "frm_option" << "Text_Freq_a" << "150.50000" << true << "ctrl+v" << "147.75" << "147.75" << false;
    QTest::newRow("frequency, Ctrl+V of a short one over the selection")
        << "frm_option" << "Text_Freq_a" << "150.50000" << true << "ctrl+v" << "46.5" << "46.5" << false;
    QTest::newRow("frequency, a middle click into the emptied box")
        << "frm_option" << "Text_Freq_a" << "" << false << "middle" << "147.75" << "147.75" << false;
    QTest::newRow("frequency, longer than typing takes")
        << "frm_option" << "Text_Freq_a" << "150.50000" << true << "ctrl+v" << "146.1234567"
        << "150.50000" << true;
    // A box that starts short or empty takes the first keys of a text that
    // crosses its limit part-way, as typing would, then drops the next one:
    // the paste is refused whole. (Started full and selected, the box as it
    // stands and as each key meets it give one answer; these rows tell the
    // two apart.)
    QTest::newRow("frequency, short, crossing nine characters")
        << "frm_option" << "Text_Freq_a" << "14" << false << "ctrl+v" << "6.1234567" << "14" << true;
    QTest::newRow("frequency, empty, crossing nine characters")
        << "frm_option" << "Text_Freq_a" << "" << false << "ctrl+v" << "1461234567" << "" << true;
    // A full box drops every key, the first one over its selection too.
    QTest::newRow("2-tone tone, full, selected")
        << "frm_2tone" << "Text_A" << "1000.00" << true << "ctrl+v" << "1200" << "1000.00" << true;
    QTest::newRow("2-tone tone, a middle click at the end of a full box")
        << "frm_2tone" << "Text_B" << "1000.00" << false << "middle" << "5" << "1000.00" << true;
    QTest::newRow("2-tone tone, short, crossing seven characters")
        << "frm_2tone" << "Text_A" << "10" << false << "ctrl+v" << "00.0000" << "10" << true;
    QTest::newRow("2-tone tone, empty, crossing seven characters")
        << "frm_2tone" << "Text_C" << "" << false << "ctrl+v" << "1000.000" << "" << true;
    QTest::newRow("5-tone frame, full, selected")
        << "frm_5tone" << "" << "123456" << true << "ctrl+v" << "54321" << "123456" << true;
    QTest::newRow("5-tone frame, short, crossing six characters")
        << "frm_5tone" << "" << "12" << false << "ctrl+v" << "34567" << "12" << true;
    QTest::newRow("5-tone frame, empty, crossing six characters")
        << "frm_5tone" << "" << "" << false << "ctrl+v" << "1234567" << "" << true;
    QTest::newRow("alignment limit, full, selected")
        << "frm_Adj_Txp" << "Text_Freq_L(0)" << "1300" << true << "ctrl+v" << "140" << "1300" << true;
    QTest::newRow("alignment limit, short, crossing four characters")
        << "frm_Adj_Txp" << "Text_Freq_H(0)" << "1" << false << "ctrl+v" << "3000" << "1" << true;
    QTest::newRow("alignment limit, empty, crossing four characters")
        << "frm_Adj_Txp" << "Text_Freq_L(1)" << "" << false << "ctrl+v" << "13000" << "" << true;
    // Typed, Tab moves the focus on and never enters a box: pasted, it is
    // refused in the boxes whose rule takes almost any key.
    QTest::newRow("FM frequency, a Tab")
        << "frm_FM" << "" << "88.50000" << true << "ctrl+v" << "88\t5" << "88.50000" << true;
    QTest::newRow("channel receive frequency, a Tab")
        << "frm_chann" << "rx" << "145.5" << true << "ctrl+v" << "14\t6" << "145.5" << true;
    QTest::newRow("new password, a Tab")
        << "Form_Write_PassWord" << "Text_New_Password_1" << "" << false << "ctrl+v" << "1\t2" << "" << true;
    QTest::newRow("alignment limit, a Tab")
        << "frm_Adj_Txp" << "Text_Freq_L(0)" << "136" << true << "ctrl+v" << "4\t10" << "136" << true;
    QTest::newRow("alignment user password, a Tab")
        << "frm_Adj_Txp" << "Text_user_PassWord" << "" << false << "middle" << "1\t2" << "" << true;
    // The password boxes take what the radio's password holds: a full-width
    // digit as its ASCII form (an emoji: aPasswordBoxRefusesInItsWords).
    QTest::newRow("alignment user password, full-width digits")
        << "frm_Adj_Txp" << "Text_user_PassWord" << "222222" << true << "ctrl+v"
        << QString::fromUtf8("１２３４５６") << "123456" << false;
    // The file dialogs' name box: a line break goes, a Tab refuses the text.
    QTest::newRow("file name, a line break")
        << "Form_save_chann" << "Text1" << "*.dat" << true << "ctrl+v" << "paste\nname.dat" << "pastename.dat"
        << false;
    QTest::newRow("file name, a Tab")
        << "Form_save_chann" << "Text1" << "*.dat" << true << "ctrl+v" << "\tname.dat" << "*.dat" << true;
}

void TstPaste::aPasteIsItsKeysTyped()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    const Outcome pasted = enter(target, before, selected, text, how);
    QCOMPARE(pasted.text, after);
    if (refused) {
        // One box in the program's words; the box keeps its selection, or
        // its caret where the paste would have gone.
        QCOMPARE(pasted.boxes, QStringList{QStringLiteral("This box cannot take that text .")});
        QCOMPARE(target->selectedText(), selected ? before : QString());
        QCOMPARE(target->cursorPosition(), int(before.size()));
        return;
    }
    QCOMPARE(pasted.boxes, QStringList());
    // Typed key by key at the same place, over the same selection, where the
    // test's keyboard has the keys (a full-width digit is an input method's);
    // a line break is no key that puts a character into a box.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return;
    const QString keys = QString(text).remove(QLatin1Char('\n'));
    const Outcome typed = enter(target, before, selected, keys, QStringLiteral("type"));
    QCOMPARE(typed.text, pasted.text);
    QCOMPARE(typed.boxes, QStringList());
}

// A DTMF code box holding "123": "45" pasted at its end, then "9x9" refused
// (no code for x); Ctrl+Z takes the accepted paste back, as it would had
// the refused one never come.
void TstPaste::aRefusedPasteKeepsTheUndoHistory()
{
    TextBox *box = openBox(program, QStringLiteral("frm_dtmf"), QStringLiteral("Text_tx_Encode(0)"));
    QVERIFY(box);
    const Outcome accepted = enter(box, QStringLiteral("123"), false, QStringLiteral("45"), QStringLiteral("ctrl+v"));
    QCOMPARE(accepted.text, QStringLiteral("12345"));
    QCOMPARE(accepted.boxes, QStringList());
    QGuiApplication::clipboard()->setText(QStringLiteral("9x9"), QClipboard::Clipboard);
    program.input->key(Qt::Key_V, true);
    QCOMPARE(box->text(), QStringLiteral("12345"));
    QCOMPARE(boxTexts().size(), 1);
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(box->text(), QStringLiteral("123"));
}

// A box emptied of its history, a text typed, another pasted behind it,
// both taken back by two Ctrl+Z, then the typing redone (Ctrl+Shift+Z or
// the right-click menu's Redo) and a key typed: the key lands right behind
// the redone text, as it would had the text just been typed, never behind
// a blank nobody typed, in a box whose keys take no blank (ANI), a name
// box and a channel name cell.
void TstPaste::aRedoLeavesWhatTypingLeaves_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("menu");  // the redo chosen from the right-click menu
    QTest::newRow("ANI") << "frm_option" << "Text_ANI" << "12" << "34" << "5" << false;
    QTest::newRow("ANI, the menu's Redo") << "frm_option" << "Text_ANI" << "12" << "34" << "5" << true;
    QTest::newRow("the Save As name box") << "Form_save_chann" << "Text1" << "ab" << "cd" << "x" << false;
    QTest::newRow("the Save As name box, the menu's Redo")
        << "Form_save_chann" << "Text1" << "ab" << "cd" << "x" << true;
    QTest::newRow("a channel name cell") << "frm_chann" << "" << "AB" << "CD" << "E" << false;
}

void TstPaste::aRedoLeavesWhatTypingLeaves()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, key);
    QFETCH(bool, menu);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    target->setText(QString());
    MsgBoxRecorder::clear();
    program.input->type(typed);
    QGuiApplication::clipboard()->setText(pasted, QClipboard::Clipboard);
    program.input->key(Qt::Key_V, true);
    QCOMPARE(target->text(), typed + pasted);
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), typed);
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), QString());
    if (menu)
        QVERIFY(chooseFromMenu(target, QKeySequence::Redo));
    else
        program.input->key(Qt::Key_Z, true, true);
    QCOMPARE(target->text(), typed);
    QTRY_VERIFY(target->hasFocus());
    program.input->type(key);
    QCOMPARE(target->text(), typed + key);
    QCOMPARE(boxTexts(), QStringList());
}

// A paste into a box emptied by removing its selection (all of it
// selected, BackSpace) is a step of its own: one Ctrl+Z takes it back, the
// box empty, the next gives back what the box held.
void TstPaste::aPasteIntoAnEmptiedBoxIsItsOwnStep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("the Save As name box") << "Form_save_chann" << "Text1" << "radio1" << "34";
    QTest::newRow("ANI") << "frm_option" << "Text_ANI" << "123" << "45";
}

void TstPaste::aPasteIntoAnEmptiedBoxIsItsOwnStep()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    TextBox *target = openBox(program, window, box);
    QVERIFY(target);
    target->setText(before);
    MsgBoxRecorder::clear();
    program.input->key(Qt::Key_A, true);
    program.input->key(Qt::Key_Backspace);
    QCOMPARE(target->text(), QString());
    QGuiApplication::clipboard()->setText(pasted, QClipboard::Clipboard);
    program.input->key(Qt::Key_V, true);
    QCOMPARE(target->text(), pasted);
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), QString());
    program.input->key(Qt::Key_Z, true);
    QCOMPARE(target->text(), before);
    QCOMPARE(boxTexts(), QStringList());
}

// An emoji middle-clicked into the alignment super password: the radio's
// password has no code for it, so the box refuses the text whole in the
// words that say what it takes, and keeps its text and caret.
void TstPaste::aPasswordBoxRefusesInItsWords()
{
    TextBox *box = openBox(program, QStringLiteral("frm_Adj_Txp"), QStringLiteral("Text_Super_PassWord"));
    QVERIFY(box);
    const Outcome pasted = enter(box, QStringLiteral("222222"), false, QString::fromUtf8("12😀34"),
                                 QStringLiteral("middle"));
    QCOMPARE(pasted.text, QStringLiteral("222222"));
    QCOMPARE(pasted.boxes, QStringList{QString::fromUtf8(AdjustPasswordCharacters.en)});
    QCOMPARE(box->cursorPosition(), 6);
}

QTEST_MAIN(TstPaste)
#include "tst_paste.moc"
