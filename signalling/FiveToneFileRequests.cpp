/*
 * Defines the open and save request flags, registers them as a load and a save request during
 * static initialisation, and lowers and serves or releases both together.
 */
#include "signalling/FiveToneFileRequests.h"

#include "platform/FileState.h"

qint16 FileRequestOpen = 0;
qint16 FileRequestSave = 0;

namespace {
[[maybe_unused]] const bool registered = RegisterFileRequest(FileRequestOpen, FileRequestKind::Load)
                                         && RegisterFileRequest(FileRequestSave, FileRequestKind::Save);
}

void serveFiveToneFileRequests(bool served)
{
    serveFileRequests({&FileRequestOpen, &FileRequestSave}, served);
}
