// The factory-default routines as the editors' Default buttons run them: each
// rewrites its own block only and keeps what it does not own; and the stores
// they are built on (FM names, 2-tone pairs and decode tones).
#include "memory/AdjustDefaults.h"
#include "memory/ChannelDefaults.h"
#include "memory/DtmfDefaults.h"
#include "memory/FactoryImage.h"
#include "memory/FiveToneDefaults.h"
#include "memory/FmDefaults.h"
#include "memory/MemoryImage.h"
#include "memory/OptionDefaults.h"
#include "memory/OptionFields.h"
#include "memory/TwoToneDefaults.h"
#include "support/ImageBytes.h"

#include <QtTest>

using Routine = void (*)();
// Registers the function-pointer type with Qt's meta-type system, so it can be a QTest data column
// and be read back with QFETCH.
Q_DECLARE_METATYPE(Routine)

class TestDefaults : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test: a reset image and rebuilt shared tables keep one test's writes from
    // reaching the next.
    void init()
    {
        resetMemoryState();
        BuildSharedTables();
    }

    // A routine writes nothing outside its block's rows.
    void routineStaysInItsRows_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Each row pairs a Default routine with the inclusive rows it may write. Alignment gives
        // ImageRows for both bounds, so no row is exempt and the routine must leave MemoryImage
        // untouched.
        QTest::newRow("channels") << Routine(BuildChannelDefaults) << 0 << 199;
        QTest::newRow("options") << Routine(BuildOptionDefaults) << 224 << 254;
        QTest::newRow("5-tone") << Routine(BuildFiveToneDefaults) << 512 << 607;
        QTest::newRow("DTMF") << Routine(BuildDtmfDefaults) << 656 << 687;
        QTest::newRow("2-tone") << Routine(BuildTwoToneDefaults) << 720 << 767;
        QTest::newRow("FM") << Routine(BuildFmDefaults) << 768 << 783;
        QTest::newRow("alignment") << Routine(BuildAdjustDefaults) << ImageRows << ImageRows;
    }
    void routineStaysInItsRows()
    {
        QFETCH(Routine, routine);
        QFETCH(int, first);
        QFETCH(int, last);
        // Every cell starts as Marker, so any cell written outside the range differs; AdjustImage
        // row 0 is marked as well, for the check after the loop.
        markImage();
        AdjustImage[0].fill(Marker);
        routine();
        for (int r = 0; r < ImageRows; ++r) {
            if (r >= first && r <= last)
                continue;
            // Checks all ImageCols columns, not only the first 16, so a write past a row's 16 data
            // columns is caught too.
            for (int c = 0; c < ImageCols; ++c)
                QVERIFY2(MemoryImage[r][c] == Marker,
                         qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
        }
        // Only the copy at start-up or the alignment Default button moves
        // the alignment defaults into AdjustImage.
        QCOMPARE(AdjustImage[0][0], Marker);
    }

    // A second press of a Default button after edits restores the block.
    void defaultButtonRestoresBlock_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("channels") << Routine(BuildChannelDefaults) << 0 << 199;
        QTest::newRow("DTMF") << Routine(BuildDtmfDefaults) << 656 << 687;
        QTest::newRow("2-tone") << Routine(BuildTwoToneDefaults) << 720 << 767;
        QTest::newRow("FM") << Routine(BuildFmDefaults) << 768 << 783;
        // 5-tone checks only its encode list, rows 592 to 607, not its whole block from 512;
        // options have no row here.
        QTest::newRow("5-tone encode list") << Routine(BuildFiveToneDefaults) << 592 << 607;
    }
    void defaultButtonRestoresBlock()
    {
        QFETCH(Routine, routine);
        QFETCH(int, first);
        QFETCH(int, last);
        // The factory image is the reference: the block's first 16 columns are spoiled with 7, the
        // routine runs, and each whole row must equal its factory copy again.
        BuildFactoryImage();
        const auto factory = MemoryImage;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                MemoryImage[r][c] = 7;
        routine();
        for (int r = first; r <= last; ++r)
            QCOMPARE(MemoryImage[r], factory[r]);
    }

    void channelDefaultsKeepNames()
    {
        BuildFactoryImage();
        // Row 259 lies outside the channel rows 0 to 199, so BuildChannelDefaults must keep these
        // names while it puts the edited channel byte back to 0xFF.
        for (int c = 0; c < 8; ++c)
            MemoryImage[256 + 3][c] = 'A' + c;
        MemoryImage[10][0] = 0x00; // an edited channel
        BuildChannelDefaults();
        QCOMPARE(MemoryImage[259][0], qint16('A'));
        QCOMPARE(MemoryImage[259][7], qint16('H'));
        QCOMPARE(MemoryImage[10][0], qint16(0xFF));
    }

    // Lists without a byte of their own place nothing: Combo_Tdr alone owns
    // byte 0, and it is 0 after the start-up.
    void unplacedListsOwnNoByte()
    {
        for (OptionField f : {OptionField::Combo_Vol, OptionField::Combo_save, OptionField::Combo_Abr,
                              OptionField::Combo_Disp_Sub, OptionField::Combo_MDF_A,
                              OptionField::Combo_MDF_B, OptionField::Combo_MDF_C,
                              OptionField::Combo_mf_fc, OptionField::Combo_sfc_fc,
                              OptionField::Combo_sub_fc, OptionField::Combo_voice})
            QCOMPARE(OptionFieldByte(f), -1);
        // After the factory build, byte 0 holds 0 both in OptionValues and in row 224, column 0,
        // the first row of the options block.
        BuildFactoryImage();
        QCOMPARE(OptionValues[0], qint16(0));
        QCOMPARE(MemoryImage[224][0], qint16(0));
    }

    // Every placed field has a byte of its own.
    void placedFieldsHaveDistinctBytes()
    {
        QSet<int> bytes;
        // Skips offsets marked NoOptionByte; each placed offset must lie in 0 to 255 and occur
        // once, and their count is fixed at 35.
        for (int f = 0; f < OptionFieldCount; ++f) {
            const int byte = OptionFieldOffsets[f];
            if (byte == NoOptionByte)
                continue;
            QVERIFY(byte >= 0 && byte < 256);
            QVERIFY2(!bytes.contains(byte), qPrintable(QString::number(byte)));
            bytes.insert(byte);
        }
        QCOMPARE(bytes.size(), 35);
        QCOMPARE(OptionFieldByte(OptionField::Text_ANI), 208);
        QCOMPARE(OptionFieldByte(OptionField::Text_PttId_End), 240);
    }

    void fmName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QByteArray>("bytes"); // bytes 8..15 of the record
        // The name is trimmed in place and stored in bytes 8 to 15, padded with 0xFF: "  ABC "
        // leaves "ABC" in the caller's string and ABC plus five 0xFF bytes in the record.
        QTest::newRow("trimmed") << "  ABC " << true << "ABC" << QByteArray("ABC\xFF\xFF\xFF\xFF\xFF");
        QTest::newRow("eight characters") << "ABCDEFGH" << true << "ABCDEFGH" << QByteArray("ABCDEFGH");
        // A longer name stays whole in the caller's string, but only its first eight characters
        // are stored.
        QTest::newRow("longer cut to eight") << "ABCDEFGHIJK" << true << "ABCDEFGHIJK"
                                             << QByteArray("ABCDEFGH");
        // A character without a single-byte code makes the store return false, and the bytes keep
        // the 0xFF the test filled in.
        QTest::newRow("no single-byte code") << "FM中" << false << "FM中"
                                             << QByteArray(8, '\xFF');
    }
    void fmName()
    {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QString, trimmed);
        QFETCH(QByteArray, bytes);
        // Only the first 16 columns are filled, so column 16 keeps the reset's 0 and shows whether
        // the store writes past them.
        for (auto &row : MemoryImage)
            for (int c = 0; c < 16; ++c)
                row[c] = 0xFF;
        // Record 2 lands in row 770, two rows after the FM block's first row 768; the next row and
        // column 16 must stay as they were.
        QCOMPARE(StoreFmName(name, 2), stored);
        QCOMPARE(name, trimmed);
        for (int c = 0; c < 8; ++c)
            QCOMPARE(MemoryImage[770][8 + c], qint16(quint8(bytes[c])));
        QCOMPARE(MemoryImage[770][16], qint16(0));
        QCOMPARE(MemoryImage[771][0], qint16(0xFF));
    }

    void fmNameOutsideArea()
    {
        QString name = QStringLiteral("ABC");
        // Record numbers 16 and -1 are refused; row 784, where record 16 would fall, keeps its
        // reset 0.
        QVERIFY(!StoreFmName(name, 16));
        QVERIFY(!StoreFmName(name, -1));
        QCOMPARE(MemoryImage[784][8], qint16(0));
    }

    void twoTonePairRow()
    {
        int index = 11;
        // Index 11 comes back as row 731, the 2-tone block's first row 720 plus 11, both as the
        // return value and through the reference argument.
        QCOMPARE(StoreTwoTonePair(45, index, 2200, 970.4), 731);
        QCOMPARE(index, 731);
        // 2200 is 0x0898 and 970.4 lands as 970, which is 0x03CA; each is stored low byte first,
        // in columns 0-1 and 8-9, and column 2 stays 0.
        QCOMPARE(MemoryImage[731][0], qint16(0x98));
        QCOMPARE(MemoryImage[731][1], qint16(0x08));
        QCOMPARE(MemoryImage[731][8], qint16(0xCA));
        QCOMPARE(MemoryImage[731][9], qint16(0x03));
        QCOMPARE(MemoryImage[731][2], qint16(0));
    }

    void twoToneDecode_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("count");
        QTest::newRow("1981") << 1981.0 << 1981 << 5068;
        QTest::newRow("1197 rounds up") << 1197.0 << 1197 << 8388;
        QTest::newRow("300, largest count") << 300.0 << 300 << 33467;
        QTest::newRow("3000") << 3000.0 << 3000 << 3347;
    }
    void twoToneDecode()
    {
        QFETCH(double, hz);
        QFETCH(int, tone);
        QFETCH(int, count);
        QVERIFY(StoreTwoToneDecode(47, 0, 2, hz));
        // The tone and its count each take two bytes, low byte first, at columns 4-5 and 12-13 of
        // row 752. The count falls as the tone rises, from 33467 at 300 Hz to 3347 at 3000 Hz.
        QCOMPARE(MemoryImage[752][4] + 256 * MemoryImage[752][5], tone);
        QCOMPARE(MemoryImage[752][12] + 256 * MemoryImage[752][13], count);
        // The high byte of the largest count, the one at 300 Hz, must still fit in a byte.
        QVERIFY(MemoryImage[752][13] <= 255);
    }

    void twoToneDecodeRefuses_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("c");
        // Tones outside 300 to 3000 Hz are refused, as are tone index 4 (E) and -1.
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("below 300") << 299.0 << 0;
        QTest::newRow("above 3000") << 3001.0 << 0;
        QTest::newRow("negative") << -1000.0 << 0;
        QTest::newRow("tone E") << 1000.0 << 4;
        QTest::newRow("tone before A") << 1000.0 << -1;
    }
    void twoToneDecodeRefuses()
    {
        QFETCH(double, hz);
        QFETCH(int, c);
        markImage();
        // A refused store writes nothing: every column of row 752 keeps Marker.
        QVERIFY(!StoreTwoToneDecode(47, 0, c, hz));
        for (int col = 0; col < ImageCols; ++col)
            QCOMPARE(MemoryImage[752][col], Marker);
        QVERIFY(!StoreTwoToneDecode(64, 1, 0, 1000)); // beyond the image
    }

    void alignmentCopyOnlyRadioCells()
    {
        // After the defaults are built, row 32 and column 16 of every row are marked. The copy
        // writes 60 to row 0, column 0 but leaves both marks, so row 32 and column 16 lie outside
        // what it writes.
        BuildAdjustDefaults();
        AdjustImage[32].fill(Marker);
        for (auto &row : AdjustImage)
            row[16] = Marker;
        CopyAdjustDefaultsToImage();
        QCOMPARE(AdjustImage[0][0], qint16(60));
        QCOMPARE(AdjustImage[32][0], Marker);
        QCOMPARE(AdjustImage[0][16], Marker);
    }
};

QTEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
