/*
 * Defines the alignment editor's open and save request flags, registers them once during static
 * initialisation, and passes serving on or off to the shared request store.
 */
#include "alignment/AdjustFileRequests.h"

#include "platform/FileState.h"

qint16 AdjustFileRequestOpen = 0;
qint16 AdjustFileRequestSave = 0;

namespace {
[[maybe_unused]] const bool registered = RegisterFileRequest(AdjustFileRequestOpen, FileRequestKind::Load)
                                         && RegisterFileRequest(AdjustFileRequestSave, FileRequestKind::Save);
}

void serveAdjustFileRequests(bool served)
{
    serveFileRequests({&AdjustFileRequestOpen, &AdjustFileRequestSave}, served);
}
