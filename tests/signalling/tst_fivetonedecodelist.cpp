// The decode list's own logic: the function boxes against the function
// table, the check of a typed decode code and the function frame's caption.
#include "FiveToneFixture.h"
#include "platform/Language.h"
#include "signalling/FiveToneDecodeList.h"

#include <QtTest>

class TestFiveToneDecodeList : public QObject
{
    Q_OBJECT
private slots:
    void init() { FiveToneFixture::resetArea(); }

    void boxesToTable()
    {
        // A zeroed grid, so only the columns the store writes can be non-zero.
        DecodeFunctionGrid table{};
        DecodeFrameBoxes boxes;
        boxes.led = true;         // frame 2's lamp box
        boxes.alert = true;
        boxes.group = {true, false, false, false, true};
        StoreDecodeFrameBoxes(table, 3, 1, boxes);
        // Frame 1's boxes land in columns 2 and 3: the group boxes {1,0,0,0,1} become bits 0 and 4
        // of column 3 (1 + 16 = 17), column 2 holds 10 (bits 1 and 3) from the other two boxes,
        // and column 0 stays 0.
        QCOMPARE(table[3][2], 10);
        QCOMPARE(table[3][3], 17);
        QCOMPARE(table[3][0], 0);
        QVERIFY(DecodeFrameBoxesOf(table, 3, 1) == boxes);
        QVERIFY(DecodeFrameBoxesOf(table, 3, 0) == DecodeFrameBoxes{});

        // Column 7 is set first so the clear is seen to reach the row's last column.
        table[3][7] = 5;
        ClearDecodeFunctions(table, 3);
        for (int c = 0; c <= 7; ++c)
            QCOMPARE(table[3][c], 0);
    }

    void codeWarnings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characterWarnings");
        QTest::addColumn<bool>("lengthWarning");
        // One warning per character outside 0-9 and A-F, lower case and blanks included, plus a
        // single length warning past five characters; "123456" gets only the length warning.
        QTest::newRow("five digits") << "12AF0" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("lower case") << "12a" << 1 << false;
        QTest::newRow("inner blank") << "1 2" << 1 << false;
        QTest::newRow("leading blank") << " 12" << 1 << false;
        QTest::newRow("five wrong") << "ggggg" << 5 << false;
        QTest::newRow("sixth character") << "123456" << 0 << true;
    }
    void codeWarnings()
    {
        QFETCH(QString, text);
        QFETCH(int, characterWarnings);
        QFETCH(bool, lengthWarning);
        const QList<BiText> warnings = DecodeCodeWarnings(text);
        QCOMPARE(warnings.size(), characterWarnings + (lengthWarning ? 1 : 0));
        for (const BiText &w : warnings)
            QCOMPARE(w.english(), lengthWarning ? QString("Decode Digit is 5 Bits.")
                                                : QString("Group Digits only by 0 to 9 and A to F."));
    }

    void caption()
    {
        QCOMPARE(DecodeActionsCaption(3), "Execute after Code 3 Decode Succeeded ");
        // With LanguageFlag at -1 the caption is Chinese and the code number opens the text
        // instead of sitting inside it.
        LanguageFlag = -1;
        QCOMPARE(DecodeActionsCaption(12), QString::fromUtf8("12 信息码各组编码成功解码后执行操作"));
    }
};

QTEST_GUILESS_MAIN(TestFiveToneDecodeList)
#include "tst_fivetonedecodelist.moc"
