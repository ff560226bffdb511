#include "alignment/AdjustLink.h"

#include "link/Frames.h"
#include "link/LinkProfiles.h"
#include "link/ReplyRows.h"

QByteArray AdjustPreambleFrame()
{
    std::array<quint8, 16> data;
    data.fill(0xFF);
    for (int i = 0; i < 8; ++i)
        data[i] = AdjustPreambleCode[i];
    return writeFrame(AdjustPreambleAddress, data, true);
}

std::array<quint8, 16> AdjustRowData(const AdjustGrid &grid, int row)
{
    return row < AdjustBlockRows ? RowToBytes(grid, row) : RowBytes{};
}

void UnpackAdjustReplies(const CellGrid<ReplyRows, ReplyCols> &replies, AdjustGrid &grid)
{
    const LinkSettings link = LinkProfile::alignment();
    UnpackReplyRows(replies, link.firstReadBlock, link.readBlocks, ReplyDataAt::Byte5,
                    [&grid](int row, const RowBytes &data) {
                        if (row < AdjustBlockRows)
                            StoreRowBytes(grid, row, data);
                    });
}
