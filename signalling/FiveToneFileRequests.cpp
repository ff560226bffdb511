#include "signalling/FiveToneFileRequests.h"

#include "platform/FileState.h"

qint16 FileRequestOpen = 0;
qint16 FileRequestSave = 0;

namespace {
[[maybe_unused]] const bool registered =
    RegisterFileRequest(FileRequestOpen) && RegisterFileRequest(FileRequestSave);
}

void serveFiveToneFileRequests(bool served)
{
    serveFileRequest(FileRequestOpen, served);
    serveFileRequest(FileRequestSave, served);
}
