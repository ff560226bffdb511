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

// A request lives no longer than the window that serves it (polls the flag)
// and no longer than its path. The window serves its flags while it is
// loaded: it calls serveFileRequest(flag, true) as it loads and (flag,
// false) as it unloads, and both lower the flag, so a window starts and
// ends with no request pending. A dialog raises a flag only while it is
// served (fileRequestServed); else its Confirm does nothing and says so.
void serveFileRequest(qint16 &flag, bool served);
bool fileRequestServed(const qint16 &flag);

// A path chosen in a file dialog: FilePath := path, and every raised flag
// lowered, since it was raised for the path chosen before. The dialog that
// chose the path raises its own flag behind it.
void chooseFilePath(const LocalPath &path);

// Back to program start: empty path, every registered flag 0 and served by
// no window. Tests call it.
void resetFileState();
