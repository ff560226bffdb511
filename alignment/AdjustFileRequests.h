#pragma once
// The alignment editor's file requests: the ".adj" open and save dialogs
// raise one (-1) with the chosen path in FilePath (platform/FileState.h);
// the editor's Timer4 lowers it and loads or saves. The editor serves both
// while it is loaded (serveFileRequest): with no editor a dialog raises
// neither, and a new editor starts with neither raised. resetFileState
// lowers both.
#include <QtGlobal>

extern qint16 AdjustFileRequestOpen;
extern qint16 AdjustFileRequestSave;

// The editor loads (true) or unloads (false): both lowered, and served or
// no longer.
void serveAdjustFileRequests(bool served);
