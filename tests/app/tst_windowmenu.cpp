// The program's own editors brought back when they are covered: the option
// editor under the 5-tone and 2-tone editors comes to the front with the
// focus where the user left it, through its menu entry and through the
// Window menu, whose captions follow the language; the Signal entries do
// the same for their editors. Tile and Cascade lay the five editors out
// inside the main window, on a small screen too, each window usable. Return
// presses the focused button as Space does, and a closed editor hands the
// focus back to where it stood in the window that comes to the front. Menus
// are clicked where a person sees them.
#include "app/Application.h"
#include "link/LinkControls.h"
#include "platform/Screen.h"
#include "platform/VbTimer.h"
#include "channels/ChannelWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "options/OptionWindowNames.h"
#include "shell/ShellWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "platform/Windows.h"
#include "shell/MainWindow.h"
#include "support/ClickWhereSeen.h"
#include "platform/FlexGrid.h"
#include "support/FakeCommControl.h"
#include "support/GridClick.h"
#include "support/MenuClick.h"
#include "support/ProgramState.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

class TestWindowMenu : public QObject
{
    Q_OBJECT
    MainWindow *main = nullptr;

    QAction *entry(const char *name) { return main->menuEntry(QString::fromLatin1(name)); }
    // The window is the active editor, on top of the others, and the focus
    // stands on focus.
    bool inFrontWithFocus(QLatin1String window, QWidget *focus)
    {
        const auto inFront = [&] {
            QMdiSubWindow *frame = Windows::frameOf(Windows::find(window));
            const auto stack = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
            return frame && main->mdiArea()->activeSubWindow() == frame && stack.last() == frame
                   && QApplication::focusWidget() == focus;
        };
        if (QTest::qWaitFor(inFront, 1000))
            return true;
        QWidget *now = QApplication::focusWidget();
        QMdiSubWindow *active = main->mdiArea()->activeSubWindow();
        qWarning("%s is not in front with the focus: active %s, focus on %s", window.data(),
                 active ? qPrintable(Windows::windowIn(active)->objectName()) : "none",
                 now ? qPrintable(now->objectName()) : "nothing");
        return false;
    }

private slots:
    void init()
    {
        resetProgramState(false);
        TestClock::install();
        setCommControlFactory([](QObject *parent) { return new FakeCommControl(parent); });
        defineWindows();
        main = qobject_cast<MainWindow *>(Windows::load(WindowName::MDImain));
        QVERIFY(main);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
    }
    void cleanup()
    {
        Windows::reset();
        Screen::setTestSizePixels({});
        main = nullptr;
        setCommControlFactory({});
        cleanupProgramState();
        TestClock::uninstall();
    }

    void coveredEditorsComeBack_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("window");  // the Window menu's caption
        QTest::newRow("English") << 0 << "Window";
        QTest::newRow("Chinese") << -1 << "窗口";
    }
    void coveredEditorsComeBack()
    {
        QFETCH(int, language);
        QFETCH(QString, window);
        if (language)
            QVERIFY(chooseMenuEntry(main, entry("Language_Setup"), "Language_chn"));
        QCOMPARE(entry("Window")->text(), window);

        // The option editor, the user at work in its power-on text.
        QVERIFY(chooseMenuEntry(main, entry("sys_edit")));
        QWidget *option = Windows::find(WindowName::frm_option);
        QVERIFY(option);
        auto *powerOn = option->findChild<QLineEdit *>("Text_Model_Disp");
        QVERIFY(clickWhereSeen(powerOn));
        QVERIFY(inFrontWithFocus(WindowName::frm_option, powerOn));

        // The 5-tone and 2-tone editors open over it.
        QVERIFY(chooseMenuEntry(main, entry("sig_edit"), "Sig_5tone"));
        QVERIFY(chooseMenuEntry(main, entry("sig_edit"), "Sig_2tone"));
        QWidget *twoTone = Windows::find(WindowName::frm_2tone);
        QVERIFY(twoTone);
        QTRY_VERIFY(main->mdiArea()->activeSubWindow() == Windows::frameOf(twoTone));

        // The Option entry brings the same window back, focus where it was.
        QVERIFY(chooseMenuEntry(main, entry("sys_edit")));
        QCOMPARE(Windows::find(WindowName::frm_option), option);
        QVERIFY(inFrontWithFocus(WindowName::frm_option, powerOn));

        // Signal > 5 TONE brings the 5-tone editor back.
        QVERIFY(chooseMenuEntry(main, entry("sig_edit"), "Sig_5tone"));
        QWidget *fiveTone = Windows::find(WindowName::frm_5tone);
        QVERIFY(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == Windows::frameOf(fiveTone); }));
        QVERIFY(fiveTone->isAncestorOf(QApplication::focusWidget()));

        // The Window menu lists every editor by its title; its option entry
        // brings the option editor back.
        QVERIFY(clickMenuBarWhereSeen(main, entry("Window")));
        QMenu *menu = entry("Window")->menu();
        QStringList titles;
        for (QAction *a : menu->actions())
            if (a->objectName().startsWith("Window_frm"))
                titles << a->text();
        QCOMPARE(titles, (QStringList{Windows::find(WindowName::frm_chann)->windowTitle(), option->windowTitle(),
                                      fiveTone->windowTitle(), twoTone->windowTitle()}));
        QVERIFY(escapeMenu(main, menu));
        QVERIFY(chooseMenuEntry(main, entry("Window"), "Window_frm_option"));
        QVERIFY(inFrontWithFocus(WindowName::frm_option, powerOn));
    }

    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void closedEditorHandsFocusBack_data();
    void closedEditorHandsFocusBack();

    void tileAndCascadeKeepWindowsInside_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("arrange");
        for (QSize screen : {QSize(1280, 800), QSize(1024, 768)})
            for (const char *arrange : {"Window_tile", "Window_cascade"})
                QTest::addRow("%dx%d %s", screen.width(), screen.height(), arrange) << screen << arrange;
    }
    void tileAndCascadeKeepWindowsInside()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, arrange);
        // The program started again on the screen of the row.
        Windows::reset();
        Screen::setTestSizePixels(screen);
        defineWindows();
        main = qobject_cast<MainWindow *>(Windows::load(WindowName::MDImain));
        QVERIFY(main);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QSize before = main->size();
        QVERIFY(before.width() <= screen.width() && before.height() <= screen.height());

        // The five editors.
        QVERIFY(Windows::find(WindowName::frm_chann));
        QVERIFY(chooseMenuEntry(main, entry("sys_edit")));
        for (const char *signal : {"Sig_dtmf", "Sig_2tone", "Sig_5tone"})
            QVERIFY(chooseMenuEntry(main, entry("sig_edit"), signal));
        QCOMPARE(main->mdiArea()->subWindowList().size(), 5);

        // Twice: a second Tile or Cascade starts from the first one's layout.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(chooseMenuEntry(main, entry("Window"), arrange));
            QCoreApplication::processEvents();
            QCOMPARE(main->size(), before);
            const QRect work = main->mdiArea()->viewport()->rect();
            for (QMdiSubWindow *frame : main->mdiArea()->subWindowList()) {
                const QString name = Windows::windowIn(frame)->objectName();
                const QRect r = frame->geometry();
                QVERIFY2(work.contains(r), qPrintable(QString("%1 at %2,%3 %4x%5 leaves the work area %6x%7")
                                                          .arg(name).arg(r.x()).arg(r.y()).arg(r.width())
                                                          .arg(r.height()).arg(work.width()).arg(work.height())));
                QVERIFY2(r.width() >= 200 && r.height() >= 100,
                         qPrintable(QString("%1 is %2x%3").arg(name).arg(r.width()).arg(r.height())));
            }
        }
        // Each DTMF encode box shows a whole code of 16 of the widest
        // characters a code holds, however small its window (it scrolls).
        const QString code = QStringLiteral("1234567890ABCD*#");
        for (int i = 0; i < 15; ++i) {
            auto *box = Windows::find(WindowName::frm_dtmf)->findChild<QLineEdit *>(QStringLiteral("Text_tx_Encode(%1)").arg(i));
            QVERIFY(box);
            const QMargins m = box->textMargins();
            // QLineEdit keeps 2 px each side of its text.
            const int room = box->contentsRect().width() - m.left() - m.right() - 2 * 2;
            const int need = box->fontMetrics().horizontalAdvance(code);
            QVERIFY2(need <= room, qPrintable(QString("%1 shows %2 px of the %3 px of \"%4\"")
                                                  .arg(box->objectName()).arg(room).arg(need).arg(code)));
        }
        // The channel window's button row stays on screen under its grid
        // (a narrow window scrolls it sideways): a click lands on Read.
        QWidget *channels = Windows::show(WindowName::frm_chann);
        auto *read = channels->findChild<QPushButton *>("Command_read");
        auto *close = channels->findChild<QPushButton *>("Command_close");
        QVERIFY(read && close);
        QTRY_VERIFY(!read->visibleRegion().isEmpty());
        QCOMPARE(QApplication::widgetAt(read->mapToGlobal(read->visibleRegion().boundingRect().center())),
                 static_cast<QWidget *>(read));
        QWidget *view = channels->parentWidget();  // the frame's view of the window
        const int top = close->mapTo(view, QPoint(0, 0)).y();
        QVERIFY(top >= 0 && top + close->height() <= view->height());
    }
};

void TestWindowMenu::returnPressesFocusedButton_data()
{
    QTest::addColumn<QString>("entry");  // menu, then its entry
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const QList<QStringList> rows = {
        {"sys_edit", "", WindowName::frm_option, "Command_close"},
        {"sig_edit", "Sig_dtmf", WindowName::frm_dtmf, "Command_close"},
        {"sig_edit", "Sig_2tone", WindowName::frm_2tone, "Command_close"},
        {"sig_edit", "Sig_5tone", WindowName::frm_5tone, "Command_close"},
        {"Program", "Prog_read", WindowName::Form_Comm_Read, "Command_Cancel"},
        {"Program", "Prog_write", WindowName::Form_Comm_Write, "Command_Cancel"},
    };
    for (const QStringList &r : rows)
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
            QTest::addRow("%s %s", qPrintable(r[2]), key == Qt::Key_Return ? "Return" : "Enter")
                << r[0] + "|" + r[1] << r[2] << r[3] << key;
}

void TestWindowMenu::returnPressesFocusedButton()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    const QStringList path = entry.split('|');
    QVERIFY(chooseMenuEntry(main, main->menuEntry(path[0]), path[1]));
    QWidget *w = Windows::find(window);
    QVERIFY(w);
    auto *b = w->findChild<QPushButton *>(button);
    QVERIFY(b);
    // The button reached as Tab reaches it, then the key.
    b->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY(!Windows::isLoaded(window));
    // The channel window, in front again, has the focus.
    QWidget *channels = Windows::find(WindowName::frm_chann);
    QTRY_VERIFY(channels->isAncestorOf(QApplication::focusWidget()));
}

void TestWindowMenu::closedEditorHandsFocusBack_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void TestWindowMenu::closedEditorHandsFocusBack()
{
    QFETCH(int, key);
    // The user at work in a channel cell, then in each editor opened over
    // it: the option window's power-on text, the first control of the others.
    QWidget *channels = Windows::find(WindowName::frm_chann);
    auto *grid = channels->findChild<FlexGrid *>("MSF_Chann");
    QVERIFY(grid);
    QVERIFY(clickGridCellWhereSeen(grid, 3, 2));
    QWidget *cell = QApplication::focusWidget();  // the grid, or the cell's editor
    QVERIFY(cell && channels->isAncestorOf(cell) && !qobject_cast<QPushButton *>(cell));
    QList<QPair<QString, QWidget *>> stack = {{WindowName::frm_chann, cell}};

    QVERIFY(chooseMenuEntry(main, entry("sys_edit")));
    auto *powerOn = Windows::find(WindowName::frm_option)->findChild<QLineEdit *>("Text_Model_Disp");
    QVERIFY(clickWhereSeen(powerOn));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(powerOn));
    stack << qMakePair(QString(WindowName::frm_option), static_cast<QWidget *>(powerOn));
    for (QLatin1String signal : {WindowName::frm_dtmf, WindowName::frm_2tone, WindowName::frm_5tone}) {
        const QString item = signal == WindowName::frm_dtmf    ? "Sig_dtmf"
                             : signal == WindowName::frm_2tone ? "Sig_2tone"
                                                               : "Sig_5tone";
        QVERIFY(chooseMenuEntry(main, entry("sig_edit"), item));
        QWidget *w = Windows::find(signal);
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
        stack << qMakePair(QString(signal), QApplication::focusWidget());
    }

    // Each editor closed with the key on its Close button: the one under it
    // comes to the front with the focus where it stood.
    while (stack.size() > 1) {
        const auto closing = stack.takeLast();
        auto *close = Windows::find(closing.first)->findChild<QPushButton *>("Command_close");
        close->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(close));
        QTest::keyClick(close, Qt::Key(key));
        QTRY_VERIFY(!Windows::isLoaded(closing.first));
        QVERIFY2(inFrontWithFocus(QLatin1String(stack.last().first.toLatin1()), stack.last().second),
                 qPrintable(closing.first + " closed"));
    }
    QCOMPARE(grid->row(), 3);
}

QTEST_MAIN(TestWindowMenu)
#include "tst_windowmenu.moc"
