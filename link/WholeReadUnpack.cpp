#include "link/WholeReadUnpack.h"

#include "link/LinkState.h"
#include "link/ReplyRows.h"
#include "memory/MemoryImage.h"

int WholeReadDataStart(int replyRow)
{
    return ReplyDataStart(ReadReplyBuffer[replyRow]);
}

void UnpackWholeRead()
{
    UnpackReplyRows(ReadReplyBuffer, WholeReadFirstReply, WholeReadLastReply - WholeReadFirstReply + 1,
                    ReplyDataAt::AfterMark,
                    [](int row, const RowBytes &data) { StoreRowBytes(MemoryImage, row, data); });
}
