// A file request lives no longer than the editor that asked for it, and is
// done with the path it was confirmed for. The alignment editor's ".adj"
// save and load and the 5-tone editor's ".sig" save and load, asked for and
// then left by the editor (its window closed before the dialog's Confirm,
// under its replace question, or after it), never come back once a ".dat"
// file has been opened and the editor is opened again; one confirmed and
// not yet done as the editor closes is named as not done. A Confirm with no
// editor to serve it saves or loads nothing and says so. Requests confirmed
// while the editor cannot serve them yet (its Read runs, its poll has not
// come) are each done with their own path, in the order confirmed, whatever
// path was chosen after them. The dialogs are the program's own; the
// editors open in the main-window stand-in on the test clock, the alignment
// editor's Read against a radio that does not answer. A ".sig" load
// confirmed while another window's exchange holds the port is refused with
// a busy box naming its file, and never done later.
#include "alignment/AdjustEditorWindow.h"
#include "alignment/AdjustFile.h"
#include "alignment/AdjustFileRequests.h"
#include "alignment/AdjustWindowNames.h"
#include "link/LinkSession.h"
#include "linkwindows/WindowNames.h"
#include "memory/MemoryImage.h"
#include "platform/FileState.h"
#include "platform/FlexGrid.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "shell/FileDialog.h"
#include "shell/FileDialogLists.h"
#include "shell/ImageFile.h"
#include "signalling/FiveToneArea.h"
#include "signalling/FiveToneFileRequests.h"
#include "signalling/FiveToneSignalFile.h"
#include "signalling/FiveToneState.h"
#include "signalling/FiveToneWindow.h"
#include "signalling/SignallingWindowNames.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/FileBytes.h"
#include "support/GridClick.h"
#include "support/LinkTestBench.h"
#include "support/MdiStage.h"
#include "support/PostedEvents.h"
#include "support/ProgramState.h"
#include "support/TabClick.h"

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

class TestFileRequests : public QObject, LinkTestBench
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
    // What the 5-tone editor shows that a ".sig" file keeps, as a save
    // would write it.
    static QByteArray shownSheet(const FiveToneWindow *w)
    {
        SignalGrid file{};
        PackSignalFile(w->signalFileSheet(), file);
        return SignalFileBytes(file);
    }
    // Every cell of the 5-tone editor's three grids.
    static QStringList gridTexts(const FiveToneWindow *w)
    {
        QStringList texts;
        for (const FlexGrid *g : {w->Frame_std->MSF_Chann, w->Frame_Encode->MSF_Encode, w->Frame_Decode->MSF_Decode})
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    texts << g->textMatrix(r, c);
        return texts;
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
        setUpBench();
        useFakePorts();
        plugRadio(1);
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
        tearDownBench();
    }

    // The editor asks for a save or a load; its window is closed before the
    // dialog's Confirm (which then saves or loads nothing and says so), or
    // after it but before its poll has served it, or (a save onto the
    // existing file) while the dialog's replace question is up: its close
    // waits for the answer, Yes raises the request, and the editor then
    // closes without serving it. Either way the box names the file not
    // saved or loaded. Then File > Open of a whole image and the editor
    // opened again: the image's file is not touched, nothing else is
    // written, and the editor says nothing.
    void aRequestGoesWithItsEditor_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("closed");  // before, under the question, after (the Confirm)
        QTest::addColumn<QStringList>("said");  // from the Confirm on, with the file's path for %1
        const QString nothingSaved = "Nothing was saved: the window that asked for the file is closed.";
        const QString nothingLoaded = "Nothing was loaded: the window that asked for the file is closed.";
        const QString replace = "The file %2 already exists. Replace it?";
        const QString notSaved = "The file %1 was not saved: the window that asked for it closed first.";
        const QString notLoaded = "The file %1 was not loaded: the window that asked for it closed first.";
        const struct {
            const char *editor, *dialog, *file;
            bool save;
        } asked[] = {{"frm_Adj_Txp", "Form_save_adj", "x.adj", true},
                     {"frm_Adj_Txp", "Form_open_adj", "y.adj", false},
                     {"frm_5tone", "Form_save_sig", "x.sig", true},
                     {"frm_5tone", "Form_open_sig", "y.sig", false}};
        for (const auto &a : asked) {
            QTest::addRow("%s, closed before the Confirm", a.dialog)
                << a.editor << a.dialog << a.file << "before"
                << QStringList{a.save ? nothingSaved : nothingLoaded};
            QTest::addRow("%s, closed after the Confirm", a.dialog)
                << a.editor << a.dialog << a.file << "after"
                << (a.save ? QStringList{replace, notSaved} : QStringList{notLoaded});
            if (a.save)
                QTest::addRow("%s, closed under the replace question", a.dialog)
                    << a.editor << a.dialog << a.file << "under the question" << QStringList{replace, notSaved};
        }
    }
    void aRequestGoesWithItsEditor()
    {
        QFETCH(QString, editor);
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, closed);
        QFETCH(QStringList, said);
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
        for (QString &text : said)
            text.replace("%1", folder + "/" + file).replace("%2", file);

        QVERIFY(Windows::show(editor));
        if (closed == "before") {
            QVERIFY(Windows::show(dialog));
            QVERIFY(closeEditor(editor));
            MsgBoxRecorder::clear();
            QVERIFY(confirm(dialog, folder, file));
        } else if (closed == "after") {
            MsgBoxRecorder::clear();
            QVERIFY(confirm(dialog, folder, file));
            QVERIFY(closeEditor(editor));
        } else {
            // The editor's Close pressed while the question is up (by a
            // screen reader or a program: the box holds the mouse), then Yes.
            auto *close = control<QPushButton>(Windows::find(editor), "Command_close");
            MsgBoxRecorder::install([close](const MsgRecord &box) {
                if (box.buttons == MsgButtons::YesNo)
                    close->click();
                return box.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
            });
            QVERIFY(confirm(dialog, folder, file));
            QVERIFY(Windows::isLoaded(editor));  // its close waits for the answer
            QVERIFY(drainPostedEvents());
            QVERIFY(!Windows::isLoaded(editor));
        }
        QCOMPARE(boxTexts(), said);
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

    // Requests the editor cannot serve at once: confirmed while the
    // alignment editor's Read runs (the radio does not answer: the Read
    // spends seconds in its attempts), or in the 5-tone editor 0.2 s apart,
    // before its poll. Each is done with the path it was confirmed for, in
    // the order confirmed, once the editor serves them: a ".dat" Save As
    // chosen meanwhile and a second request leave them as they are, and a
    // save confirmed before an open saves the data as they were before it.
    void aConfirmedRequestIsDoneWithItsOwnPath_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("read");          // all confirmed during a Read
        QTest::addColumn<QStringList>("steps");  // "dialog file", or "wait ms"
        QTest::addColumn<QStringList>("saved");  // files holding the editor's data as it started
        QTest::addColumn<bool>("opened");        // the editor holds the opened file's data
        QTest::addColumn<QStringList>("said");   // the boxes of the requests served, in order
        const QString adjSaved = "Complete storing optional parameters.";
        const QString adjLoaded = "Succeed fold the optional parameters from file.";
        const QString sigSaved = "Complete storing Signal parameters.";
        const QString sigLoaded = "Succeed fold the Signal parameters from file.";
        QTest::newRow(".adj save during a Read, then a .dat Save As")
            << "frm_Adj_Txp" << true << QStringList{"Form_save_adj x1.adj", "Form_save_chann y1.dat"}
            << QStringList{"x1.adj"} << false << QStringList{adjSaved};
        QTest::newRow(".adj save, then an open, during a Read")
            << "frm_Adj_Txp" << true << QStringList{"Form_save_adj x3.adj", "Form_open_adj z.adj"}
            << QStringList{"x3.adj"} << true << QStringList{adjSaved, adjLoaded};
        QTest::newRow(".adj saved twice during a Read")
            << "frm_Adj_Txp" << true << QStringList{"Form_save_adj x1.adj", "Form_save_adj x2.adj"}
            << QStringList{"x1.adj", "x2.adj"} << false << QStringList{adjSaved, adjSaved};
        QTest::newRow(".sig save, then an open 0.2 s later")
            << "frm_5tone" << false << QStringList{"Form_save_sig a.sig", "wait 200", "Form_open_sig z.sig"}
            << QStringList{"a.sig"} << true << QStringList{sigSaved, sigLoaded};
    }
    void aConfirmedRequestIsDoneWithItsOwnPath()
    {
        QFETCH(QString, editor);
        QFETCH(bool, read);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, saved);
        QFETCH(bool, opened);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        const QString folder = QDir::cleanPath(dir.path());
        QVERIFY(QDir::setCurrent(folder));
        auto *w = qobject_cast<EditorWindow *>(Windows::show(editor));
        QVERIFY(w);

        // What a save of the editor's data as they start writes, and a file
        // to open that differs from them in one byte.
        const bool adjust = editor == "frm_Adj_Txp";
        const AdjustGrid adjustBefore = AdjustImage;
        AdjustGrid adjustOther = adjustBefore;
        adjustOther[20][3] = qint16(adjustBefore[20][3] ^ 0x5A);  // a cell no control shows
        // The 5-tone area's row 15, byte 7: no field of the editor.
        const int sigRow = 64 + 15, imageRow = FiveToneArea::FirstRow + 15;
        QByteArray before;
        if (adjust) {
            before = AdjustFileBytes(adjustBefore);
            QVERIFY(writeAll(folder + "/z.adj", AdjustFileBytes(adjustOther)));
        } else {
            const QString ref = folder + "/ref.sig";
            QVERIFY(SaveSignalFileImage(ref, qobject_cast<FiveToneWindow *>(w)->signalFileSheet()).ok());
            before = readAll(ref);
            SignalGrid other{};
            QVERIFY(ParseSignalFile(before, other).ok());
            other[sigRow][7] = qint16(other[sigRow][7] ^ 0x5A);
            QVERIFY(writeAll(folder + "/z.sig", SignalFileBytes(other)));
        }
        const qint16 imageByte = MemoryImage[imageRow][7];

        if (read) {
            radio->setSilence(0);
            QVERIFY(clickWhereSeen(w->Command_read));
            QVERIFY(w->session()->exchangeRunning());
        }
        MsgBoxRecorder::clear();
        for (const QString &step : steps) {
            const QStringList parts = step.split(' ');
            if (parts[0] == "wait")
                TestClock::advance(parts[1].toInt());
            else
                QVERIFY2(confirm(parts[0], folder, parts[1]), qPrintable(step));
        }
        QCOMPARE(boxTexts().filter("was not"), QStringList{});
        if (read) {
            QVERIFY(w->session()->exchangeRunning());
            for (int ms = 0; ms < 60000 && w->session()->exchangeRunning(); ms += 100)
                TestClock::advance(100);
            QVERIFY(!w->session()->exchangeRunning());
        }
        TestClock::advance(1500);

        const QStringList boxes = boxTexts();
        QVERIFY2(boxes.size() >= said.size(), qPrintable(boxes.join(" | ")));
        QCOMPARE(boxes.mid(boxes.size() - said.size()), said);
        for (const QString &file : saved)
            QVERIFY2(readAll(folder + "/" + file) == before, qPrintable(file));
        if (adjust)
            QVERIFY(AdjustImage == (opened ? adjustOther : adjustBefore));
        else
            QCOMPARE(MemoryImage[imageRow][7], opened ? qint16(imageByte ^ 0x5A) : imageByte);
        QCOMPARE((QList<qint16>{AdjustFileRequestOpen, AdjustFileRequestSave, FileRequestOpen, FileRequestSave}),
                 (QList<qint16>{0, 0, 0, 0}));
    }

    // A ".sig" load confirmed while another window's exchange holds the
    // port: the alignment editor's Read or Write, which touches no memory
    // image (the rule is the held port, whatever exchange runs), in an
    // attempt or in a retry pause (the radio does not answer). The 5-tone
    // editor's poll refuses it with the busy box, which names the file not
    // loaded; the image and what the editor shows stay as they were, and
    // the file is not loaded later, once the exchange has ended.
    void aSigLoadWhileAnotherExchangeHoldsThePort_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("retryPause");
        for (bool write : {false, true})
            for (bool pause : {false, true})
                QTest::addRow("alignment %s, %s", write ? "Write" : "Read", pause ? "retry pause" : "attempt")
                    << write << pause;
    }
    void aSigLoadWhileAnotherExchangeHoldsThePort()
    {
        QFETCH(bool, write);
        QFETCH(bool, retryPause);
        QTemporaryDir dir;
        const QString folder = QDir::cleanPath(dir.path());
        const QString file = folder + "/z.sig";
        auto *tones = qobject_cast<FiveToneWindow *>(Windows::show(WindowName::frm_5tone));
        QVERIFY(tones);
        // The file holds the factory periods; the editor then shows another
        // period for standard 6 (a load would show in the image and the grid).
        QVERIFY(SaveSignalFileImage(file, tones->signalFileSheet()).ok());
        const QByteArray inTheFile = shownSheet(tones);
        MemoryImage[FiveToneArea::standardRow(6)][FiveToneArea::PeriodByte] = 17;
        tones->ShowFiveTone();
        const QByteArray shown = shownSheet(tones);
        QVERIFY(shown != inTheFile);

        auto *adjust = qobject_cast<EditorWindow *>(Windows::show(WindowName::frm_Adj_Txp));
        QVERIFY(adjust);
        radio->setSilence(0);
        QVERIFY(clickWhereSeen(write ? adjust->Command_Write : adjust->Command_read));
        if (retryPause) {
            auto *retry = control<VbTimer>(adjust, "Timer3");
            while (!retry->running() && TestClock::step()) {}
            QVERIFY(retry->running());
        }
        QVERIFY(adjust->session()->exchangeRunning());
        const auto image = MemoryImage;
        const QStringList grids = gridTexts(tones);
        MsgBoxRecorder::clear();

        QVERIFY(confirm("Form_open_sig", folder, "z.sig"));
        while (FileRequestOpen && TestClock::step()) {}
        QCOMPARE(FileRequestOpen, qint16(0));
        QVERIFY(adjust->session()->exchangeRunning());  // refused while it still ran
        const QStringList refused{"Read-write operating with transceiver .\nThe file " + file + " was not loaded."};
        QCOMPARE(boxTexts(), refused);
        QVERIFY(MemoryImage == image);
        QCOMPARE(gridTexts(tones), grids);
        QCOMPARE(shownSheet(tones), shown);

        // The exchange ended (the alignment editor says its failure in its
        // status line), and the editor's poll has run for seconds since.
        for (int ms = 0; ms < 120000 && adjust->session()->exchangeRunning(); ms += 100)
            TestClock::advance(100);
        QVERIFY(!adjust->session()->exchangeRunning());
        TestClock::advance(3000);
        QCOMPARE(boxTexts(), refused);
        QVERIFY(MemoryImage == image);
        QCOMPARE(gridTexts(tones), grids);
        QCOMPARE(shownSheet(tones), shown);
        QCOMPARE((QList<qint16>{FileRequestOpen, FileRequestSave}), (QList<qint16>{0, 0}));
    }

    // Requests confirmed in turn while the alignment editor's Read runs, and
    // the editor closed as the Read ends, before its poll has served them:
    // one box names every file not done, each with the path it was confirmed
    // for, in the order confirmed, and none of them is written or read.
    void requestsNotDoneAreNamedInTheOrderConfirmed_data()
    {
        QTest::addColumn<QStringList>("steps");  // "dialog file", confirmed in turn
        QTest::addColumn<QStringList>("said");   // the box's lines, with the folder for %1
        const QString notSaved = "The file %1/%2 was not saved: the window that asked for it closed first.";
        const QString notLoaded = "The file %1/%2 was not loaded: the window that asked for it closed first.";
        QTest::newRow("saved twice") << QStringList{"Form_save_adj x1.adj", "Form_save_adj x2.adj"}
                                     << QStringList{notSaved.arg("%1", "x1.adj"), notSaved.arg("%1", "x2.adj")};
        QTest::newRow("saved, then opened") << QStringList{"Form_save_adj x1.adj", "Form_open_adj z.adj"}
                                            << QStringList{notSaved.arg("%1", "x1.adj"), notLoaded.arg("%1", "z.adj")};
        QTest::newRow("opened, then saved twice")
            << QStringList{"Form_open_adj z.adj", "Form_save_adj x2.adj", "Form_save_adj x1.adj"}
            << QStringList{notLoaded.arg("%1", "z.adj"), notSaved.arg("%1", "x2.adj"), notSaved.arg("%1", "x1.adj")};
    }
    void requestsNotDoneAreNamedInTheOrderConfirmed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        const QString folder = QDir::cleanPath(dir.path());
        QVERIFY(QDir::setCurrent(folder));
        AdjustGrid other = AdjustImage;
        other[20][3] = qint16(other[20][3] ^ 0x5A);
        const QByteArray opened = AdjustFileBytes(other);
        QVERIFY(writeAll(folder + "/z.adj", opened));
        const AdjustGrid before = AdjustImage;
        auto *w = qobject_cast<EditorWindow *>(Windows::show(WindowName::frm_Adj_Txp));
        QVERIFY(w);

        radio->setSilence(0);
        QVERIFY(clickWhereSeen(w->Command_read));
        QVERIFY(w->session()->exchangeRunning());
        for (const QString &step : steps) {
            const QStringList parts = step.split(' ');
            QVERIFY2(confirm(parts[0], folder, parts[1]), qPrintable(step));
        }
        // The Read's last event, and not a tick more.
        while (w->session()->exchangeRunning())
            QVERIFY(TestClock::step());
        QVERIFY(AdjustFileRequestOpen != 0 || AdjustFileRequestSave != 0);
        MsgBoxRecorder::clear();
        QVERIFY(closeEditor(WindowName::frm_Adj_Txp));
        QCOMPARE(boxTexts(), QStringList{said.join('\n').arg(folder)});
        TestClock::advance(1500);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"z.adj"});
        QCOMPARE(readAll(folder + "/z.adj"), opened);
        QVERIFY(AdjustImage == before);
        QCOMPARE((QList<qint16>{AdjustFileRequestOpen, AdjustFileRequestSave}), (QList<qint16>{0, 0}));
    }

    // A ".sig" save confirmed while a code of the wrong length is kept open
    // in the 5-tone editor: its poll warns of the code, as a save does, and
    // names the file not saved.
    void aSigSaveStoppedByAnOpenEditNamesItsFile()
    {
        QTemporaryDir dir;
        const QString folder = QDir::cleanPath(dir.path());
        auto *w = qobject_cast<FiveToneWindow *>(Windows::show(WindowName::frm_5tone));
        QVERIFY(w);
        QVERIFY(clickTabWhereSeen(w->TabStrip1, 1));
        QVERIFY(clickGridCellWhereSeen(w->Frame_Encode->MSF_Encode, 15, 2));
        QTest::keyClicks(w->Frame_Encode->Text_Encode, "12");
        MsgBoxRecorder::clear();
        QVERIFY(confirm("Form_save_sig", folder, "a.sig"));
        TestClock::advance(1000);
        QCOMPARE(boxTexts(), (QStringList{"Encode Digit is 5 Bits.", "The file " + folder + "/a.sig was not saved."}));
        QVERIFY(!QFile::exists(folder + "/a.sig"));
    }
};

QTEST_MAIN(TestFileRequests)
#include "tst_filerequests.moc"
