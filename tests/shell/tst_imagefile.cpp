// The ".dat" image file: its exact bytes, the round trip, the reader's
// tolerance of layout, and the bad files that must leave the image alone.
#include "link/LinkSession.h"
#include "memory/FactoryImage.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "alignment/AdjustFileRequests.h"
#include "platform/FileState.h"
#include "signalling/FiveToneFileRequests.h"
#include "shell/ImageFile.h"
#include "support/FileBytes.h"
#include "support/RefusingFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Expected English text of the success box after a save; the load counterpart follows. Tests
// compare box text to these exactly, so the wording and the double space must stay as they are.
const QString SavedEn = QStringLiteral("Complete storing  parameter.");
const QString LoadedEn = QStringLiteral("Succeed fold the parameter from file.");

// Every cell a different, recognisable byte.
void fillPattern(ImageGrid &image, int seed)
{
    // Only columns 0 to 15 are filled, so any further column keeps its value. With seed 3, cell
    // [1][1] is (7 + 13 + 3) % 256 = 23. The modulo keeps every value within 0 to 255, the range
    // the file accepts.
    for (int r = 0; r < ImageRows; ++r)
        for (int c = 0; c < 16; ++c)
            image[r][c] = qint16((r * 7 + c * 13 + seed) % 256);
}

// The text of a whole file as the writer would put it, cell values from the grid.
QByteArray lineFor(int r, const ImageGrid &image)
{
    // Builds one row's line, not a whole file: the row's high part (r / 16), low part (r % 16) and
    // index, then 16 cells. Each number becomes a sign-or-space, its digits and a space, so
    // neighbours are parted by two spaces. Row 291 gives " 18  3  291 ...", and a cell of -2 gives
    // "-2 " where 0 gives " 0 ".
    QByteArray line;
    auto put = [&](int v) { line += (v < 0 ? "-" : " ") + QByteArray::number(qAbs(v)) + " "; };
    put(r / 16);
    put(r % 16);
    put(r);
    for (int c = 0; c < 16; ++c)
        put(image[r][c]);
    return line + "\r\n";
}
}

// Each private slot is one test; a slot ending in _data supplies rows to the slot of the same name
// without that suffix.
class TestImageFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs before every test function, so each one starts with reset memory and file state,
    // English boxes (LanguageFlag 0) and an empty list of recorded boxes. Box counts in the tests
    // are taken from this point.
    void init()
    {
        resetMemoryState();
        resetFileState();
        LanguageFlag = 0;
        MsgBoxRecorder::install();
        MsgBoxRecorder::clear();
    }
    // Removes the recorder after each test, so boxes raised by one test never reach the next.
    void cleanup() { MsgBoxRecorder::uninstall(); }

    // Builds the factory image and checks the written file byte for byte, then checks the single
    // box the save raises.
    void factoryImageBytes()
    {
        BuildSharedTables();
        BuildFactoryImage();
        QVERIFY(WriteImageFile(m_dir.path(), "factory.dat"));
        const QByteArray bytes = readAll(m_dir.filePath("factory.dat"));

        // Splitting on '\n' leaves the '\r' on each line and one empty piece after the final line
        // end. That is why the count is one more than the number of lines and the last piece must
        // be empty.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 1026);  // 1025 lines, each ended, nothing after
        QVERIFY(lines.last().isEmpty());
        // Channel 0: 155.025 MHz both ways, CTCSS 67.0 both ways, the template bytes.
        QCOMPARE(lines.first(),
                 QByteArray(" 0  0  0  0  37  80  21  0  37  80  21  158  2  158  2  0  0  0  4 \r"));
        // An empty channel row, 92 bytes with its line end.
        QCOMPARE(lines[17] + '\n',
                 QByteArray(" 1  1  17  255  255  255  255  255  255  255  255  255  255  255"
                            "  255  255  255  255  255 \r\n"));
        // Worked size: the three leading numbers " 1 ", " 1 ", " 17 " take 10 bytes, sixteen " 255
        // " take 80, and "\r\n" adds 2, giving 92.
        QCOMPARE(lines[17].size() + 1, 92);
        // The last row is index 1024, so its leading numbers are 1024 / 16 = 64, 1024 % 16 = 0 and
        // 1024, followed by sixteen empty-cell 255s.
        QCOMPARE(lines[1024], QByteArray(" 64  0  1024 ") + QByteArray(" 255 ").repeated(16) + '\r');
        for (const QByteArray &line : lines.mid(0, 1025))
            QVERIFY(line.endsWith(" \r") && line.startsWith(' '));

        // The save raises exactly one box, the success one, with the fixed title, the exclamation
        // icon and only an OK button.
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        const MsgRecord box = MsgBoxRecorder::boxes().first();
        QCOMPARE(box.text, SavedEn);
        QCOMPARE(box.title, QStringLiteral("Operate prompt"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::OkOnly);
    }

    // Checks a hand-worked row and a negative cell against ImageFileBytes, then checks the whole
    // text against lineFor.
    void workedLineAndNegativeCell()
    {
        ImageGrid image{};
        // Row 291 gives the leading numbers 291 / 16 = 18 and 291 % 16 = 3, which the expected
        // line below starts with.
        const qint16 row291[16] = {0, 37, 20, 70, 1, 80, 85, 69, 1, 0, 255, 255, 0, 0, 0, 0};
        std::copy(std::begin(row291), std::end(row291), image[291].begin());
        // A negative cell is written with "-" in place of the leading space. That is the one case
        // where two numbers are parted by a single space.
        image[5][3] = -2;
        const QByteArray bytes = ImageFileBytes(image);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[291], QByteArray(" 18  3  291  0  37  20  70  1  80  85  69  1  0  255"
                                        "  255  0  0  0  0 \r"));
        QVERIFY(lines[5].startsWith(" 0  5  5  0  0  0 -2  0 "));
        // The whole output must equal lineFor over every row, with nothing before, between or
        // after the lines.
        QCOMPARE(bytes, [&] {
            QByteArray all;
            for (int r = 0; r < ImageRows; ++r)
                all += lineFor(r, image);
            return all;
        }());
    }

    void roundTrip()
    {
        fillPattern(MemoryImage, 3);
        // Column 16 is set to 99 before the save and to 7 before the load. The file carries only
        // columns 0 to 15, so the load must leave 7 there.
        for (int r = 0; r < ImageRows; ++r)
            MemoryImage[r][16] = 99;
        // AdjustImage is a separate grid; the later check proves that neither the save nor the
        // load touches it.
        AdjustImage[4][4] = 42;
        const ImageGrid saved = MemoryImage;
        QVERIFY(WriteImageFile(m_dir.path(), "trip.dat"));
        // The save records the folder and name joined with one "/" as the current file path.
        QCOMPARE(FilePath.shown(), m_dir.path() + "/trip.dat");

        // A different seed before loading, so cells that match afterwards can only have come from
        // the file.
        fillPattern(MemoryImage, 100);
        for (int r = 0; r < ImageRows; ++r)
            MemoryImage[r][16] = 7;
        ImageChanges::clear();  // the image as loaded: the Open asks nothing
        MsgBoxRecorder::clear();
        QVERIFY(ReadImageFile(m_dir.path(), "trip.dat"));
        for (int r = 0; r < ImageRows; ++r) {
            for (int c = 0; c < 16; ++c)
                QCOMPARE(MemoryImage[r][c], saved[r][c]);
            QCOMPARE(MemoryImage[r][16], qint16(7));  // outside the file
        }
        QCOMPARE(AdjustImage[4][4], qint16(42));
        // The load raises exactly one box, the success one, with the same icon as the save box.
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QCOMPARE(MsgBoxRecorder::boxes().first().text, LoadedEn);
        QCOMPARE(MsgBoxRecorder::boxes().first().icon, MsgIcon::Exclamation);
    }

    // Layouts the reader takes exactly like the written file.
    void tolerantLayouts_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("leading numbers all 0") << 0;
        QTest::newRow("one number a line") << 1;
        QTest::newRow("all on one line") << 2;
        QTest::newRow("commas and LF only") << 3;
        QTest::newRow("blank lines after the last row") << 4;
    }
    void tolerantLayouts()
    {
        QFETCH(int, variant);
        ImageGrid image{};
        fillPattern(image, 11);
        QByteArray text;
        // Builds the text row by row: three leading numbers (zeros in variant 0), then the 16
        // cells, joined in the layout the variant picks.
        for (int r = 0; r < ImageRows; ++r) {
            QList<QByteArray> numbers;
            for (int k = 0; k < 3; ++k)
                numbers << (variant == 0 ? "0" : QByteArray::number(k == 0 ? r / 16 : k == 1 ? r % 16 : r));
            for (int c = 0; c < 16; ++c)
                numbers << QByteArray::number(image[r][c]);
            switch (variant) {
            case 1: text += numbers.join("\r\n") + "\r\n"; break;
            case 2: text += numbers.join(' ') + ' '; break;
            case 3: text += numbers.join(',') + '\n'; break;
            // Variants 0 and 4 use the writer's own layout. Variant 4 then appends lines holding
            // only whitespace, which must not count as trailing content.
            default: text += ' ' + numbers.join("  ") + " \r\n"; break;
            }
        }
        if (variant == 4)
            text += "\r\n  \r\n\t\r\n";
        QVERIFY(writeAll(m_dir.filePath("layout.dat"), text));

        // Seed 50 differs from the file's seed 11, so a read that skipped any cell would show in
        // the comparison.
        fillPattern(MemoryImage, 50);
        QVERIFY(ReadImageFile(m_dir.path(), "layout.dat"));
        for (int r = 0; r < ImageRows; ++r)
            for (int c = 0; c < 16; ++c)
                QCOMPARE(MemoryImage[r][c], image[r][c]);
    }

    // Files that must not touch the image: the failure box, never the success box.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("kind");  // "file", "none", "folder"
        QTest::addColumn<int>("fault");

        // Every bad file is built from one valid file, so each row differs from it by a single
        // fault.
        ImageGrid image{};
        fillPattern(image, 5);
        const QByteArray good = ImageFileBytes(image);
        // Replaces one cell. Trimming and dropping the empty pieces left by double spaces leaves 3
        // leading numbers and then 16 cells, so index 3 + col is the cell. The line is rebuilt in
        // the writer's layout with its '\r', and joining on '\n' restores every line end,
        // including the final one.
        auto replaced = [&](int row, int col, const QByteArray &with) {
            QList<QByteArray> lines = good.split('\n');
            QList<QByteArray> nums = lines[row].trimmed().split(' ');
            nums.removeAll(QByteArray());
            nums[3 + col] = with;
            lines[row] = ' ' + nums.join("  ") + " \r";
            return lines.join('\n');
        };
        const int F = int(ImageFileFault::NotAWholeNumber);
        QTest::newRow("empty") << QByteArray() << "file" << int(ImageFileFault::TooShort);
        // With seed 5 the last cell of row 1024 is (7168 + 195 + 5) % 256 = 200. " 200 \r\n" is 7
        // bytes, so cutting 8 drops that whole cell and leaves 15 of the 16.
        QTest::newRow("truncated in the last row")
            << good.left(good.size() - 8) << "file" << int(ImageFileFault::TooShort);
        QTest::newRow("half the rows") << good.left(good.size() / 2) << "file"
                                       << int(ImageFileFault::TooShort);
        QTest::newRow("a letter inside") << replaced(300, 4, "2a5") << "file" << F;
        // Byte 10 is the digit of row 0, cell 0. With seed 5 that cell is the lone "5", so "x"
        // stands alone as a whole token.
        QTest::newRow("a letter alone") << good.left(10) + "x" + good.mid(11) << "file" << F;
        QTest::newRow("a fraction") << replaced(1000, 15, "1.5") << "file" << F;
        // Cells are bytes: 256 is one over the top, -1 one under, and 70000 does not even fit in
        // 16 bits.
        QTest::newRow("value 256") << replaced(1024, 15, "256") << "file"
                                   << int(ImageFileFault::ValueOutOfRange);
        QTest::newRow("negative value") << replaced(0, 0, "-1") << "file"
                                        << int(ImageFileFault::ValueOutOfRange);
        QTest::newRow("value beyond 16 bits") << replaced(512, 7, "70000") << "file"
                                              << int(ImageFileFault::ValueOutOfRange);
        // A valid file followed by anything else, numbers or text, is refused as a whole.
        QTest::newRow("numbers after the last row") << good + " 1  2  3 \r\n" << "file"
                                                    << int(ImageFileFault::TrailingContent);
        QTest::newRow("text after the last row") << good + "not numbers at all, 999999\r\n" << "file"
                                                 << int(ImageFileFault::TrailingContent);
        // "none" creates nothing at the path, while "folder" and "pipe" put something other than a
        // regular file there. All three must fail when opened.
        QTest::newRow("missing file") << QByteArray() << "none" << int(ImageFileFault::CannotOpen);
        QTest::newRow("folder in place of the file") << QByteArray() << "folder"
                                                     << int(ImageFileFault::CannotOpen);
        QTest::newRow("pipe in place of the file") << QByteArray() << "pipe"
                                                   << int(ImageFileFault::CannotOpen);
    }
    void badFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, kind);
        QFETCH(int, fault);
        // Each row gets its own folder, so the folder and pipe cases never clash with files from
        // other rows or tests.
        QTemporaryDir dir;
        if (kind == "file")
            QVERIFY(writeAll(dir.filePath("bad.dat"), contents));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("bad.dat"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("bad.dat")).constData(), 0600), 0);

        fillPattern(MemoryImage, 77);
        ImageChanges::clear();  // the image as loaded: the Open asks nothing
        // The snapshot is taken after the fill and the clear, so any cell written by a failing
        // load shows up.
        const ImageGrid before = MemoryImage;
        // Set to -1 before the load, so the later check proves the failed load leaves this
        // alignment request as raised.
        AdjustFileRequestOpen = -1;
        QVERIFY(!ReadImageFile(dir.path(), "bad.dat"));
        QVERIFY(MemoryImage == before);
        // The chosen path is recorded even though the load fails.
        QCOMPARE(FilePath.shown(), dir.path() + "/bad.dat");
        QCOMPARE(AdjustFileRequestOpen, qint16(-1));  // it keeps its own path

        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        const MsgRecord box = MsgBoxRecorder::boxes().first();
        QVERIFY(box.text != LoadedEn);
        QVERIFY2(box.text.startsWith("Loading the parameter from file failed"), qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Operate prompt"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);

        // The pure reader names the fault.
        ImageGrid scratch = before;
        // LoadImageFile is checked on a scratch copy: its fault must match the row's, and the copy
        // must come back unchanged. A reader that wrote cells before meeting the fault would fail
        // here.
        QCOMPARE(int(LoadImageFile(dir.filePath("bad.dat"), scratch).fault), fault);
        QVERIFY(scratch == before);
    }

    // A file far larger than any ".dat" is refused as it is opened, whatever
    // follows its rows, and says why; one up to the bound still loads.
    void sizeBound_data()
    {
        QTest::addColumn<qint64>("size");  // the file's whole size
        QTest::addColumn<bool>("sparse");  // a hole (read as zeros) past the rows
        QTest::addColumn<bool>("loads");
        QTest::newRow("line breaks up to the bound") << NumberFileMaxBytes << false << true;
        QTest::newRow("line breaks one byte past the bound") << NumberFileMaxBytes + 1 << false << false;
        QTest::newRow("a gigabyte past the rows") << (qint64(1) << 30) << true << false;
    }
    void sizeBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sparse);
        QFETCH(bool, loads);
        ImageGrid image{};
        fillPattern(image, 9);
        const QByteArray rows = ImageFileBytes(image);
        const QString path = m_dir.filePath("huge.dat");
        // Non-sparse files are padded with line breaks to the exact size; the reader would
        // otherwise accept these as blank trailing lines. The sparse file gets its size from
        // truncate below.
        QVERIFY(writeAll(path, sparse ? rows : rows + QByteArray(size - rows.size(), '\n')));
        // Truncating past the end extends the file with a hole that reads as zeros, so the 1 GiB
        // file takes almost no disk.
        if (sparse)
            QCOMPARE(::truncate(QFile::encodeName(path).constData(), size), 0);

        fillPattern(MemoryImage, 77);
        ImageChanges::clear();
        const ImageGrid before = MemoryImage;
        // The size alone decides: padding one byte past NumberFileMaxBytes fails, although every
        // extra byte is a line break.
        QCOMPARE(ReadImageFile(m_dir.path(), "huge.dat"), loads);
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        const QString said = MsgBoxRecorder::boxes().first().text;
        if (loads) {
            QVERIFY(MemoryImage == image);
            QCOMPARE(said, LoadedEn);
            return;
        }
        QVERIFY(MemoryImage == before);
        // A refused load must also leave the image unmarked as changed.
        QVERIFY(!ImageChanges::marked());
        QVERIFY2(said.startsWith("Loading the parameter from file failed; the parameters are unchanged.\n"),
                 qPrintable(said));
        // The message names the file's size in bytes, e.g. "1073741824 bytes long" for the
        // gigabyte row.
        QVERIFY2(said.contains(QString::number(size) + " bytes long"), qPrintable(said));
        QVERIFY2(said.contains("far more than a file of this kind holds"), qPrintable(said));
    }

    // A file within the bound as it is opened that grows while it is read
    // (another program still writing it; here at the load's first read) is
    // judged by what the read meets: grown to the bound it loads, grown past
    // it the read stops one byte past the bound and refuses it as too large,
    // naming its size as it stands by then.
    void growsWhileRead_data()
    {
        QTest::addColumn<qint64>("grownTo");  // the file's whole size once grown, by line breaks
        QTest::addColumn<bool>("loads");
        QTest::newRow("up to the bound") << NumberFileMaxBytes << true;
        QTest::newRow("one byte past the bound") << NumberFileMaxBytes + 1 << false;
        QTest::newRow("twice the bound") << 2 * NumberFileMaxBytes << false;
    }
    void growsWhileRead()
    {
        QFETCH(qint64, grownTo);
        QFETCH(bool, loads);
        ImageGrid image{};
        fillPattern(image, 5);
        const QByteArray rows = ImageFileBytes(image);
        const QString path = m_dir.filePath("growing.dat");
        QVERIFY(writeAll(path, rows));

        // Counts the reads the watcher reports; only the first of them grows the file.
        int reads = 0;
        // Called on each watched read. It returns 0 to let the read go on, or EIO when the append
        // fails. grownTo includes the rows, so the appended tail is grownTo minus the row bytes.
        const auto grow = [&]() -> int {
            if (reads++ > 0)
                return 0;
            QFile file(path);
            const QByteArray tail(grownTo - rows.size(), '\n');
            return file.open(QIODevice::Append) && file.write(tail) == tail.size() ? 0 : EIO;
        };
        ImageGrid loaded{};
        ImageFileStatus status;
        // RunWhileReadsWatched returns false when reads cannot be hooked on this system; the test
        // is then skipped rather than failed.
        if (!RunWhileReadsWatched(grow, [&] { status = LoadImageFile(path, loaded); }))
            QSKIP("this system cannot watch the file calls of one thread");
        QVERIFY(reads > 0);
        // The file on disk really reached the requested size.
        QCOMPARE(QFileInfo(path).size(), grownTo);
        if (loads) {
            QVERIFY2(status.ok(), qPrintable(ImageFileFaultText(status)));
            QVERIFY(loaded == image);
            return;
        }
        QCOMPARE(int(status.fault), int(ImageFileFault::TooLarge));
        // A refused load leaves the target grid all zeros, as it was created.
        QVERIFY(loaded == ImageGrid{});
        const QString said = ImageFileFaultText(status);
        // The size named is the grown one, not the size seen when the file was opened.
        QVERIFY2(said.contains(QString::number(grownTo) + " bytes long"), qPrintable(said));
        QVERIFY2(said.contains("far more than a file of this kind holds"), qPrintable(said));
    }

    void faultLineIsReported()
    {
        ImageGrid image{};
        QByteArray text = ImageFileBytes(image);
        // In an all-zero image only row 16 has the leading numbers 1, 0, 16, so the replace
        // changes just that row's first cell, to 300.
        text.replace(" 1  0  16  0 ", " 1  0  16  300 ");  // row 16 is line 17
        ImageGrid target{};
        const ImageFileStatus status = ParseImageFile(text, target);
        QCOMPARE(status.fault, ImageFileFault::ValueOutOfRange);
        QCOMPARE(status.line, 17);
        QCOMPARE(status.value, qint64(300));
        // The text shown to the user carries both the line and the offending value.
        QVERIFY(ImageFileFaultText(status).contains("17"));
        QVERIFY(ImageFileFaultText(status).contains("300"));
    }

    void saveReplacesExistingFile()
    {
        const QString path = m_dir.filePath("old.dat");
        // The old file is 200000 bytes, far longer than the new text, so a save that overwrote in
        // place without cutting would leave trailing 'x' bytes.
        QVERIFY(writeAll(path, QByteArray(200000, 'x')));
        fillPattern(MemoryImage, 9);
        QVERIFY(WriteImageFile(m_dir.path(), "old.dat"));
        QCOMPARE(readAll(path), ImageFileBytes(MemoryImage));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
    }

    void failedSaveKeepsOldFile()
    {
        const QString path = m_dir.filePath("keep.dat");
        const QByteArray old = "the file that was there\r\n";
        QVERIFY(writeAll(path, old));
        fillPattern(MemoryImage, 1);

        // Let the file system refuse everything past 1000 bytes mid-save.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // A soft limit of 1000 bytes, far below the image file's size, makes the save fail partway
        // through.
        rlimit small = saved;
        small.rlim_cur = 1000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The old limit is restored right after the save and before any check. A failing QVERIFY
        // returns at once and would otherwise leave later tests limited.
        const bool ok = WriteImageFile(m_dir.path(), "keep.dat");
        ::setrlimit(RLIMIT_FSIZE, &saved);

        QVERIFY(!ok);
        QCOMPARE(readAll(path), old);
        // Hidden is included, so a dot-prefixed temporary would also be found.
        QCOMPARE(QDir(m_dir.path()).entryList({"keep.dat*"}, QDir::Files | QDir::Hidden),
                 QStringList{"keep.dat"});  // no temporary left behind
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QVERIFY(MsgBoxRecorder::boxes().first().text.startsWith("Storing the parameter failed"));
    }

    void saveToUnwritablePlaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder of that name") << "folder";
        QTest::newRow("pipe of that name") << "pipe";
    }
    void saveToUnwritablePlaces()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString folder = dir.path();
        const QString target = dir.filePath("x.dat");
        // "missing" points the save at a nested folder that does not exist, while "folder" and
        // "pipe" put something other than a file at the target name.
        if (kind == "missing")
            folder = dir.filePath("no/such/folder");
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("x.dat"));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);

        QVERIFY(!WriteImageFile(folder, "x.dat"));
        // Nothing may be added to the folder: it stays empty for "missing", and otherwise holds
        // only the entry made above.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 kind == "missing" ? QStringList{} : QStringList{"x.dat"});
        if (kind == "folder")
            QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        QVERIFY(MsgBoxRecorder::boxes().first().text.startsWith("Storing the parameter failed"));
    }

    void requestFlagsAndPath()
    {
        // All four requests are raised to -1 first, so both the save and the load can be shown to
        // leave them as they were.
        AdjustFileRequestOpen = -1;
        AdjustFileRequestSave = -1;
        FileRequestOpen = -1;
        FileRequestSave = -1;
        // A path chosen for the image leaves every request raised as it is,
        // the alignment and 5-tone editors' alike: each is done with its own
        // path.
        QVERIFY(WriteImageFile(m_dir.path(), "flags.dat"));
        QCOMPARE(FilePath.shown(), m_dir.path() + "/flags.dat");
        QCOMPARE((QList<qint16>{AdjustFileRequestOpen, AdjustFileRequestSave, FileRequestOpen, FileRequestSave}),
                 (QList<qint16>{-1, -1, -1, -1}));
        QVERIFY(ReadImageFile(m_dir.path(), "flags.dat"));
        QCOMPARE((QList<qint16>{AdjustFileRequestOpen, AdjustFileRequestSave, FileRequestOpen, FileRequestSave}),
                 (QList<qint16>{-1, -1, -1, -1}));

        // The separator is always inserted, also after a root folder.
        QCOMPARE(JoinFilePath("/", "a.dat").shown(), QStringLiteral("//a.dat"));
        // A folder that is not the root gets exactly one separator before the name.
        QCOMPARE(JoinFilePath("/home/u", "a.dat").shown(), QStringLiteral("/home/u/a.dat"));
    }

    void loadRefusedWhileAnImageExchangeRuns()
    {
        fillPattern(MemoryImage, 4);
        QVERIFY(WriteImageFile(m_dir.path(), "busy.dat"));
        fillPattern(MemoryImage, 8);
        ImageChanges::clear();  // the image as loaded: the Open asks nothing
        const ImageGrid before = MemoryImage;
        // Resetting the file state empties FilePath, so the later isEmpty check shows the refused
        // load did not record the path.
        resetFileState();
        AdjustFileRequestOpen = -1;
        MsgBoxRecorder::clear();
        {
            // A session with default settings and ReadBusy at -1 stands for an exchange with the
            // radio in progress. ReadImageFile must refuse and leave the image, the path and the
            // request alone.
            const LinkControls none;
            LinkSession session(none, LinkSettings{});
            session.ReadBusy = -1;
            QVERIFY(!ReadImageFile(m_dir.path(), "busy.dat"));
            QVERIFY(MemoryImage == before);
            QVERIFY(FilePath.isEmpty());
            QCOMPARE(AdjustFileRequestOpen, qint16(-1));
            QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
            QCOMPARE(MsgBoxRecorder::boxes().first().text,
                     QStringLiteral("Read-write operating with transceiver ."));
            QCOMPARE(MsgBoxRecorder::boxes().first().icon, MsgIcon::Exclamation);
            // ReadBusy is set back to 0 before the session goes out of scope; the load after the
            // block then succeeds.
            session.ReadBusy = 0;
        }
        QVERIFY(ReadImageFile(m_dir.path(), "busy.dat"));
        QVERIFY(MemoryImage != before);

        // The start-up identification touches no image byte: a file opened
        // while it is still trying to reach the radio is loaded.
        fillPattern(MemoryImage, 8);
        ImageChanges::clear();  // the image as loaded: the Open asks nothing
        MsgBoxRecorder::clear();
        {
            // With givesWay set, the same busy flag no longer blocks the load.
            LinkSettings startup;
            startup.givesWay = true;
            const LinkControls none;
            LinkSession session(none, startup);
            session.ReadBusy = -1;
            QVERIFY(ReadImageFile(m_dir.path(), "busy.dat"));
            QVERIFY(MemoryImage != before);
            QCOMPARE(MsgBoxRecorder::boxes().first().text, QStringLiteral("Succeed fold the parameter from file."));
            session.ReadBusy = 0;
        }
    }

    // The failure box names the reason in the chosen language.
    void failureReasonsInTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("kind");  // what stands where the file should be
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("text");  // %1: the file's path
        // Language 0 picks the English texts and -1 the Chinese ones. Each expected text is the
        // failure head line, a line break, then the reason, with %1 later replaced by folder + "/"
        // + name.
        const QString loadEn = QStringLiteral("Loading the parameter from file failed; the parameters are unchanged.\n");
        const QString loadZh = QStringLiteral("参数从文件调入失败，参数未改变 ！\n");
        // No file stood at the path: none is said to be left unchanged.
        const QString saveEn = QStringLiteral("Storing the parameter failed.\n");
        const QString saveZh = QStringLiteral("参数保存失败 ！\n");
        QTest::newRow("load, no such file, en") << 0 << "none" << false
            << loadEn + "Cannot open the file %1 (no such file or folder).";
        QTest::newRow("load, no such file, zh") << -1 << "none" << false
            << loadZh + QStringLiteral("无法打开文件 %1（文件或文件夹不存在）。");
        QTest::newRow("load, a folder, en") << 0 << "folder" << false
            << loadEn + "Cannot open the file %1 (it is a folder).";
        QTest::newRow("load, a folder, zh") << -1 << "folder" << false
            << loadZh + QStringLiteral("无法打开文件 %1（这是一个文件夹）。");
        QTest::newRow("load, a pipe, zh") << -1 << "pipe" << false
            << loadZh + QStringLiteral("无法打开文件 %1（不是普通文件）。");
        QTest::newRow("save, no such folder, en") << 0 << "no folder" << true
            << saveEn + "Cannot write the file %1 (no such file or folder).";
        QTest::newRow("save, no such folder, zh") << -1 << "no folder" << true
            << saveZh + QStringLiteral("无法写入文件 %1（文件或文件夹不存在）。");
        QTest::newRow("save, a folder, zh") << -1 << "folder" << true
            << saveZh + QStringLiteral("无法写入文件 %1（这是一个文件夹）。");
        // The system itself refuses these names.
        QTest::newRow("save, name too long, en") << 0 << "long name" << true
            << saveEn + "Cannot write the file %1 (the file name is too long).";
        QTest::newRow("save, name too long, zh") << -1 << "long name" << true
            << saveZh + QStringLiteral("无法写入文件 %1（文件名太长）。");
        QTest::newRow("load, name too long, zh") << -1 << "long name" << false
            << loadZh + QStringLiteral("无法打开文件 %1（文件名太长）。");
        QTest::newRow("save, links in a loop, zh") << -1 << "link loop" << true
            << saveZh + QStringLiteral("无法写入文件 %1（路径中的符号链接太多）。");
        QTest::newRow("load, links in a loop, zh") << -1 << "link loop" << false
            << loadZh + QStringLiteral("无法打开文件 %1（路径中的符号链接太多）。");
    }
    void failureReasonsInTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, kind);
        QFETCH(bool, save);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QString folder = dir.path();
        QString name = QStringLiteral("x.dat");
        // "no folder" points at a missing folder. "long name" uses a 300-character name, longer
        // than most file systems allow for one name. "link loop" makes x.dat a symbolic link to
        // itself, so resolving it never ends.
        if (kind == "no folder")
            folder = dir.filePath("gone");
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("x.dat"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("x.dat")).constData(), 0600), 0);
        else if (kind == "long name")
            name = QString(300, QLatin1Char('n')) + ".dat";
        else if (kind == "link loop")
            QCOMPARE(::symlink("x.dat", QFile::encodeName(dir.filePath("x.dat")).constData()), 0);
        LanguageFlag = qint16(language);
        QVERIFY(!(save ? WriteImageFile(folder, name) : ReadImageFile(folder, name)));
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        // The path in the text is joined with a single "/", as JoinFilePath does.
        QCOMPARE(MsgBoxRecorder::boxes().first().text, text.arg(folder + "/" + name));
        // Neither case may leave anything new: the long name creates nothing, and the loop leaves
        // only its link.
        if (kind == "long name" || kind == "link loop")
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                     kind == "link loop" ? QStringList{"x.dat"} : QStringList{});
    }

    void permissionDeniedIsNamed()
    {
        // A file the user may not read, in a folder the user may not write;
        // for root, the child process that tries takes an ordinary user's id.
        QTemporaryDir dir;
        const QString path = dir.filePath("locked.dat");
        QVERIFY(writeAll(path, ImageFileBytes(MemoryImage)));
        // The file gets no permissions at all, and the folder is only readable and searchable by
        // its owner. Loading therefore fails on the file, and saving fails on creating new.dat.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The attempts run in a child process, so the id change made for root does not affect the
        // test process.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Root passes permission checks, so the child first switches to another user id. If
            // that fails it exits with 99, a code the check below never expects.
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                ::_exit(99);
            static ImageGrid scratch{};
            const ImageFileStatus load = LoadImageFile(path, scratch);
            const ImageFileStatus save = SaveImageFile(dir.filePath("new.dat"), scratch);
            ::_exit(int(load.reason) * 10 + int(save.reason));
        }
        // The child's exit status packs both reasons as load * 10 + save, so the same reason r for
        // both gives r * 11.
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Owner write permission is restored on the folder before any check, so QTemporaryDir can
        // delete it even if a check fails.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(WIFEXITED(status));
        const int denied = int(FileFailureReason::PermissionDenied);
        QCOMPARE(WEXITSTATUS(status), denied * 10 + denied);
        // The Chinese text for a refused open is built straight from a status, with no box
        // involved.
        LanguageFlag = -1;
        ImageFileStatus shown;
        shown.fault = ImageFileFault::CannotOpen;
        shown.path = path;
        shown.reason = FileFailureReason::PermissionDenied;
        QCOMPARE(ImageFileFaultText(shown), QStringLiteral("无法打开文件 %1（没有访问权限）。").arg(path));
    }

    void failedSaveNamesTheSystemsReason()
    {
        // A file size limit stops the save half-way, as a full disk does: the
        // failure keeps the code of that write.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // SaveImageFile is called directly, so the status exposes the system code EFBIG and the
        // reason it maps to.
        const ImageFileStatus status = SaveImageFile(m_dir.filePath("big.dat"), MemoryImage);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(status.fault, ImageFileFault::CannotWrite);
        QCOMPARE(status.systemCode, EFBIG);
        QCOMPARE(status.reason, FileFailureReason::FileTooLarge);
        // The failed save leaves no file at the target path, not even a partial one.
        QVERIFY(!QFile::exists(m_dir.filePath("big.dat")));
    }

    void chineseBoxes()
    {
        // LanguageFlag -1 selects Chinese for all three boxes.
        LanguageFlag = -1;
        QVERIFY(WriteImageFile(m_dir.path(), "zh.dat"));
        QVERIFY(ReadImageFile(m_dir.path(), "zh.dat"));
        QVERIFY(!ReadImageFile(m_dir.path(), "missing.dat"));
        const auto &boxes = MsgBoxRecorder::boxes();
        // Boxes are recorded in order: the save, the successful load, and the failed load of a
        // file that does not exist.
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[0].text, QStringLiteral("参数保存完毕 ！"));
        QCOMPARE(boxes[1].text, QStringLiteral("参数从文件调入成功 ！"));
        QVERIFY(boxes[2].text.startsWith(QStringLiteral("参数从文件调入失败")));
        for (const MsgRecord &b : boxes)
            QCOMPARE(b.title, QStringLiteral("操作提示"));
    }
};

// Expands to a main that runs every private slot of this class, calling init before and cleanup
// after each test function.
QTEST_MAIN(TestImageFile)
#include "tst_imagefile.moc"
