// Number <-> text conventions, also under a locale that writes ',' for the
// decimal point.
#include "platform/NumberText.h"

#include <QLocale>
#include <QtTest>
#include <clocale>
#include <cmath>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every later test function runs with a default locale whose decimal point is ',', so
        // these tests show that NumberToText and TextToNumber do not follow the Qt default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The C library's locale too, where the system has it.
        m_germanC = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    void cleanupTestCase()
    {
        // Qt Test calls this after the last test function; it puts both the C library locale and
        // the Qt default back to C.
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }

    void toText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 145.0 << "145";
        QTest::newRow("fraction") << 145.5125 << "145.5125";
        QTest::newRow("below one keeps leading zero") << 0.5 << "0.5";
        QTest::newRow("negative") << -12.25 << "-12.25";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero is written without a minus sign, the same as zero.
        QTest::newRow("negative zero") << -0.0 << "0";
        // The sum is stored as 0.30000000000000004. At 15 significant digits it becomes
        // 0.300000000000000, and with the trailing zeros dropped that is "0.3".
        QTest::newRow("15 significant digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("rounding error hidden") << 155.025 * 1000 / 1000 << "155.025";
        QTest::newRow("sum of nibbles") << 100.0 + 40 + 5 + 0.5 + 0.01 + 0.002 + 0.0005 << "145.5125";
        // Large and small magnitudes are written out in full digits, with no exponent.
        QTest::newRow("large without exponent") << 1.5e20 << "150000000000000000000";
        QTest::newRow("small without exponent") << 1.25e-7 << "0.000000125";
        // No thousands separator is inserted, whatever the locale.
        QTest::newRow("thousands without grouping") << 12345678.0 << "12345678";
    }
    void toText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberToText(value), text);
    }

    void germanLocaleStillUsesPoint()
    {
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(NumberToText(2.5), QStringLiteral("2.5"));
        QCOMPARE(TextToNumber(QStringLiteral("2.5")), 2.5);
        // A comma ends the number even under the German locale, so only the 2 is read.
        QCOMPARE(TextToNumber(QStringLiteral("2,5")), 2.0);
        // When setlocale fails, only the Qt locale is German, but the checks above still ran.
        if (!m_germanC)
            qInfo("de_DE.UTF-8 not installed: only the Qt default locale is German");
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "145.5125" << 145.5125;
        QTest::newRow("blanks around") << "  12  " << 12.0;
        // Blanks are skipped anywhere, even between digits and around the point: "1 4 5. 5" reads
        // as 145.5.
        QTest::newRow("blanks inside digits") << "1 4 5. 5" << 145.5;
        QTest::newRow("sign then blank") << "- 5" << -5.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("stops at letter") << "12abc" << 12.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        // 'd' or 'D' is taken as an exponent letter like 'e', so 2d2 is 2 × 10² = 200.
        QTest::newRow("D exponent") << "2d2" << 200.0;
        // An exponent letter with no digits after it is ignored, and the mantissa before it
        // stands.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e-x" << 3.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        // Text with no digits, including an empty string, a lone sign or a lone point, reads as 0.
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("only sign") << "-" << 0.0;
        QTest::newRow("only point") << "." << 0.0;
        // Tabs and newlines are skipped like blanks, joining "1" and "2" into 12.
        QTest::newRow("tab and newline skipped") << "\t1\n2" << 12.0;
        // What an East Asian input method types reads as its ASCII form.
        QTest::newRow("full-width digits and point") << QStringLiteral("１４５．５") << 145.5;
        QTest::newRow("full-width and ASCII mixed") << QStringLiteral("1４5.５") << 145.5;
        QTest::newRow("full-width minus") << QStringLiteral("－１２") << -12.0;
        // U+2212 MINUS SIGN is read as '-'.
        QTest::newRow("minus sign") << QStringLiteral("\u22125.5") << -5.5;
        QTest::newRow("full-width exponent digits") << QStringLiteral("1.5E３") << 1500.0;
        // U+3002 is not taken as a decimal point, so reading stops after the 12.
        QTest::newRow("ideographic full stop is no point") << QStringLiteral("１２。５") << 12.0;
    }
    void toNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(TextToNumber(text), value);
    }

    void overflowReadsAsInfinity()
    {
        // A value beyond the double range reads as infinity with its sign kept, and one below the
        // smallest double reads as 0.
        QVERIFY(std::isinf(TextToNumber(QStringLiteral("1e400"))));
        QVERIFY(TextToNumber(QStringLiteral("-1e400")) < 0);
        QCOMPARE(TextToNumber(QStringLiteral("1e-400")), 0.0);
    }

    void roundTrip()
    {
        // Reading back the text that NumberToText writes must give the same value again.
        for (double v : {0.1, 145.5125, 438.00625, 1234567.891, -0.001})
            QCOMPARE(TextToNumber(NumberToText(v)), v);
    }

    void printForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A non-negative value gets a leading blank where a negative one has its '-' sign.
        QTest::newRow("positive") << 5.0 << " 5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction") << 0.5 << " 0.5";
    }
    void printForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberPrintForm(value), text);
    }

    // The full-width block's ends and the characters beside it.
    void asciiFullWidthForm_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("ascii");
        // The full-width block runs from U+FF01 to U+FF5E and maps onto '!' to '~' by subtracting
        // 0xFEE0. For example, 0xFF13 − 0xFEE0 = 0x33, which is '3'.
        QTest::newRow("first, exclamation mark") << 0xFF01 << int('!');
        QTest::newRow("digit") << 0xFF13 << int('3');
        QTest::newRow("capital") << 0xFF21 << int('A');
        QTest::newRow("small letter") << 0xFF5A << int('z');
        QTest::newRow("plus") << 0xFF0B << int('+');
        QTest::newRow("last, tilde") << 0xFF5E << int('~');
        // The ideographic space lies outside that block and is mapped to ' ' on its own.
        QTest::newRow("ideographic space") << 0x3000 << int(' ');
        QTest::newRow("beyond the block stays") << 0xFF5F << 0xFF5F;
        QTest::newRow("before the block stays") << 0xFF00 << 0xFF00;
        QTest::newRow("ideographic full stop stays") << 0x3002 << 0x3002;
        QTest::newRow("ASCII stays") << int('a') << int('a');
    }
    void asciiFullWidthForm()
    {
        QFETCH(int, character);
        QFETCH(int, ascii);
        // The int is narrowed through char16_t into a QChar, and unicode() turns the result back
        // into an int for the comparison.
        QCOMPARE(int(AsciiFullWidthForm(QChar(char16_t(character))).unicode()), ascii);
    }

private:
    // Set in initTestCase, and only used to report whether the C library locale became German.
    bool m_germanC = false;
};

QTEST_MAIN(TestNumberText)
#include "tst_numbertext.moc"
