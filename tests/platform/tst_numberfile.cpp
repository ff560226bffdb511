// The number form of the sequential text files: writer and reader.
#include "platform/NumberFile.h"

#include <QBuffer>
#include <QtTest>

// Every slot drives NumberFileWriter or NumberFileReader over a QBuffer or a byte array in memory,
// so no file on disk is involved.
class TestNumberFile : public QObject {
    Q_OBJECT
private slots:
    void writerForm()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        NumberFileWriter writer(&buffer);
        writer.writeNumber(255);
        writer.writeNumber(0);
        writer.writeNumber(-3);
        writer.endLine();
        writer.writeNumber(12);
        writer.endLine();
        QVERIFY(writer.ok());
        // The bytes show the form: a non-negative number gets a blank where a sign would stand,
        // every number gets a trailing blank, and endLine adds CR LF. " 255 " + " 0 " + "-3 " +
        // "\r\n" + " 12 " + "\r\n" gives the expected array.
        QCOMPARE(buffer.data(), QByteArray(" 255  0 -3 \r\n 12 \r\n"));
    }

    void writerReportsFailedDevice()
    {
        QBuffer buffer; // never opened
        NumberFileWriter writer(&buffer);
        // Writing to an unopened QBuffer makes Qt print a warning. The pattern accepts any text
        // for it, but the test fails if no warning comes; ok() must then report the failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        writer.writeNumber(1);
        QVERIFY(!writer.ok());
    }

    void roundTripThroughWriterAndReader()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        NumberFileWriter writer(&buffer);
        // Three lines of 19 numbers each, from row×100−5: row 0 holds −5…13 and row 2 holds
        // 195…213, so negatives, one digit and three digits all make the round trip.
        for (int row = 0; row < 3; ++row) {
            for (int c = 0; c < 19; ++c)
                writer.writeNumber(row * 100 + c - 5);
            writer.endLine();
        }
        // Closing and reopening read-only puts the position back at 0 over the bytes just written.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        NumberFileReader reader(&buffer);
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 19; ++c)
                QCOMPARE(reader.nextInteger(), std::optional<qint64>(row * 100 + c - 5));
        // After exactly 57 numbers only the final CR LF remains, which counts as the end, so no
        // error is set.
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.error(), NumberFileReader::Error::None);
    }

    // Numbers are read in sequence whatever separates them.
    void separators_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("blanks") << QByteArray(" 1  2 3 4 ");
        // Each row holds 1 to 4 with a different mix of blanks, commas, tabs, a lone CR, LF, CR LF
        // and an empty line between them. The reader must yield the same four numbers from each.
        QTest::newRow("commas") << QByteArray("1,2,3,4");
        QTest::newRow("LF only") << QByteArray("1\n2\n3\n4\n");
        QTest::newRow("CR LF, odd breaks") << QByteArray("1 2\r\n3\r\n\r\n4 \r\n");
        QTest::newRow("mixed with tabs") << QByteArray("1,\t2 ,3\r4");
    }
    void separators()
    {
        QFETCH(QByteArray, contents);
        // This reader is built straight from bytes; the round-trip and device tests give it a
        // QIODevice instead.
        NumberFileReader reader(contents);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(reader.next(), std::optional<double>(k));
        QVERIFY(reader.atEnd());
    }

    void fractionsAndSigns()
    {
        // The reader must take a leading '+', a fraction with no digit before the point, and an
        // exponent.
        NumberFileReader reader(QByteArray("-1.5 +2 .25 1e3"));
        QCOMPARE(reader.next(), std::optional<double>(-1.5));
        QCOMPARE(reader.next(), std::optional<double>(2));
        QCOMPARE(reader.next(), std::optional<double>(0.25));
        QCOMPARE(reader.next(), std::optional<double>(1000));
    }

    // A whole number is judged by its text, not by the double it reads as:
    // digits right of the point (once an exponent has moved it) must all be
    // 0. Accepted texts give their value; refused ones name the text itself.
    void wholeByItsText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("value");
        QTest::newRow("255") << QByteArray("255") << true << qint64(255);
        QTest::newRow("signs") << QByteArray("+7") << true << qint64(7);
        QTest::newRow("negative") << QByteArray("-3") << true << qint64(-3);
        QTest::newRow("leading zeros") << QByteArray("000000000000000000000000255") << true << qint64(255);
        QTest::newRow("255.0") << QByteArray("255.0") << true << qint64(255);
        QTest::newRow("255. with no fraction") << QByteArray("255.") << true << qint64(255);
        QTest::newRow(".0") << QByteArray(".0") << true << qint64(0);
        QTest::newRow("-0.000") << QByteArray("-0.000") << true << qint64(0);
        QTest::newRow("exponent") << QByteArray("1e3") << true << qint64(1000);
        QTest::newRow("point moved right") << QByteArray("2.55E2") << true << qint64(255);
        // The exponent −1 moves the point one place left over a 0, so 2550e-1 is whole. The same
        // move in "2555e-1" leaves a 5 after the point and is refused.
        QTest::newRow("point moved left") << QByteArray("2550e-1") << true << qint64(255);
        // Zero stays whole under any exponent, even one far beyond the range of a double.
        QTest::newRow("zero moved left") << QByteArray("0e-400") << true << qint64(0);
        // With the "too large" row, this pins the largest whole number accepted at
        // 9000000000000000; one more is refused.
        QTest::newRow("largest") << QByteArray("9000000000000000") << true << qint64(9000000000000000);
        QTest::newRow("14.5") << QByteArray("14.5") << false << qint64(0);
        // As a double this text rounds to exactly 255, yet it is refused: this is the case where
        // only its text shows the fraction.
        QTest::newRow("255 and a tiny fraction") << QByteArray("255.00000000000000001") << false << qint64(0);
        QTest::newRow("just under 1") << QByteArray("0.99999999999999999999") << false << qint64(0);
        QTest::newRow("negative, tiny fraction") << QByteArray("-7.000000000000000000001") << false << qint64(0);
        QTest::newRow("exponent leaves a fraction") << QByteArray("2.555e2") << false << qint64(0);
        QTest::newRow("moved left into a fraction") << QByteArray("2555e-1") << false << qint64(0);
        QTest::newRow("tiny") << QByteArray("1e-30") << false << qint64(0);
        QTest::newRow("too large") << QByteArray("9000000000000001") << false << qint64(0);
    }
    void wholeByItsText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(qint64, value);
        // The tested text sits between 1 and 2, so every accepted row also shows that reading
        // resumes at the next token and that finish accepts the CR LF after it.
        NumberFileReader reader(" 1 " + text + " 2\r\n");
        QCOMPARE(reader.nextInteger(), std::optional<qint64>(1));
        const std::optional<qint64> got = reader.nextInteger();
        if (accepted) {
            QCOMPARE(got, std::optional<qint64>(value));
            QCOMPARE(reader.nextInteger(), std::optional<qint64>(2));
            QVERIFY(reader.finish());
            return;
        }
        QVERIFY(!got.has_value());
        QCOMPARE(reader.error(), NumberFileReader::Error::NotAnInteger);
        QVERIFY2(reader.errorString().contains(QString::fromLatin1(text)), qPrintable(reader.errorString()));
        // A refused token is not counted: count stays 1, for the leading 1 only.
        QCOMPARE(reader.count(), 1);
    }

    // Malformed files are refused with a clear reason.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("goodBefore");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        // "2a3" is refused as one whole token, and the message quotes it. The reading does not
        // stop at 2.
        QTest::newRow("letter inside") << QByteArray(" 1  2a3  4 ") << 1
                                       << int(NumberFileReader::Error::NotANumber) << "\"2a3\"";
        QTest::newRow("word") << QByteArray(" 1 \r\n x \r\n") << 1
                              << int(NumberFileReader::Error::NotANumber) << "line 2";
        QTest::newRow("lone sign") << QByteArray("- 1") << 0
                                   << int(NumberFileReader::Error::NotANumber) << "\"-\"";
        // Too few numbers is its own error, EndOfFile, and the message gives how many were read
        // before the end: 2 here and 0 for an empty array.
        QTest::newRow("truncated") << QByteArray(" 1  2 ") << 2
                                   << int(NumberFileReader::Error::EndOfFile) << "ends after 2";
        QTest::newRow("empty") << QByteArray() << 0
                               << int(NumberFileReader::Error::EndOfFile) << "ends after 0";
        QTest::newRow("fraction where whole expected") << QByteArray("1 2.5") << 1
                                   << int(NumberFileReader::Error::NotAnInteger) << "2.5";
    }
    void malformed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, goodBefore);
        QFETCH(int, error);
        QFETCH(QString, message);
        NumberFileReader reader(contents);
        // goodBefore numbers are read, then the next one must fail with the row's error. count()
        // equals goodBefore, so a failed read is never counted.
        for (int k = 0; k < goodBefore; ++k)
            QVERIFY(reader.nextInteger().has_value());
        QVERIFY(!reader.nextInteger().has_value());
        QCOMPARE(int(reader.error()), error);
        QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
        QCOMPARE(reader.count(), goodBefore);
        // Once failed, the reader stays failed.
        QVERIFY(!reader.next().has_value());
    }

    // What may follow the last number a file should hold: blanks and line
    // breaks (and the comma that ends the last number) are the file's end;
    // anything else is refused on the line where it stands.
    void endOfContent_data()
    {
        QTest::addColumn<QByteArray>("tail");  // after " 1  2 "
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("line");         // of the refusal
        QTest::newRow("nothing") << QByteArray() << true << 0;
        QTest::newRow("CR LF") << QByteArray("\r\n") << true << 0;
        QTest::newRow("blank lines, blanks, tabs") << QByteArray("\r\n\r\n   \t\r\n\n  ") << true << 0;
        QTest::newRow("the comma ending the last number") << QByteArray(",\r\n") << true << 0;
        QTest::newRow("a further number") << QByteArray(" 3 \r\n") << false << 1;
        QTest::newRow("a line of garbage") << QByteArray("\r\n\r\ngarbage 999 x\r\n") << false << 3;
        QTest::newRow("a second comma") << QByteArray(",,") << false << 1;
        QTest::newRow("a lone letter after blank lines") << QByteArray("\n\n\n x") << false << 4;
        QTest::newRow("an end-of-file mark") << QByteArray("\r\n\x1a") << false << 2;
        QTest::newRow("garbage after lines ended by CR alone") << QByteArray("\r\r \r\tx") << false << 4;
        QTest::newRow("garbage after mixed line ends") << QByteArray("\r\n\n\r\r\nx") << false << 5;
        // The length is given because a NUL in a plain C string would end it, and the byte would
        // never reach the array.
        QTest::newRow("a NUL byte") << QByteArray("\r\n\0", 3) << false << 2;
    }
    void endOfContent()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, accepted);
        QFETCH(int, line);
        NumberFileReader reader(QByteArray(" 1  2 ") + tail);
        QCOMPARE(reader.nextInteger(), std::optional<qint64>(1));
        QCOMPARE(reader.nextInteger(), std::optional<qint64>(2));
        QCOMPARE(reader.finish(), accepted);
        QCOMPARE(reader.error(), accepted ? NumberFileReader::Error::None : NumberFileReader::Error::TrailingContent);
        if (!accepted) {
            QCOMPARE(reader.line(), line);
            // The message must begin with the same line number that line() reports.
            QVERIFY2(reader.errorString().startsWith(QStringLiteral("line %1:").arg(line)),
                     qPrintable(reader.errorString()));
        }
    }

    // A device is read a piece at a time: numbers that straddle two pieces
    // read whole, and a file with a huge tail is read no further than the
    // first character of that tail.
    void readsADeviceOnlyAsFarAsNeeded()
    {
        QByteArray contents;
        int count = 0;
        // Numbers 0…999 repeat, two blanks apart, with CR LF after every 16th, until the content
        // reaches 300 KiB; count ends as the number written.
        for (; contents.size() < 300 * 1024; ++count)
            contents += QByteArray::number(count % 1000) + (count % 16 == 15 ? "\r\n" : "  ");
        const qsizetype content = contents.size();
        contents += "\r\n";
        // Three million " 1 " tokens, 9 MiB, follow on a new line. A reader that checked the whole
        // tail would move the buffer far past the bound below.
        contents += QByteArray(" 1 ").repeated(3 * 1024 * 1024);  // 9 MB of numbers more
        QBuffer buffer(&contents);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        NumberFileReader reader(&buffer);
        for (int i = 0; i < count; ++i)
            QCOMPARE(reader.nextInteger(), std::optional<qint64>(i % 1000));
        QVERIFY(!reader.finish());
        QCOMPARE(reader.error(), NumberFileReader::Error::TrailingContent);
        // The content's last line is its LF count plus 1; the CR LF added after it puts the tail's
        // first " 1 " on the line after that, hence +2.
        QCOMPARE(reader.line(), int(contents.left(content).count('\n')) + 2);
        // Reading in pieces is allowed, but the position must stay within 128 KiB past the
        // content's end.
        QVERIFY2(buffer.pos() < content + 128 * 1024, qPrintable(QString::number(buffer.pos())));
    }

    // A token far longer than any number is refused without reading it all.
    void overlongTokenIsNoNumber()
    {
        // 4 MiB of the digit 1 follow the 7. The reader must refuse the token as no number while
        // its position stays under 128 KiB.
        QByteArray contents = " 7 " + QByteArray(4 * 1024 * 1024, '1');
        QBuffer buffer(&contents);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        NumberFileReader reader(&buffer);
        QCOMPARE(reader.nextInteger(), std::optional<qint64>(7));
        QVERIFY(!reader.nextInteger().has_value());
        QCOMPARE(reader.error(), NumberFileReader::Error::NotANumber);
        QVERIFY(buffer.pos() < 128 * 1024);
    }
};

QTEST_MAIN(TestNumberFile)
#include "tst_numberfile.moc"
