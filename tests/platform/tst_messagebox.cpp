// The message-box service under its test recorder, the bilingual texts and
// the screen measures.
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/StandardTexts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

// Registering both enums with Qt's meta-type system lets them serve as QTest data columns and be
// read back with QFETCH below.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgResult)

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and after every data row, so an installed recorder, a changed
    // language flag or a forced screen size cannot carry into the next one; the flag goes back to
    // 0, the English value in the data tables.
    void cleanup()
    {
        MsgBoxRecorder::uninstall();
        LanguageFlag = 0;
        Screen::setTestSizePixels({});
    }

    void recorderNotesEachBoxAndAnswers()
    {
        // The callback picks each answer from the box's own record: Yes/No boxes get No and all
        // others Ok. The two answers therefore differ, which shows that each one comes from the
        // callback.
        MsgBoxRecorder::install([](const MsgRecord &r) {
            return r.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
        });
        QCOMPARE(MsgBox("first", MsgIcon::Exclamation, "t1"), MsgResult::Ok);
        QCOMPARE(MsgBox("second", MsgIcon::Question, "t2", MsgButtons::YesNo), MsgResult::No);
        // Two calls are expected to leave exactly two records, in call order, so index 0 is the
        // "first" box with its title and icon.
        QCOMPARE(MsgBoxRecorder::boxes().size(), 2);
        QCOMPARE(MsgBoxRecorder::boxes()[0].text, QString("first"));
        QCOMPARE(MsgBoxRecorder::boxes()[0].title, QString("t1"));
        QCOMPARE(MsgBoxRecorder::boxes()[0].icon, MsgIcon::Exclamation);
        MsgBoxRecorder::clear();
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }

    // A box shown for real, in the language in use: every button speaks it,
    // and Return answers with the default button.
    void shownBoxButtonsSpeakTheLanguage_data()
    {
        // Language 0 is English and -1 Chinese, as bilingualTextFollowsTheFlag checks. Captions
        // are sorted before they are compared, so their order in a row does not matter.
        QTest::addColumn<int>("language");
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<MsgResult>("onReturn");
        QTest::addColumn<bool>("noByDefault");
        QTest::newRow("English OK") << 0 << MsgButtons::OkOnly << QStringList{"OK"} << MsgResult::Ok << false;
        QTest::newRow("Chinese OK") << -1 << MsgButtons::OkOnly << QStringList{"确定"} << MsgResult::Ok << false;
        QTest::newRow("English OK, Cancel") << 0 << MsgButtons::OkCancel << QStringList{"Cancel", "OK"}
                                            << MsgResult::Ok << false;
        QTest::newRow("Chinese OK, Cancel") << -1 << MsgButtons::OkCancel << QStringList{"取消", "确定"}
                                            << MsgResult::Ok << false;
        QTest::newRow("Chinese Yes, No, Cancel") << -1 << MsgButtons::YesNoCancel
                                                 << QStringList{"取消", "否(&N)", "是(&Y)"} << MsgResult::Yes << false;
        QTest::newRow("English Yes, No") << 0 << MsgButtons::YesNo << QStringList{"&No", "&Yes"}
                                         << MsgResult::Yes << false;
        // The same Yes/No box as the row above answers No to Return once noByDefault is set: the
        // flag moves the default button.
        QTest::newRow("Chinese Yes, No, No by default") << -1 << MsgButtons::YesNo
                                                        << QStringList{"否(&N)", "是(&Y)"} << MsgResult::No << true;
    }
    void shownBoxButtonsSpeakTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(MsgButtons, buttons);
        QFETCH(QStringList, captions);
        QFETCH(MsgResult, onReturn);
        QFETCH(bool, noByDefault);
        LanguageFlag = qint16(language);
        // A shown and active owner window comes first, because the poll below finds the box only
        // as the active modal widget of an application that has focus.
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));

        QStringList seen;
        bool pressed = false;
        // MsgBox blocks in the box's own event loop, so the box can only be inspected and answered
        // from a timer firing inside that loop, every 10 ms.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Until the box is also the active window, a key click could reach another widget, so
            // the poll waits another round.
            if (!box || !box->isActiveWindow())
                return;
            // The timer is stopped before the click so it cannot fire again while the box is
            // closing.
            poll.stop();
            for (QAbstractButton *b : box->buttons())
                if (b->isVisible())
                    seen << b->text();
            pressed = true;
            // Return goes to the focused widget when there is one, else to the box itself. The
            // default button takes it, and that answer is compared with onReturn.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        });
        // The guard uses poll as its context object, so it is dropped when poll is destroyed at
        // the end of the function and cannot fire into a later test.
        QTimer::singleShot(3000, &poll, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();  // never became active: the test fails below, it does not hang
        });
        poll.start();
        const MsgResult answer = MsgBox("text", MsgIcon::Exclamation, PromptTitle, buttons, noByDefault);
        // Unless the poll saw the box active, pressed stays false and the row fails here, even if
        // the guard closed the box.
        QVERIFY(pressed);
        seen.sort();
        captions.sort();
        QCOMPARE(seen, captions);
        QCOMPARE(answer, onReturn);
    }

    // Qt's own menus speak the language in use once the program's texts
    // are installed: a text box's edit menu and a child window's frame menu.
    void standardMenusSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QStringList>("frame");
        QTest::newRow("English") << 0 << QStringList{"&Copy", "&Paste", "Select All"}
                                 << QStringList{"&Restore", "Mi&nimize", "&Close"};
        QTest::newRow("Chinese") << -1 << QStringList{"复制(&C)", "粘贴(&P)", "全选"}
                                 << QStringList{"还原(&R)", "最小化(&N)", "关闭(&C)"};
    }
    void standardMenusSpeakTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, edit);
        QFETCH(QStringList, frame);
        InstallStandardTexts();
        InstallStandardTexts();  // once is enough; twice changes nothing
        // The flag is set after the texts are installed, so the menus built below are expected to
        // follow the flag in use when they are made.
        LanguageFlag = qint16(language);
        // Separators are skipped. section keeps the text before the first tab, so "&Copy\tCtrl+C"
        // compares as "&Copy".
        const auto captions = [](QMenu *menu) {
            QStringList l;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    l << a->text().section(QLatin1Char('\t'), 0, 0);  // without the shortcut
            return l;
        };
        QLineEdit box;
        // createStandardContextMenu gives the caller a new menu to own; the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        const QStringList editSeen = captions(menu.get());
        // Only containment is checked, so other entries may appear in any order; a failure prints
        // every caption seen, joined by " | ".
        for (const QString &c : edit)
            QVERIFY2(editSeen.contains(c), qPrintable(editSeen.join(" | ")));
        QMdiSubWindow child;
        const QStringList frameSeen = captions(child.systemMenu());
        for (const QString &c : frame)
            QVERIFY2(frameSeen.contains(c), qPrintable(frameSeen.join(" | ")));
        // A text with no Chinese entry is expected to give an empty string rather than any
        // fallback.
        QCOMPARE(StandardTextChinese("QLineEdit", "no such text"), QString());
    }

    void bilingualTextFollowsTheFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "Operate prompt";
        QTest::newRow("Chinese") << -1 << "操作提示";
        // Flag 1 also reads as Chinese, so the flag is judged zero or non-zero, not compared with
        // -1.
        QTest::newRow("any non-zero reads as Chinese") << 1 << "操作提示";
    }
    void bilingualTextFollowsTheFlag()
    {
        QFETCH(int, flag);
        QFETCH(QString, title);
        LanguageFlag = qint16(flag);
        QCOMPARE(PromptTitle.text(), title);
    }

    void screenIsMeasuredInTwips()
    {
        // With 1280×800 pixels forced, the expected values give 15 twips per pixel: 1280×15 =
        // 19200 and 800×15 = 12000. The last line goes back: 19200×0.05 = 960 twips, and 960/15 =
        // 64 pixels.
        Screen::setTestSizePixels({1280, 800});
        QCOMPARE(Screen::widthTwips(), 19200);
        QCOMPARE(Screen::heightTwips(), 12000);
        QCOMPARE(Screen::toPixels(19200 * 0.05), 64);
    }
};

// QTEST_MAIN builds a full application object, which the shown boxes and the widget menus need.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
