// The option editor's typed boxes, shown in a main window stand-in and
// typed into as a person does: a character the power-on text or a code
// cannot store is refused in words, in the window's language: typed, it is
// dropped with a note under the box and the keys behind it land; pasted or
// composed, the box keeps its text, caret, focus and stored bytes. What a
// box shows after an edit is what its stored bytes give back.
#include "options/OptionWindowFixture.h"
#include "support/ClickWhereSeen.h"
#include "support/FrameCloseBox.h"
#include "support/LinkTestBench.h"
#include "support/OnScreenMessageBox.h"
#include "support/PostedEvents.h"
#include "support/TypedKeys.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "memory/MemoryMap.h"
#include "options/FrequencyModeFrame.h"
#include "options/OptionCodes.h"
#include "options/OptionTexts.h"

using namespace OptionWindowFixture;

namespace {
QList<int> row(int r)
{
    QList<int> b;
    for (int c = 0; c < 16; ++c)
        b << int(MemoryImage[r][c]);
    return b;
}

// The bytes of a power-on text: its characters, blanks after them.
QList<int> powerOnBytes(const QByteArray &text)
{
    QList<int> b;
    for (int c = 0; c < 16; ++c)
        b << (c < text.size() ? int(quint8(text.at(c))) : 0x20);
    return b;
}
}

class TstOptionTextBoxes : public QObject, LinkTestBench
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> main;

    OptionEditorWindow *loadShown()
    {
        OptionEditorWindow *w = load();
        if (w)
            main->area->setActiveSubWindow(Windows::frameOf(w));
        return w;
    }

private slots:
    void init()
    {
        setUpBench();
        resetProgramState(true, answerOnScreen);  // each box shown for real, closed with Return
        defineWindows();
        useFakePorts();
        plugRadio(1);
        main = std::make_unique<MainStandIn>();
        QVERIFY(main->waitActive());
    }

    void cleanup()
    {
        cleanupProgramState();
        main.reset();
        tearDownBench();
    }

    void powerOnTextRefusesWhatItCannotStore_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        const QString en = QStringLiteral(
            "The power-on message takes single-byte characters only (letters, digits, blank and signs) .");
        const QString zh = QStringLiteral("开机显示字符只能使用单字节字符（字母、数字、空格和符号）！");
        QTest::newRow("composed, English") << 0 << "compose" << QStringLiteral("欢迎 OK") << en;
        QTest::newRow("pasted, English") << 0 << "paste" << QStringLiteral("中文AB") << en;
        QTest::newRow("composed, Chinese") << -1 << "compose" << QStringLiteral("中文AB") << zh;
        QTest::newRow("pasted, Chinese") << -1 << "paste" << QStringLiteral("欢迎 OK") << zh;
    }
    void powerOnTextRefusesWhatItCannotStore()
    {
        QFETCH(int, language);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, words);
        LanguageFlag = qint16(language);
        OptionEditorWindow *w = loadShown();
        TextBox *pon = w->panel->Text_Model_Disp;
        QVERIFY(clickWhereSeen(pon));
        QTRY_VERIFY(pon->hasFocus());
        typeABCD(pon);
        // The caret after "AB ", with text behind it.
        QCOMPARE(pon->text(), QStringLiteral("AB CD"));
        pon->setCursorPosition(3);
        const QList<int> before = row(MemoryMap::PowerOnTextRow);
        QCOMPARE(before, powerOnBytes("AB CD"));

        if (how == QLatin1String("compose")) {
            QInputMethodEvent preedit(QStringLiteral("huanying"), {});
            QApplication::sendEvent(pon, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(pon, &commit);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(pon, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(boxTexts(), QStringList{words});
        QCOMPARE(MsgBoxRecorder::boxes().first().title, language ? QStringLiteral("操作提示") : QStringLiteral("Operate Prompt"));
        QCOMPARE(MsgBoxRecorder::boxes().first().icon, MsgIcon::Exclamation);
        QTRY_VERIFY(pon->hasFocus());
        // The redraw of the window, active again, leaves the box as it was.
        QVERIFY(drainPostedEvents());
        QCOMPARE(pon->text(), QStringLiteral("AB CD"));
        QCOMPARE(pon->cursorPosition(), 3);
        QCOMPARE(row(MemoryMap::PowerOnTextRow), before);

        // What it can store is typed on at the caret.
        QTest::keyClicks(pon, QStringLiteral("OK "));
        QCOMPARE(pon->text(), QStringLiteral("AB OK CD"));
        QCOMPARE(row(MemoryMap::PowerOnTextRow), powerOnBytes("AB OK CD"));
        QCOMPARE(boxTexts().size(), 1);
    }

    // The ANI and PTT-ID boxes hold DTMF codes: another character typed is
    // dropped with a note in words and the keys behind it land; the ANI
    // check does not run, since the focus never left the box.
    void codeBoxRefusesWhatItCannotStore_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("words");
        const QString en = QStringLiteral("The code takes only the DTMF characters 0-9, A-D, * and # .");
        const QString zh = QStringLiteral("编码只能使用 DTMF 字符 0-9、A-D、* 和 # ！");
        const QList<int> stored123 = {1, 2, 3, 12, 0xFF};
        QTest::newRow("ANI, English") << "Text_ANI" << 237 << 0 << "12x3#" << "123#" << stored123 << en;
        QTest::newRow("ANI, Chinese") << "Text_ANI" << 237 << -1 << "12x3#" << "123#" << stored123 << zh;
        QTest::newRow("PTT-ID end") << "Text_PttId_End" << 239 << 0 << "12x3#" << "123#" << stored123 << en;
        // The 17th key is refused in words too, not dropped without one.
        const QList<int> sixteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 0, 11, 12};
        QTest::newRow("ANI, a 17th key")
            << "Text_ANI" << 237 << 0 << "1234567890ABCD*#5" << "1234567890ABCD*#" << sixteen
            << "The code holds at most 16 characters .";
        QTest::newRow("PTT-ID begin, a 17th key, Chinese")
            << "Text_PttId_Begin" << 238 << -1 << "1234567890ABCD*#5" << "1234567890ABCD*#" << sixteen
            << "编码最多只能有 16 个字符 ！";
    }
    void codeBoxRefusesWhatItCannotStore()
    {
        QFETCH(QString, box);
        QFETCH(int, row);
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QList<int>, stored);
        QFETCH(QString, words);
        LanguageFlag = qint16(language);
        OptionEditorWindow *w = loadShown();
        auto *code = control<TextBox>(w, box.toLatin1().constData());
        QVERIFY(clickWhereSeen(code));
        QTRY_VERIFY(code->hasFocus());
        QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(QApplication::focusWidget(), code);
        QCOMPARE(code->typingNote(), words);
        QCOMPARE(code->text(), shown);
        QCOMPARE(::row(row).mid(0, stored.size()), stored);
        QVERIFY(boxTexts().isEmpty());
    }

    // Every key is judged whole by the box's rule, the invisible ones and
    // a character beyond 16 bits too: what the box shows is what its row
    // holds, while it is typed into and once it is left. A blank at the
    // power-on text's start is not stored: once left, the box shows the row.
    void everyKeyIsJudgedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("note");
        const QString code = QStringLiteral("The code takes only the DTMF characters 0-9, A-D, * and # .");
        const QString pon = QStringLiteral(
            "The power-on message takes single-byte characters only (letters, digits, blank and signs) .");
        const QList<int> twelve = {1, 2, 0xFF};
        const QString one = QStringLiteral("1"), two = QStringLiteral("2");
        const QString three = QStringLiteral("3");
        const QList<int> ani = {1, 2, 3, 0xFF};
        QTest::newRow("ANI, a zero-width space") << "Text_ANI"
                                                 << QStringList{one, QStringLiteral("\u200B"), two, three} << "123"
                                                 << "123" << ani << code;
        QTest::newRow("ANI, a private-use character") << "Text_ANI"
                                                      << QStringList{one, QStringLiteral("\uE000"), two, three}
                                                      << "123" << "123" << ani << code;
        QTest::newRow("PTT-ID begin, a soft hyphen") << "Text_PttId_Begin"
                                                     << QStringList{one, QStringLiteral("\u00AD"), two} << "12" << "12"
                                                     << twelve << code;
        QTest::newRow("power-on, an emoji") << "Text_Model_Disp" << QStringList{one, QStringLiteral("\U0001F600")}
                                            << "1" << "1" << powerOnBytes("1") << pon;
        QTest::newRow("power-on, a zero-width space") << "Text_Model_Disp"
                                                      << QStringList{one, QStringLiteral("\u200B"), two} << "12"
                                                      << "12" << powerOnBytes("12") << pon;
        QTest::newRow("power-on, a leading blank") << "Text_Model_Disp" << QStringList{QStringLiteral(" "), one}
                                                   << " 1" << "1" << powerOnBytes("1") << "";
        QTest::newRow("power-on, blanks at both ends and inside")
            << "Text_Model_Disp" << QStringList{QStringLiteral(" "), one, QStringLiteral(" "), two, QStringLiteral(" ")}
            << " 1 2 " << "1 2" << powerOnBytes("1 2") << "";
    }
    void everyKeyIsJudgedWhole()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        QFETCH(QList<int>, stored);
        QFETCH(QString, note);
        OptionEditorWindow *w = loadShown();
        auto *edit = control<TextBox>(w, box.toLatin1().constData());
        const int r = box == QLatin1String("Text_ANI") ? 237
            : box == QLatin1String("Text_PttId_Begin") ? 238 : int(MemoryMap::PowerOnTextRow);
        QVERIFY(clickWhereSeen(edit));
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QString noted;
        for (const QString &key : keys) {
            typeKey(QApplication::focusWidget(), key);
            noted = noted.isEmpty() ? edit->typingNote() : noted;
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(noted, note);
        QCOMPARE(::row(r).mid(0, stored.size()), stored);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(edit->text(), left);
        QCOMPARE(::row(r).mid(0, stored.size()), stored);
        QVERIFY(boxTexts().isEmpty());
    }

    // An ANI code of a wrong length is still in the box when its window
    // closes without the focus leaving it first: the window closes, the code
    // stays stored as typed, and no check's box comes up over it.
    void aniCheckedAsTheWindowCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the frame's close box") << "close box";
        QTest::newRow("Close clicked by a screen reader") << "click()";
        QTest::newRow("unloaded by the program") << "unload";
    }
    void aniCheckedAsTheWindowCloses()
    {
        QFETCH(QString, how);
        OptionEditorWindow *w = loadShown();
        auto *ani = control<TextBox>(w, "Text_ANI");
        QVERIFY(clickWhereSeen(ani));
        QTRY_VERIFY(ani->hasFocus());
        QTest::keyClick(ani, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(::row(237).mid(0, 3), (QList<int>{1, 2, 0xFF}));
        if (how == QLatin1String("close box"))
            QVERIFY(clickFrameCloseBox(Windows::frameOf(w)));
        else if (how == QLatin1String("click()"))
            control<QPushButton>(w, "Command_close")->click();
        else
            Windows::unload(QStringLiteral("frm_option"));
        QTRY_VERIFY(!Windows::isLoaded(QStringLiteral("frm_option")));
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(::row(237).mid(0, 3), (QList<int>{1, 2, 0xFF}));  // kept as typed
    }

    // Typed and pasted into each box, the text the box shows once the edit
    // ends is the one its stored bytes give back: a blank inside a code is
    // dropped as it is typed; the power-on text holds the 15 characters it
    // stores, blanks inside included, a key beyond them refused with a note
    // and a longer paste refused whole with the box.
    void shownIsStored_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");  // typed, pasted
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("warning");
        const QString fifteen = QStringLiteral("The power-on message holds at most 15 characters .");
        QTest::newRow("ANI, a blank inside typed") << "Text_ANI" << "typed" << "12 3" << "123" << "" << "";
        // Typing drops a blank without a word: a paste holding one is refused whole.
        QTest::newRow("ANI, a blank inside pasted") << "Text_ANI" << "pasted" << "1 2 3" << "" << ""
                                                    << "This box cannot take that text .";
        QTest::newRow("PTT-ID begin, blanks typed") << "Text_PttId_Begin" << "typed" << " 1 a*" << "1A*" << "" << "";
        QTest::newRow("PTT-ID end, 16 typed") << "Text_PttId_End" << "typed" << "1234567890ABCD*#" << "1234567890ABCD*#"
                                               << "" << "";
        QTest::newRow("power-on, a 16th typed") << "Text_Model_Disp" << "typed" << "ABCDEFGHIJKLMN X"
                                                << "ABCDEFGHIJKLMN" << fifteen << "";
        QTest::newRow("power-on, 15 with blanks inside") << "Text_Model_Disp" << "typed" << "AB CD EF GH IJ K"
                                                         << "AB CD EF GH IJ" << fifteen << "";
        QTest::newRow("power-on, 15 typed") << "Text_Model_Disp" << "typed" << "Hello, World 15" << "Hello, World 15"
                                            << "" << "";
        QTest::newRow("power-on, 20 pasted") << "Text_Model_Disp" << "pasted" << "ABCDEFGHIJKLMNOPQRST" << "" << ""
                                             << fifteen;
        QTest::newRow("power-on, 15 pasted") << "Text_Model_Disp" << "pasted" << "ABCDEFGHIJKLMNO"
                                             << "ABCDEFGHIJKLMNO" << "" << "";
    }
    void shownIsStored()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        QFETCH(QString, warning);
        OptionEditorWindow *w = loadShown();
        auto *edit = control<TextBox>(w, box.toLatin1().constData());
        QVERIFY(clickWhereSeen(edit));
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        if (how == QLatin1String("typed")) {
            QTest::keyClicks(QApplication::focusWidget(), text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->typingNote(), note);
        QCOMPARE(boxTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // The edit ends: the focus goes on with Tab, the window redraws.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        w->ShowOptions();
        const bool powerOn = box == QLatin1String("Text_Model_Disp");
        const QString fromBytes = powerOn ? PowerOnTextFromImage()
                                          : CodeTextFromValues(box == QLatin1String("Text_ANI") ? OptionField::Text_ANI
                                                               : box == QLatin1String("Text_PttId_Begin")
                                                                   ? OptionField::Text_PttId_Begin
                                                                   : OptionField::Text_PttId_End);
        QCOMPARE(edit->text().trimmed(), shown);
        QCOMPARE(fromBytes, shown);
        if (powerOn)
            QCOMPARE(MemoryImage[MemoryMap::PowerOnTextRow][15], qint16(0x20));
    }

    // A row 254 whose byte 15 holds a letter: the box shows the 15
    // characters a store keeps, and the redraw stores the blank that a
    // store of the box writes there, so what a save sends is what is shown.
    void powerOnSixteenthByteIsNotShown()
    {
        for (int c = 0; c < 16; ++c)
            MemoryImage[MemoryMap::PowerOnTextRow][c] = qint16('A' + c);
        OptionEditorWindow *w = loadShown();
        TextBox *pon = w->panel->Text_Model_Disp;
        QCOMPARE(pon->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        QCOMPARE(row(MemoryMap::PowerOnTextRow), powerOnBytes("ABCDEFGHIJKLMNO"));
        // Full: a key more is refused with the note, the focus stays.
        QVERIFY(clickWhereSeen(pon));
        QTRY_VERIFY(pon->hasFocus());
        QTest::keyClick(pon, Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("P"));
        QCOMPARE(pon->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        QCOMPARE(QApplication::focusWidget(), pon);
        QVERIFY(!pon->typingNote().isEmpty());
        QVERIFY(boxTexts().isEmpty());
    }

    // A code dropped at the end of the ANI box (dragged from another
    // program) gives the box the focus as a click does: leaving it checks
    // the code's length as leaving it after typing does.
    void aDropIsCheckedAsTheBoxIsLeft()
    {
        OptionEditorWindow *w = loadShown();
        TextBox *ani = w->panel->Text_ANI;
        TextBox *begin = w->panel->Text_PttId_Begin;
        QVERIFY(clickWhereSeen(ani));
        QTRY_VERIFY(ani->hasFocus());
        QTest::keyClick(ani, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ani, QStringLiteral("123"));
        QVERIFY(clickWhereSeen(begin));
        QTRY_VERIFY(begin->hasFocus());
        QCOMPARE(boxTexts(), QStringList());

        QMimeData data;
        data.setText(QStringLiteral("4567"));
        const QPoint end(ani->width() - 2, ani->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(ani, &enter);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(ani, &drop);
        QCOMPARE(ani->text(), QStringLiteral("1234567"));
        QTRY_VERIFY(ani->hasFocus());
        QVERIFY(clickWhereSeen(begin));
        QCOMPARE(boxTexts(), QStringList{OptionTexts::AniLength.text()});
    }

    // A frequency typed, then a paste refused whole (its first keys would go
    // in, its last not): the box is as the typing left it, its edit
    // included, so leaving it stores the typed frequency.
    void aRefusedPasteKeepsTheTypedFrequency()
    {
        OptionEditorWindow *w = loadShown();
        TextBox *freq = w->panel->Frame_A->Text_Freq;
        QVERIFY(clickWhereSeen(freq));
        QTRY_VERIFY(freq->hasFocus());
        QTest::keyClick(freq, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(freq, QStringLiteral("147.1"));
        QApplication::clipboard()->setText(QStringLiteral("25x"));
        QTest::keyClick(freq, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), freq);
        QCOMPARE(freq->text(), QStringLiteral("147.1"));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("This box cannot take that text .")});
        QTest::keyClick(freq, Qt::Key_Tab);
        QCOMPARE(freq->text(), QStringLiteral("147.10000"));
        QCOMPARE(row(240).mid(0, 8), (QList<int>{1, 4, 7, 1, 0, 0, 0, 0}));
    }

private:
    // Replaces the power-on text with "AB CD", typed.
    static void typeABCD(TextBox *pon)
    {
        QTest::keyClick(pon, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pon, QStringLiteral("AB CD"));
    }
};

QTEST_MAIN(TstOptionTextBoxes)
#include "tst_optiontextboxes.moc"
