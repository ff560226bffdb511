#include "alignment/AdjustLink.h"

#include "link/Frames.h"
#include "link/LinkProfiles.h"
#include "link/ReplyRows.h"

namespace LinkProfile {

LinkSettings alignment()
{
    LinkSettings s = stretch(0x3C00, 0x3C00, 8, 32);  // the alignment block, 0x3C00-0x3DFF
    s.retryDelayMs = 2000;
    // The first frame of the data phase carries the identification's Ack.
    identificationAlone(s);
    s.firstReadRequestAck = true;
    s.replyBehindAck = true;  // the data are taken from reply bytes 5-68
    // The write label keeps its offset -1: the preamble's Ack shows -1, row r's r.
    s.failureReport = FailPanel2;  // no box

    LinkTexts &t = s.texts;
    t.afterReadLabel = {"Read optional parameters in gear. ", "调整参数读出正常 ！"};
    t.afterReadBox = {"Complete reading the data from transceiver.", "从对讲机中读取调整数据完毕 ！"};
    t.afterWriteBox = {"Complete writing optional parameters to the transceiver.", "调整参数写入完毕 ！"};
    t.afterWriteLabel = {"Complete writing optional parameters ", "调整参数写入完毕 ！"};
    return s;
}

}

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
