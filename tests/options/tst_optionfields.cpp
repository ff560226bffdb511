// The option block's store routine and redisplay values, the DTMF code
// fields with the ANI check, and the power-on text.
#include "memory/FactoryImage.h"
#include "memory/MemoryImage.h"
#include "memory/OptionDefaults.h"
#include "memory/OptionFields.h"
#include "options/OptionBlock.h"
#include "options/OptionCodes.h"
#include "platform/TextBox.h"

#include <QtTest>

using Bytes = QList<int>;
// Registering the enum as a metatype lets codeStore_data use OptionField as a QTest data column.
Q_DECLARE_METATYPE(OptionField)

namespace {
// Copies the first 16 cells of image row r into a list, so that a whole row can be checked with
// one QCOMPARE against a literal.
Bytes row(int r)
{
    Bytes out;
    for (int c = 0; c < 16; ++c)
        out << MemoryImage[r][c];
    return out;
}

// Appends fill until the list holds 16 entries. For example, padded({1, 2, 3}, 0xFF) gives 1, 2, 3
// and then thirteen 0xFF. A head that already has 16 or more entries comes back unchanged.
Bytes padded(Bytes head, int fill)
{
    while (head.size() < 16)
        head << fill;
    return head;
}

// Every cell but those of `skipRow` equals `before`.
bool sameOutside(const CellGrid<ImageRows, ImageCols> &before, int skipRow)
{
    // Only the first 16 columns of each row are compared. A skipRow of -1 matches no row, so every
    // row is checked.
    for (int r = 0; r < ImageRows; ++r)
        for (int c = 0; c < 16; ++c)
            if (r != skipRow && MemoryImage[r][c] != before[r][c])
                return false;
    return true;
}
} // namespace

class TstOptionFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyOptionBoxHasItsOwnByte();
    void pickStoresItsByteOnly();
    void listsWithoutByteStoreNothing();
    void shownIndex_data();
    void shownIndex();
    void codeStore_data();
    void codeStore();
    void codeStoreSurvivesTheNextPick();
    void codeText_data();
    void codeText();
    void aniCheck_data();
    void aniCheck();
    void powerOnStore_data();
    void powerOnStore();
    void powerOnText_data();
    void powerOnText();
    void powerOnKey_data();
    void powerOnKey();
};

// Runs before every test function, so each one starts from the factory image with OptionValues
// loaded from it. Edits to the image made inside a test are followed by their own LoadOptionValues
// call.
void TstOptionFields::init()
{
    resetMemoryState();
    BuildSharedTables();
    BuildFactoryImage();
    LoadOptionValues();
}

// A negative OptionFieldByte marks a list that has no byte. Every list must still have a factory
// index of 0 or more. Lists that do have a byte must each own a different one, and exactly 32
// lists have one.
void TstOptionFields::everyOptionBoxHasItsOwnByte()
{
    QSet<int> bytes;
    int withByte = 0;
    for (const OptionBox &box : OptionBoxes()) {
        const int b = OptionFieldByte(box.field);
        // Every list has a factory setting: its byte's default, or the
        // setting a list without a byte shows, fixed.
        QVERIFY2(OptionFactoryIndex(box.field) >= 0, box.name);
        if (b < 0)
            continue;
        ++withByte;
        QVERIFY2(!bytes.contains(b), box.name);
        bytes.insert(b);
    }
    QCOMPARE(withByte, 32);
}

void TstOptionFields::pickStoresItsByteOnly()
{
    // The byte is set to 7 and then reloaded, so that OptionValues[5] also holds 7 before the
    // pick. The test therefore sees both copies change to 0.
    MemoryImage[224][5] = 7;  // Combo_tot
    LoadOptionValues();
    const auto before = MemoryImage;
    StoreOptionPick(OptionField::Combo_tot, 0);
    QCOMPARE(MemoryImage[224][5], qint16(0));
    QCOMPARE(OptionValues[5], qint16(0));
    // Putting back the one cell the pick wrote lets sameOutside with -1 check the whole image for
    // any other write.
    MemoryImage[224][5] = before[224][5];
    QVERIFY(sameOutside(before, -1));
}

void TstOptionFields::listsWithoutByteStoreNothing()
{
    // Puts a known watch-mode value in byte 0, so the final check can show that none of the
    // byte-less lists wrote there.
    MemoryImage[224][0] = 6;  // Combo_Tdr's M+BC
    LoadOptionValues();
    const auto before = MemoryImage;
    const auto values = OptionValues;
    for (OptionField f : {OptionField::Combo_Vol, OptionField::Combo_save, OptionField::Combo_Abr,
                          OptionField::Combo_Disp_Sub, OptionField::Combo_MDF_A,
                          OptionField::Combo_MDF_B, OptionField::Combo_MDF_C,
                          OptionField::Combo_mf_fc, OptionField::Combo_sfc_fc,
                          OptionField::Combo_sub_fc, OptionField::Combo_voice}) {
        // For each list without a byte, a pick stores nothing and the redisplay reports -1 for it,
        // whatever the count.
        StoreOptionPick(f, 1);
        QCOMPARE(StoreOptionByteInRange(f, 2), -1);
    }
    QVERIFY(sameOutside(before, -1));
    // OptionValues is compared as well as the image, since a store could reach either copy alone.
    QCOMPARE(OptionValues, values);
    // Byte 0 still holds 6, and 6 lies below the count of 8, so the redisplay shows index 6 and
    // leaves the byte as it is.
    QCOMPARE(StoreOptionByteInRange(OptionField::Combo_Tdr, 8), 6);
}

void TstOptionFields::shownIndex_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("after");  // the byte once shown
    // Any stored value outside 0..count-1 shows as the last index and is written back. For
    // example, 10, 255 or -3 with count 10 all become 9. An empty list (count 0) shows -1 and
    // leaves 255 untouched.
    QTest::newRow("first") << 0 << 10 << 0 << 0;
    QTest::newRow("last") << 9 << 10 << 9 << 9;
    QTest::newRow("one beyond") << 10 << 10 << 9 << 9;
    QTest::newRow("erased") << 255 << 10 << 9 << 9;
    QTest::newRow("negative cell") << -3 << 10 << 9 << 9;
    QTest::newRow("empty list") << 255 << 0 << -1 << 255;
}

void TstOptionFields::shownIndex()
{
    QFETCH(int, stored);
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(int, after);
    // Column 2 of row 224 is the squelch byte, which is slot 2 in OptionValues.
    MemoryImage[224][2] = qint16(stored);  // Combo_Sql
    LoadOptionValues();
    const auto before = MemoryImage;
    // The redisplay stores what it shows into the list's byte alone.
    QCOMPARE(StoreOptionByteInRange(OptionField::Combo_Sql, count), shown);
    QCOMPARE(int(MemoryImage[224][2]), after);
    QCOMPARE(int(OptionValues[2]), after);
    // The one cell the redisplay may write is restored first, so sameOutside over the whole image
    // finds any other write.
    MemoryImage[224][2] = before[224][2];
    QVERIFY(sameOutside(before, -1));
}

void TstOptionFields::codeStore_data()
{
    QTest::addColumn<OptionField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Bytes>("stored");
    // Key mapping, as read from the "sixteen" row: '1' to '9' are stored as 1 to 9, '0' as 10, '*'
    // as 11, '#' as 12, 'A', 'B' and 'C' as 13 to 15, and 'D' as 0. Lower-case letters map like
    // capitals. Unused cells hold 0xFF. Outer blanks are trimmed, an inner blank becomes 0xFF, and
    // a 17th character is dropped.
    const auto ani = OptionField::Text_ANI;
    const auto begin = OptionField::Text_PttId_Begin;
    const auto end = OptionField::Text_PttId_End;
    QTest::newRow("ANI 123") << ani << "123" << padded({1, 2, 3}, 0xFF);
    QTest::newRow("signs") << begin << "*0#D" << padded({11, 10, 12, 0}, 0xFF);
    QTest::newRow("small letter") << end << "a1" << padded({13, 1}, 0xFF);
    QTest::newRow("outer blanks") << ani << " 12 " << padded({1, 2}, 0xFF);
    QTest::newRow("inner blank") << ani << "1 2" << padded({1, 0xFF, 2}, 0xFF);
    QTest::newRow("empty") << begin << "" << Bytes(16, 0xFF);
    QTest::newRow("sixteen") << end << "1234567890*#ABCD"
                             << Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    QTest::newRow("seventeen keeps sixteen") << end << "1234567890*#ABCD9"
                                             << Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
}

void TstOptionFields::codeStore()
{
    QFETCH(OptionField, field);
    QFETCH(QString, text);
    QFETCH(Bytes, stored);
    // The field's image row and its first OptionValues slot are looked up separately, and both
    // copies must end up holding the same 16 values.
    const int r = CodeFieldRow(field);
    const auto before = MemoryImage;
    StoreCodeText(field, text);
    QCOMPARE(row(r), stored);
    const int first = OptionFieldByte(field);
    for (int k = 0; k < 16; ++k)
        QCOMPARE(int(OptionValues[first + k]), stored[k]);
    QVERIFY(sameOutside(before, r));
}

void TstOptionFields::codeStoreSurvivesTheNextPick()
{
    // Row 237 holds the ANI code. A pick in an unrelated list right after the code store must not
    // overwrite that row with stale values.
    StoreCodeText(OptionField::Text_ANI, QStringLiteral("123"));
    StoreOptionPick(OptionField::Combo_Beep, 0);
    QCOMPARE(row(237), padded({1, 2, 3}, 0xFF));
}

void TstOptionFields::codeText_data()
{
    QTest::addColumn<Bytes>("stored");
    QTest::addColumn<QString>("shown");
    // Reading skips 0xFF cells and any value above 15 (16 and 200 here). 10, 11, 12 and 0 read
    // back as '0', '*', '#' and 'D'.
    QTest::newRow("gap") << padded({1, 0xFF, 2}, 0xFF) << "12";
    QTest::newRow("signs") << padded({10, 11, 12, 0}, 0xFF) << "0*#D";
    QTest::newRow("erased") << Bytes(16, 0xFF) << "";
    QTest::newRow("not codes") << padded({16, 3, 200}, 0xFF) << "3";
}

void TstOptionFields::codeText()
{
    QFETCH(Bytes, stored);
    QFETCH(QString, shown);
    for (int c = 0; c < 16; ++c)
        MemoryImage[238][c] = qint16(stored[c]);
    // Reloaded so that OptionValues holds the row just written into the image, before the text is
    // built from the values.
    LoadOptionValues();
    QCOMPARE(CodeTextFromValues(OptionField::Text_PttId_Begin), shown);
    QCOMPARE(row(238), stored);  // reading the text stores nothing
}

void TstOptionFields::aniCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");
    const int none = int(AniProblem::None), length = int(AniProblem::Length),
              range = int(AniProblem::Range);
    // The length is taken after outer blanks are trimmed and must be 3 to 5. A first character
    // that is not a digit gives Range, while a '*' or a letter later on passes.
    QTest::newRow("empty") << "" << length;
    QTest::newRow("two") << "12" << length;
    QTest::newRow("six") << "123456" << length;
    QTest::newRow("three") << "123" << none;
    QTest::newRow("four") << "1234" << none;
    QTest::newRow("top") << "99999" << none;
    QTest::newRow("blanks around") << "  123 " << none;
    QTest::newRow("letter first") << "A12" << range;
    QTest::newRow("hash first") << "#12" << range;
    QTest::newRow("star inside") << "1*2" << none;
    QTest::newRow("letter last") << "12A" << none;
}

void TstOptionFields::aniCheck()
{
    QFETCH(QString, text);
    QFETCH(int, problem);
    QCOMPARE(int(CheckAniCode(text)), problem);
}

void TstOptionFields::powerOnStore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Bytes>("stored");
    // Each character is stored as its byte code and the row is padded with 0x20. Outer blanks are
    // trimmed and inner ones kept. Only 15 characters are stored, so cell 15 stays a blank. A
    // character with no single-byte form is stored as 0x3F.
    QTest::newRow("HELLO") << "HELLO" << padded({0x48, 0x45, 0x4C, 0x4C, 0x4F}, 0x20);
    QTest::newRow("inner blank") << "AB EF" << padded({0x41, 0x42, 0x20, 0x45, 0x46}, 0x20);
    QTest::newRow("outer blanks") << "  AB  " << padded({0x41, 0x42}, 0x20);
    QTest::newRow("fifteen") << "ABCDEFGHIJKLMNO"
                             << padded({65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}, 0x20);
    QTest::newRow("sixteen keeps fifteen") << "ABCDEFGHIJKLMNOP"
                             << padded({65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}, 0x20);
    QTest::newRow("no single byte") << QString::fromUtf8("A中B") << padded({0x41, 0x3F, 0x42}, 0x20);
    QTest::newRow("empty") << "" << Bytes(16, 0x20);
}

void TstOptionFields::powerOnStore()
{
    QFETCH(QString, text);
    QFETCH(Bytes, stored);
    const auto before = MemoryImage;
    StorePowerOnText(text);
    QCOMPARE(row(254), stored);
    QVERIFY(sameOutside(before, 254));
}

void TstOptionFields::powerOnText_data()
{
    QTest::addColumn<Bytes>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("inner blank kept") << padded({0x41, 0x42, 0x20, 0x43, 0x44}, 0x20) << "AB CD";
    QTest::newRow("ends trimmed") << padded({0x20, 0x20, 0x41, 0x20, 0x20, 0x42}, 0x20) << "A  B";
    QTest::newRow("factory after start-up")
        << Bytes{0x20, 'M', 'o', 'd', 'e', 'l', '-', 'Z', 'Q', '7', '3', '5', '0', 0x20, 0x20, 0xFF}
        << "Model-ZQ7350";
    QTest::newRow("erased") << Bytes(16, 0xFF) << "";
    QTest::newRow("control codes") << padded({0x00, 0x41, 0x07}, 0x20) << "A";
    // A store keeps 15 characters: a 16th byte is not shown.
    QTest::newRow("byte 15 a letter")
        << Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'}
        << "ABCDEFGHIJKLMNO";
}

void TstOptionFields::powerOnText()
{
    QFETCH(Bytes, stored);
    QFETCH(QString, shown);
    // Only the image is written here, with no reload of OptionValues, because the text is read
    // straight from row 254.
    for (int c = 0; c < 16; ++c)
        MemoryImage[254][c] = qint16(stored[c]);
    QCOMPARE(PowerOnTextFromImage(), shown);
    // Building the text must leave the row as it was.
    QCOMPARE(row(254), stored);
}

void TstOptionFields::powerOnKey_data()
{
    // The length is the box's capacity, typed into in tst_optiontextboxes.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");  // else refused in words
    // A key that passes comes back unchanged, and a refused one comes back as TextBox::KeyRefused.
    // Backspace (8), Enter (13) and Latin-1 0xE9 pass, while tab (9), 0xFF and a character wider
    // than a byte are refused.
    QTest::newRow("letter") << int('D') << true;
    QTest::newRow("blank") << int(' ') << true;
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("enter") << 13 << true;
    QTest::newRow("no single byte") << int(u'中') << false;
    QTest::newRow("latin-1") << 0xE9 << true;
    // 0xFF reads as unwritten memory, a control character as nothing.
    QTest::newRow("the byte 0xFF") << 0xFF << false;
    QTest::newRow("a tab") << 9 << false;
}

void TstOptionFields::powerOnKey()
{
    QFETCH(int, key);
    QFETCH(bool, passes);
    QCOMPARE(PowerOnKey(key), passes ? key : int(TextBox::KeyRefused));
}

QTEST_GUILESS_MAIN(TstOptionFields)
#include "tst_optionfields.moc"
