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

    // Every option list's byte and factory setting, as the radio's option
    // block defines them; the lists without a byte of their own are shown at
    // their setting and store nothing.
    void optionFactorySettings_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("byte");   // -1: no byte of its own
        QTest::addColumn<int>("index");
        using F = OptionField;
        const struct { const char *name; F field; int byte; int index; } rows[] = {
            {"Combo_Tdr", F::Combo_Tdr, 0, 0},           {"Combo_Sql", F::Combo_Sql, 2, 5},
            {"Combo_tot", F::Combo_tot, 5, 3},           {"Combo_Autolk", F::Combo_Autolk, 7, 0},
            {"Combo_Language", F::Combo_Language, 8, 0}, {"Combo_Beep", F::Combo_Beep, 9, 1},
            {"Combo_Dtmfst", F::Combo_Dtmfst, 14, 3},    {"Combo_Bcl", F::Combo_Bcl, 15, 0},
            {"Combo_Sc_Add", F::Combo_Sc_Add, 16, 1},    {"Combo_Sc_rev", F::Combo_Sc_rev, 17, 0},
            {"Combo_Ptt_id", F::Combo_Ptt_id, 20, 0},    {"Combo_Ptt_lt", F::Combo_Ptt_lt, 21, 5},
            {"Combo_Emc_Tp", F::Combo_Emc_Tp, 23, 2},    {"Combo_Emc_Ch", F::Combo_Emc_Ch, 24, 0},
            {"Combo_optsig_bp", F::Combo_optsig_bp, 25, 1}, {"Combo_vox", F::Combo_vox, 30, 0},
            {"Combo_vox_t", F::Combo_vox_t, 31, 5},      {"Combo_stat_fc", F::Combo_stat_fc, 32, 5},
            {"Combo_sfa_fc", F::Combo_sfa_fc, 33, 0},    {"Combo_sfb_fc", F::Combo_sfb_fc, 34, 2},
            {"Combo_batt_fc", F::Combo_batt_fc, 35, 4},  {"Combo_sig_fc", F::Combo_sig_fc, 36, 5},
            {"Combo_menu_fc", F::Combo_menu_fc, 37, 4},  {"Combo_tx_fc", F::Combo_tx_fc, 38, 6},
            {"Combo_rx_fc", F::Combo_rx_fc, 39, 3},      {"Combo_ANI_L", F::Combo_ANI_L, 45, 2},
            {"Combo_REP_S", F::Combo_REP_S, 46, 2},      {"Combo_TDR_AB", F::Combo_TDR_AB, 48, 10},
            {"Combo_STE", F::Combo_STE, 49, 1},          {"Combo_RP_STE", F::Combo_RP_STE, 50, 5},
            {"Combo_RPT_DL", F::Combo_RPT_DL, 51, 0},    {"Combo_Dtmf_Gain", F::Combo_Dtmf_Gain, 52, 20},
            {"Combo_Vol", F::Combo_Vol, -1, 10},         {"Combo_Abr", F::Combo_Abr, -1, 20},
            {"Combo_Disp_Sub", F::Combo_Disp_Sub, -1, 0}, {"Combo_mf_fc", F::Combo_mf_fc, -1, 0},
            {"Combo_sfc_fc", F::Combo_sfc_fc, -1, 1},    {"Combo_sub_fc", F::Combo_sub_fc, -1, 4},
            // No factory setting is known for these: shown at their first entry.
            {"Combo_save", F::Combo_save, -1, 0},        {"Combo_MDF_A", F::Combo_MDF_A, -1, 0},
            {"Combo_MDF_B", F::Combo_MDF_B, -1, 0},      {"Combo_MDF_C", F::Combo_MDF_C, -1, 0},
            {"Combo_voice", F::Combo_voice, -1, 0},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << int(r.field) << r.byte << r.index;
        QCOMPARE(int(std::size(rows)), OptionFieldCount - 3);  // every list, the code fields aside
    }
    void optionFactorySettings()
    {
        QFETCH(int, field);
        QFETCH(int, byte);
        QFETCH(int, index);
        const auto f = OptionField(field);
        QCOMPARE(OptionFieldByte(f), byte < 0 ? int(NoOptionByte) : byte);
        QCOMPARE(OptionFactoryIndex(f), index);
        markImage();
        LoadOptionValues();
        BuildOptionDefaults();
        if (byte >= 0)
            QCOMPARE(MemoryImage[224 + byte / 16][byte % 16], qint16(index));
        QCOMPARE(MemoryImage[224][0], qint16(0));  // Combo_Tdr's alone
    }

    // The one table holds each list once, and no code field.
    void optionFactoryTableHasEveryListOnce()
    {
        QSet<int> listed;
        for (const OptionFactorySetting &s : OptionFactorySettings()) {
            QVERIFY2(!listed.contains(int(s.field)), qPrintable(QString::number(int(s.field))));
            listed.insert(int(s.field));
        }
        for (OptionField code : {OptionField::Text_ANI, OptionField::Text_PttId_Begin, OptionField::Text_PttId_End}) {
            QVERIFY(!listed.contains(int(code)));
            QCOMPARE(OptionFactoryIndex(code), -1);
        }
        QCOMPARE(listed.size(), OptionFieldCount - 3);
    }
};

QTEST_MAIN(TestOptionDefaults)
#include "tst_optiondefaults.moc"
