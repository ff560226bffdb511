/*
 * Converts single characters to the radio's codes and back: DTMF codes 0-15 (D is 0 and 0 is 10),
 * hexadecimal digit values, and password codes that turn small letters into capitals. A DTMF code
 * string is 16 qint16 slots padded with 0xFF, stored into and read from columns 0-15 of a
 * MemoryImage row. DtmfCodeBoxKey filters the keys of the code boxes. The name-blank helpers
 * decide which 0x20 or 0xFF bytes lie inside a stored name.
 */
#include "memory/CharacterCodec.h"
#include "memory/MemoryImage.h"
#include "platform/TextBox.h"

namespace {
const char DtmfChars[] = "D1234567890*#ABC"; // index = code
}

int DtmfCharToCode(const QString &text)
{
    if (text.size() != 1)
        return 255;
    const char16_t c = text.at(0).unicode();
    // '1'-'9' keep their digit value, for example '7' gives 7; '0' cannot be 0 because D holds
    // that code.
    if (c >= u'1' && c <= u'9')
        return c - u'0';
    switch (c) {
    case u'0': return 10;
    case u'*': return 11;
    case u'#': return 12;
    case u'A': case u'a': return 13;
    case u'B': case u'b': return 14;
    case u'C': case u'c': return 15;
    case u'D': case u'd': return 0;
    default: return 255;
    }
}

QString DtmfCodeToChar(int code)
{
    // This guards the table index; the array is 17 chars with its terminator, so code 16 would
    // yield a NUL character.
    if (code < 0 || code > 15)
        return QString();
    return QString(QLatin1Char(DtmfChars[code]));
}

int HexCharToValue(const QString &text)
{
    if (text.size() != 1)
        return 255;
    const char16_t c = text.at(0).unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return 255;
}

int CharToCode(const QString &text)
{
    if (text.size() != 1)
        return CharNoCode;
    const char16_t c = text.at(0).unicode();
    if (c >= u'0' && c <= u'9')
        return c;
    if (c >= u'A' && c <= u'Z')
        return c;
    // A small letter becomes its capital, for example 'q' (113) gives 'Q' (81).
    if (c >= u'a' && c <= u'z')
        return c - u'a' + u'A';
    if (c == u'+' || c == u'-' || c == u' ')
        return c;
    return CharNoCode;
}

QString CodeToChar(int code)
{
    // These are exactly the codes CharToCode returns, so CharNoCode (11) decodes to the empty
    // text.
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90) || code == 43 || code == 45
        || code == 32)
        return QString(QChar(char16_t(code)));
    return QString();
}

QString TrimSpaces(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

bool IsNameBlankByte(int byte)
{
    return byte == 0x20 || byte == 0xFF;
}

bool IsInnerNameBlank(std::span<const int> bytes, int k)
{
    if (k < 0 || k >= int(bytes.size()) || !IsNameBlankByte(bytes[k]))
        return false;
    // For {0x41,0x20,0x42} with k=1, both flags become true, so the result is true. For
    // {0x20,0x41} with k=0, nothing comes before, so the result is false.
    bool before = false, after = false;
    for (int i = 0; i < k; ++i)
        before = before || !IsNameBlankByte(bytes[i]);
    for (int i = k + 1; i < int(bytes.size()); ++i)
        after = after || !IsNameBlankByte(bytes[i]);
    return before && after;
}

DtmfCodeString EncodeDtmfCodeString(const QString &text)
{
    DtmfCodeString codes;
    // Slots past the text stay 0xFF. Trimming first keeps leading spaces from using slots, but an
    // inner space becomes 255: "1 2" gives 1, 255, 2, then 0xFF.
    codes.fill(0xFF);
    const QString trimmed = TrimSpaces(text);
    for (qsizetype k = 0; k < trimmed.size() && k < 16; ++k)
        codes[k] = qint16(DtmfCharToCode(QString(trimmed.at(k))));
    return codes;
}

QString DecodeDtmfCodeString(const DtmfCodeString &codes)
{
    QString text;
    // 255 and 0xFF fall outside 0-15 and add nothing, so 1, 255, 2, 0xFF… decodes to "12".
    for (qint16 code : codes)
        text += DtmfCodeToChar(code);
    return text;
}

void StoreDtmfCodeString(const QString &text, int row)
{
    // A row outside the image is ignored without writing anything.
    if (row < 0 || row >= ImageRows)
        return;
    const DtmfCodeString codes = EncodeDtmfCodeString(text);
    for (int c = 0; c < 16; ++c)
        MemoryImage[row][c] = codes[c];
}

QString DtmfCodeStringAt(int row)
{
    if (row < 0 || row >= ImageRows)
        return QString();
    DtmfCodeString codes;
    for (int c = 0; c < 16; ++c)
        codes[c] = MemoryImage[row][c];
    return DecodeDtmfCodeString(codes);
}

int DtmfCodeBoxKey(int key, const QString &boxText, DtmfCodeKeyRules rules)
{
    if (key == TextBox::KeyEnter)
        return rules.enterStopsAtSixteen && TrimSpaces(boxText).size() >= 16 ? 0 : key;
    if (key == TextBox::KeyBackspace)
        return rules.editKeys ? key : 0;
    if (key == ' ')
        return 0;
    // A key outside the 16-bit range is treated as having no code.
    const int code = key > 0 && key <= 0xFFFF ? DtmfCharToCode(QString(QChar(char16_t(key)))) : 255;
    if (code != 255)
        // A small letter shown as the capital it is stored as, or as typed.
        return rules.capitals ? DtmfCodeToChar(code).at(0).unicode() : key;
    // A character is refused in words, an invisible one too (a soft hyphen,
    // a zero-width space); a control key goes without one unless the box
    // takes editing keys.
    const bool character = key > ' ' && key <= 0xFFFF && QChar(char16_t(key)).category() != QChar::Other_Control;
    return character || rules.editKeys ? TextBox::refuse(DtmfCodeCharacters) : 0;
}
