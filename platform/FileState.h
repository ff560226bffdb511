#pragma once
// The file dialogs' shared state: the path last chosen in any file dialog,
// and the register of the request flags that hand a chosen path to the
// windows that poll them. Each flag lives with the window that polls it
// (alignment/AdjustFileRequests.h, signalling/FiveToneFileRequests.h); the
// file dialogs above it raise it. Flags are 0 when idle and -1 when raised;
// the polling window lowers a flag before it acts on it.
#include "platform/LocalPath.h"

#include <QtGlobal>

// Folder shown in the dialog, "/", accepted name, by their bytes; empty at
// start.
extern LocalPath FilePath;

// The path a dialog hands on: the folder, "/", the name. The "/" is always
// inserted, even after a folder that already ends in a separator.
LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name);

// Makes a request flag known to resetFileState; the file that defines the
// flag calls it once, at program start. Returns true.
bool RegisterFileRequest(qint16 &flag);

// Back to program start: empty path, every registered flag 0. Tests call it.
void resetFileState();
