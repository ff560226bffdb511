// The 2-tone editor's logic without its window: encode and decode tones as
// text and bytes, the decode cells and their lists, the timing lists.
#include "memory/MemoryImage.h"
#include "memory/TwoToneDefaults.h"
#include "signalling/TwoToneDecodeCells.h"
#include "signalling/TwoToneTexts.h"
#include "signalling/TwoToneTimings.h"
#include "signalling/TwoToneTones.h"
#include "support/ImageBytes.h"

#include <QtTest>

using Bytes = QList<int>;
// Registering the enum as a metatype is what lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(TwoToneEntry::Kind)

namespace {
// Every cell holds the marker but (row, cols).
bool onlyChanged(int row, const QList<int> &cols)
{
    // Every cell of MemoryImage is scanned. Passing row -1 with no columns therefore demands that
    // every cell still equals Marker, which is how the "writes nothing" tests check that a refused
    // store left the image alone.
    for (int r = 0; r < ImageRows; ++r)
        for (int c = 0; c < ImageCols; ++c)
            if (!(r == row && cols.contains(c)) && MemoryImage[r][c] != Marker)
                return false;
    return true;
}

// The cells of one row are returned in the order the columns are listed, so an expected list such
// as {0xE8, 0x03} for columns {0, 1} is read low byte first.
Bytes bytes(int row, const QList<int> &cols)
{
    Bytes b;
    for (int c : cols)
        b << MemoryImage[row][c];
    return b;
}

// The English name of each response is taken in table order; this list is the language argument
// passed to the cell-text, list-item and response-name functions.
QStringList english()
{
    QStringList r;
    for (const BiText &t : TwoToneTexts::Responses)
        r << t.english();
    return r;
}
} // namespace

class TestTwoToneTables : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so defaults built by one test do not carry
    // over into the next.
    void init() { resetMemoryState(); }

    // Only 300 to 3000 inclusive is shown, with one decimal. 299, 3001, 0 and 0xFFFF all give
    // empty text.
    void encodeToneText_data()
    {
        QTest::addColumn<int>("hz");
        QTest::addColumn<QString>("text");
        QTest::newRow("299") << 299 << "";
        QTest::newRow("300") << 300 << "300.0";
        QTest::newRow("1124") << 1124 << "1124.0";
        QTest::newRow("3000") << 3000 << "3000.0";
        QTest::newRow("3001") << 3001 << "";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("FF FF") << 0xFFFF << "";
    }
    void encodeToneText()
    {
        QFETCH(int, hz);
        QFETCH(QString, text);
        QCOMPARE(EncodeToneText(hz), text);
        // The grid cell reads the same from the stored bytes.
        StoreEncodeTone(7, 2, hz);
        QCOMPARE(StoredEncodeToneText(7, 2), text);
    }

    // The range is checked on the value before rounding, and ties round up. 299.9 is refused even
    // though it would round to 300, while 2999.5 is accepted and becomes 3000. A trailing
    // non-number, as in 1000abc, is dropped. Whitespace alone is Blank, but a lone point and an
    // overlong number are OutOfRange.
    void encodeEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TwoToneEntry::Kind>("kind");
        QTest::addColumn<int>("hz");
        using K = TwoToneEntry;
        QTest::newRow("1000") << "1000" << K::Accepted << 1000;
        QTest::newRow("3000") << "3000" << K::Accepted << 3000;
        QTest::newRow("300") << "300" << K::Accepted << 300;
        QTest::newRow("2999.5 rounds up") << "2999.5" << K::Accepted << 3000;
        QTest::newRow("1000.5 rounds up") << "1000.5" << K::Accepted << 1001;
        QTest::newRow("shown text") << "1124.0" << K::Accepted << 1124;
        QTest::newRow("pasted 1000abc") << "1000abc" << K::Accepted << 1000;
        QTest::newRow("299.9") << "299.9" << K::OutOfRange << 0;
        QTest::newRow("3000.2") << "3000.2" << K::OutOfRange << 0;
        QTest::newRow("only a point") << "." << K::OutOfRange << 0;
        QTest::newRow("0") << "0" << K::OutOfRange << 0;
        QTest::newRow("too large for a number") << QString(400, '9') << K::OutOfRange << 0;
        QTest::newRow("empty") << "" << K::Blank << 0;
        QTest::newRow("spaces") << "   " << K::Blank << 0;
    }
    void encodeEntry()
    {
        QFETCH(QString, text);
        QFETCH(TwoToneEntry::Kind, kind);
        QFETCH(int, hz);
        const TwoToneEntry e = ParseEncodeTone(text);
        QCOMPARE(e.kind, kind);
        QCOMPARE(e.hz, hz);
    }

    // Code c is stored at row 0x2CF + c: code 1 at 0x2D0, code 3 at 0x2D2, code 15 at 0x2DE.
    // Column 1 uses cells 0 and 1, and column 2 uses cells 8 and 9. The value is written low byte
    // first: 1000 = 0x03E8 gives E8 03, and 3000 = 0x0BB8 gives B8 0B. Zero is stored as two zero
    // bytes.
    void encodeStore_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("cols");
        QTest::addColumn<Bytes>("stored");
        QTest::newRow("code 3, 1000 Hz at 0x2D20")
            << 3 << 1 << 1000 << 0x2D2 << QList<int>{0, 1} << Bytes{0xE8, 0x03};
        QTest::newRow("code 1, 3000 Hz second tone")
            << 1 << 2 << 3000 << 0x2D0 << QList<int>{8, 9} << Bytes{0xB8, 0x0B};
        QTest::newRow("code 15, none") << 15 << 2 << 0 << 0x2DE << QList<int>{8, 9} << Bytes{0, 0};
    }
    void encodeStore()
    {
        QFETCH(int, code);
        QFETCH(int, column);
        QFETCH(int, hz);
        QFETCH(int, row);
        QFETCH(QList<int>, cols);
        QFETCH(Bytes, stored);
        markImage();
        StoreEncodeTone(code, column, hz);
        QCOMPARE(bytes(row, cols), stored);
        QVERIFY(onlyChanged(row, cols));
    }

    void encodeStoreOutsideTheCellsWritesNothing()
    {
        // Codes 0 and 16, columns 0 and 3, and a value that needs more than 16 bits are each
        // refused without writing anything.
        markImage();
        StoreEncodeTone(0, 1, 1000);
        StoreEncodeTone(16, 1, 1000);
        StoreEncodeTone(1, 0, 1000);
        StoreEncodeTone(1, 3, 1000);
        StoreEncodeTone(1, 1, 0x10000);
        QVERIFY(onlyChanged(-1, {}));
    }

    // Unlike the encode tones, ties round to the even number and the range is checked after
    // rounding. 299.5 becomes 300 and is accepted, 301.5 becomes 302, and 3001.5 becomes 3002 and
    // is refused. 4294968296 is 2^32 + 1000, so wrapping it to 32 bits would wrongly accept 1000.
    void decodeEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TwoToneEntry::Kind>("kind");
        QTest::addColumn<int>("hz");
        using K = TwoToneEntry;
        QTest::newRow("1000") << "1000" << K::Accepted << 1000;
        QTest::newRow("299.5 to the even 300") << "299.5" << K::Accepted << 300;
        QTest::newRow("300.5 to the even 300") << "300.5" << K::Accepted << 300;
        QTest::newRow("301.5 to the even 302") << "301.5" << K::Accepted << 302;
        QTest::newRow("3000.5 to the even 3000") << "3000.5" << K::Accepted << 3000;
        QTest::newRow("1000.0 as shown") << "1000.0" << K::Accepted << 1000;
        QTest::newRow("299.4") << "299.4" << K::OutOfRange << 0;
        QTest::newRow("3000.6") << "3000.6" << K::OutOfRange << 0;
        QTest::newRow("3001.5 to the even 3002") << "3001.5" << K::OutOfRange << 0;
        QTest::newRow("only a point") << "." << K::OutOfRange << 0;
        QTest::newRow("past 32 bits") << "4294968296" << K::OutOfRange << 0;
        QTest::newRow("too large for a number") << QString(400, '9') << K::OutOfRange << 0;
        QTest::newRow("empty") << "" << K::Blank << 0;
        QTest::newRow("spaces") << "  " << K::Blank << 0;
    }
    void decodeEntry()
    {
        QFETCH(QString, text);
        QFETCH(TwoToneEntry::Kind, kind);
        QFETCH(int, hz);
        const TwoToneEntry e = ParseDecodeTone(text);
        QCOMPARE(e.kind, kind);
        QCOMPARE(e.hz, hz);
    }

    // A tone and its count, low byte first; no tone is four 0xFF bytes.
    void decodeStore_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1000 Hz, count 10040") << 0 << 0 << "1000" << Bytes{0xE8, 0x03, 0x38, 0x27} << "1000.0";
        QTest::newRow("300 Hz, count 33467") << 4 << 1 << "300" << Bytes{0x2C, 0x01, 0xBB, 0x82} << "300.0";
        QTest::newRow("3000 Hz, count 3347") << 14 << 3 << "3000" << Bytes{0xB8, 0x0B, 0x13, 0x0D} << "3000.0";
        QTest::newRow("empty") << 6 << 2 << "" << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "";
        QTest::newRow("refused") << 6 << 2 << "3001" << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << "";
    }
    void decodeStore()
    {
        QFETCH(int, code);
        QFETCH(int, tone);
        QFETCH(QString, text);
        QFETCH(Bytes, stored);
        QFETCH(QString, shown);
        markImage();
        StoreDecodeTone(code, tone, ParseDecodeTone(text));
        // Code c's decode tones sit at row 0x2F0 + c.
        const int row = 0x2F0 + code;
        // Tone t keeps its frequency in cells 2t and 2t+1 and its count in cells 2t+8 and 2t+9, so
        // tone 3 uses cells 6, 7, 14 and 15.
        const QList<int> cols{2 * tone, 2 * tone + 1, 2 * tone + 8, 2 * tone + 9};
        QCOMPARE(bytes(row, cols), stored);
        QVERIFY(onlyChanged(row, cols));
        QCOMPARE(DecodeToneText(code, tone), shown);
    }

    // Only 0x0000 and 0xFFFF mean no tone. 0x00FF still shows as 255.0, and 0x2710 = 10000 shows
    // even though it is outside the range that entries accept.
    void decodeToneText_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QString>("text");
        QTest::newRow("none: 0") << 0 << 0 << "";
        QTest::newRow("none: FF FF") << 0xFF << 0xFF << "";
        QTest::newRow("255 alone is shown") << 0xFF << 0 << "255.0";
        QTest::newRow("no range test") << 0x10 << 0x27 << "10000.0";
    }
    void decodeToneText()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QString, text);
        // These writes fill the frequency bytes of code 3, tone 2 directly: row 0x2F3, cells 4 and
        // 5.
        MemoryImage[0x2F3][4] = qint16(lo);
        MemoryImage[0x2F3][5] = qint16(hi);
        QCOMPARE(DecodeToneText(3, 2), text);
    }

    // Each filter returns the key when it passes and 0 when it refuses. Digits, the point and
    // Enter (13) pass, while Backspace (8), minus and letters are refused by both. The tone-box
    // filter also refuses any key, Enter included, once the trimmed text has 7 characters.
    // Surrounding spaces are not counted.
    void keyFilters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("encodePasses");
        QTest::addColumn<bool>("boxPasses");
        for (char c : QByteArray("0123456789."))
            QTest::addRow("'%c'", c) << int(c) << "" << true << true;
        QTest::newRow("Enter") << 13 << "" << true << true;
        QTest::newRow("Backspace") << 8 << "12" << false << false;
        QTest::newRow("minus") << int('-') << "" << false << false;
        QTest::newRow("letter") << int('e') << "" << false << false;
        QTest::newRow("7th character") << int('1') << "123456" << true << true;
        QTest::newRow("8th character") << int('1') << "1234567" << true << false;
        QTest::newRow("Enter at 7") << 13 << "1234567" << true << false;
        QTest::newRow("spaces not counted") << int('1') << " 123456 " << true << true;
    }
    void keyFilters()
    {
        QFETCH(int, key);
        QFETCH(QString, boxText);
        QFETCH(bool, encodePasses);
        QFETCH(bool, boxPasses);
        QCOMPARE(TwoToneEncodeKey(key), encodePasses ? key : 0);
        QCOMPARE(TwoToneToneBoxKey(key, boxText), boxPasses ? key : 0);
    }

    void columns()
    {
        using C = TwoToneDecodeColumn;
        // Column 0 and column 13 hold the code. Columns 1 to 12 form four groups, each of a pair,
        // a response and an alert.
        const QList<C> kinds{C::Code, C::Pair, C::Response, C::Alert, C::Pair, C::Response,
                             C::Alert, C::Pair, C::Response, C::Alert, C::Pair, C::Response,
                             C::Alert, C::Code};
        for (int c = 0; c <= 13; ++c)
            QCOMPARE(DecodeColumnKind(c), kinds[c]);
        // A column maps to the pair column of its group: alert 6 maps to 4, alert 12 maps to 10,
        // and pair 1 maps to itself.
        QCOMPARE(DecodePairColumn(6), 4);
        QCOMPARE(DecodePairColumn(12), 10);
        QCOMPARE(DecodePairColumn(1), 1);
    }

    // Code 4's decode row is 0x2E3 (0x2DF + code), and a column's byte is in cell column - 1. Pair
    // bytes 0 to 11 have names and 12 is blank. Response bytes 0 to 3 have names, 4 to 254 fall
    // back to entry 0, and 255 is blank. Alerts 1 to 16 show their number, and 17 and 255 are
    // blank.
    void cellTexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("text");
        QTest::newRow("pair 0") << 1 << 0 << "A-B";
        QTest::newRow("pair 11") << 4 << 11 << "D-C";
        QTest::newRow("pair 12") << 7 << 12 << "";
        QTest::newRow("response 3") << 2 << 3 << "3.Alert+Transpond";
        QTest::newRow("response 4 shows entry 0") << 5 << 4 << "0.None";
        QTest::newRow("response 254 shows entry 0") << 8 << 254 << "0.None";
        QTest::newRow("response 255") << 11 << 255 << "";
        QTest::newRow("alert 1") << 3 << 1 << "1";
        QTest::newRow("alert 16") << 6 << 16 << "16";
        QTest::newRow("alert 17") << 9 << 17 << "";
        QTest::newRow("alert 255") << 12 << 255 << "";
    }
    void cellTexts()
    {
        QFETCH(int, column);
        QFETCH(int, byte);
        QFETCH(QString, text);
        MemoryImage[0x2E3][column - 1] = qint16(byte);
        QCOMPARE(DecodeCellText(4, column, english()), text);
    }

    void chineseResponse()
    {
        // The same fallback to entry 0 holds in the other language. The response list ends at
        // entry 3.
        QStringList zh;
        for (const BiText &t : TwoToneTexts::Responses)
            zh << t.chinese();
        QCOMPARE(ResponseName(4, zh), QString("0.无"));
        QCOMPARE(DecodeListItems(TwoToneDecodeColumn::Response, zh).last(), QString("3.提醒并回"));
    }

    void factoryAlertsKeepTheirNumbers()
    {
        // Code 15's entries hold alerts 4, 3, 2, 1; the cell shows that number,
        // and a pick of the item with that text stores the same byte.
        BuildTwoToneDefaults();
        const QStringList items = DecodeListItems(TwoToneDecodeColumn::Alert, english());
        for (int entry = 0; entry < 4; ++entry) {
            // Entries 0 to 3 give columns 3, 6, 9 and 12, the alert column of each group. Row
            // 0x2EE is code 15's.
            const int c = 3 * entry + 3;
            const int byte = MemoryImage[0x2EE][c - 1];
            QCOMPARE(DecodeCellText(15, c, english()), QString::number(4 - entry));
            const int item = int(items.indexOf(QString::number(4 - entry)));
            QCOMPARE(DecodePickByte(TwoToneDecodeColumn::Alert, item), byte);
        }
    }

    // What a pick stores, and where the list opens for a stored byte.
    void picks_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("itemText");
        QTest::newRow("pair A-B") << 4 << 0 << 0 << "A-B";
        QTest::newRow("pair D-C") << 10 << 11 << 11 << "D-C";
        QTest::newRow("response 2") << 2 << 2 << 2 << "2.Transpond";
        QTest::newRow("alert item 1") << 3 << 0 << 1 << "1";
        QTest::newRow("alert item 5") << 6 << 4 << 5 << "5";
        QTest::newRow("alert item 16") << 12 << 15 << 16 << "16";
    }
    void picks()
    {
        QFETCH(int, column);
        QFETCH(int, item);
        QFETCH(int, byte);
        QFETCH(QString, itemText);
        const TwoToneDecodeColumn kind = DecodeColumnKind(column);
        QCOMPARE(DecodeListItems(kind, english()).value(item), itemText);
        markImage();
        // Only row 0x2E3, cell column - 1 may change.
        StoreDecodePick(4, column, item);
        QCOMPARE(int(MemoryImage[0x2E3][column - 1]), byte);
        QVERIFY(onlyChanged(0x2E3, {column - 1}));
        // The cell then shows the picked item's text.
        QCOMPARE(DecodeCellText(4, column, english()), itemText);
    }

    void picksOutsideStoreNothing()
    {
        // Codes 0 and 16 are refused, unlike decode tones where code 0 is valid. The two code
        // columns, 0 and 13, are refused. So is any item past its list: pair 12, response 4, alert
        // 16, or a negative item.
        markImage();
        StoreDecodePick(0, 1, 0);
        StoreDecodePick(16, 1, 0);
        StoreDecodePick(1, 0, 0);
        StoreDecodePick(1, 13, 0);
        StoreDecodePick(1, 1, 12);
        StoreDecodePick(1, 2, 4);
        StoreDecodePick(1, 3, 16);
        StoreDecodePick(1, 3, -1);
        QVERIFY(onlyChanged(-1, {}));
    }

    void timingLists_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // The first tone, second tone and gap lists use bytes 0 to 2 of row 0x2DF, with 101 items
        // each.
        QTest::newRow("1st tone") << 0 << 0x2DF << 0 << 101 << "1000";
        QTest::newRow("2nd tone") << 1 << 0x2DF << 1 << 101 << "1000";
        QTest::newRow("gap") << 2 << 0x2DF << 2 << 101 << "1000";
        // The reset list uses byte 0 of row 0x2FF and has 80 items.
        QTest::newRow("reset") << 3 << 0x2FF << 0 << 80 << "8000";
    }
    void timingLists()
    {
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(int, byte);
        QFETCH(int, count);
        QFETCH(QString, last);
        const TwoToneTiming &t = TwoToneTimings()[list];
        QCOMPARE(t.row, row);
        QCOMPARE(t.byte, byte);
        QCOMPARE(t.items.size(), count);
        QCOMPARE(t.items.last(), last);
        // A byte beyond the list (an erased or corrupt byte) shows the last
        // item and is stored back as its index; a byte in the list is shown
        // as it is and left alone. Nothing but the list's byte changes.
        for (const auto &[stored, shown] : {std::pair{255, count - 1}, std::pair{count, count - 1},
                                            std::pair{count - 1, count - 1}, std::pair{0, 0}}) {
            markImage();
            MemoryImage[row][byte] = qint16(stored);
            QCOMPARE(StoreTwoToneTimingInRange(t), shown);
            QCOMPARE(int(MemoryImage[row][byte]), shown);
            QVERIFY(onlyChanged(row, {byte}));
        }
        markImage();
        // The in-range store writes count - 1. The stores of count and of -1 are refused, so the
        // byte stays at count - 1.
        StoreTwoToneTiming(t, count - 1);
        StoreTwoToneTiming(t, count);
        StoreTwoToneTiming(t, -1);
        QCOMPARE(int(MemoryImage[row][byte]), count - 1);
        QVERIFY(onlyChanged(row, {byte}));
    }

    void factoryTimings()
    {
        BuildTwoToneDefaults();
        QStringList shown;
        for (const TwoToneTiming &t : TwoToneTimings())
            shown << t.items[StoreTwoToneTimingInRange(t)];
        QCOMPARE(shown, (QStringList{"600", "600", "300", "6000"}));
    }
};

// This main runs the tests with a QCoreApplication and no GUI. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTwoToneTables)
#include "tst_twotonetables.moc"
