// DTMF, hexadecimal and password character codes; the key filter of the
// DTMF code boxes.
#include "memory/CharacterCodec.h"
#include "memory/MemoryImage.h"
#include "platform/TextBox.h"

#include <QtTest>

using Codes = QList<int>;

class TestCharacterCodec : public QObject {
    Q_OBJECT
private slots:
    // Digits 1 to 9 keep their value, 0 takes 10, '*' 11, '#' 12, A to C take 13 to 15 and D takes
    // 0, in either case; any text that is not exactly one such character, empty or blank included,
    // gives 255.
    void dtmfCharToCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("0") << "0" << 10;
        QTest::newRow("*") << "*" << 11;
        QTest::newRow("#") << "#" << 12;
        QTest::newRow("A") << "A" << 13;
        QTest::newRow("b") << "b" << 14;
        QTest::newRow("C") << "C" << 15;
        QTest::newRow("D") << "D" << 0;
        QTest::newRow("d") << "d" << 0;
        QTest::newRow("E") << "E" << 255;
        QTest::newRow("empty") << "" << 255;
        QTest::newRow("two digits") << "12" << 255;
        QTest::newRow("blank") << " " << 255;
        QTest::newRow("non-Latin") << "中" << 255;
    }
    void dtmfCharToCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(DtmfCharToCode(text), code);
    }

    // Codes 0 to 15 each give one character, with 0 shown as D; any other code, whether negative,
    // 255 or above a byte, gives an empty string.
    void dtmfCodeToChar_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "D";
        QTest::newRow("5") << 5 << "5";
        QTest::newRow("10") << 10 << "0";
        QTest::newRow("11") << 11 << "*";
        QTest::newRow("12") << 12 << "#";
        QTest::newRow("15") << 15 << "C";
        QTest::newRow("16") << 16 << "";
        QTest::newRow("255") << 255 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("above a byte") << 300 << "";
    }
    void dtmfCodeToChar()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(DtmfCodeToChar(code), text);
    }

    // Walks all 16 codes through a character and back, so the two tables cannot drift apart.
    void everyDtmfCodeRoundTrips()
    {
        for (int code = 0; code < 16; ++code)
            QCOMPARE(DtmfCharToCode(DtmfCodeToChar(code)), code);
    }

    // Sixteen columns of one row hold a code string: each character takes one code, 0xFF fills the
    // rest, and text past 16 characters is cut, so four codes plus twelve fillers make the first
    // row's 16.
    void codeStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<QString>("shown");
        const Codes ff(12, 0xFF);
        QTest::newRow("digits and signs") << "12*#" << Codes{1, 2, 11, 12} + ff << "12*#";
        // "  a0d " is trimmed to "a0d", which gives 13, 10, 0 and thirteen fillers, and it reads
        // back in capitals as "A0D".
        QTest::newRow("trimmed, lower case") << "  a0d " << Codes{13, 10, 0} + Codes(13, 0xFF) << "A0D";
        // X has no code, so its slot holds 255 like a filler; the read-back skips it and shows
        // "12", shorter than the slots the text used.
        QTest::newRow("character without code")
            << "1X2" << Codes{1, 255, 2} + Codes(13, 0xFF) << "12";
        QTest::newRow("empty") << "" << Codes(16, 0xFF) << "";
        // Twenty digits keep only the first sixteen; the eleventh, a 1 after the 0, shows the
        // codes going from 10 back to 1.
        QTest::newRow("longer than 16")
            << "12345678901234567890"
            << Codes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6} << "1234567890123456";
    }
    void codeStrings()
    {
        QFETCH(QString, text);
        QFETCH(Codes, codes);
        QFETCH(QString, shown);
        // Starts from a reset image, so the column-16 check below sees the value the reset left.
        resetMemoryState();
        StoreDtmfCodeString(text, 670);
        Codes stored;
        for (int c = 0; c < 16; ++c)
            stored << MemoryImage[670][c];
        QCOMPARE(stored, codes);
        QCOMPARE(DtmfCodeStringAt(670), shown);
        // Column 16 lies past the string's 16 columns and must stay 0 after the store.
        QCOMPARE(MemoryImage[670][16], qint16(0));
    }

    // Exactly one hex digit, in either case, maps to 0 to 15; anything else, empty or two
    // characters included, gives 255.
    void hexCharToValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("A") << "A" << 10;
        QTest::newRow("f") << "f" << 15;
        QTest::newRow("G") << "G" << 255;
        QTest::newRow("empty") << "" << 255;
        QTest::newRow("two characters") << "1A" << 255;
    }
    void hexCharToValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(HexCharToValue(text), value);
    }

    // Digits, capitals, the blank, '+' and '-' keep their character values, and small letters take
    // their capital's, so z gives 90; every other input gives 11, a lone '?' as well.
    void charToCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("digit") << "5" << 53;
        QTest::newRow("capital") << "Q" << 81;
        QTest::newRow("small z") << "z" << 90;
        QTest::newRow("plus") << "+" << 43;
        QTest::newRow("minus") << "-" << 45;
        QTest::newRow("blank") << " " << 32;
        QTest::newRow("question mark") << "?" << 11;
        QTest::newRow("empty") << "" << 11;
        QTest::newRow("two characters") << "ab" << 11;
        QTest::newRow("accented") << "é" << 11;
    }
    void charToCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(CharToCode(text), code);
    }

    // Decoding accepts only codes that encoding produces: 11, the code for anything unknown, gives
    // empty, as does 97 because small letters never get a code of their own, and so does any code
    // outside a byte.
    void codeToChar_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("90") << 90 << "Z";
        QTest::newRow("48") << 48 << "0";
        QTest::newRow("32") << 32 << " ";
        QTest::newRow("43") << 43 << "+";
        QTest::newRow("11") << 11 << "";
        QTest::newRow("97") << 97 << "";
        QTest::newRow("255") << 255 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("above a byte") << 90 + 256 << "";
    }
    void codeToChar()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(CodeToChar(code), text);
    }

    // Each rule of the code boxes' filter changes only its own keys; a row
    // and its twin differ in one rule.
    void codeBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("rules");  // "edit", "capitals", "enter": the rules set
        QTest::addColumn<int>("answer");     // the character put in, 0 dropped, -1 refused in words
        // Fifteen and sixteen 1s put the box just below and exactly at the 16-character limit that
        // the Enter rule checks.
        const QString fifteen(15, QLatin1Char('1')), sixteen(16, QLatin1Char('1'));
        const QString all = QStringLiteral("edit capitals enter");
        // The literal's 16 characters, its terminator excluded, must each pass unchanged with
        // every rule on.
        for (char c : QByteArray("0123456789ABCD*#"))
            QTest::addRow("'%c'", c) << int(c) << QString() << all << int(c);
        QTest::newRow("a small letter as typed") << int('b') << "" << "edit enter" << int('b');
        QTest::newRow("a small letter as its capital") << int('b') << "" << "capitals" << int('B');
        QTest::newRow("d as its capital") << int('d') << "" << "capitals" << int('D');
        // Backspace passes only with the edit rule on; without it, it is dropped.
        QTest::newRow("Backspace dropped") << 8 << "12" << "capitals enter" << 0;
        QTest::newRow("Backspace passes") << 8 << "12" << "edit" << 8;
        // Ctrl+V's 22 is dropped without the edit rule but refused with it, while a C1 control
        // character is dropped even with no rule set.
        QTest::newRow("Ctrl+V's control character dropped") << 22 << "" << "capitals enter" << 0;
        QTest::newRow("a control character refused") << 22 << "" << "edit" << -1;
        QTest::newRow("a C1 control character dropped") << 0x85 << "" << "" << 0;
        // Enter is dropped only when the enter rule is on and the trimmed text already holds 16
        // characters; at 15, or at 15 with blanks around it, it passes.
        QTest::newRow("Enter at 16 dropped") << 13 << sixteen << "enter" << 0;
        QTest::newRow("Enter at 16 passes") << 13 << sixteen << "edit capitals" << 13;
        QTest::newRow("Enter at 15") << 13 << fifteen << all << 13;
        QTest::newRow("outer spaces not counted") << 13 << "  " + fifteen + "  " << all << 13;
        // A blank is dropped under any rule set, while E, small e even with capitals on, a soft
        // hyphen and a full-width digit are refused.
        QTest::newRow("a blank, editing keys taken") << int(' ') << "" << all << 0;
        QTest::newRow("a blank") << int(' ') << "" << "" << 0;
        QTest::newRow("E") << int('E') << "" << "" << -1;
        QTest::newRow("e, capitals") << int('e') << "" << all << -1;
        QTest::newRow("a soft hyphen") << 0xAD << "" << "" << -1;
        QTest::newRow("full-width digit") << 0xFF11 << "" << all << -1;
        // A DTMF key still passes when the text already holds 16 characters, so this filter does
        // not enforce the length.
        QTest::newRow("a DTMF character at 16: the capacity's") << int('1') << sixteen << all << int('1');
    }
    void codeBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, boxText);
        QFETCH(QString, rules);
        QFETCH(int, answer);
        // Each rule is on when its word appears in the rules column.
        const DtmfCodeKeyRules r{.editKeys = rules.contains(QLatin1String("edit")),
                                 .capitals = rules.contains(QLatin1String("capitals")),
                                 .enterStopsAtSixteen = rules.contains(QLatin1String("enter"))};
        QCOMPARE(DtmfCodeBoxKey(key, boxText, r), answer == -1 ? int(TextBox::KeyRefused) : answer);
    }

    // TrimSpaces strips only blanks: tabs at the ends stay, and a string of blanks alone becomes
    // empty.
    void trimSpacesOnlyBlanks()
    {
        QCOMPARE(TrimSpaces(QStringLiteral("  EIA ")), QStringLiteral("EIA"));
        QCOMPARE(TrimSpaces(QStringLiteral("\tEIA\t")), QStringLiteral("\tEIA\t"));
        QCOMPARE(TrimSpaces(QStringLiteral("   ")), QString());
    }
};

QTEST_MAIN(TestCharacterCodec)
#include "tst_charactercodec.moc"
