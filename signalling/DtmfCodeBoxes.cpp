/*
 * Builds the table of the DTMF editor's 23 code boxes once, each with its object name and memory
 * row. A box store consults that table to decide whether it may write the row it is given.
 */
#include "signalling/DtmfCodeBoxes.h"

#include "memory/CharacterCodec.h"
#include "signalling/DtmfLayout.h"

using namespace DtmfLayout;

QString DtmfEncodeBoxName(int i)
{
    return QStringLiteral("Text_tx_Encode(%1)").arg(i);
}

const std::array<DtmfCodeBox, DtmfCodeBoxCount> &DtmfCodeBoxes()
{
    static const std::array<DtmfCodeBox, DtmfCodeBoxCount> boxes = [] {
        std::array<DtmfCodeBox, DtmfCodeBoxCount> b;
        for (int i = 0; i < EncodeCodeCount; ++i)
            b[i] = {DtmfEncodeBoxName(i), encodeCodeRow(i)};
        static const char *const functions[FunctionCodeCount] = {
            "Text_XC", "Text_JT", "Text_BJ", "Text_YY", "Text_YB", "Text_KJ"};
        for (int k = 0; k < FunctionCodeCount; ++k)
            b[EncodeCodeCount + k] = {QString::fromLatin1(functions[k]), functionCodeRow(k)};
        // Indexes 21 and 22 follow the 15 encode boxes and the six function boxes.
        b[21] = {QStringLiteral("Text_MID"), MasterIdRow};
        b[22] = {QStringLiteral("Text_SID"), ViceIdRow};
        return b;
    }();
    return boxes;
}

void StoreDtmfCodeBox(int row, const QString &text)
{
    // A row no box owns is ignored, so only this table's code fields are ever rewritten.
    for (const DtmfCodeBox &box : DtmfCodeBoxes())
        if (box.row == row) {
            StoreDtmfCodeString(text, row);
            return;
        }
}

int DtmfCodeKey(int key, const QString &boxText)
{
    return DtmfCodeBoxKey(key, boxText, DtmfEditorCodeKeys);
}
