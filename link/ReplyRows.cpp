/*
 * Reads stored radio replies into 16-byte image rows. dataStart and dataByte are templates, so
 * stored cell rows and raw taken bytes share one rule, exposed through the ReplyData* overloads.
 * UnpackReplyRows walks consecutive reply rows and passes each row to a callback; StoreReadRow is
 * the callback that writes MemoryImage.
 */
#include "link/ReplyRows.h"

#include "link/Frames.h"
#include "memory/ImageChanges.h"

namespace {
// One rule for a stored reply (cells) and a reply as taken (bytes).
template <typename Reply>
int dataStart(const Reply &reply)
{
    // Data begin four bytes after the first Frame::Data mark among bytes 0-5. For example, a mark
    // at byte 1 gives start 5.
    for (int j = 0; j <= 5; ++j)
        if (reply[j] == Frame::Data)
            return j + 4;
    return 4;
}

template <typename Reply>
quint8 dataByte(const Reply &reply, int start, int k)
{
    const int p = start + k;
    // Any position outside the taken reply, for example a late mark pushing k = 63 past the end,
    // reads as 0xFF.
    if (p < 0 || p >= Frame::DataReplyTaken)
        return 0xFF;
    return quint8(reply[p] & 0xFF);
}
}

int ReplyDataStart(const StoredReply &reply) { return dataStart(reply); }
int ReplyDataStart(const quint8 *reply) { return dataStart(reply); }

quint8 ReplyDataByte(const StoredReply &reply, int start, int k)
{
    return dataByte(reply, start, k);
}

quint8 ReplyDataByte(const quint8 *reply, int start, int k) { return dataByte(reply, start, k); }

void UnpackReplyRows(const CellGrid<ReplyRows, ReplyCols> &replies, int firstReply, int blocks,
                     ReplyDataAt at, const std::function<void(int row, const RowBytes &)> &store)
{
    int row = 0;
    for (int b = firstReply; b < firstReply + blocks; ++b) {
        if (b < 0 || b >= ReplyRows)
            break;
        const StoredReply &reply = replies[b];
        const int start = at == ReplyDataAt::AfterMark ? ReplyDataStart(reply) : 5;
        // Each block yields four rows of 16 bytes. Row keeps counting across blocks, so block n's
        // rows are 4n to 4n+3, counted from firstReply.
        for (int k = 0; k < 4; ++k, ++row) {
            RowBytes data;
            for (int c = 0; c < 16; ++c)
                data[c] = ReplyDataByte(reply, start, 16 * k + c);
            store(row, data);
        }
    }
}

void StoreReadRow(int row, const RowBytes &data)
{
    StoreRowBytes(MemoryImage, row, data);
    ImageChanges::rowRead(row);
}
