// The ".sig" signal file: what a save packs into each row, the exact bytes
// written, the round trip of the 5-tone area through save and load, the rows
// a save keeps, and the bad files that must change nothing.
#include "FiveToneFixture.h"
#include "memory/MemoryImage.h"
#include "signalling/FiveToneArea.h"
#include "signalling/FiveToneSignalFile.h"
#include "signalling/FiveToneState.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace FiveToneArea;

namespace {
// The standards table and encode standard cells as a redraw shows the image.
SignalFileSheet sheetFromImage()
{
    // Builds each standard's cells with the editor's own text functions, the fifteen encode
    // standards by entry number 1 to 15, and the four delay bytes (settings columns 0 to 3) and
    // reset byte as list positions.
    SignalFileSheet sheet;
    for (int s = 0; s < 15; ++s) {
        const auto &row = MemoryImage[standardRow(s)];
        sheet.standardCells[s] = {FiveTonePeriodText(row[PeriodByte]), ToneCodeToHex(row[GroupToneByte]),
                                  ToneCodeToHex(row[RepeatToneByte])};
    }
    for (int n = 1; n <= 15; ++n)
        sheet.encodeStandardCells[n - 1] = FiveToneEncodeStandardText(n);
    const auto &settings = MemoryImage[SettingsRow];
    for (int i = 0; i < 4; ++i)
        sheet.delayPositions[i] = settings[i];
    sheet.resetPosition = settings[ResetTimeByte];
    return sheet;
}

// Copies count cells of one grid row, from column first, into a list for a single compare.
QList<int> rowBytes(const SignalGrid &file, int row, int first, int count)
{
    QList<int> bytes;
    for (int i = 0; i < count; ++i)
        bytes << file[row][first + i];
    return bytes;
}

// Every cell a different, recognisable byte.
SignalGrid pattern(int seed)
{
    // Each cell is (r * 7 + c * 13 + seed) % 256; row 1, column 2, seed 1 gives 34. Different
    // seeds give grids the tests can tell apart, showing which rows a pack or load left alone.
    SignalGrid file{};
    for (int r = 0; r < SignalFileRows; ++r)
        for (int c = 0; c < 16; ++c)
            file[r][c] = qint16((r * 7 + c * 13 + seed) % 256);
    return file;
}
}

class TestFiveToneSignalFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { FiveToneFixture::resetArea(); }

    void tableRows()
    {
        SignalGrid file{};
        PackSignalFile(sheetFromImage(), file);
        // Block t starts at row 16 * t and row s of a block is standard s; the noted values split
        // as 0x07BD = 1981 and 0x13CC = 5068, and 9471 = 0x24FF has low byte 0xFF.
        QCOMPARE(file[0][0], 0xBD);      // CCIR1 digit 0, 1981 Hz low
        QCOMPARE(file[16][0], 0x07);     // its high byte
        QCOMPARE(file[32][0], 0xCC);     // count 5068 low
        QCOMPARE(file[48][0], 0x13);
        QCOMPARE(file[32 + 3][1], 0xFF); // ZVEI1 digit 1, count 9471
        // Row 15 of each block names no standard: what the tables hold there.
        for (int t = 0; t < 4; ++t)
            QCOMPARE(rowBytes(file, 16 * t + 15, 0, 16), QList<int>(16, 0));
    }

    // Rows 64..95 start from the image; the standards table's cells and the
    // encode standard cells lie over them; frames come from the image.
    void areaRows()
    {
        MemoryImage[FirstRow + 15][7] = 0x33;  // row 591, no field of the editor
        SignalFileSheet sheet = sheetFromImage();
        // Period "60" packs as (60 - 20) / 10 = 4 and group tone "C" as 12, while the empty repeat
        // tone gives 255, as row 67 shows.
        sheet.standardCells[3] = {"60", "C", ""};
        sheet.encodeStandardCells[1] = "ZVEI2";      // code 2, no frames
        sheet.encodeStandardCells[14] = " bogus ";
        sheet.standardCells[4][0] = "";              // gives no period: the image's stays
        SignalGrid file{};
        PackSignalFile(sheet, file);

        // Standard s packs into file row 64 + s; a period of 100 gives (100 - 20) / 10 = 8 and 40
        // gives 2.
        QCOMPARE(rowBytes(file, 64, 0, 3), (QList<int>{8, 10, 14}));   // CCIR1, 100 ms
        QCOMPARE(rowBytes(file, 64 + 9, 0, 3), (QList<int>{2, 10, 14})); // EEA, 40 ms
        QCOMPARE(rowBytes(file, 64 + 3, 0, 3), (QList<int>{4, 12, 255}));
        // Standard 4's empty period keeps the image's byte, 5, and the byte put into row 591
        // survives in row 79.
        QCOMPARE(file[64 + 4][0], 5);
        QCOMPARE(file[79][7], 0x33);
        // Entry 1's row holds its three frames of five codes and, in column 15, the encode
        // standard's position in the standards list, 0 for CCIR1; "ZVEI2" gives 4 in entry 2's row
        // and the unknown " bogus " 255 in entry 15's.
        QCOMPARE(rowBytes(file, 80, 0, 16),
                 (QList<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
        QCOMPARE(file[81][15], 4);
        QCOMPARE(file[94][15], 255);
        QCOMPARE(rowBytes(file, 95, 0, 16),
                 (QList<int>{20, 20, 20, 0, 255, 255, 255, 255, 0, 1, 6, 59, 255, 255, 255, 255}));
    }

    void timingAndReplyRows()
    {
        SignalFileSheet sheet = sheetFromImage();
        sheet.replyAfterAll = true;
        sheet.replyChannelFree = true;
        SignalGrid file = pattern(1);
        PackSignalFile(sheet, file);
        // Row 111 gets the four delay positions and zeros over the rest of the pattern; row 143
        // opens with the reset position, then 1 and 2 for the two reply boxes.
        QCOMPARE(rowBytes(file, 111, 0, 16), (QList<int>{20, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // No reply delay is ever selected: it is kept as 255.
        QCOMPARE(rowBytes(file, 143, 0, 16), (QList<int>{59, 1, 2, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        sheet.replyAfterAll = sheet.replyChannelFree = false;
        PackSignalFile(sheet, file);
        // With both reply boxes clear, columns 1 and 2 fall back to 0.
        QCOMPARE(rowBytes(file, 143, 1, 2), (QList<int>{0, 0}));
    }

    void decodeRows()
    {
        SignalFileSheet sheet = sheetFromImage();
        // Decode row 2 fills rows 112 + 2 and 128 + 2. In row 114 the code cells "12", "ab" and "
        // 3F9" start at columns 0, 5 and 10, lower case giving 255 and leading blanks dropped, and
        // "EIA" puts 10 in column 15. In row 130, "ABCDE" takes columns 0 to 4, the function texts
        // columns 5 to 7 (8, 255 for empty, 3), and the six function values columns 8 to 13.
        sheet.decodeCells[2] = {"EIA", "12", "8.Revive", "ab", "", "  3F9", "3.Monitor", "ABCDE"};
        sheet.decodeFunctions[2][0] = 9;
        sheet.decodeFunctions[2][1] = 17;
        sheet.decodeFunctions[2][5] = 31;
        SignalGrid file = pattern(2);
        const SignalGrid before = file;
        PackSignalFile(sheet, file);
        QCOMPARE(rowBytes(file, 114, 0, 16),
                 (QList<int>{1, 2, 255, 255, 255, 255, 255, 255, 255, 255, 3, 15, 9, 255, 255, 10}));
        QCOMPARE(rowBytes(file, 130, 0, 14), (QList<int>{10, 11, 12, 13, 14, 8, 255, 3, 9, 17, 0, 0, 0, 31}));
        // An empty code row: no standard, no digits, no functions.
        QCOMPARE(rowBytes(file, 112, 0, 16), QList<int>(16, 255));
        QCOMPARE(rowBytes(file, 128, 5, 3), (QList<int>{255, 255, 255}));
        // Bytes the file keeps for itself stay as they were.
        QCOMPARE(rowBytes(file, 130, 14, 2), rowBytes(before, 130, 14, 2));
        // Rows 100 and 127, and every row from 144, belong to the file and keep the pattern's
        // bytes.
        QCOMPARE(rowBytes(file, 127, 0, 16), rowBytes(before, 127, 0, 16));
        QCOMPARE(rowBytes(file, 100, 0, 16), rowBytes(before, 100, 0, 16));
        for (int r = 144; r < SignalFileRows; ++r)
            QCOMPARE(rowBytes(file, r, 0, 16), rowBytes(before, r, 0, 16));
    }

    void cellPacking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("codes");
        // PackToneCell works by position: hex digits in capitals become codes, blanks and lower
        // case become 255 in place, only leading blanks are dropped and characters past five are
        // ignored.
        QTest::newRow("two digits and blanks") << "12   " << QList<int>{1, 2, 255, 255, 255};
        QTest::newRow("leading blank") << " 2345" << QList<int>{2, 3, 4, 5, 255};
        QTest::newRow("lower case") << "1a2bc" << QList<int>{1, 255, 2, 255, 255};
        QTest::newRow("beyond five") << "1234567" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("empty") << "" << QList<int>{255, 255, 255, 255, 255};
    }
    void cellPacking()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, codes);
        const auto packed = PackToneCell(text);
        QCOMPARE(QList<int>(packed.begin(), packed.end()), codes);
    }

    void functionPacking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // The number before the dot is the value in either language; a blank text gives 255 and a
        // text with no digit gives 0.
        QTest::newRow("English") << "8.Revive" << 8;
        QTest::newRow("Chinese") << "3.监听" << 3;
        QTest::newRow("blank") << "  " << 255;
        QTest::newRow("no digit") << "x" << 0;
    }
    void functionPacking()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(PackDecodeFunction(text), value);
    }

    void toneCodeString()
    {
        SignalGrid file{};
        // Codes 10 and 15 show as A and F while 255 and 16 both show as blanks, so the five codes
        // from column 0 read "1AF" and two blanks.
        file[3] = {1, 10, 15, 255, 16};
        QCOMPARE(ToneCodeString(file, 3, 0), "1AF  ");
    }

    void exactBytes()
    {
        SignalGrid file{};
        file[0][0] = 255;
        file[0][1] = 20;
        const QByteArray bytes = SignalFileBytes(file);
        // Splitting on line feeds leaves the carriage return on each line and an empty piece after
        // the final CR LF, hence 257 pieces for 256 lines.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 257);  // 256 lines, each ended by CR LF
        QVERIFY(lines.last().isEmpty());
        QVERIFY(lines.first().startsWith(" 255  20  0 "));
        // Each value is written with a blank on both sides, so 255, 20 and fourteen zeros give "
        // 255 ", " 20 " and then " 0 " fourteen times.
        QCOMPARE(lines.first(), QByteArray(" 255  20 ") + QByteArray(" 0 ").repeated(14) + '\r');
    }

    // Save, change the area, load: the area and the display come back.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sig");
        // A period, a frame digit, an encode standard, a frame bit and the reset byte are changed
        // so the round trip covers each kind of area byte.
        MemoryImage[standardRow(6)][PeriodByte] = 17;
        MemoryImage[encodeRow(4)][frameByte(2) + 1] = 0xC;
        MemoryImage[encodeRow(4)][EncodeStandardByte] = 7;
        MemoryImage[SettingsRow][CallFramesByte] = 0xFD;
        MemoryImage[SettingsRow][ResetTimeByte] = 12;
        const auto saved = MemoryImage;
        // The save keeps its grid in SignalFileImage and writes it to the file; parsing the file
        // back must give that same grid.
        QVERIFY(SaveSignalFileImage(path, sheetFromImage()).ok());
        QVERIFY(SignalFileImage == ParseBack(path));

        // Filling the area with 0x11 makes sure the load, and not leftover bytes, restores the
        // saved values.
        for (int r = FirstRow; r < FirstRow + Rows; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = 0x11;
        const SignalFileStatus status = LoadSignalFileImage(path);
        QVERIFY2(status.ok(), qPrintable(SignalFileFaultText(status)));
        QVERIFY(MemoryImage == saved);
    }

    void saveKeepsRowsOfExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("b.sig");
        const SignalGrid existing = pattern(5);
        QVERIFY(writeAll(path, SignalFileBytes(existing)));
        QVERIFY(SaveSignalFileImage(path, sheetFromImage()).ok());
        const SignalGrid written = ParseBack(path);
        // The existing file's rows from 144 survive the save, while row 64 is still rebuilt from
        // the image (period 8, tones 10 and 14).
        for (int r = 144; r < SignalFileRows; ++r)
            QCOMPARE(rowBytes(written, r, 0, 16), rowBytes(existing, r, 0, 16));
        QCOMPARE(rowBytes(written, 64, 0, 3), (QList<int>{8, 10, 14}));
    }

    // A new file, or one that is not a sound signal file, gets the rows
    // SignalFileImage holds: 0 before any load or save.
    void saveOverNewOrBadFile_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("not a signal file") << QByteArray("hello\r\n");
    }
    void saveOverNewOrBadFile()
    {
        QFETCH(QByteArray, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("c.sig");
        if (!existing.isEmpty())
            QVERIFY(writeAll(path, existing));
        QVERIFY(SaveSignalFileImage(path, sheetFromImage()).ok());
        const SignalGrid written = ParseBack(path);
        // Neither an absent file nor unparsable text contributes rows: rows from 144 come out as
        // 0.
        for (int r = 144; r < SignalFileRows; ++r)
            QCOMPARE(rowBytes(written, r, 0, 16), QList<int>(16, 0));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("line");
        const QByteArray good = SignalFileBytes(pattern(3));
        QList<QByteArray> lines = good.split('\n');
        auto withLine = [&](int index, const QByteArray &text) {
            QList<QByteArray> copy = lines;
            copy[index] = text + '\r';
            return copy.join('\n');
        };
        QTest::newRow("short") << good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2)
                               << int(SignalFileFault::TooShort) << 256;
        QTest::newRow("empty") << QByteArray() << int(SignalFileFault::TooShort) << 1;
        QTest::newRow("letter on line 7") << withLine(6, " 1  2  x ") << int(SignalFileFault::NotAWholeNumber) << 7;
        QTest::newRow("fraction on line 9") << withLine(8, " 1.5 ") << int(SignalFileFault::NotAWholeNumber) << 9;
        QTest::newRow("256 on line 3") << withLine(2, " 1  256 ") << int(SignalFileFault::ValueOutOfRange) << 3;
        QTest::newRow("negative on line 80") << withLine(79, "-1 ") << int(SignalFileFault::ValueOutOfRange) << 80;
        QTest::newRow("text after the last row") << good + "\r\ngarbage 999 x\r\n"
                                                 << int(SignalFileFault::TrailingContent) << 258;
    }
    void badFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, fault);
        QFETCH(int, line);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.sig");
        QVERIFY(writeAll(path, contents));
        // A known grid in SignalFileImage lets the test show that a failed load leaves it and the
        // image unchanged, and that the fault text names the line.
        SignalFileImage = pattern(9);
        const auto image = MemoryImage;
        const SignalFileStatus status = LoadSignalFileImage(path);
        QCOMPARE(int(status.fault), fault);
        QCOMPARE(status.line, line);
        QVERIFY(MemoryImage == image);
        QVERIFY(SignalFileImage == pattern(9));
        QVERIFY(SignalFileFaultText(status).contains(QString::number(line)));
    }

    void missingOrFolder()
    {
        QTemporaryDir dir;
        const auto image = MemoryImage;
        // A missing path and a folder both fail to open; a save to a folder, or into a folder that
        // does not exist, fails to write and keeps SignalFileImage.
        const SignalFileStatus missing = LoadSignalFileImage(dir.filePath("none.sig"));
        QCOMPARE(missing.fault, SignalFileFault::CannotOpen);
        const SignalFileStatus folder = LoadSignalFileImage(dir.path());
        QCOMPARE(folder.fault, SignalFileFault::CannotOpen);
        QVERIFY(MemoryImage == image);

        SignalFileImage = pattern(4);
        const SignalFileStatus save = SaveSignalFileImage(dir.path(), sheetFromImage());
        QCOMPARE(save.fault, SignalFileFault::CannotWrite);
        QVERIFY(SignalFileImage == pattern(4));
        const SignalFileStatus noFolder = SaveSignalFileImage(dir.filePath("no/such.sig"), sheetFromImage());
        QCOMPARE(noFolder.fault, SignalFileFault::CannotWrite);
        QVERIFY(SignalFileImage == pattern(4));
    }

    // A load takes the whole file into SignalFileImage and only the 5-tone
    // area into the image: neither the tables nor the decode list.
    void loadTouchesOnlyTheArea()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.sig");
        const SignalGrid file = pattern(6);
        QVERIFY(writeAll(path, SignalFileBytes(file)));
        // Only the 32 area rows take file rows 64 to 95; everything else in the image must stay as
        // it was.
        auto expected = MemoryImage;
        for (int i = 0; i < 32; ++i)
            for (int c = 0; c < 16; ++c)
                expected[FirstRow + i][c] = file[64 + i][c];
        QVERIFY(LoadSignalFileImage(path).ok());
        QVERIFY(MemoryImage == expected);
        QVERIFY(SignalFileImage == file);
    }

private:
    static SignalGrid ParseBack(const QString &path)
    {
        // Parses the saved text into a zeroed grid; a parse fault is only logged, so the caller's
        // comparison is what fails the test.
        SignalGrid file{};
        const SignalFileStatus status = ParseSignalFile(readAll(path), file);
        if (!status.ok())
            qWarning() << SignalFileFaultText(status);
        return file;
    }
};

QTEST_GUILESS_MAIN(TestFiveToneSignalFile)
#include "tst_fivetonesignalfile.moc"
