#pragma once
// The file dialogs' shared state: the path last chosen in any file dialog,
// and the register of the request flags that hand a chosen path to the
// windows that poll them. Each flag lives with the window that polls it
// (alignment/AdjustFileRequests.h, signalling/FiveToneFileRequests.h); the
// file dialogs above it raise it. Flags are 0 when idle and -1 while a
// request confirmed for them waits; each request keeps the path it was
// confirmed for, and the polling window takes the requests one by one, in
// the order they were confirmed (takeFileRequest).
#include "platform/LocalPath.h"

#include <QtGlobal>
#include <initializer_list>

// The path last chosen in a file dialog, by its bytes: folder, "/", name;
// empty at start. As a window serves a request, the request's own path.
extern LocalPath FilePath;

// The path a dialog hands on: the folder, "/", the name. The "/" is always
// inserted, even after a folder that already ends in a separator.
LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name);

// What a request asks of the window that serves it; said when it is not done.
enum class FileRequestKind { Load, Save };

// Makes a request flag known to resetFileState and to the windows' serving;
// the file that defines the flag calls it once, at program start. Returns
// true.
bool RegisterFileRequest(qint16 &flag, FileRequestKind kind);

// A request lives no longer than the window that serves it (polls the flag).
// The window serves its flags while it is loaded: it calls
// serveFileRequests(its flags, true) as it loads and (its flags, false) as it
// unloads, and both lower the flags, so a window starts and ends with no
// request pending. A request confirmed and still waiting as the window
// unloads is not done: a box names each such file, in the order they were
// confirmed (none while Windows::reset closes every window unasked). A dialog
// raises a flag only while it is served (fileRequestServed); else its
// Confirm does nothing and says so.
void serveFileRequests(std::initializer_list<qint16 *> flags, bool served);
bool fileRequestServed(const qint16 &flag);

// A path chosen in a file dialog: FilePath := path. A request confirmed
// before keeps its own path.
void chooseFilePath(const LocalPath &path);

// A dialog's Confirm of a request: FilePath := path, and flag raised with
// path as its own, behind every request confirmed before it and still
// waiting (of this flag or another): nothing confirmed is dropped.
void raiseFileRequest(qint16 &flag, const LocalPath &path);

// The polling window's turn: of its flags, the request confirmed first,
// taken, with FilePath := its path for the routine that serves it; the flag
// stays raised while another request for it waits. Null when none of the
// flags is raised. A flag raised with no path of its own (set to -1 by
// hand) is taken with FilePath as it stands, in the order the flags are
// given, after the requests confirmed.
qint16 *takeFileRequest(std::initializer_list<qint16 *> flags);

// Back to program start: empty path, every registered flag 0 with nothing
// waiting, and served by no window. Tests call it.
void resetFileState();
