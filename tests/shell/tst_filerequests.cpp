// A file request lives no longer than the editor that asked for it and no
// longer than its path: the alignment editor's ".adj" save and load and the
// 5-tone editor's ".sig" save and load, asked for and then left by the
// editor (its window closed before or after the dialog's Confirm), never
// come back once a ".dat" file has been opened and the editor is opened
// again. A Confirm with no editor to serve it saves or loads nothing and
// says so. The dialogs are the program's own; the editors open in the
// main-window stand-in on the test clock.
#include "alignment/AdjustEditorWindow.h"
#include "alignment/AdjustFileRequests.h"
#include "alignment/AdjustWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "memory/MemoryImage.h"
#include "platform/FileState.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/FileDialog.h"
#include "shell/FileDialogLists.h"
#include "shell/ImageFile.h"
#include "signalling/FiveToneFileRequests.h"
#include "signalling/FiveToneState.h"
#include "signalling/FiveToneWindow.h"
#include "signalling/SignallingWindowNames.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/MdiStage.h"
#include "support/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const char *const Dialogs[] = {"Form_open_chann", "Form_save_chann", "Form_open_adj", "Form_save_adj",
                               "Form_open_menu",  "Form_save_menu",  "Form_open_sig", "Form_save_sig"};
const FileDialogRole Roles[] = {FileDialogRole::OpenImage,  FileDialogRole::SaveImage, FileDialogRole::OpenAdjust,
                                FileDialogRole::SaveAdjust, FileDialogRole::OpenMenu,  FileDialogRole::SaveMenu,
                                FileDialogRole::OpenSignal, FileDialogRole::SaveSignal};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TestFileRequests : public QObject
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> m_stage;

    template <class T> static T *control(QWidget *w, const char *name)
    {
        T *c = w ? w->findChild<T *>(name) : nullptr;
        if (!c)
            qFatal("missing control %s", name);
        return c;
    }
    // The dialog `name` on `folder`, `file` typed into its name box, then
    // Confirm clicked where it is seen.
    [[nodiscard]] static bool confirm(const QString &name, const QString &folder, const QString &file)
    {
        auto *d = qobject_cast<FileDialog *>(Windows::show(name));
        if (!d || !d->showFolder(LocalPath(folder)))
            return false;
        control<QLineEdit>(d, "Text1")->setText(file);
        return clickWhereSeen(control<QPushButton>(d, "Command_enter"));
    }
    // The editor's Close button, clicked where it is seen.
    [[nodiscard]] static bool closeEditor(const QString &editor)
    {
        return clickWhereSeen(control<QPushButton>(Windows::find(editor), "Command_close"))
               && !Windows::isLoaded(editor);
    }

private slots:
    void init()
    {
        TestClock::install();
        resetProgramState();
        resetFiveToneState();
        for (int i = 0; i < 8; ++i) {
            const FileDialogRole role = Roles[i];
            Windows::define(QString::fromLatin1(Dialogs[i]),
                            role == FileDialogRole::OpenImage ? Windows::Kind::Child : Windows::Kind::TopLevel,
                            [role] { return NewFileDialog(role); });
        }
        Windows::define(WindowName::frm_Adj_Txp, Windows::Kind::Child, [] { return new AdjustEditorWindow; });
        Windows::define(WindowName::frm_5tone, Windows::Kind::Child, [] { return new FiveToneWindow; });
        m_stage = std::make_unique<MainStandIn>();
        QVERIFY(m_stage->waitActive());
    }
    void cleanup()
    {
        cleanupProgramState();
        m_stage.reset();
        TestClock::uninstall();
    }

    // The editor asks for a save or a load; its window is closed after the
    // dialog's Confirm (before its poll has served it) or before it (the
    // Confirm then saves or loads nothing and says so). Then File > Open of
    // a whole image and the editor opened again: the image's file is not
    // touched, nothing else is written, and the editor says nothing.
    void aRequestGoesWithItsEditor_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<QString>("said");  // the Confirm's box with the editor closed
        const QString saved = "Nothing was saved: the window that asked for the file is closed.";
        const QString loaded = "Nothing was loaded: the window that asked for the file is closed.";
        const struct {
            const char *editor, *dialog, *file;
            bool save;
        } asked[] = {{"frm_Adj_Txp", "Form_save_adj", "x.adj", true},
                     {"frm_Adj_Txp", "Form_open_adj", "y.adj", false},
                     {"frm_5tone", "Form_save_sig", "x.sig", true},
                     {"frm_5tone", "Form_open_sig", "y.sig", false}};
        for (const auto &a : asked) {
            QTest::addRow("%s, closed before the Confirm", a.dialog)
                << a.editor << a.dialog << a.file << true << (a.save ? saved : loaded);
            QTest::addRow("%s, closed after the Confirm", a.dialog)
                << a.editor << a.dialog << a.file << false << QString();
        }
    }
    void aRequestGoesWithItsEditor()
    {
        QFETCH(QString, editor);
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(bool, closedFirst);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString folder = QDir::cleanPath(dir.path());
        QVERIFY(QDir::setCurrent(folder));
        ImageGrid image{};
        for (int r = 0; r < ImageRows; ++r)
            image[r][r % 16] = qint16(r % 256);
        const QByteArray userDat = ImageFileBytes(image);
        QFile dat(folder + "/user.dat");
        QVERIFY(dat.open(QIODevice::WriteOnly));
        dat.write(userDat);
        dat.close();
        // A load asks for a file that is there (an alignment file, a signal file).
        const QByteArray asked = QByteArray("asked for ") + file.toLatin1();
        QFile askedFile(folder + "/" + file);
        QVERIFY(askedFile.open(QIODevice::WriteOnly));
        askedFile.write(asked);
        askedFile.close();

        QVERIFY(Windows::show(editor));
        if (closedFirst) {
            QVERIFY(Windows::show(dialog));
            QVERIFY(closeEditor(editor));
            MsgBoxRecorder::clear();
            QVERIFY(confirm(dialog, folder, file));
            QCOMPARE(boxTexts(), QStringList{said});
        } else {
            MsgBoxRecorder::clear();
            QVERIFY(confirm(dialog, folder, file));
            QVERIFY(closeEditor(editor));
            // A load confirmed onto the existing file asked nothing, a save asked first.
            QCOMPARE(boxTexts().size(), dialog.startsWith("Form_save") ? 1 : 0);
        }
        QVERIFY(!Windows::isLoaded(dialog));
        const QList<qint16> none{0, 0, 0, 0};
        QCOMPARE((QList<qint16>{AdjustFileRequestOpen, AdjustFileRequestSave, FileRequestOpen, FileRequestSave}),
                 none);

        // File > Open of the whole image.
        MsgBoxRecorder::clear();
        auto *open = qobject_cast<FileDialog *>(Windows::show(WindowName::Form_open_chann));
        QVERIFY(open && open->showFolder(LocalPath(folder)));
        auto *list = control<QListWidget>(open, "File1");
        const auto items = list->findItems("user.dat", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QVERIFY(clickWhereSeen(list->viewport(), list->visualItemRect(items.first()).center()));
        QVERIFY(clickWhereSeen(control<QPushButton>(open, "Command_enter")));
        QCOMPARE(boxTexts(), QStringList{"Succeed fold the parameter from file."});
        QVERIFY(MemoryImage == image);

        // The editor again, and long enough for its poll.
        MsgBoxRecorder::clear();
        QVERIFY(Windows::show(editor));
        TestClock::advance(3000);
        QCOMPARE(boxTexts(), QStringList{});
        QCOMPARE(fileBytes(folder + "/user.dat"), userDat);
        QCOMPARE(fileBytes(folder + "/" + file), asked);
        QStringList files{file, "user.dat"};
        files.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        QVERIFY(MemoryImage == image);
    }
};

QTEST_MAIN(TestFileRequests)
#include "tst_filerequests.moc"
