#pragma once
// The alignment editor's exchange with the radio: its settings
// (LinkProfile::alignment, the block 0x3C00-0x3DFF with no password stage),
// and its own parts: the preamble frame ahead
// of the 32 row frames of a write, the rows sent from AdjustImage, and the
// data taken from fixed places of each reply (the link takes a reply only
// behind its Ack and with the echo of its request).
#include "alignment/AdjustLayout.h"
#include "link/LinkSettings.h"
#include "link/LinkState.h"

#include <QByteArray>
#include <array>

namespace LinkProfile {
LinkSettings alignment();  // frm_Adj_Txp: no password stage, a preamble ahead of a write
}

// The code in data bytes 0-7 of the preamble, the same in every write.
inline constexpr std::array<quint8, 8> AdjustPreambleCode{0x5A, 0x51, 0x37, 0x33, 0x31, 0x30, 0x41, 0x4A};
inline constexpr int AdjustPreambleAddress = 0x3B90;

// The first frame of a write (21 bytes): Ack, 'X', 3B 90, 10, the eight code
// bytes, data bytes 8-14 all FF, data byte 15 FF.
QByteArray AdjustPreambleFrame();

// Row r of the block as it goes out. Every cell holds a byte value: the file
// load refuses anything else and the value boxes keep their ranges.
std::array<quint8, 16> AdjustRowData(const AdjustGrid &grid, int row);

// Rows 0-31 of grid from the replies of a read (the blocks and the reply
// row of the first as LinkProfile::alignment() gives them), data bytes 5-68
// of each whatever stands before them.
void UnpackAdjustReplies(const CellGrid<ReplyRows, ReplyCols> &replies, AdjustGrid &grid);
