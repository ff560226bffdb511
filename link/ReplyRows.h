#pragma once
// Image rows and the radio's bytes, one rule each way: the data of stored
// read replies become 16-byte rows, and a row of cells becomes the 16 bytes
// of a write frame. Every window's unpacking and every write row go
// through here.
#include <array>
#include <functional>

#include "link/LinkState.h"
#include "memory/MemoryImage.h"

using RowBytes = std::array<quint8, 16>;

// Where a stored reply's 64 data bytes begin.
enum class ReplyDataAt {
    AfterMark,  // behind the first 'X' among bytes 0-5 and its echo, else byte 4 (ReplyDataStart)
    Byte5       // byte 5 whatever stands before it (the alignment editor's replies)
};

// Where the 64 data bytes of a stored reply start: after its 'X' (among its
// first six bytes), the address and the length; 4 when it has no 'X' there.
int ReplyDataStart(const StoredReply &reply);
// The same for a reply as the link took it (its first six bytes read).
int ReplyDataStart(const quint8 *reply);

// Data byte k (0-63) of a stored reply whose data begin at `start`. A byte
// the reply did not bring (beyond its 69: only a reply whose 'X' stands late,
// which the link never takes) reads as 0xFF, the empty byte. A cell counts
// with its low byte.
quint8 ReplyDataByte(const StoredReply &reply, int start, int k);
// The same for a reply as the link took it (its 69 bytes).
quint8 ReplyDataByte(const quint8 *reply, int start, int k);

// The data of `blocks` stored replies from row `firstReply` of `replies` on,
// four rows of 16 bytes a block: store(r, bytes) for r = 0, 1, 2, ... A
// reply row outside the table ends the walk.
void UnpackReplyRows(const CellGrid<ReplyRows, ReplyCols> &replies, int firstReply, int blocks,
                     ReplyDataAt at, const std::function<void(int row, const RowBytes &)> &store);

// Row `row` of a table of cells as the 16 bytes of a write frame (each
// cell's low byte); 16 zero bytes for a row outside the table.
template <std::size_t Rows, std::size_t Cols>
RowBytes RowToBytes(const std::array<std::array<qint16, Cols>, Rows> &grid, int row)
{
    static_assert(Cols >= 16);
    RowBytes data{};
    if (row >= 0 && row < int(Rows))
        for (int c = 0; c < 16; ++c)
            data[c] = quint8(grid[row][c]);
    return data;
}

// Columns 0-15 of row `row` of a table of cells := data; nothing for a row
// outside the table.
template <std::size_t Rows, std::size_t Cols>
void StoreRowBytes(std::array<std::array<qint16, Cols>, Rows> &grid, int row, const RowBytes &data)
{
    static_assert(Cols >= 16);
    if (row < 0 || row >= int(Rows))
        return;
    for (int c = 0; c < 16; ++c)
        grid[row][c] = data[c];
}

// A row a read brought from the radio into MemoryImage (row `row` := data):
// stored, and from now on it holds no unsaved change of the user's, whatever
// was typed into it before (ImageChanges::rowRead). Every read's unpack into
// the image stores its rows so.
void StoreReadRow(int row, const RowBytes &data);
