// The option editor's Default on the option block, from the values the
// window last showed (LoadOptionValues, the redisplay's first step): bytes
// without a default keep them, and the one factory table writes each list's
// setting into its byte.
#include "memory/FactoryImage.h"
#include "memory/MemoryImage.h"
#include "memory/OptionDefaults.h"
#include "memory/OptionFields.h"
#include "options/OptionBlock.h"
#include "support/ImageBytes.h"

#include <QSet>
#include <QtTest>

class TestOptionDefaults : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetMemoryState();
        BuildSharedTables();
    }

    // Bytes without a default keep the values last shown (read from the radio).
    void optionDefaultsKeepUnownedBytes()
    {
        BuildFactoryImage();
        for (int i : {27, 28, 47, 53, 55, 100, 131, 134, 207})
            MemoryImage[224 + i / 16][i % 16] = qint16(i);
        MemoryImage[254][15] = 0x41;
        MemoryImage[241][12] = 0x43;
        MemoryImage[224][0] = 7; // Combo_Tdr, which has a default
        LoadOptionValues();
        BuildOptionDefaults();
        for (int i : {27, 28, 47, 53, 55, 100, 131, 134, 207})
            QCOMPARE(MemoryImage[224 + i / 16][i % 16], qint16(i));
        QCOMPARE(MemoryImage[224][0], qint16(0));
        QCOMPARE(MemoryImage[254][15], qint16(0x41));
        QCOMPARE(MemoryImage[241][12], qint16(0x43));
    }

    // One table holds every option list's factory setting, each list once:
    // the defaults write it into the list's byte, and a list without a byte
    // (shown at it, fixed) writes nothing.
    void optionFactoryTableHasEveryListOnce()
    {
        QSet<int> listed;
        for (const OptionFactorySetting &s : OptionFactorySettings()) {
            QVERIFY2(!listed.contains(int(s.field)), qPrintable(QString::number(int(s.field))));
            listed.insert(int(s.field));
            QCOMPARE(OptionFactoryIndex(s.field), int(s.index));
        }
        for (OptionField code : {OptionField::Text_ANI, OptionField::Text_PttId_Begin, OptionField::Text_PttId_End}) {
            QVERIFY(!listed.contains(int(code)));
            QCOMPARE(OptionFactoryIndex(code), -1);
        }
        QCOMPARE(listed.size(), OptionFieldCount - 3);
        markImage();
        LoadOptionValues();
        BuildOptionDefaults();
        for (const OptionFactorySetting &s : OptionFactorySettings())
            if (const int b = OptionFieldByte(s.field); b >= 0)
                QCOMPARE(MemoryImage[224 + b / 16][b % 16], s.index);
        QCOMPARE(OptionFactoryIndex(OptionField::Combo_Vol), 10);  // "11", on no byte
        QCOMPARE(MemoryImage[224][0], qint16(0));                  // Combo_Tdr's alone
    }
};

QTEST_MAIN(TestOptionDefaults)
#include "tst_optiondefaults.moc"
