#pragma once
// The DTMF editor's 23 code boxes (15 encode codes, six function codes, the
// master and vice IDs): the row each one owns, what a box stores on every
// change of its text, and the key filter of its typed characters.
#include <QString>
#include <array>

#include "memory/CharacterCodec.h"

struct DtmfCodeBox {
    QString name;  // objectName: "Text_XC", "Text_tx_Encode(3)"
    int row;       // MemoryImage row of its 16-byte code field
};

inline constexpr int DtmfCodeBoxCount = 23;
inline constexpr int DtmfCodeLength = 16;  // characters a code field holds

// The encode boxes 0-14 first, then Text_XC, Text_JT, Text_BJ, Text_YY,
// Text_YB, Text_KJ, Text_MID and Text_SID.
const std::array<DtmfCodeBox, DtmfCodeBoxCount> &DtmfCodeBoxes();
QString DtmfEncodeBoxName(int i);  // "Text_tx_Encode(i)"

// The store of a box: its row's 16 bytes rewritten from the text trimmed of
// spaces, a code per character (0xFF for a character without one), 0xFF
// after the last. Characters past the 16th are not stored. Writes nothing
// outside the row, and nothing at all for a row outside the DTMF area.
void StoreDtmfCodeBox(int row, const QString &text);

// How the DTMF editor's code boxes take keys (DtmfCodeBoxKey): Backspace
// and every control character go without a word, a small letter goes in as
// typed (the redisplay as the box loses the focus shows its capital),
// Enter goes without a word once the box holds 16 characters.
inline constexpr DtmfCodeKeyRules DtmfEditorCodeKeys{.editKeys = false, .capitals = false, .enterStopsAtSixteen = true};
// The key filter of a code box: DtmfCodeBoxKey with DtmfEditorCodeKeys.
int DtmfCodeKey(int key, const QString &boxText);
