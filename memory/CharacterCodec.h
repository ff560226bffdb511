#pragma once
// Single-character codes: the DTMF character code, the hexadecimal digit value
// of 5-tone call frames and the password character code; and DTMF code
// strings (16 codes, the bytes after the last character 0xFF).
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

#include "platform/Language.h"

// "1"-"9" -> 1-9, "0" -> 10, "*" 11, "#" 12, "A"/"a" 13, "B"/"b" 14,
// "C"/"c" 15, "D"/"d" 0; anything else (empty text too) 255.
int DtmfCharToCode(const QString &text);
// The inverse; the empty text for any value that is not a code 0-15.
QString DtmfCodeToChar(int code);

// "0"-"9" -> 0-9, "A"-"F"/"a"-"f" -> 10-15; anything else 255.
int HexCharToValue(const QString &text);

// "0"-"9" 48-57, letters of either case their capital 65-90, "+" 43, "-" 45,
// " " 32; anything else (empty text, more than one character) CharNoCode.
inline constexpr int CharNoCode = 11;
int CharToCode(const QString &text);
// The character of a code 48-57, 65-90, 43, 45 or 32; the empty text else.
QString CodeToChar(int code);

// The words of a code box that refuses a character without a DTMF code
// (TextBox::refuse), the same in every window.
inline constexpr BiText DtmfCodeCharacters{"The code takes only the DTMF characters 0-9, A-D, * and # .",
                                           "编码只能使用 DTMF 字符 0-9、A-D、* 和 # ！"};
// ... and a key beyond the 16 characters a code holds.
inline constexpr BiText DtmfCodeLengthWords{"The code holds at most 16 characters .", "编码最多只能有 16 个字符 ！"};

// Where the DTMF code boxes of the option and DTMF editors differ in the
// keys they take (HACKING, "Where each rule lives", says why).
struct DtmfCodeKeyRules {
    // Backspace passes and any other control character is refused as a
    // character without a code; else both go without a word.
    bool editKeys = false;
    // A small letter goes in as its capital; else as typed.
    bool capitals = false;
    // Enter goes without a word once the box, trimmed of spaces, holds 16
    // characters; else it always passes.
    bool enterStopsAtSixteen = false;
};

// The key filter of every DTMF code box (TextBox::KeyFilter's answer: the
// key, the character to put in instead, 0 to drop it without a word,
// TextBox::KeyRefused): the characters DtmfCharToCode knows and Enter pass;
// a blank goes without a word (a code has no gaps); any other character is
// refused with DtmfCodeCharacters; Backspace, the control characters, the
// case of a small letter and Enter at 16 as `rules` say. The box's capacity
// refuses a 17th character. `boxText` is the box's text before the key.
int DtmfCodeBoxKey(int key, const QString &boxText, DtmfCodeKeyRules rules);

using DtmfCodeString = std::array<qint16, 16>;
// The text trimmed, one code per character (255 for a character without a
// code), at most 16 characters, the rest 0xFF.
DtmfCodeString EncodeDtmfCodeString(const QString &text);
// The characters of the stored codes, codes without a character skipped.
QString DecodeDtmfCodeString(const DtmfCodeString &codes);

// The text without leading and trailing space characters (only ' ').
QString TrimSpaces(const QString &text);

// A byte of a stored name (channel or FM station) that shows as a blank
// when characters follow it: 0x20, and 0xFF, the byte of no character that
// the channel editor writes for a typed blank. The names' display trims the
// blanks at the ends (TrimSpaces) and keeps those inside.
bool IsNameBlankByte(int byte);
// True when name byte k is a blank inside the stored name: a blank byte
// with a byte of another kind somewhere before it and somewhere after it.
// A name stored again keeps such a byte where its text still has a blank
// there, so an edit elsewhere leaves the stored blanks as they were.
bool IsInnerNameBlank(std::span<const int> bytes, int k);

// Writes a code string into MemoryImage row `row`, columns 0..15.
void StoreDtmfCodeString(const QString &text, int row);
// Reads the code string of MemoryImage row `row`.
QString DtmfCodeStringAt(int row);
