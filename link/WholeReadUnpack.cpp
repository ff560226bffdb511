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
    // The read's first request is answered twice: radio 0x0000 is the reply
    // one row behind the profile's first.
    const int first = WholeReadFirstBlock + 1;
    UnpackReplyRows(ReadReplyBuffer, first, WholeReadImageRows / 4, ReplyDataAt::AfterMark,
                    [](int row, const RowBytes &data) { StoreReadRow(row, data); });
}
