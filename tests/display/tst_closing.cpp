// The whole write under a real window system: no way a person can take to
// close or reload the write window cuts the write short. The frame's close
// box, Program > Write to radio chosen again and the toolbar's write button,
// and the platform's close key (QKeySequence::Close: Ctrl+W on X), each
// through the window system while the rows go out: the window stays, says
// why, and the radio ends up holding every row. A change of language
// meanwhile takes effect and leaves the write and its window alone: no
// refusal, and the write's report comes in the new language.
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "linkwindows/WholeRadioTexts.h"
#include "linkwindows/WindowNames.h"
#include "linkwindows/WriteWindow.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "support/BoxTexts.h"
#include "support/FrameCloseBox.h"
#include "support/RealDisplay.h"
#include "support/StalledWrite.h"

namespace {
// The write frames the radio heard so far.
int writeFramesHeard(const SimRadio *radio)
{
    const QList<QByteArray> frames = radio->frameBytes();
    return int(std::count_if(frames.begin(), frames.end(), isWriteFrame));
}
}

class TstClosing : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup()
    {
        LanguageFlag = 0;
        program.stop();
    }

    void noWayOutCutsTheWholeWriteShort_data();
    void noWayOutCutsTheWholeWriteShort();

private:
    // A click on the menu-bar entry `top`, then on `item` in its menu,
    // through the window system.
    bool chooseMenu(const QString &top, const QString &item)
    {
        QAction *entry = program.main->menuEntry(top);
        QMenuBar *bar = program.main->menuBar();
        if (!entry || !entry->menu())
            return false;
        program.input->click(bar, bar->actionGeometry(entry).center());
        QMenu *menu = entry->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            return false;
        for (QAction *a : menu->actions())
            if (a->objectName() == item) {
                program.input->click(menu, menu->actionGeometry(a).center());
                return true;
            }
        return false;
    }
    RealDisplay program;
};

void TstClosing::noWayOutCutsTheWholeWriteShort_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the frame's close box") << "close box";
    QTest::newRow("Program > Write to radio again") << "menu";
    QTest::newRow("the toolbar's write button") << "toolbar";
    QTest::newRow("the close key in the window") << "close key";
    QTest::newRow("Language > Chinese") << "language";
}

void TstClosing::noWayOutCutsTheWholeWriteShort()
{
    QFETCH(QString, how);
    // Something to write that the radio does not hold yet.
    for (int r = 0; r < 400; ++r)
        for (int c = 0; c < 16; ++c)
            MemoryImage[r][c] = quint8((r * 7 + c) & 0x7F);
    QVERIFY(chooseMenu(QStringLiteral("Program"), QStringLiteral("Prog_write")));
    auto *w = Windows::get<WriteWindow>(WindowName::Form_Comm_Write);
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    program.input->click(w->startButton());
    QTRY_VERIFY(w->session()->exchangeRunning());
    // A few seconds in: some rows out, most still to go.
    QVERIFY(runUntil([this] { return writeFramesHeard(program.radio) >= 60; }));
    const int total = w->session()->settings().writeRows;
    QVERIFY(writeFramesHeard(program.radio) < total);
    MsgBoxRecorder::clear();
    const QPointer<WriteWindow> alive(w);

    if (how == QLatin1String("close box")) {
        QMdiSubWindow *frame = Windows::frameOf(w);
        QVERIFY(frame);
        program.input->click(frame, frameCloseBoxCentre(frame));
    } else if (how == QLatin1String("menu")) {
        QVERIFY(chooseMenu(QStringLiteral("Program"), QStringLiteral("Prog_write")));
    } else if (how == QLatin1String("close key")) {
        program.input->click(w->findChild<QWidget *>(QStringLiteral("Text_PassWord")));
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
        const QKeySequence close(QKeySequence::Close);
        QVERIFY(!close.isEmpty());
        program.input->keys(close);
    } else if (how == QLatin1String("language")) {
        QVERIFY(chooseMenu(QStringLiteral("Language_Setup"), QStringLiteral("Language_chn")));
    } else {
        QWidget *button = program.toolbarButton(QStringLiteral("write"));
        QVERIFY(button);
        program.input->click(button);
    }
    // The window stays with its write running, and says why.
    QVERIFY2(alive, "the write window closed in the middle of the write");
    QCOMPARE(Windows::find(WindowName::Form_Comm_Write), alive.data());
    QVERIFY(w->session()->exchangeRunning());
    const QList<MsgRecord> boxes = MsgBoxRecorder::boxes();
    if (how == QLatin1String("close box") || how == QLatin1String("close key")) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, LinkText::CloseBusy.text());
    } else if (how == QLatin1String("language")) {
        // The change asks nothing of the window, so nothing is refused;
        // nor is the change itself refused: the language is the one chosen.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxTexts().join(QLatin1String(" / "))));
        QCOMPARE(LanguageFlag, qint16(-1));
        QVERIFY(program.main->menuEntry(QStringLiteral("Language_chn"))->isChecked());
        QVERIFY(w->isVisible());
    }
    // The write goes on to its end: the radio holds every row.
    QVERIFY(runUntil([w] { return !w->session()->exchangeRunning(); }));
    QVERIFY(writeFramesHeard(program.radio) >= total);
    QVERIFY(MsgBoxRecorder::boxes().size() > boxes.size());
    QCOMPARE(MsgBoxRecorder::boxes().last().text, WholeRadioText::WriteDoneBox.text());
}

QTEST_MAIN(TstClosing)
#include "tst_closing.moc"
