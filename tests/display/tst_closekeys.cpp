// A child window's close keys under a real window system: Ctrl+F4 (the
// child-window close key people bring from the platform the radio's
// software ran on) and Ctrl+W (this platform's own, QKeySequence::Close on
// X), pressed through the X server with the focus on a control of the
// window: a text box, a grid cell's editor. On an idle window they close
// it through its queryUnload (an edit still open is committed first);
// while its Read runs they are refused with the busy box, and the Read goes
// on to its end.
#include <QTest>

#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelWindowNames.h"
#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "linkwindows/EditorWindow.h"
#include "options/OptionWindowNames.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "support/BoxTexts.h"
#include "support/OpenBox.h"
#include "support/RealDisplay.h"

namespace {
const QKeySequence CtrlF4(Qt::CTRL | Qt::Key_F4);
const QKeySequence CtrlW(Qt::CTRL | Qt::Key_W);
}

class TstCloseKeys : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup() { program.stop(); }

    void closeKeyClosesAnIdleWindow_data();
    void closeKeyClosesAnIdleWindow();
    void closeKeyRefusedWhileTheReadRuns_data();
    void closeKeyRefusedWhileTheReadRuns();

private:
    RealDisplay program;
};

void TstCloseKeys::closeKeyClosesAnIdleWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("option window, ANI focused, Ctrl+F4") << QString(WindowName::frm_option) << CtrlF4;
    QTest::newRow("option window, ANI focused, Ctrl+W") << QString(WindowName::frm_option) << CtrlW;
    QTest::newRow("channel window, a name cell's editor open, Ctrl+F4")
        << QString(WindowName::frm_chann) << CtrlF4;
    QTest::newRow("channel window, a name cell's editor open, Ctrl+W")
        << QString(WindowName::frm_chann) << CtrlW;
}

void TstCloseKeys::closeKeyClosesAnIdleWindow()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, key);
    // On the channel window, channel 1's name cell: a name typed on its
    // row is kept.
    const bool chann = window == QLatin1String(WindowName::frm_chann);
    TextBox *box = openBox(program, window, chann ? QStringLiteral("name") : QStringLiteral("Text_ANI"));
    QVERIFY(box);
    if (chann) {
        program.input->type(QStringLiteral("AB"));
        QVERIFY(Windows::get<ChannelEditorWindow>(window)->hasOpenEdit());
    }
    MsgBoxRecorder::clear();

    program.input->keys(key);
    QTRY_VERIFY2(!Windows::isLoaded(window), "the close key left the window open");
    QVERIFY2(MsgBoxRecorder::boxes().isEmpty(), qPrintable(boxTexts().join(QLatin1String(" / "))));
    QVERIFY(Windows::isLoaded(QStringLiteral("MDImain")));
    if (chann)
        QCOMPARE(ChannelNameText(0), QStringLiteral("AB"));
}

void TstCloseKeys::closeKeyRefusedWhileTheReadRuns_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Ctrl+F4") << CtrlF4;
    QTest::newRow("Ctrl+W") << CtrlW;
}

// The option window's Read, two blocks asked for (the test clock stands
// still while the keys go through the server: the read waits there, as one
// from a slow radio does), the ANI box focused: the key is refused with the
// window's close refusal, and the Read goes on to its end, every block
// asked for and its report shown.
void TstCloseKeys::closeKeyRefusedWhileTheReadRuns()
{
    QFETCH(QKeySequence, key);
    auto *w = program.open<EditorWindow>(WindowName::frm_option);
    QVERIFY(w);
    QVERIFY(program.readUntilBlock(w, 2));
    QCOMPARE(openBox(program, WindowName::frm_option, QStringLiteral("Text_ANI")),
             w->findChild<TextBox *>(QStringLiteral("Text_ANI")));
    QVERIFY(w->session()->exchangeRunning());
    MsgBoxRecorder::clear();

    program.input->keys(key);
    QCOMPARE(boxTexts(), QStringList{LinkText::UnloadBusy.text()});
    QCOMPARE(Windows::find(WindowName::frm_option), w);
    QVERIFY(w->session()->exchangeRunning());
    QVERIFY(runUntil([w] { return !w->session()->exchangeRunning(); }));
    QCOMPARE(Windows::find(WindowName::frm_option), w);
    QCOMPARE(boxTexts().size(), 2);
    QCOMPARE(boxTexts().last(), w->session()->settings().texts.afterReadBox.text());
    QCOMPARE(program.blocksAsked(), w->session()->settings().readBlocks);
}

QTEST_MAIN(TstCloseKeys)
#include "tst_closekeys.moc"
