/*
 * Keeps the DTMF code fields and the power-on text in step with the image. Each store writes the
 * same bytes to OptionValues and MemoryImage, and the readers rebuild the text a box shows. The
 * Stored checks compare a box's text with what a store would write, so a redisplay can leave
 * matching boxes alone. Every code routine first calls codeFirstByte, which turns any other field
 * into a no-op.
 */
#include "options/OptionCodes.h"

#include <algorithm>
#include <array>

#include "memory/CharacterCodec.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "options/OptionTexts.h"
#include "platform/ByteCodec.h"
#include "platform/TextBox.h"

namespace {
// The first OptionValues entry of a code field, -1 when it is no code field.
int codeFirstByte(OptionField field)
{
    if (field != OptionField::Text_ANI && field != OptionField::Text_PttId_Begin
        && field != OptionField::Text_PttId_End)
        return -1;
    const int b = OptionFieldByte(field);
    // The bound keeps entries b..b+15 inside the 256 OptionValues entries, so a first byte above
    // 240 counts as no code field.
    return b >= 0 && b <= 256 - CodeLength ? b : -1;
}

bool printableByte(int b)
{
    // Excludes the blank 0x20, 0x7F, 0x80-0x9F and 0xFF, so callers that accept the blank test for
    // it separately.
    return (b > 0x20 && b < 0x7F) || (b >= 0xA0 && b < 0xFF);
}
} // namespace

int CodeFieldRow(OptionField field)
{
    const int b = codeFirstByte(field);
    // Sixteen entries per row: a first byte of 16 gives OptionBlockRow + 1.
    return b < 0 ? -1 : MemoryMap::OptionBlockRow + b / 16;
}

void StoreCodeText(OptionField field, const QString &text)
{
    const int b = codeFirstByte(field);
    if (b < 0)
        return;
    const DtmfCodeString codes = EncodeDtmfCodeString(text);
    for (int k = 0; k < CodeLength; ++k) {
        const int i = b + k;
        OptionValues[i] = codes[k];
        // The same index gives row and column: i = 35 goes to OptionBlockRow + 2, column 3.
        MemoryImage[MemoryMap::OptionBlockRow + i / 16][i % 16] = codes[k];
    }
}

QString CodeTextFromValues(OptionField field)
{
    const int b = codeFirstByte(field);
    if (b < 0)
        return QString();
    QString text;
    for (int k = 0; k < CodeLength; ++k)
        text += DtmfCodeToChar(OptionValues[b + k]);
    return text;
}

bool CodeTextStored(OptionField field, const QString &text)
{
    const int b = codeFirstByte(field);
    if (b < 0)
        return false;
    const DtmfCodeString codes = EncodeDtmfCodeString(text);
    for (int k = 0; k < CodeLength; ++k)
        if ((OptionValues[b + k] & 0xFF) != codes[k])
            return false;
    return true;
}

AniProblem CheckAniCode(const QString &text)
{
    const QString t = TrimSpaces(text);
    if (t.size() < 3 || t.size() > 5)
        return AniProblem::Length;
    // Compared as text, not numbers, after the length test: "123" passes because '1' sorts between
    // '0' and '9'.
    if (QString::compare(t, QLatin1String("00000")) < 0
        || QString::compare(t, QLatin1String("99999")) > 0)
        return AniProblem::Range;
    return AniProblem::None;
}

namespace {
// The 16 bytes a store of the power-on box's text writes.
std::array<qint16, 16> powerOnBytes(const QString &text)
{
    std::array<qint16, 16> bytes;
    bytes.fill(0x20);
    const QString t = TrimSpaces(text);
    const int n = int(std::min<qsizetype>(t.size(), PowerOnLength));
    for (int c = 0; c < n; ++c)
        bytes[c] = qint16(charToByte(t.at(c)).value_or(quint8('?')));
    return bytes;
}
}

void StorePowerOnText(const QString &text)
{
    const auto bytes = powerOnBytes(text);
    for (int c = 0; c < 16; ++c)
        MemoryImage[MemoryMap::PowerOnTextRow][c] = bytes[c];
}

bool PowerOnTextStored(const QString &text)
{
    const auto bytes = powerOnBytes(text);
    // Only bytes 0-14 are compared, while byte 15 is left to PowerOnByte15Hidden.
    for (int c = 0; c < PowerOnLength; ++c)
        if ((MemoryImage[MemoryMap::PowerOnTextRow][c] & 0xFF) != bytes[c])
            return false;
    return true;
}

QString PowerOnTextFromImage()
{
    QString text;
    for (int c = 0; c < PowerOnLength; ++c) {
        const int b = MemoryImage[MemoryMap::PowerOnTextRow][c];
        if (b == 0x20 || printableByte(b))
            text += byteToChar(quint8(b));
    }
    // The blanks inside the text are part of it; those at its ends are not.
    return TrimSpaces(text);
}

bool PowerOnCharacter(int key)
{
    return key == 0x20 || printableByte(key);
}

bool PowerOnByte15Hidden()
{
    // Index PowerOnLength is byte 15, the byte past the text, and a blank or 0xFF there does not
    // count as hidden.
    return printableByte(MemoryImage[MemoryMap::PowerOnTextRow][PowerOnLength] & 0xFF);
}

void StorePowerOnByte15Blank()
{
    MemoryImage[MemoryMap::PowerOnTextRow][PowerOnLength] = 0x20;
}

int PowerOnKey(int key)
{
    if (key == TextBox::KeyBackspace || key == TextBox::KeyEnter || PowerOnCharacter(key))
        return key;
    // Any other key returns TextBox::refuse's result, carrying the PowerOnCharacters text.
    return TextBox::refuse(OptionTexts::PowerOnCharacters);
}

int CodeKey(int key)
{
    // The box's text plays no part: Enter passes at 16 characters too.
    return DtmfCodeBoxKey(key, QString(), OptionCodeKeys);
}
