// The 5-tone area as the editor shows and stores it: the tone-digit codecs,
// the fixed lists and the positions shown for stored bytes, the texts of the
// standards and encode entries, and the edits written into the image.
#include "FiveToneFixture.h"
#include "memory/ListByte.h"
#include "memory/MemoryImage.h"
#include "platform/TextBox.h"
#include "signalling/FiveToneArea.h"

#include <QtTest>

using namespace FiveToneArea;

namespace {
// Reads count consecutive bytes of encode entry n's image row, starting at column first, as plain
// ints so a whole frame can be compared with one list.
QList<int> encodeBytes(int n, int first, int count)
{
    QList<int> bytes;
    for (int i = 0; i < count; ++i)
        bytes << MemoryImage[encodeRow(n)][first + i];
    return bytes;
}
}

class TestFiveToneArea : public QObject
{
    Q_OBJECT
private slots:
    // Each test function starts from the fixture's reset area, and encodeTextsAfterDefault and the
    // default bytes below rely on it.
    void init() { FiveToneFixture::resetArea(); }

    void toneCodeToHex_data()
    {
        // Codes 0 to 15 become one hex digit in capitals, any larger code up to 0xFF shows as a
        // single blank, and a negative code gives an empty text.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("9") << 9 << "9";
        QTest::newRow("10 is A") << 10 << "A";
        QTest::newRow("15 is F") << 15 << "F";
        QTest::newRow("16 a blank") << 16 << " ";
        QTest::newRow("0xFF a blank") << 255 << " ";
        QTest::newRow("negative empty") << -1 << "";
    }
    void toneCodeToHex()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ToneCodeToHex(code), text);
    }

    void hexToToneCode_data()
    {
        // Only a single character 0-9 or A-F converts; every other text, whether lower case,
        // blank, empty or longer, gives 255, the byte an unset tone digit holds.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("A") << "A" << 10;
        QTest::newRow("F") << "F" << 15;
        QTest::newRow("lower case refused") << "a" << 255;
        QTest::newRow("G") << "G" << 255;
        QTest::newRow("blank") << " " << 255;
        QTest::newRow("empty") << "" << 255;
        QTest::newRow("after 9 by code") << "9x" << 255;
        QTest::newRow("beyond a byte") << "5000" << 255;
    }
    void hexToToneCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(HexToToneCode(text), code);
    }

    void lists()
    {
        // The asserted entries fit a step of 10 from 20: index 5 is 20 + 10 * 5 = 70 and the last,
        // index 18, is 200.
        const QStringList period = FiveTonePeriodList();
        QCOMPARE(period.size(), 19);
        QCOMPARE(period.first(), "20");
        QCOMPARE(period.at(5), "70");
        QCOMPARE(period.last(), "200");
        // The delay entries match ten times their index (index 20 is 200, index 100 is 1000); the
        // reset entries match 100 times index plus one (index 59 is 6000, index 79 is 8000).
        const QStringList delay = FiveToneDelayList();
        QCOMPARE(delay.size(), 101);
        QCOMPARE(delay.at(20), "200");
        QCOMPARE(delay.last(), "1000");
        const QStringList reset = FiveToneResetList();
        QCOMPARE(reset.size(), 80);
        QCOMPARE(reset.at(59), "6000");
        QCOMPARE(reset.last(), "8000");
        // The digit list joined gives the sixteen characters that ToneCodeToHex returns for codes
        // 0 to 15, in the same order.
        QCOMPARE(FiveToneDigitList().join(QString()), "0123456789ABCDEF");
        QCOMPARE(FiveToneStandardList().size(), 15);
        QCOMPARE(FiveToneStandardList().at(14), "MODAT");
    }

    // A byte beyond its list shows (and so stores) the list's last entry.
    void listPosition_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        QTest::newRow("delay in range") << FiveToneDelayList() << 20 << "200";
        QTest::newRow("delay last") << FiveToneDelayList() << 100 << "1000";
        QTest::newRow("delay 0xFF") << FiveToneDelayList() << 255 << "1000";
        QTest::newRow("standard 0xFF is MODAT") << FiveToneStandardList() << 255 << "MODAT";
        QTest::newRow("reset 80") << FiveToneResetList() << 80 << "8000";
    }
    void listPosition()
    {
        QFETCH(QStringList, list);
        QFETCH(int, byte);
        QFETCH(QString, shown);
        // StoreListByteInRange clamps the cell in place and returns that same position, so the
        // last compare checks the write-back; delay byte 255 with 101 entries becomes 100, which
        // shows "1000".
        qint16 cell = qint16(byte);
        const int position = StoreListByteInRange(cell, int(list.size()));
        QCOMPARE(list.value(position), shown);
        QCOMPARE(int(cell), position);
    }

    void periodText()
    {
        // The period text is computed rather than looked up, as 20 + 10 * byte: byte 8 gives 100
        // and 0xFF gives 2570, though the list itself ends at 200.
        QCOMPARE(FiveTonePeriodText(5), "70");
        QCOMPARE(FiveTonePeriodText(8), "100");
        QCOMPARE(FiveTonePeriodText(0xFF), "2570");
    }

    void encodeTextsAfterDefault()
    {
        // After init's reset, entries 1 and 15 carry frames and a standard while entry 2 has none,
        // so its frame shows five blanks and its standard an empty text.
        QCOMPARE(FiveToneFrameText(1, 1), "12345");
        QCOMPARE(FiveToneFrameText(1, 3), "56789");
        QCOMPARE(FiveToneFrameText(15, 3), "67890");
        QCOMPARE(FiveToneFrameText(2, 1), "     ");
        QCOMPARE(FiveToneEncodeStandardText(1), "CCIR1");
        QCOMPARE(FiveToneEncodeStandardText(15), "MODAT");
        QCOMPARE(FiveToneEncodeStandardText(2), "");
    }

    // The frame editor's text reaches the image at every change.
    void storeFrame_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("bytes");
        // Hex characters of either case are stored as codes, anything else is skipped, at most
        // five are kept and unused slots are filled with 255; "1a2" thus gives 1, 10, 2, 255, 255.
        QTest::newRow("two digits") << 1 << "12" << QList<int>{1, 2, 255, 255, 255};
        QTest::newRow("lower case as capitals") << 3 << "abcde" << QList<int>{10, 11, 12, 13, 14};
        QTest::newRow("1, a, 2") << 2 << "1a2" << QList<int>{1, 10, 2, 255, 255};
        QTest::newRow("leading blank dropped") << 1 << " 2345" << QList<int>{2, 3, 4, 5, 255};
        QTest::newRow("sixth not stored") << 1 << "123456" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("no digit") << 2 << "x" << QList<int>{255, 255, 255, 255, 255};
        QTest::newRow("empty") << 3 << "" << QList<int>{255, 255, 255, 255, 255};
    }
    void storeFrame()
    {
        QFETCH(int, frame);
        QFETCH(QString, text);
        QFETCH(QList<int>, bytes);
        // The whole image is copied so the test can prove that only the five frame bytes of entry
        // 3 change.
        const auto before = MemoryImage;
        StoreFiveToneFrame(3, frame, text);
        QCOMPARE(encodeBytes(3, frameByte(frame), 5), bytes);
        // Nothing but the frame's five bytes changes.
        auto expected = before;
        for (int i = 0; i < 5; ++i)
            expected[encodeRow(3)][frameByte(frame) + i] = qint16(bytes[i]);
        QVERIFY(MemoryImage == expected);
    }

    void frameBits()
    {
        // Frames are plain bit positions: clearing bit 1 of 0xFF gives 0xFD, setting bit 2 of 1
        // gives 5, clearing bit 0 of 5 gives 4.
        MemoryImage[SettingsRow][CallFramesByte] = 0xFF;
        SetFiveToneFrameBit(CallFramesByte, 1, false);
        QCOMPARE(MemoryImage[SettingsRow][CallFramesByte], 0xFD);
        SetFiveToneFrameBit(CallFramesByte, 1, true);
        QCOMPARE(MemoryImage[SettingsRow][CallFramesByte], 0xFF);
        MemoryImage[SettingsRow][DisplayFramesByte] = 1;
        SetFiveToneFrameBit(DisplayFramesByte, 2, true);
        QCOMPARE(MemoryImage[SettingsRow][DisplayFramesByte], 5);
        SetFiveToneFrameBit(DisplayFramesByte, 0, false);
        QCOMPARE(MemoryImage[SettingsRow][DisplayFramesByte], 4);
    }

    void frameKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("passes");
        // A key passes only if it is a hex digit of either case and fewer than six non-blank
        // characters are already typed; " 12345 " counts five so another is allowed, "123456"
        // refuses a seventh; backspace and enter pass regardless of length.
        QTest::newRow("digit") << int('7') << "12" << true;
        QTest::newRow("lower case") << int('f') << "" << true;
        QTest::newRow("sixth character") << int('1') << "12345" << true;
        QTest::newRow("seventh refused") << int('1') << "123456" << false;
        QTest::newRow("blanks do not count") << int('1') << " 12345 " << true;
        QTest::newRow("backspace on a long text") << int(TextBox::KeyBackspace) << "1234567" << true;
        QTest::newRow("enter") << int(TextBox::KeyEnter) << "123" << true;
        QTest::newRow("g refused") << int('g') << "" << false;
        QTest::newRow("blank refused") << int(' ') << "" << false;
    }
    void frameKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, before);
        QFETCH(bool, passes);
        // FiveToneFrameKey returns the key itself when accepted and 0 when refused.
        QCOMPARE(FiveToneFrameKey(key, before), passes ? key : 0);
    }
};

QTEST_GUILESS_MAIN(TestFiveToneArea)
#include "tst_fivetonearea.moc"
