// The text box: one key filter for typing, pastes and drops; a character
// refused in words, once, for the whole text it came in (a typed key with a
// note under the box that leaves it the focus and the keys typed behind);
// the box's capacity; Enter; and a lost-focus event that fires once per
// real move of the focus.
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/MessageBox.h"
#include "platform/TypingNote.h"
#include "support/ClickWhereSeen.h"
#include "support/TypedKeys.h"

namespace {
// The tone columns' filter: digits, the point and D/N/I, lower case raised.
int toneKeys(int k)
{
    if ((k >= '0' && k <= '9') || k == '.' || k == 'D' || k == 'N' || k == 'I' || k == TextBox::KeyEnter)
        return k;
    if (k == 'd' || k == 'n' || k == 'i')
        return k - 32;
    return 0;
}

// A box of single-byte letters and digits: digits and capitals pass, lower
// case is dropped without a word (as a full box drops a key), and a control
// character or one beyond one byte is refused in words.
constexpr BiText HoldsLatin{"Letters and digits only .", "只能输入字母和数字 ！"};
int latinKeys(int k)
{
    const bool control = k < 0x20 && k != TextBox::KeyBackspace && k != TextBox::KeyEnter;
    if (k > 0xFF || control)
        return TextBox::refuse(HoldsLatin);
    return (k >= 'a' && k <= 'z') ? 0 : k;
}

// A code box: digits pass, a blank goes without a word, any other
// character is refused in words.
constexpr BiText HoldsDigits{"Digits only .", "只能输入数字 ！"};
constexpr BiText HoldsFour{"Four characters at most .", "最多四个字符 ！"};
int digitKeys(int k)
{
    if ((k >= '0' && k <= '9') || k == TextBox::KeyBackspace || k == TextBox::KeyEnter)
        return k;
    return k == ' ' ? 0 : TextBox::refuse(HoldsDigits);
}

// A number box: digits, the point and the minus; any other character is
// refused in words.
constexpr BiText HoldsNumber{"A number only .", "只能输入数字 ！"};
int numberKeys(int k)
{
    if ((k >= '0' && k <= '9') || k == '.' || k == '-' || k == TextBox::KeyBackspace
        || k == TextBox::KeyEnter)
        return k;
    return TextBox::refuse(HoldsNumber);
}

// The middle button's paste, reached without a selection clipboard.
class SelectionBox : public TextBox
{
public:
    using TextBox::pasteSelection;
};

// The point of the box where a press or a drop puts the caret at `pos`.
QPoint pointOfCaret(QLineEdit &box, int pos)
{
    QPoint at(0, box.height() / 2);
    while (at.x() < box.width() - 1 && box.cursorPositionAt(at) < pos)
        at.rx() += 1;
    return at;
}

void dropInto(TextBox &box, const QString &text, int pos)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = pointOfCaret(box, pos);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &drop);
    QCoreApplication::processEvents();  // its words come once the drag has ended
}

// `text` put into the box by Ctrl+V ("paste"), a drop at the caret
// ("drop") or an input-method commit (any other).
void putIn(TextBox &box, const QString &how, const QString &text)
{
    if (how == QLatin1String("paste")) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("drop")) {
        dropInto(box, text, box.cursorPosition());
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
    }
}

// A box `width` pixels wide in a window on the screen; null when the window
// never showed.
TextBox *shownBox(QWidget &window, int width = 200)
{
    auto *box = new TextBox(&window);
    box->setGeometry(10, 10, width, 24);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? box : nullptr;
}

// The box's context menu entry whose text starts with `entry` ("&Redo"),
// triggered; false when the menu has none.
bool triggerMenuEntry(TextBox &box, QLatin1String entry)
{
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &ev);
    auto *menu = box.findChild<QMenu *>();
    QAction *found = nullptr;
    for (QAction *a : menu ? menu->actions() : QList<QAction *>())
        if (a->text().startsWith(entry))
            found = a;
    if (found)
        found->trigger();
    delete menu;
    return found;
}

// One step of a person's hand in a box: "type <keys>", "paste <text>"
// (Ctrl+V), "drop <text>" (at the caret), "undo" (Ctrl+Z), "redo"
// (Ctrl+Shift+Z), "menu redo" (the context menu's Redo), "left", "right",
// "shift+left", "select all", "backspace", "delete", "cut" (Ctrl+X). False
// for a step it does not know.
bool act(TextBox &box, const QString &step)
{
    const QString arg = step.section(QLatin1Char(' '), 1);
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    struct Key {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers held;
    };
    static const Key keys[] = {
        {"undo", Qt::Key_Z, Qt::ControlModifier},
        {"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {"left", Qt::Key_Left, Qt::NoModifier},
        {"right", Qt::Key_Right, Qt::NoModifier},
        {"shift+left", Qt::Key_Left, Qt::ShiftModifier},
        {"select all", Qt::Key_A, Qt::ControlModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
    };
    for (const Key &k : keys) {
        if (step == QLatin1String(k.name)) {
            QTest::keyClick(&box, k.key, k.held);
            return true;
        }
    }
    if (step == QLatin1String("menu redo"))
        return triggerMenuEntry(box, QLatin1String("&Redo"));
    if (verb == QLatin1String("type"))
        QTest::keyClicks(&box, arg);
    else if (verb == QLatin1String("paste") || verb == QLatin1String("drop"))
        putIn(box, verb, arg);
    else
        return false;
    return true;
}
}

class TstTextBox : public QObject
{
    Q_OBJECT
private slots:
    void typedKeysPassTheFilter_data();
    void typedKeysPassTheFilter();
    void pasteGoesThroughTheFilter_data();
    void pasteGoesThroughTheFilter();
    void contextMenuPasteIsFiltered();
    void refusedCharacterRefusesItsWholeText_data();
    void refusedCharacterRefusesItsWholeText();
    void everyTypedKeyIsJudgedWhole_data();
    void everyTypedKeyIsJudgedWhole();
    void keysWithoutTextKeepWorking();
    void typedRefusedKeyKeepsTheKeysBehindIt_data();
    void typedRefusedKeyKeepsTheKeysBehindIt();
    void capacityRefusesWhatGoesBeyond_data();
    void capacityRefusesWhatGoesBeyond();
    void noteLiesWhollyOnTheScreen_data();
    void noteLiesWhollyOnTheScreen();
    void aPressAnywhereReachesItsControlAndTakesTheNoteDown();
    void fullWidthNumberFormsGoInAsAscii_data();
    void fullWidthNumberFormsGoInAsAscii();
    void everyWayInIsJudgedAsCtrlV_data();
    void everyWayInIsJudgedAsCtrlV();
    void aPasteMeetsTheBoxAsItsKeysWould_data();
    void aPasteMeetsTheBoxAsItsKeysWould();
    void aRefusedTextLeavesTheBoxAsItWas_data();
    void aRefusedTextLeavesTheBoxAsItWas();
    void aDropGivesTheBoxTheFocus_data();
    void aDropGivesTheBoxTheFocus();
    void anAcceptedPasteOrDropIsUndoneAlone_data();
    void anAcceptedPasteOrDropIsUndoneAlone();
    void undoAndRedoLeaveWhatTypingLeaves_data();
    void undoAndRedoLeaveWhatTypingLeaves();
    void aCommitIsOneLine_data();
    void aCommitIsOneLine();
    void enterRaisesEnterOnce();
    void lostFocusFiresOncePerRealMove();
    void modalBoxInLostFocusDoesNotFireAgain();

    // A dragged text, judged at each move over the box; a long paste's
    // outcome.
    void aDropIsACopyNeverAMove_data();
    void aDropIsACopyNeverAMove();
    void aDragOfFilesIsNoText_data();
    void aDragOfFilesIsNoText();
    void aDropIsJudgedWhereItLands_data();
    void aDropIsJudgedWhereItLands();
    void aLongPasteIsJudgedAsTypingWould_data();
    void aLongPasteIsJudgedAsTypingWould();
    void aRuleReadingTheTrimmedTextMeetsWhatTypingLeaves_data();
    void aRuleReadingTheTrimmedTextMeetsWhatTypingLeaves();
};

void TstTextBox::typedKeysPassTheFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits and point") << "" << "67.5" << "67.5";
    QTest::newRow("lower case raised") << "" << "d023n" << "D023N";
    QTest::newRow("others dropped") << "" << "O-x1+" << "1";
    QTest::newRow("blank dropped") << "" << "1 2" << "12";
}

void TstTextBox::typedKeysPassTheFilter()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TextBox box;
    box.setKeyFilter(toneKeys);
    box.setText(start);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), expected);
}

void TstTextBox::pasteGoesThroughTheFilter_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("words");  // the refusal's box, none when empty
    const QString cannotTake = QStringLiteral("This box cannot take that text .");
    QTest::newRow("lower case raised") << "d023n" << "D023N" << "";
    // Typing drops the minus and the blank without a word: a paste is not
    // typing with keys left out, it is refused whole and said.
    QTest::newRow("a key typing drops") << "d0-23 n" << "" << cannotTake;
    QTest::newRow("nothing allowed") << "xyz" << "" << cannotTake;
    // Ctrl+V is a paste, never the letter v typed with a modifier.
    QTest::newRow("not the letter v") << "12" << "12" << "";
}

void TstTextBox::pasteGoesThroughTheFilter()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(QString, words);
    MsgBoxRecorder::install();
    TextBox box;
    box.setKeyFilter(toneKeys);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), expected);
    // Shift+Insert is the other paste key.
    box.clear();
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), expected);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(boxes.size(), words.isEmpty() ? 0 : 2);
    for (const MsgRecord &m : boxes)
        QCOMPARE(m.text, words);
}

void TstTextBox::contextMenuPasteIsFiltered()
{
    TextBox box;
    box.setKeyFilter(toneKeys);
    box.show();
    QApplication::clipboard()->setText(QStringLiteral("d1n2"));
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &ev);
    auto *menu = box.findChild<QMenu *>();
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste")))
            paste = a;
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(box.text(), QStringLiteral("D1N2"));
    menu->close();
}

void TstTextBox::refusedCharacterRefusesItsWholeText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("after");   // the box's text afterwards
    QTest::addColumn<QString>("words");   // the refusal's words, none when empty
    const QString en = QStringLiteral("Letters and digits only .");
    const QString zh = QStringLiteral("只能输入字母和数字 ！");
    QTest::newRow("composed, English") << "compose" << QStringLiteral("中文AB") << 0 << "AB|CD" << en;
    QTest::newRow("composed, Chinese") << "compose" << QStringLiteral("AB中") << -1 << "AB|CD" << zh;
    QTest::newRow("composed, allowed") << "compose" << QStringLiteral("XY") << 0 << "ABXY|CD" << "";
    QTest::newRow("pasted") << "paste" << QStringLiteral("欢迎 OK") << 0 << "AB|CD" << en;
    // The line break of a copied line goes before the filter sees it.
    QTest::newRow("pasted with a line break") << "paste" << QStringLiteral("OK\r\n") << 0 << "ABOK|CD" << "";
    QTest::newRow("dropped") << "drop" << QStringLiteral("中A") << 0 << "AB|CD" << en;
    // A key that typing drops without a word (lower case here) refuses a
    // paste whole, in words.
    QTest::newRow("pasted, a key typing drops") << "paste" << QStringLiteral("xY") << 0 << "AB|CD"
                                               << "This box cannot take that text .";
    QTest::newRow("pasted, a key typing drops, Chinese") << "paste" << QStringLiteral("xY") << -1
                                                        << "AB|CD" << QStringLiteral("此处不能输入该文本 ！");
}

void TstTextBox::refusedCharacterRefusesItsWholeText()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, language);
    QFETCH(QString, after);
    QFETCH(QString, words);
    LanguageFlag = qint16(language);
    MsgBoxRecorder::install();
    TextBox box;
    box.setKeyFilter(latinKeys);
    box.setText(QStringLiteral("ABCD"));
    box.setCursorPosition(2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (how == QLatin1String("compose")) {
        // The commit ends a composition under way.
        QInputMethodEvent start(QStringLiteral("zhong"), {});
        QApplication::sendEvent(&box, &start);
    }
    putIn(box, how, text);  // a drop where the caret stands
    const int caret = int(after.indexOf(QLatin1Char('|')));
    QCOMPARE(box.text(), QString(after).remove(QLatin1Char('|')));
    if (how != QLatin1String("drop") || !words.isEmpty())
        QCOMPARE(box.cursorPosition(), caret);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    LanguageFlag = 0;
    if (words.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    QCOMPARE(boxes.size(), 1);  // once for the whole text
    QCOMPARE(boxes[0].text, words);
    QCOMPARE(boxes[0].title, language ? QStringLiteral("操作提示") : QStringLiteral("Operate Prompt"));
    QCOMPARE(boxes[0].icon, MsgIcon::Exclamation);
    QCOMPARE(boxes[0].buttons, MsgButtons::OkOnly);
}

void TstTextBox::enterRaisesEnterOnce()
{
    TextBox box;
    box.setText(QStringLiteral("145"));
    QSignalSpy enter(&box, &TextBox::enterPressed);
    QSignalSpy done(&box, &QLineEdit::editingFinished);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(done.count(), 0);
    QCOMPARE(box.text(), QStringLiteral("145"));
    // A filter that discards Enter swallows it.
    box.setKeyFilter([](int k) { return k == TextBox::KeyEnter ? 0 : k; });
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(enter.count(), 1);
    // Backspace is a key like the others for the filter.
    box.setKeyFilter([](int k) { return k == TextBox::KeyBackspace ? 0 : k; });
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("145"));
}

namespace {
// Two text boxes in an active window, the first one with the focus.
void twoBoxesFirstFocused(QWidget &window, TextBox *&a, TextBox *&b)
{
    auto *layout = new QVBoxLayout(&window);
    a = new TextBox;
    b = new TextBox;
    layout->addWidget(a);
    layout->addWidget(b);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(a->hasFocus());
}
}

void TstTextBox::lostFocusFiresOncePerRealMove()
{
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy lost(a, &TextBox::lostFocus);
    // The window losing the activation is no loss of focus for the box.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &away);
    QCOMPARE(lost.count(), 0);
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    QCOMPARE(lost.count(), 1);
}

void TstTextBox::modalBoxInLostFocusDoesNotFireAgain()
{
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    int lost = 0;
    auto validationBox = [&] {
        // A modal box takes the focus for a moment and gives it back.
        QDialog box(&window);
        auto *inner = new TextBox(&box);
        inner->setFocus();
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
    };
    connect(a, &TextBox::lostFocus, this, [&] {
        ++lost;
        validationBox();
    });
    // Enter validates with a box: the box taking the focus is no focus loss.
    connect(a, &TextBox::enterPressed, this, validationBox);
    QTest::keyClick(a, Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(lost, 0);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(a->hasFocus());
    QCOMPARE(lost, 0);
    // A real move fires once, although its handler shows a box too.
    b->setFocus(Qt::MouseFocusReason);
    QTest::qWait(150);
    QCOMPARE(lost, 1);
}

// Typed quickly, a refused key is dropped as it is typed and the keys behind
// it land in the box: the note under the box says what the box takes, in
// the language in use, for a screen reader too, and never takes the focus;
// no message box. The note goes when the focus leaves the box.
void TstTextBox::typedRefusedKeyKeepsTheKeysBehindIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("note");
    QTest::newRow("one refused, English") << "12x34" << 0 << "1234" << "Digits only .";
    QTest::newRow("one refused, Chinese") << "12x34" << -1 << "1234" << QStringLiteral("只能输入数字 ！");
    QTest::newRow("several, and a blank without a word") << "a1*x# 2" << 0 << "12" << "Digits only .";
    QTest::newRow("a Latin-1 letter") << QStringLiteral("7\u00e98") << 0 << "78" << "Digits only .";
    QTest::newRow("nothing refused") << "1 2" << 0 << "12" << "";
}

void TstTextBox::typedRefusedKeyKeepsTheKeysBehindIt()
{
    QFETCH(QString, typed);
    QFETCH(int, language);
    QFETCH(QString, after);
    QFETCH(QString, note);
    LanguageFlag = qint16(language);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter(digitKeys);
    a->setAccessibleDescription(QStringLiteral("code"));
    typeKeys(QApplication::focusWidget(), typed);
    const QString noteShown = a->typingNote();
    const QString described = a->accessibleDescription();
    QWidget *focused = QApplication::focusWidget();
    const QWidget *active = QApplication::activeWindow();
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    const QString noteAfterLeaving = a->typingNote();
    const QString describedAfterLeaving = a->accessibleDescription();
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    LanguageFlag = 0;

    QCOMPARE(a->text(), after);
    QCOMPARE(focused, a);
    QCOMPARE(active, &window);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(noteShown, note);
    QCOMPARE(described, note.isEmpty() ? QStringLiteral("code") : note);
    if (!note.isEmpty()) {
        // Under the box, where the box is seen.
        const auto *label = TypingNote::of(a);
        QVERIFY(label);
        QCOMPARE(label->accessibleName(), note);
    }
    QCOMPARE(noteAfterLeaving, QString());
    QCOMPARE(describedAfterLeaving, QStringLiteral("code"));
}

// Every key that puts text in is judged whole by the box's filter, the
// invisible characters too, whatever their category: zero-width and format
// characters, a soft hyphen, private use, a character beyond 16 bits (one
// key, its surrogate pair: in whole or not at all), a half of a pair alone,
// a letter held with Meta or Ctrl+Alt (which the line edit puts in). What
// the box shows is what passed. A box without a filter takes them as typed.
void TstTextBox::everyTypedKeyIsJudgedWhole_data()
{
    QTest::addColumn<QString>("filter");  // digits (refuses in words), all (lets every key pass), none
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("modifiers");   // held with the second key
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");
    const QString digits = QStringLiteral("Digits only .");
    const QString cannot = QStringLiteral("This box cannot hold that character .");
    const QString emoji = QStringLiteral("\U0001F600");
    const auto keys = [](const QString &middle) { return QStringList{QStringLiteral("1"), middle, QStringLiteral("2")}; };
    QTest::newRow("zero-width space") << "digits" << keys(QStringLiteral("\u200B")) << 0 << "12" << digits;
    QTest::newRow("private use") << "digits" << keys(QStringLiteral("\uE000")) << 0 << "12" << digits;
    QTest::newRow("soft hyphen") << "digits" << keys(QStringLiteral("\u00AD")) << 0 << "12" << digits;
    QTest::newRow("left-to-right mark") << "digits" << keys(QStringLiteral("\u200E")) << 0 << "12" << digits;
    QTest::newRow("an emoji, one key") << "digits" << keys(emoji) << 0 << "12" << digits;
    QTest::newRow("a digit and a zero-width joiner, one key") << "digits" << keys(QStringLiteral("3\u200D")) << 0
                                                              << "12" << digits;
    QTest::newRow("a joiner with Ctrl+Shift") << "digits" << keys(QStringLiteral("\u200C"))
                                              << int(Qt::ControlModifier | Qt::ShiftModifier) << "12" << digits;
    QTest::newRow("a letter with Meta") << "digits" << keys(QStringLiteral("x")) << int(Qt::MetaModifier) << "12"
                                        << digits;
    QTest::newRow("a letter with Ctrl+Alt") << "digits" << keys(QStringLiteral("x"))
                                            << int(Qt::ControlModifier | Qt::AltModifier) << "12" << digits;
    QTest::newRow("an emoji where every key passes") << "all" << keys(emoji) << 0
                                                     << QStringLiteral("1\U0001F6002") << "";
    QTest::newRow("half a pair where every key passes") << "all" << keys(QString(QChar(char16_t(0xD83D)))) << 0 << "12"
                                                        << cannot;
    QTest::newRow("an emoji, no filter") << "none" << keys(emoji) << 0 << QStringLiteral("1\U0001F6002") << "";
    QTest::newRow("a digit with Ctrl is a shortcut") << "digits" << keys(QStringLiteral("5"))
                                                     << int(Qt::ControlModifier) << "12" << "";
}

void TstTextBox::everyTypedKeyIsJudgedWhole()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, keys);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    if (filter == QLatin1String("digits"))
        a->setKeyFilter(digitKeys);
    else if (filter == QLatin1String("all"))
        a->setKeyFilter([](int k) { return k; });
    QString seen;
    for (int i = 0; i < keys.size(); ++i) {
        typeKey(QApplication::focusWidget(), keys[i], i == 1 ? Qt::KeyboardModifiers(modifiers) : Qt::NoModifier);
        if (i == 1)
            seen = a->typingNote();
    }
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(a->text(), shown);
    QCOMPARE(seen, note);
    QCOMPARE(QApplication::focusWidget(), a);
    QVERIFY(boxes.isEmpty());
}

// The keys without text, and the shortcuts, never meet the filter: they
// edit, move and select as ever, in a box that refuses every letter.
void TstTextBox::keysWithoutTextKeepWorking()
{
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter(digitKeys);
    QTest::keyClicks(a, QStringLiteral("12345"));
    QTest::keyClick(a, Qt::Key_Home);
    QTest::keyClick(a, Qt::Key_Delete);
    QCOMPARE(a->text(), QStringLiteral("2345"));
    QTest::keyClick(a, Qt::Key_End);
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClick(a, Qt::Key_Left);
    QTest::keyClicks(a, QStringLiteral("9"));
    QCOMPARE(a->text(), QStringLiteral("2394"));
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(a->selectedText(), QStringLiteral("2394"));
    QTest::keyClicks(a, QStringLiteral("7"));
    QCOMPARE(a->text(), QStringLiteral("7"));
    QCOMPARE(a->typingNote(), QString());
    QTest::keyClick(a, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), b);
}

// A box that holds four characters: a key beyond them is refused as a
// refused key is (a note, the keys behind it still land); a paste that
// would go beyond is refused whole, with the box; a key replacing the
// selection fits.
void TstTextBox::capacityRefusesWhatGoesBeyond_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("box");
    const QString four = QStringLiteral("Four characters at most .");
    QTest::newRow("typed past four") << "" << "type" << "12345" << "1234" << four << "";
    QTest::newRow("blanks count") << "" << "type" << "1 2 3" << "1 2 " << four << "";
    QTest::newRow("typed over the selection") << "1234" << "select, type" << "9" << "9" << "" << "";
    QTest::newRow("a refused character first") << "123" << "type" << "x4" << "1234" << "Digits only ." << "";
    QTest::newRow("pasted past four") << "12" << "paste" << "345" << "12" << "" << four;
    QTest::newRow("pasted up to four") << "12" << "paste" << "34" << "1234" << "" << "";
    QTest::newRow("pasted over the selection") << "1234" << "select, paste" << "5678" << "5678" << "" << "";
    QTest::newRow("composed past four") << "123" << "compose" << "45" << "123" << "" << four;
}

void TstTextBox::capacityRefusesWhatGoesBeyond()
{
    QFETCH(QString, start);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, note);
    QFETCH(QString, box);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter([](int k) { return k == ' ' ? k : digitKeys(k); });
    a->setCapacity(4, HoldsFour);
    a->setText(start);
    if (how.startsWith(QLatin1String("select")))
        a->selectAll();
    if (how.endsWith(QLatin1String("type")))
        QTest::keyClicks(QApplication::focusWidget(), text);
    else
        putIn(*a, how.endsWith(QLatin1String("paste")) ? QStringLiteral("paste") : how, text);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(a->text(), after);
    QCOMPARE(QApplication::focusWidget(), a);
    QCOMPARE(a->typingNote(), note);
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes[0].text, box);
}

// The note under a box lies wholly inside the box's window and on its
// screen, wherever the box stands: under the box, over it where there is no
// room below, and words longer than a sensible width wrap.
void TstTextBox::noteLiesWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("language");
    QTest::newRow("right edge") << "right" << 0;
    QTest::newRow("right edge, Chinese") << "right" << -1;
    QTest::newRow("bottom right corner") << "bottom right" << 0;
    QTest::newRow("left edge, partly off the screen") << "off left" << 0;
}

void TstTextBox::noteLiesWhollyOnTheScreen()
{
    QFETCH(QString, where);
    QFETCH(int, language);
    LanguageFlag = qint16(language);
    static constexpr BiText Long{
        "This box takes only the digits 0 to 9 and the letters A to Z, without blanks, signs or accents .",
        "此处只能输入数字 0-9 和字母 A-Z，不能输入空格、符号或带重音的字母，请重新输入 ！"};
    // A window the width of three boxes, the box in its corner on the
    // side of the screen's edge.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(360, 160);
    auto *box = new TextBox(&window);
    const bool bottom = where.startsWith(QLatin1String("bottom"));
    const bool left = where == QLatin1String("off left");
    box->setGeometry(left ? 0 : 240, bottom ? 136 : 0, 120, 24);
    const QRect room = window.screen()->availableGeometry();
    const int x = left ? room.left() - 60 : room.right() + 1 - 360;
    const int y = bottom ? room.bottom() + 1 - 160 : room.top() + 300;
    window.move(x, y);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(box->hasFocus());
    box->setKeyFilter([](int k) { return k == 'x' ? TextBox::refuse(Long) : k; });
    QTest::keyClicks(box, QStringLiteral("1x"));
    const TypingNote *note = TypingNote::of(box);
    LanguageFlag = 0;
    QVERIFY(note && note->isVisible());
    QCOMPARE(box->typingNote(), language ? Long.chinese() : Long.english());
    const QRect at = note->globalGeometry();
    const QRect windowAt(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY2(room.contains(at) && windowAt.contains(at),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    QVERIFY(at.width() <= note->fontMetrics().averageCharWidth() * TypingNote::WrapChars);
    const QRect boxAt(box->mapToGlobal(QPoint(0, 0)), box->size());
    QVERIFY(!at.intersects(boxAt));  // the box's text stays in sight
    if (bottom)
        QCOMPARE(at.bottom() + 1, boxAt.top());
    else
        QCOMPARE(at.top(), boxAt.bottom() + 1);
    QCOMPARE(QApplication::focusWidget(), box);
}

// The note lets every press through, never takes the focus nor the
// activation, and a press anywhere takes it down: on the box under it, on
// the box itself, on the window's background.
void TstTextBox::aPressAnywhereReachesItsControlAndTakesTheNoteDown()
{
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter(digitKeys);
    b->setKeyFilter(digitKeys);
    // A press on the box under the note.
    QTest::keyClicks(a, QStringLiteral("1x"));
    const TypingNote *note = TypingNote::of(a);
    QVERIFY(note && note->isVisible());
    QVERIFY(!note->isWindow() && note->focusPolicy() == Qt::NoFocus);
    const QRect over = note->globalGeometry().intersected(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    QVERIFY(!over.isEmpty());
    QCOMPARE(QApplication::activeWindow(), &window);
    QVERIFY(clickWhereSeen(b, b->mapFromGlobal(over.center())));
    QVERIFY(!note->isVisible());
    QCOMPARE(QApplication::focusWidget(), b);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("23"));
    QCOMPARE(a->text(), QStringLiteral("1"));
    QCOMPARE(b->text(), QStringLiteral("23"));
    // A press on the box itself: the note goes, the box keeps the focus.
    QTest::keyClicks(b, QStringLiteral("y"));
    QVERIFY(TypingNote::of(b)->isVisible());
    QVERIFY(clickWhereSeen(b));
    QCOMPARE(b->typingNote(), QString());
    QCOMPARE(QApplication::focusWidget(), b);
    // A press on the window's background.
    QTest::keyClicks(b, QStringLiteral("y"));
    QVERIFY(!b->typingNote().isEmpty());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(b->typingNote(), QString());
    // The window going away takes it too.
    QTest::keyClicks(b, QStringLiteral("y"));
    QVERIFY(!b->typingNote().isEmpty());
    window.hide();
    QCOMPARE(b->typingNote(), QString());
}

// What an East Asian input method types for a number (the full-width
// digits, point and minus; the minus sign) goes into a box that takes the
// digits as their ASCII forms, whichever way it comes; the ideographic full
// stop is no point. A box whose filter refuses the ASCII form judges the
// character itself.
void TstTextBox::fullWidthNumberFormsGoInAsAscii_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("words");  // a note for typed keys, a box else
    const QString number = QStringLiteral("A number only .");
    for (const char *how : {"type", "compose", "paste", "drop"}) {
        QTest::addRow("%s digits and point", how) << how << QStringLiteral("１４５．５") << "145.5" << "";
        QTest::addRow("%s full-width minus", how) << how << QStringLiteral("－１２") << "-12" << "";
        QTest::addRow("%s minus sign", how) << how << QStringLiteral("\u22125") << "-5" << "";
    }
    QTest::newRow("type ideographic full stop") << "type" << QStringLiteral("１２。５") << "125" << number;
    QTest::newRow("paste ideographic full stop") << "paste" << QStringLiteral("１２。５") << "" << number;
    QTest::newRow("tone box: no minus") << "tone" << QStringLiteral("－６７．５") << "67.5" << "";
}

void TstTextBox::fullWidthNumberFormsGoInAsAscii()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, words);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter(how == QLatin1String("tone") ? toneKeys : numberKeys);
    const bool typed = how == QLatin1String("type") || how == QLatin1String("tone");
    if (typed)
        typeKeys(a, text);
    else
        putIn(*a, how, text);  // into the empty box
    const QStringList boxes = [] {
        QStringList l;
        for (const MsgRecord &m : MsgBoxRecorder::boxes())
            l << m.text;
        return l;
    }();
    MsgBoxRecorder::uninstall();
    QCOMPARE(a->text(), after);
    QCOMPARE(a->typingNote(), typed ? words : QString());
    QCOMPARE(boxes, typed || words.isEmpty() ? QStringList() : QStringList{words});
}

// A paste by the middle button (the X primary selection) and a drop are
// judged as Ctrl+V is: a refused character refuses the whole text with one
// box, the box's capacity refuses it whole or cuts it as the box says, a
// line break goes first. The middle click itself needs a selection
// clipboard (an X server); the paste it makes is checked everywhere.
void TstTextBox::everyWayInIsJudgedAsCtrlV_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("latin");  // the letters box, else the four-digit box
    QTest::addColumn<bool>("cut");    // the four-digit box cuts a longer text
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("words");
    const QString letters = QStringLiteral("Letters and digits only .");
    const QString four = QStringLiteral("Four characters at most .");
    for (const char *how : {"paste", "drop", "selection", "middle click"}) {
        QTest::addRow("%s: allowed, inside", how) << how << true << false << "ABCD" << 2 << "XY" << "ABXYCD" << "";
        QTest::addRow("%s: an invisible gap", how) << how << true << false << "" << 0
            << QStringLiteral("9\u200BA") << "" << letters;
        QTest::addRow("%s: beyond one byte", how) << how << true << false << "AB" << 2
            << QStringLiteral("Hé\U0001F600中") << "AB" << letters;
        QTest::addRow("%s: a line break", how) << how << true << false << "AB" << 2 << "OK\r\n" << "ABOK" << "";
        QTest::addRow("%s: past the capacity", how) << how << false << false << "12" << 2 << "345" << "12" << four;
        QTest::addRow("%s: cut to the capacity", how) << how << false << true << "12" << 2 << "345" << "1234" << "";
        QTest::addRow("%s: full-width digits", how) << how << false << false << "" << 0
            << QStringLiteral("１２") << "12" << "";
    }
}

void TstTextBox::everyWayInIsJudgedAsCtrlV()
{
    QFETCH(QString, how);
    QFETCH(bool, latin);
    QFETCH(bool, cut);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, words);
    QClipboard *clipboard = QApplication::clipboard();
    const bool middle = how == QLatin1String("middle click");
    if (middle && !clipboard->supportsSelection())
        QSKIP("no selection clipboard on this platform");
    MsgBoxRecorder::install();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new SelectionBox;
    layout->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (latin) {
        box->setKeyFilter(latinKeys);
    } else {
        box->setKeyFilter(digitKeys);
        box->setCapacity(4, HoldsFour, cut ? TextBox::Longer::CutToFit : TextBox::Longer::RefusedWhole);
    }
    box->setText(start);
    box->setCursorPosition(caret);
    if (middle) {
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, pointOfCaret(*box, caret));
    } else if (how == QLatin1String("selection")) {
        box->pasteSelection(text);
    } else {
        putIn(*box, how, text);  // Ctrl+V, or a drop at the caret
    }
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(box->text(), after);
    if (!words.isEmpty())
        QCOMPARE(box->cursorPosition(), caret);  // refused: the caret stays
    QCOMPARE(boxes.size(), words.isEmpty() ? 0 : 1);
    if (!words.isEmpty())
        QCOMPARE(boxes[0].text, words);
}

// A rule that reads the box it is handed (a number of four characters at
// most, one point and not first) meets each key of a paste, a drop or a
// commit as typing would: the keys before it in, the selection gone once
// the first key has replaced it. A key typing would drop refuses the whole
// text, with one box; the box keeps its text and caret, and says nothing
// changed.
void TstTextBox::aPasteMeetsTheBoxAsItsKeysWould_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("start");  // '|' the caret, [..] the selection
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // '|' the caret
    QTest::addColumn<bool>("refused");
    QTest::newRow("paste over a full selection") << "paste" << "[9999]" << "1.5" << "1.5|" << false;
    QTest::newRow("paste, a point behind the first digit") << "paste" << "|" << "1.5" << "1.5|" << false;
    QTest::newRow("paste, a key past four") << "paste" << "12|" << "3.4" << "12|" << true;
    QTest::newRow("paste, a second point") << "paste" << "1|2" << ".." << "1|2" << true;
    QTest::newRow("paste, a point first") << "paste" << "|" << ".5" << "|" << true;
    QTest::newRow("drop into the empty box") << "drop" << "|" << "2.5" << "2.5|" << false;
    QTest::newRow("drop, a key past four") << "drop" << "123|" << "45" << "123|" << true;
    QTest::newRow("commit over a selection") << "compose" << "[99]9" << "1.2" << "1.2|9" << false;
    QTest::newRow("commit, a key past four") << "compose" << "[99]9" << "1.23" << "99|9" << true;
}

void TstTextBox::aPasteMeetsTheBoxAsItsKeysWould()
{
    QFETCH(QString, how);
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    a->setKeyFilter([](int k, const BoxState &box) {
        // What stays once the key has replaced the selection, in the box
        // as the key meets it.
        QString t = box.text();
        if (box.hasSelectedText())
            t.remove(box.selectionStart(), box.selectionLength());
        if (k == '.')
            return t.isEmpty() || t.contains(QLatin1Char('.')) ? 0 : k;
        if (k >= '0' && k <= '9')
            return t.size() >= 4 ? 0 : k;
        return TextBox::refuse(HoldsNumber);
    });
    a->setText(QString(start).remove(QRegularExpression(QStringLiteral("[|\\[\\]]"))));
    if (start.contains(QLatin1Char('[')))
        a->setSelection(int(start.indexOf(QLatin1Char('['))),
                        int(start.indexOf(QLatin1Char(']')) - start.indexOf(QLatin1Char('[')) - 1));
    else
        a->setCursorPosition(int(start.indexOf(QLatin1Char('|'))));
    QSignalSpy changed(a, &QLineEdit::textChanged);
    putIn(*a, how, text);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(a->text(), QString(after).remove(QLatin1Char('|')));
    QCOMPARE(a->cursorPosition(), int(after.indexOf(QLatin1Char('|'))));
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused) {
        // The selection it was pasted over is still there.
        const qsizetype from = start.indexOf(QLatin1Char('['));
        QCOMPARE(a->selectionLength(), from < 0 ? 0 : int(start.indexOf(QLatin1Char(']')) - from - 1));
        QCOMPARE(boxes[0].text, QStringLiteral("This box cannot take that text ."));
        QCOMPARE(changed.count(), 0);
    } else {
        QCOMPARE(changed.count(), 1);
    }
}

// A text holding a character no key types into a box (a control character
// but the line breaks: Tab, Escape, DEL, a C1 control) is refused whole by
// a paste, a drop or an input-method commit, with one message box, whether
// the box has a key filter or not, and before the filter's own words; so is
// a text whose rule refuses a key behind keys it takes. The box is left
// exactly as it was: text, caret, selection, edit mark and undo history
// (Ctrl+Z still takes back what was typed).
void TstTextBox::aRefusedTextLeavesTheBoxAsItWas_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("filter");  // none, any (takes every key), digits
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    const QString cannotTake = QStringLiteral("This box cannot take that text .");
    const struct {
        const char *name;
        QString text;
    } controls[] = {
        {"a Tab", QStringLiteral("5\t6")},
        {"an Escape", QStringLiteral("\x1b" "5")},
        {"DEL", QStringLiteral("56\x7f")},
        {"a C1 control", QStringLiteral("5\u009b6")},
        {"a Tab behind a line break", QStringLiteral("5\r\n\t")},
    };
    for (const char *how : {"paste", "drop", "commit"}) {
        for (const auto &c : controls)
            for (const char *filter : {"none", "any", "digits"})
                QTest::addRow("%s, %s, %s filter", how, c.name, filter) << how << filter << c.text << cannotTake;
        QTest::addRow("%s, a key refused behind keys taken", how) << how << "digits" << "56x7"
                                                                  << "Digits only .";
    }
}

void TstTextBox::aRefusedTextLeavesTheBoxAsItWas()
{
    QFETCH(QString, how);
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(QString, words);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    if (filter == QLatin1String("any"))
        a->setKeyFilter([](int k) { return k; });
    else if (filter == QLatin1String("digits"))
        a->setKeyFilter(digitKeys);
    QTest::keyClicks(a, QStringLiteral("1234"));
    const bool drop = how == QLatin1String("drop");
    if (!drop)
        a->setSelection(3, -2);  // "23", the caret before it
    const int caret = a->cursorPosition();
    const QString selected = a->selectedText();
    QVERIFY(a->isModified());
    QVERIFY(a->isUndoAvailable());
    QSignalSpy changed(a, &QLineEdit::textChanged);
    putIn(*a, how, text);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, words);
    QCOMPARE(a->text(), QStringLiteral("1234"));
    QCOMPARE(a->cursorPosition(), caret);
    QCOMPARE(a->selectedText(), selected);
    QCOMPARE(changed.count(), 0);
    QVERIFY(a->isModified());
    QVERIFY(a->isUndoAvailable());
    QTest::keyClick(a, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a->text(), QString());
}

// A drop is the user's hand in the box, as a click is: the box takes the
// focus, so that leaving it runs its checks, whether the drop is taken or
// refused, into a box with a key filter or without one.
void TstTextBox::aDropGivesTheBoxTheFocus_data()
{
    QTest::addColumn<bool>("filtered");  // digits, else neither a filter nor a capacity
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("boxes");
    QTest::newRow("taken, filtered") << true << "12" << "12" << 0;
    QTest::newRow("refused, filtered") << true << "1x" << "" << 1;
    QTest::newRow("taken, unfiltered") << false << "1x" << "1x" << 0;
    QTest::newRow("refused, unfiltered: a Tab") << false << "1\t2" << "" << 1;
}

void TstTextBox::aDropGivesTheBoxTheFocus()
{
    QFETCH(bool, filtered);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, boxes);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *a = nullptr;
    TextBox *b = nullptr;
    twoBoxesFirstFocused(window, a, b);
    if (QTest::currentTestFailed())
        return;
    if (filtered)
        b->setKeyFilter(digitKeys);
    dropInto(*b, text, 0);
    QTRY_VERIFY(b->hasFocus());
    QCOMPARE(b->text(), after);
    QCOMPARE(MsgBoxRecorder::boxes().size(), boxes);
    MsgBoxRecorder::uninstall();
}

// A paste or a drop taken is a step of the box's undo history of its own,
// apart from what was typed before and after it, wherever the caret stood
// (a drop where the caret already is moves nothing): Ctrl+Z takes back the
// keys typed behind it, the next one exactly the paste or drop, the next
// the typing before it.
void TstTextBox::anAcceptedPasteOrDropIsUndoneAlone_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("filtered");
    for (const char *how : {"paste", "drop"}) {
        QTest::addRow("%s, with a key filter", how) << how << true;
        QTest::addRow("%s, without one", how) << how << false;
    }
}

void TstTextBox::anAcceptedPasteOrDropIsUndoneAlone()
{
    QFETCH(QString, how);
    QFETCH(bool, filtered);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *box = shownBox(window);
    QVERIFY(box);
    if (filtered)
        box->setKeyFilter(digitKeys);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12"));
    putIn(*box, how, QStringLiteral("34"));
    QTest::keyClicks(box, QStringLiteral("5"));
    MsgBoxRecorder::uninstall();
    QCOMPARE(box->text(), QStringLiteral("12345"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("1234"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
}

// Undo and redo leave in a box what typing leaves. A redo puts the caret
// right behind what it put back, within the text, nothing selected (the
// line edit's own can leave it one past where the next step begins, beyond
// the text's end, where the next key goes in behind a blank, or a selection
// nobody made, which the next key replaces). A paste or a drop into a box
// emptied by removing a selection (Backspace, Delete, Ctrl+X) is a step of
// its own, as one into a box holding text is; keys typed there stay one
// step with the removal, as typing over a selection is. "=text" says what
// the box holds at that point.
void TstTextBox::undoAndRedoLeaveWhatTypingLeaves_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("filtered");  // the digit box's key filter, which takes no blank
    const QStringList pasteUndoneTwice{"type 12", "paste 34", "=1234", "undo", "=12", "undo", "="};
    for (const bool filtered : {false, true}) {
        const char *box = filtered ? "a box that takes no blank" : "a plain box";
        QTest::addRow("%s: a redo past a paste, a key", box)
            << pasteUndoneTwice + QStringList{"redo", "=12", "type 5", "=125"} << filtered;
        QTest::addRow("%s: the menu's redo past a paste, a key", box)
            << pasteUndoneTwice + QStringList{"menu redo", "=12", "type 5", "=125"} << filtered;
        QTest::addRow("%s: a redo past a drop, a key", box)
            << QStringList{"type 12", "drop 34", "undo", "=12", "undo", "=", "redo", "=12", "type 5", "=125"}
            << filtered;
        QTest::addRow("%s: both redone, then undone", box)
            << pasteUndoneTwice + QStringList{"redo", "redo", "=1234", "type 5", "=12345", "undo", "=1234",
                                              "undo", "=12"}
            << filtered;
        QTest::addRow("%s: a redo past the caret moved, a key", box)
            << QStringList{"type 12", "left", "right", "type 34", "undo", "undo", "=", "redo", "=12", "type 5",
                           "=125"}
            << filtered;
        QTest::addRow("%s: the removal of one selected character redone, a key", box)
            << QStringList{"type 123", "shift+left", "delete", "=12", "undo", "=123", "redo", "=12", "type 4",
                           "=124"}
            << filtered;
        for (const char *removal : {"backspace", "delete", "cut"}) {
            for (const char *how : {"paste", "drop"}) {
                QTest::addRow("%s: a %s into a box emptied by %s", box, how, removal)
                    << QStringList{"type 123", "select all", removal, "=", QString::fromLatin1(how) + " 45", "=45",
                                   "undo", "=", "undo", "=123", "redo", "=", "type 6", "=6"}
                    << filtered;
            }
            QTest::addRow("%s: keys typed into a box emptied by %s", box, removal)
                << QStringList{"type 123", "select all", removal, "type 45", "undo", "=123"} << filtered;
        }
    }
}

void TstTextBox::undoAndRedoLeaveWhatTypingLeaves()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, filtered);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *box = shownBox(window);
    QVERIFY(box);
    if (filtered)
        box->setKeyFilter(digitKeys);
    box->setFocus();
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1Char('='))) {
            QCOMPARE(box->text(), step.mid(1));
            QVERIFY2(box->cursorPosition() <= box->text().size(), qPrintable(step));
            continue;
        }
        QVERIFY2(act(*box, step), qPrintable(step));
    }
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(boxes.size(), 0);
}

// An input-method commit is one line, as a paste is: the line breaks an
// input method commits (Enter in some modes) go, in a box with a key filter
// (which would refuse them) and in one without (which would hold them).
void TstTextBox::aCommitIsOneLine_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::newRow("with a key filter") << true;
    QTest::newRow("without one") << false;
}

void TstTextBox::aCommitIsOneLine()
{
    QFETCH(bool, filtered);
    MsgBoxRecorder::install();
    TextBox box;
    if (filtered)
        box.setKeyFilter(latinKeys);
    box.setText(QStringLiteral("ABCD"));
    box.setCursorPosition(2);
    putIn(box, QStringLiteral("commit"), QStringLiteral("O\r\nK\n"));
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(box.text(), QStringLiteral("ABOKCD"));
    QCOMPARE(box.cursorPosition(), 4);
    QCOMPARE(boxes.size(), 0);
}

// A text dragged over a box is judged where it would land, as its drop
// would be: one the box refuses is ignored at each move over the box (no
// drop is offered there, the pointer shows it), and if its drop
// comes all the same, the drop is ignored with no action, so the program
// the drag came from neither moves nor copies it; the box keeps its text
// and says why once. One that puts nothing in (a full box that cuts) is no
// drop either, without a word. One taken, exactly as dragged or cut,
// converted or without its line breaks, is taken as a copy, offered so at
// each move, whatever the drag proposes, so the program the drag came from
// keeps its text; from a drag that offers no copy, it is refused as it
// moves over the box, without a word.
void TstTextBox::aDropIsACopyNeverAMove_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rule");  // "digits", "tones", or "none" at all
    // A limit that cuts: a capacity, or the maxLength of a box without a
    // rule; -1: none.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("offered");  // Qt::DropActions of the drag
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("words");  // the message of the refused drop
    QTest::addColumn<int>("action");     // Qt::DropAction it ends with
    const QString cannotTake = QStringLiteral("This box cannot take that text .");
    const int both = int(Qt::CopyAction | Qt::MoveAction);
    const int moveOnly = int(Qt::MoveAction);
    const int copy = Qt::CopyAction, none = Qt::IgnoreAction;
    QTest::newRow("a Tab") << "4\t5" << "digits" << -1 << both << "123" << cannotTake << none;
    QTest::newRow("a character the rule refuses") << "4x5" << "digits" << -1 << both << "123" << "Digits only ." << none;
    QTest::newRow("a key the rule drops") << "4 5" << "digits" << -1 << both << "123" << cannotTake << none;
    QTest::newRow("a full box that cuts") << "45" << "digits" << 3 << both << "123" << "" << none;
    QTest::newRow("taken") << "45" << "digits" << -1 << both << "12345" << "" << copy;
    QTest::newRow("cut at the capacity") << "456" << "digits" << 4 << both << "1234" << "" << copy;
    QTest::newRow("a line break dropped") << "4\n5" << "digits" << -1 << both << "12345" << "" << copy;
    QTest::newRow("full-width digits as ASCII") << QStringLiteral("４５") << "digits" << -1 << both << "12345" << "" << copy;
    QTest::newRow("a small letter as its capital") << "4d" << "tones" << -1 << both << "1234D" << "" << copy;
    // A drag that offers no copy is not taken at all.
    QTest::newRow("taken, from a drag that offers only a move") << "45" << "digits" << -1 << moveOnly << "123" << "" << none;
    QTest::newRow("no rule, from a drag that offers only a move") << "45" << "none" << -1 << moveOnly << "123" << "" << none;
    QTest::newRow("cut, from a drag that offers only a move") << "456" << "digits" << 4 << moveOnly << "123" << "" << none;
    QTest::newRow("a line break dropped, from a drag that offers only a move") << "4\n5" << "digits" << -1 << moveOnly << "123" << "" << none;
    // A box with no rule drops the line breaks of a drop as it does a
    // paste's, cuts it at its maxLength, and refuses a Tab as every box does.
    QTest::newRow("no rule, taken") << "45" << "none" << -1 << both << "12345" << "" << copy;
    QTest::newRow("no rule, a line break dropped") << "4\n5" << "none" << -1 << both << "12345" << "" << copy;
    QTest::newRow("no rule, cut at its maxLength") << "456" << "none" << 4 << both << "1234" << "" << copy;
    QTest::newRow("no rule, a Tab") << "4\t5" << "none" << -1 << both << "123" << cannotTake << none;
}

void TstTextBox::aDropIsACopyNeverAMove()
{
    QFETCH(QString, text);
    QFETCH(QString, rule);
    QFETCH(int, limit);
    QFETCH(int, offered);
    QFETCH(QString, after);
    QFETCH(QString, words);
    QFETCH(int, action);
    const bool taken = action != Qt::IgnoreAction;
    MsgBoxRecorder::install();
    QWidget window;
    auto *box = new TextBox(&window);
    if (rule == QLatin1String("digits"))
        box->setKeyFilter(digitKeys);
    else if (rule == QLatin1String("tones"))
        box->setKeyFilter(toneKeys);
    if (limit >= 0 && rule == QLatin1String("none"))
        box->setMaxLength(limit);
    else if (limit >= 0)
        box->setCapacity(limit, HoldsFour, TextBox::Longer::CutToFit);
    box->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("123"));
    QMimeData data;
    data.setText(text);
    // At the end of the text, the move proposed (as Shift proposes it).
    const QPoint at(box->width() - 4, box->height() / 2);
    const Qt::DropActions actions(offered);
    // The entry is taken, so that the moves are asked about; the move
    // right behind it answers for the place.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(box, &enter);
    QVERIFY(enter.isAccepted());
    for (const QPoint &to : {at, at - QPoint(1, 0)}) {
        QDragMoveEvent move(to, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(box, &move);
        QCOMPARE(move.isAccepted(), taken);
        if (taken)
            QCOMPARE(move.dropAction(), Qt::DropAction(action));
    }
    // The release; refused, as if the drop had come all the same.
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(box, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(drop.dropAction(), Qt::DropAction(action));
    QCoreApplication::processEvents();  // its words come once the drag has ended
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(box->text(), after);
    QCOMPARE(boxes.size(), words.isEmpty() ? 0 : 1);
    if (!words.isEmpty())
        QCOMPARE(boxes[0].text, words);
}

// A drag of files (a file manager's: their addresses, and on X a text that
// is the same addresses, one per line) is not text: every box ignores it as
// it enters and as it moves, and a drop that comes all the same is no drop,
// the box unchanged and without a word. A link that carries a text of its
// own is text.
void TstTextBox::aDragOfFilesIsNoText_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");  // null: none but the addresses
    QTest::addColumn<QString>("after");
    const QString report = QStringLiteral("file:///home/user/report.dat");
    QTest::newRow("a file, no text of its own") << QStringList{report} << QString() << "123";
    QTest::newRow("a file, its address as its text") << QStringList{report} << report << "123";
    QTest::newRow("a file, its path as its text") << QStringList{report} << "/home/user/report.dat" << "123";
    QTest::newRow("two files, one address per line")
        << QStringList{report, QStringLiteral("file:///tmp/b%20c.dat")}
        << report + "\r\nfile:///tmp/b%20c.dat\r\n" << "123";
    QTest::newRow("a link with a text of its own") << QStringList{QStringLiteral("http://example.org/")}
                                                   << "45" << "12345";
    QTest::newRow("fewer addresses than lines") << QStringList{report} << report + "\n45" << "123" + report + "45";
    // A drag of two files whose text names only the first, or names them
    // out of order, each in a form of its own, is files all the same.
    const QString second = QStringLiteral("file:///home/user/b.dat");
    QTest::newRow("two files, the first's address alone as text") << QStringList{report, second} << report << "123";
    QTest::newRow("two files, the second's path, then the first's address")
        << QStringList{report, second} << "/home/user/b.dat\n" + report << "123";
    QTest::newRow("two files, one address and a line of its own")
        << QStringList{report, second} << report + "\nb.dat" << "123" + report + "b.dat";
}

void TstTextBox::aDragOfFilesIsNoText()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(QString, after);
    const bool taken = after != QLatin1String("123");
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *box = shownBox(window, 400);
    QVERIFY(box);
    box->setText(QStringLiteral("123"));
    QMimeData data;
    QList<QUrl> list;
    for (const QString &u : urls)
        list << QUrl(u);
    data.setUrls(list);  // which alone gives the drag a text: the addresses
    if (!text.isNull())
        data.setText(text);
    const QPoint at(box->width() - 4, box->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(box, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(box, &move);
    QCOMPARE(move.isAccepted(), taken);
    // The release, as if it came all the same (Qt hands no drop to a
    // widget that ignored the drag's entry).
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(box, &drop);
    QCoreApplication::processEvents();
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(drop.isAccepted(), taken);
    if (taken)
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(box->text(), after);
    QCOMPARE(boxes.size(), 0);
}

// A drop is judged where it lands, not at the caret: the line edit puts it
// in there with nothing selected, so a rule that reads the caret or the
// selection (here: a point only right behind a digit, and not over a
// selection) meets the box as it would stand there.
void TstTextBox::aDropIsJudgedWhereItLands_data()
{
    QTest::addColumn<QString>("start");  // '|' the caret, [..] the selection
    QTest::addColumn<int>("at");         // where the drop lands
    QTest::addColumn<QString>("after");
    QTest::newRow("caret at the start, dropped at the end") << "|12" << 2 << "12.5";
    QTest::newRow("caret at the end, dropped at the start") << "12|" << 0 << "12";
    QTest::newRow("all selected, dropped at the end") << "[12]" << 2 << "12.5";
}

void TstTextBox::aDropIsJudgedWhereItLands()
{
    QFETCH(QString, start);
    QFETCH(int, at);
    QFETCH(QString, after);
    MsgBoxRecorder::install();
    QWidget window;
    TextBox *box = shownBox(window);
    QVERIFY(box);
    box->setKeyFilter([](int k, const BoxState &b) {
        if (k != '.')
            return k >= '0' && k <= '9' ? k : TextBox::refuse(HoldsDigits);
        const int caret = b.cursorPosition();
        return !b.hasSelectedText() && caret > 0 && b.text().at(caret - 1).isDigit() ? k : 0;
    });
    box->setText(QString(start).remove(QRegularExpression(QStringLiteral("[|\\[\\]]"))));
    if (start.contains(QLatin1Char('[')))
        box->setSelection(int(start.indexOf(QLatin1Char('['))),
                          int(start.indexOf(QLatin1Char(']')) - start.indexOf(QLatin1Char('[')) - 1));
    else
        box->setCursorPosition(int(start.indexOf(QLatin1Char('|'))));
    dropInto(*box, QStringLiteral(".5"), at);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(box->text(), after);
    QCOMPARE(boxes.size(), after == QLatin1String("12") ? 1 : 0);
}

// A long paste has the outcome typing its characters would: taken whole,
// cut where the box is full, or refused whole when a key of it would be
// refused or dropped, however far into it that key comes, and put in at the
// caret between the text before and after it. The rule here reads the box:
// a key is dropped once the box holds 40 000 characters.
void TstTextBox::aLongPasteIsJudgedAsTypingWould_data()
{
    QTest::addColumn<QString>("start");  // '|' is the caret; [ ] the selection
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("capacity");  // refuses what goes beyond; -1: none
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // empty: refused, the box as it was
    const QString a50k(50000, QLatin1Char('A'));
    const QString a32k(32767, QLatin1Char('A'));
    const QString a30k(30000, QLatin1Char('A'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("no rule, cut at the maxLength") << "[xy]" << -1 << -1 << false << a50k << a32k;
    QTest::newRow("no rule, in the middle") << "ab|cd" << -1 << -1 << false << a30k
                                            << QStringLiteral("ab") + a30k + QStringLiteral("cd");
    QTest::newRow("no rule, in the middle, cut") << "ab|cd" << -1 << -1 << false << a50k
                                                 << QStringLiteral("ab") + a32k.left(32763) + QStringLiteral("cd");
    QTest::newRow("no rule, pairs cut whole at the maxLength") << "|" << -1 << -1 << false
                                                              << emoji.repeated(20000) << emoji.repeated(16383);
    QTest::newRow("pairs beyond a capacity that refuses") << "|" << -1 << 32767 << false << emoji.repeated(20000) << "";
    QTest::newRow("the rule takes it") << "[xy]" << 45000 << -1 << true << a30k + "B" << a30k + "B";
    const QString a40k(40000, QLatin1Char('A'));
    QTest::newRow("the rule takes it to its last key, the selection gone")
        << "[xy]" << 45000 << -1 << true << a40k << a40k;
    QTest::newRow("the rule drops a key far in") << "[xy]" << 45000 << -1 << true << a40k + "A" << "";
    QTest::newRow("a refused character at the end") << "[xy]" << -1 << -1 << true << a30k + "\t" << "";
    QTest::newRow("a character the rule refuses at the end") << "12|" << -1 << -1 << true
                                                           << a30k + QString::fromUtf8("中") << "";
    QTest::newRow("beyond a capacity that refuses") << "[xy]" << -1 << 40000 << false << a50k << "";
    QTest::newRow("within a capacity that refuses") << "xy|" << -1 << 40000 << false << a30k
                                                    << QStringLiteral("xy") + a30k;
}

void TstTextBox::aLongPasteIsJudgedAsTypingWould()
{
    QFETCH(QString, start);
    QFETCH(int, maxLength);
    QFETCH(int, capacity);
    QFETCH(bool, ruled);
    QFETCH(QString, text);
    QFETCH(QString, after);
    MsgBoxRecorder::install();
    TextBox box;
    if (ruled)
        box.setKeyFilter([](int k, const BoxState &b) {
            if (k > 0xFF || k < ' ')
                return TextBox::refuse(HoldsLatin);
            return b.text().size() >= 40000 ? 0 : k;
        });
    if (capacity >= 0)
        box.setCapacity(capacity, HoldsFour);
    if (maxLength >= 0)
        box.setMaxLength(maxLength);
    QString plain = start;
    plain.remove(QLatin1Char('|')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    box.setText(plain);
    if (start.contains(QLatin1Char('[')))
        box.setSelection(int(start.indexOf(QLatin1Char('['))),
                         int(start.indexOf(QLatin1Char(']')) - start.indexOf(QLatin1Char('['))) - 1);
    else
        box.setCursorPosition(int(start.indexOf(QLatin1Char('|'))));
    box.pasteText(text);
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    MsgBoxRecorder::uninstall();
    QCOMPARE(box.text().size(), after.isEmpty() ? plain.size() : after.size());
    QVERIFY(box.text() == (after.isEmpty() ? plain : after));
    QCOMPARE(boxes.size(), after.isEmpty() ? 1 : 0);
}

// A rule that reads only the text without its blanks at the ends (as the
// alignment limit boxes' does: a key while it holds at most three
// characters) reads it from the box's state, kept as the keys go in: the
// paste ends as it does for the same rule reading the whole text, wherever
// the keys go in and whatever they replace.
void TstTextBox::aRuleReadingTheTrimmedTextMeetsWhatTypingLeaves_data()
{
    QTest::addColumn<QString>("start");  // '|' is the caret; [ ] the selection
    QTest::addColumn<QString>("text");
    const QString blanks(30000, QLatin1Char(' '));
    QTest::newRow("blanks behind three") << "136|" << blanks;
    QTest::newRow("blanks, then a fourth") << "136|" << blanks + "7";
    QTest::newRow("blanks and a digit in front") << "|136" << "   1";
    QTest::newRow("in the middle") << "1|3" << "  2";
    QTest::newRow("between blanks") << "  |  " << " 1 2 3 ";
    QTest::newRow("over the selection") << "1[3 6]" << " 4 5";
    QTest::newRow("over all of it") << "[1 3 6]" << blanks + "1234";
    // Taken: the ends are found again once the selection has given way.
    QTest::newRow("three over the three selected") << "[136]" << "145";
    QTest::newRow("three over the three between blanks") << " [136] " << "145";
}

void TstTextBox::aRuleReadingTheTrimmedTextMeetsWhatTypingLeaves()
{
    QFETCH(QString, start);
    QFETCH(QString, text);
    const auto trimmedSize = [](const QString &t) {
        qsizetype a = 0, b = t.size();
        while (a < b && t.at(a) == QLatin1Char(' '))
            ++a;
        while (b > a && t.at(b - 1) == QLatin1Char(' '))
            --b;
        return b - a;
    };
    MsgBoxRecorder::install();
    QStringList after;
    for (bool kept : {true, false}) {
        TextBox box;
        if (kept)
            box.setKeyFilter([](int k, const BoxState &b) { return b.trimmedText().size() > 3 ? 0 : k; });
        else
            box.setKeyFilter([trimmedSize](int k, const BoxState &b) { return trimmedSize(b.text()) > 3 ? 0 : k; });
        QString plain = start;
        plain.remove(QLatin1Char('|')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        box.setText(plain);
        if (start.contains(QLatin1Char('[')))
            box.setSelection(int(start.indexOf(QLatin1Char('['))),
                             int(start.indexOf(QLatin1Char(']')) - start.indexOf(QLatin1Char('['))) - 1);
        else
            box.setCursorPosition(int(start.indexOf(QLatin1Char('|'))));
        box.pasteText(text);
        after << box.text();
    }
    const int boxes = int(MsgBoxRecorder::boxes().size());
    MsgBoxRecorder::uninstall();
    QVERIFY(after[0] == after[1]);
    QVERIFY(boxes == 0 || boxes == 2);
}

QTEST_MAIN(TstTextBox)
#include "tst_textbox.moc"
