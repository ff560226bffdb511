#pragma once
// The typed fields of the option area: the three DTMF code fields of the
// option block (ANI, PTT-ID begin and end, 16 codes each, rows 237-239) with
// the ANI check, and the power-on text (row 254, up to 15 characters).
#include <QString>

#include "memory/CharacterCodec.h"
#include "memory/OptionFields.h"

// ---- Code fields ----------------------------------------------------------

// The longest code a box holds.
inline constexpr int CodeLength = 16;

// The MemoryImage row of a code field (Text_ANI, Text_PttId_Begin or
// Text_PttId_End), -1 for any other field or a byte outside the block.
int CodeFieldRow(OptionField field);

// A code box's change: its trimmed text as one DTMF code per character (a
// character outside the DTMF set as 0xFF, at most 16), the rest of the row
// 0xFF, into the field's row and its OptionValues entries alike.
void StoreCodeText(OptionField field, const QString &text);

// The text a redisplay shows: the characters of the field's 16 OptionValues
// entries, values without a character skipped.
QString CodeTextFromValues(OptionField field);

// How the option editor's code boxes take keys (DtmfCodeBoxKey): Backspace
// passes, a control character is refused as any character without a code,
// a small letter goes in as its capital (the redisplay leaves a box whose
// codes it holds as it stands), Enter always passes.
inline constexpr DtmfCodeKeyRules OptionCodeKeys{.editKeys = true, .capitals = true, .enterStopsAtSixteen = false};
// A code box's key filter: DtmfCodeBoxKey with OptionCodeKeys.
int CodeKey(int key);

// True when a code box's text stands for the codes its field holds now (a
// store of it would write the same bytes): a redraw leaves such a box, its
// caret and its bytes as they are.
bool CodeTextStored(OptionField field, const QString &text);

// The ANI check on leaving the box.
enum class AniProblem { None, Length, Range };
AniProblem CheckAniCode(const QString &text);

// ---- Power-on text --------------------------------------------------------

inline constexpr int PowerOnLength = 15;

// The power-on box's change: row 254 := blanks, then the single-byte codes of
// the first 15 characters of the trimmed text (a character without one as
// '?'); byte 15 stays a blank.
void StorePowerOnText(const QString &text);

// The text a redisplay shows: the characters of bytes 0-14 of row 254 (a
// store keeps no more), blanks inside the text kept and those at its ends
// trimmed, bytes that are no printable character (control codes, 0xFF of
// unwritten memory) left out. The box's change stores it back as it stands.
QString PowerOnTextFromImage();

// Byte 15 of row 254 holds a character that a store of the box writes as a
// blank: the redisplay, which does not show it, stores the blank.
bool PowerOnByte15Hidden();
void StorePowerOnByte15Blank();

// True when the power-on box's text stands for bytes 0-14 of row 254 as
// they are (a store of it would write the same bytes): a redraw leaves the
// box and its caret as they are.
bool PowerOnTextStored(const QString &text);

// A character the power-on text can hold: a printable single-byte
// character, the blank included (not 0xFF, the byte of unwritten memory).
bool PowerOnCharacter(int key);

// The power-on box's key filter: a character the text cannot hold is
// refused in words (TextBox::KeyRefused); the box's capacity (PowerOnLength
// characters, blanks included, TextBox::setCapacity) refuses a key beyond
// them. Returns key or KeyRefused.
int PowerOnKey(int key);
