// Every window of the program: its controls carry names, and every text box
// has its caption label as buddy (a grid's in-cell editor an accessible
// name), so tests and screen readers can find them; every caption and every
// item of a closed list shows its whole text, in English and in Chinese, on
// every page of a tabbed window and with every text its exchange writes into
// its status line (a text cut at its widget's edge, "1 fram", is a text the
// user cannot read).
#include "app/Application.h"
#include "link/LinkControls.h"
#include "link/LinkSession.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"
#include "app/AllWindowNames.h"
#include "channels/ChannelWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "platform/Windows.h"
#include "shell/ShellWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "support/ClickWhereSeen.h"
#include "support/ExchangeLabels.h"
#include "support/FakeCommControl.h"
#include "support/OnScreenMessageBox.h"
#include "support/TabClick.h"
#include "support/TextFits.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QMainWindow>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestControls : public QObject
{
    Q_OBJECT

    // The window's own password box, when the window shows one (asked of the
    // window itself: its frame may not be on the screen yet).
    static TextBox *shownPasswordBox(QWidget *w)
    {
        auto *box = w->findChild<TextBox *>(QStringLiteral("Text_PassWord"), Qt::FindDirectChildrenOnly);
        return box && box->isVisibleTo(w) ? box : nullptr;
    }

private slots:
    void initTestCase()
    {
        TestClock::install();
        MsgBoxRecorder::install();
        Screen::setTestSizePixels({1280, 800});
        setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
        defineWindows();
        QVERIFY(Windows::load("MDImain"));
    }
    void cleanupTestCase()
    {
        Windows::reset();
        setCommControlFactory({});
        MsgBoxRecorder::uninstall();
        TestClock::uninstall();
    }

    void everyWindowNameIsDefined()
    {
        // Menus, buttons and windows load windows by these names only; a name
        // the table holds twice would define one of its windows away.
        const QList<QLatin1String> names = allWindowNames();
        QVERIFY(names.size() >= 20);
        for (QLatin1String name : names) {
            QVERIFY2(Windows::defined(name), name.data());
            QVERIFY2(names.count(name) == 1, name.data());
        }
    }

    void controlsAreNamedAndLabelled_data()
    {
        QTest::addColumn<QString>("window");
        // Every window of the table, so a new one is covered the day it is defined.
        for (QLatin1String w : allWindowNames())
            QTest::newRow(w.data()) << QString(w);
    }
    void controlsAreNamedAndLabelled()
    {
        QFETCH(QString, window);
        QWidget *w = Windows::load(window);
        QVERIFY(w);
        QSet<const QWidget *> buddies;
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->buddy())
                buddies.insert(label->buddy());
        for (QWidget *c : w->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c)
                                 || qobject_cast<QListWidget *>(c)
                                 || qobject_cast<QAbstractSpinBox *>(c)
                                 || qobject_cast<QLineEdit *>(c);
            if (!control || qobject_cast<QComboBox *>(c->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(c->parentWidget()))
                continue;  // the inner parts of a compound control
            if (c->inherits("QMdiSubWindow") || c->parentWidget()->inherits("QMdiSubWindow")
                || c->parentWidget()->inherits("QToolBar")
                || c->parentWidget()->inherits("QAbstractScrollArea")
                || c->inherits("QToolButton"))
                continue;  // frame buttons, toolbar and scroll-bar parts
            QVERIFY2(!c->objectName().isEmpty(),
                     qPrintable(QString("%1: unnamed %2").arg(window, c->metaObject()->className())));
            // A grid's in-cell editor has no caption label; it carries an
            // accessible name instead.
            if (auto *edit = qobject_cast<QLineEdit *>(c))
                if (!edit->isReadOnly() && edit->accessibleName().isEmpty())
                    QVERIFY2(buddies.contains(edit),
                             qPrintable(QString("%1: %2 has no caption label as buddy")
                                            .arg(window, edit->objectName())));
        }
    }

    void captionsInBothLanguages_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        for (QLatin1String w : allWindowNames())
            if (w != WindowName::MDImain)
                for (int language : {0, -1})
                    QTest::addRow("%s %s", w.data(), language ? "zh" : "en") << QString(w) << language;
    }
    void captionsInBothLanguages()
    {
        // Every window loads its captions in the language chosen: a title,
        // and a text on every button.
        QFETCH(QString, window);
        QFETCH(int, language);
        LanguageFlag = qint16(language);
        Windows::unload(window);
        QWidget *w = Windows::load(window);
        LanguageFlag = 0;
        QVERIFY(w);
        if (window != WindowName::frmAbout)  // the About window has no title of its own
            QVERIFY2(!w->windowTitle().isEmpty(), qPrintable(window));
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->inherits("QToolButton") || b->parentWidget()->inherits("QMdiSubWindow")
                || b->parentWidget()->inherits("QAbstractScrollArea"))
                continue;
            // A box in a table under column headings carries an accessible
            // name instead of a caption.
            const bool named = !b->text().trimmed().isEmpty()
                               || (!b->inherits("QPushButton") && !b->accessibleName().isEmpty());
            QVERIFY2(named, qPrintable(QString("%1: %2 has no caption").arg(window, b->objectName())));
        }
        Windows::unload(window);
    }

    void everyCaptionShowsWholeText_data() { captionsInBothLanguages_data(); }
    void everyCaptionShowsWholeText()
    {
        QFETCH(QString, window);
        QFETCH(int, language);
        LanguageFlag = qint16(language);
        Windows::unload(window);
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w->window()));
        QStringList cuts = textfits::cutCaptions(w);
        // Each page as a person opens it: a click on its tab.
        for (QTabBar *bar : w->findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i) {
                QVERIFY2(clickTabWhereSeen(bar, i), qPrintable(QStringLiteral("%1 tab %2").arg(window).arg(i)));
                cuts << textfits::cutCaptions(w);
            }
        // The status line, with each text the window's exchange writes there.
        auto *status = w->findChild<QLabel *>(QStringLiteral("Label_tr_count"));
        if (auto *session = w->findChild<LinkSession *>(); status && session)
            for (const QString &text : exchangeLabelTexts(session->settings())) {
                status->setText(text);
                cuts << textfits::cutCaptions(status->parentWidget());
            }
        Windows::unload(window);
        LanguageFlag = 0;
        cuts.removeDuplicates();
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1String("\n"))));
    }

    // A password box of an exchange (an editor's, the read and write
    // windows') takes what the radio compares, one byte a character: a
    // character without one is refused in words, the box keeping its text.
    void passwordBoxesRefuseInWords_data()
    {
        QTest::addColumn<QString>("window");
        // The windows that show one (the option, DTMF, 2-tone and 5-tone
        // editors keep theirs hidden); a box gone missing fails its row.
        for (QLatin1String name : {WindowName::Form_Comm_Read, WindowName::Form_Comm_Write,
                                   WindowName::frm_chann, WindowName::frm_FM})
            QTest::newRow(name.data()) << QString(name);
    }
    void passwordBoxesRefuseInWords()
    {
        QFETCH(QString, window);
        Windows::unload(window);
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w->window()));
        // The rows were found with windows shown and unloaded: the window
        // the person works in is brought forward, as a click on it does.
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        TextBox *box = shownPasswordBox(w);
        QVERIFY(box);
        const QString before = box->text();
        // The warning shown for real and closed with Return, as a person does.
        MsgBoxRecorder::install(answerOnScreen);
        const auto plainRecorder = qScopeGuard([] { MsgBoxRecorder::install(); });
        QVERIFY(clickWhereSeen(box));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        QTest::keyClick(box, Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("中"), Qt::NoModifier);
        QCOMPARE(box->text(), before);
        // Typed, it goes with a note under the box, which keeps the focus.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
        QCOMPARE(box->typingNote(),
                 QStringLiteral("The password takes single-byte characters only (letters, digits, blank and signs) ."));
        QTest::keyClicks(box, QStringLiteral("a"));
        QCOMPARE(box->text(), before + QLatin1Char('a'));
        Windows::unload(window);
    }

    void toolbarButtonsNamedInLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");  // left to right
        QTest::newRow("English") << 0
                                 << QStringList{"Open", "Save", "Option", "Channel", "DTMF", "Read from radio",
                                                "Write to radio", "Exit"};
        QTest::newRow("Chinese") << -1
                                 << QStringList{"打开", "保存", "可选参数", "信道编辑", "DTMF", "从对讲机读取数据",
                                                "向对讲机写入数据", "退出"};
    }
    void toolbarButtonsNamedInLanguage()
    {
        // A screen reader hears each toolbar button by its menu entry's
        // caption in the language chosen, and its tool tip says the same.
        QFETCH(int, language);
        QFETCH(QStringList, names);
        auto *main = qobject_cast<QMainWindow *>(Windows::load(WindowName::MDImain));
        QVERIFY(main);
        QAction *choose = main->findChild<QAction *>(language ? "Language_chn" : "Language_eng");
        QVERIFY(choose);
        choose->trigger();
        const auto back = qScopeGuard([&] { main->findChild<QAction *>("Language_eng")->trigger(); });
        auto *bar = main->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QVERIFY(bar);
        QStringList heard, tips;
        for (QAction *a : bar->actions()) {
            heard << bar->widgetForAction(a)->accessibleName();
            tips << a->toolTip();
        }
        QCOMPARE(heard, names);
        QCOMPARE(tips, names);
    }

    void tabScrollButtonsInLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");  // left, right
        for (QLatin1String w : {WindowName::frm_2tone, WindowName::frm_5tone}) {
            QTest::addRow("%s en", w.data()) << QString(w) << 0 << QStringList{"Scroll Left", "Scroll Right"};
            QTest::addRow("%s zh", w.data()) << QString(w) << -1 << QStringList{"向左滚动", "向右滚动"};
        }
    }
    void tabScrollButtonsInLanguage()
    {
        // A tab strip's scroll buttons are read in the window's language.
        QFETCH(QString, window);
        QFETCH(int, language);
        QFETCH(QStringList, names);
        LanguageFlag = qint16(language);
        Windows::unload(window);
        QWidget *w = Windows::show(window);
        LanguageFlag = 0;
        QVERIFY(w);
        const auto bars = w->findChildren<QTabBar *>();
        QVERIFY(!bars.isEmpty());
        for (QTabBar *bar : bars) {
            QStringList heard;
            for (const char *name : {"ScrollLeftButton", "ScrollRightButton"}) {
                auto *b = bar->findChild<QToolButton *>(QString::fromLatin1(name));
                QVERIFY2(b, name);
                heard << b->accessibleName();
            }
            QCOMPARE(heard, names);
        }
        Windows::unload(window);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
