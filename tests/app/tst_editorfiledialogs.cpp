// The editors' Open and Save buttons with their file dialog already open,
// a name typed into it: the dialog comes forward as it stands, the name
// kept, or is closed and opened anew as a new window (the FM editor's Open
// and Save, the option editor's Save). While the editor's exchange runs the
// button is refused and the dialog stays as it stands.
#include "linkwindows/EditorWindow.h"
#include "linkwindows/WindowNames.h"
#include "link/LinkSession.h"
#include "platform/Windows.h"
#include "link/LinkTexts.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/WholeProgram.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit *nameBox(QWidget *dialog)
{
    return dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("Text1")) : nullptr;
}

// The editor brought to the front, as a person does by its title bar when
// the dialog lies over it, then its button clicked where it is seen.
bool pressWhereSeen(EditorWindow *editor, QPushButton *button)
{
    if (QMdiSubWindow *frame = Windows::frameOf(editor))
        frame->mdiArea()->setActiveSubWindow(frame);
    return clickWhereSeen(button);
}
}

class TestEditorFileDialogs : public QObject
{
    Q_OBJECT
    WholeProgram program;

private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup() { program.stop(); }

    void dialogOpenAlready_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("afresh");
        const QString open = WindowName::Form_open_chann, save = WindowName::Form_save_chann;
        const struct {
            const char *window;
            bool openAfresh, saveAfresh;
        } editors[] = {{"frm_chann", false, false}, {"frm_FM", true, true},  {"frm_option", false, true},
                       {"frm_dtmf", false, false},  {"frm_2tone", false, false}, {"frm_5tone", false, false}};
        for (const auto &e : editors) {
            QTest::addRow("%s Open", e.window) << e.window << "Command_open" << open << e.openAfresh;
            QTest::addRow("%s Save", e.window) << e.window << "Command_save" << save << e.saveAfresh;
        }
        QTest::newRow("frm_Adj_Txp Open") << "frm_Adj_Txp" << "Command_open"
                                          << QString(WindowName::Form_open_adj) << false;
        QTest::newRow("frm_Adj_Txp Save") << "frm_Adj_Txp" << "Command_save"
                                          << QString(WindowName::Form_save_adj) << false;
    }
    void dialogOpenAlready()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(bool, afresh);
        auto *editor = qobject_cast<EditorWindow *>(Windows::show(window));
        QVERIFY(editor);
        auto *press = editor->findChild<QPushButton *>(button);
        QVERIFY(press);
        QVERIFY(pressWhereSeen(editor, press));
        QPointer<QWidget> first = Windows::find(dialog);
        QVERIFY(nameBox(first));
        nameBox(first)->setText(QStringLiteral("typed.dat"));

        // Refused while the editor's own exchange runs: the dialog stays as it is.
        editor->Command_Write->click();
        QVERIFY(editor->session()->exchangeRunning());
        MsgBoxRecorder::clear();
        QVERIFY(pressWhereSeen(editor, press));
        QCOMPARE(boxTexts(), QStringList{LinkText::Busy.text()});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Windows::find(dialog), first.data());
        QCOMPARE(nameBox(first)->text(), QStringLiteral("typed.dat"));
        QVERIFY(runUntil([] { return !LinkSession::anyExchangeRunning(); }, 900000));

        QVERIFY(pressWhereSeen(editor, press));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *shown = Windows::find(dialog);
        QVERIFY(nameBox(shown));
        QCOMPARE(shown == first.data(), !afresh);
        QVERIFY(first.isNull() == afresh);
        if (!afresh)
            QCOMPARE(nameBox(shown)->text(), QStringLiteral("typed.dat"));
        QVERIFY(shown->isVisible());
    }
};

QTEST_MAIN(TestEditorFileDialogs)
#include "tst_editorfiledialogs.moc"
