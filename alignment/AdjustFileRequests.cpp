#include "alignment/AdjustFileRequests.h"

#include "platform/FileState.h"

qint16 AdjustFileRequestOpen = 0;
qint16 AdjustFileRequestSave = 0;

namespace {
[[maybe_unused]] const bool registered =
    RegisterFileRequest(AdjustFileRequestOpen) && RegisterFileRequest(AdjustFileRequestSave);
}

void serveAdjustFileRequests(bool served)
{
    serveFileRequest(AdjustFileRequestOpen, served);
    serveFileRequest(AdjustFileRequestSave, served);
}
