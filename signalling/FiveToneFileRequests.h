#pragma once
// The 5-tone editor's file requests: the ".sig" and ".menu" open and save
// dialogs raise one (-1) with the path confirmed (raiseFileRequest,
// platform/FileState.h); the editor's Timer4 takes them in the order they
// were confirmed, each with its own path in FilePath, and loads or saves. A
// path chosen later (another dialog's, a ".dat" file's) leaves them as they
// are. The editor serves both while it is loaded (serveFileRequests): with
// no editor a dialog raises neither, a new editor starts with neither
// raised, and one confirmed but not yet done as the editor unloads is said
// not done. resetFileState lowers both.
#include <QtGlobal>

extern qint16 FileRequestOpen;
extern qint16 FileRequestSave;

// The editor loads (true) or unloads (false): both lowered, and served or
// no longer.
void serveFiveToneFileRequests(bool served);
