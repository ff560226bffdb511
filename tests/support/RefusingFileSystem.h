#pragma once
// Runs a piece of work on a thread of its own on which the system refuses
// file writes as a full disk, a read-only disk or a folder the user may not
// write would: the kernel itself returns the error to the calls the program
// makes (a seccomp filter on that one thread), so the program's own code
// path is the real one, the machine's disks are never touched, and root
// meets the refusal too. The rest of the test process is unaffected.
#include <functional>

enum class FileRefusal {
    DiskFull,          // every write to a file fails: "No space left on device"
    ReadOnlyDisk,      // opening for writing, creating, renaming, removing fail: EROFS
    PermissionDenied,  // the same with EACCES, as in a folder the user may not write
};

// Runs `work` under the refusal and waits for it. False when the system
// offers no way to refuse (work did not run; the test should skip).
bool RunWhileFilesRefused(FileRefusal refusal, const std::function<void()> &work);

// One kind of file call the system refuses with any error code, to see
// what a load or a save makes of each code it can meet.
enum class RefusedCall {
    OpenForWriting,  // opening a file for writing or creating it
    Read,            // reading from a file (descriptors above 2)
    OpenFolder,      // opening a folder as such (O_DIRECTORY)
    SyncFolder,      // syncing a folder (fsync, fdatasync); a file's sync passes
    ChangeOwner,     // giving a file another owner (its group alone may change)
};

// Runs `work` while that call fails with `code` and waits for it. False when
// the system offers no way to refuse (work did not run; the test should skip).
// A folder's sync is told from a file's by the calling thread, which the
// system asks about each sync the work makes.
bool RunWhileCallsRefused(RefusedCall call, int code, const std::function<void()> &work);

// Runs `work` on a thread of its own and, at each write to a file (a
// descriptor above 2) the work makes, first runs `during` on the calling
// thread while the write waits: `during` answers 0 to let the write go on,
// or an error code that refuses it. So a test does something to the disk
// in the middle of a save (moves its folder) at a known point. False when
// the system offers no way to watch (work did not run; the test should skip).
bool RunWhileWritesWatched(const std::function<int()> &during, const std::function<void()> &work);

// The same at each read from a file (a descriptor above 2) the work makes:
// `during` runs while the read waits, and the read then meets the file as it
// stands by then. So a test makes a file grow while a load reads it.
bool RunWhileReadsWatched(const std::function<int()> &during, const std::function<void()> &work);

// Runs `work` on a thread of its own and, at each file open the work makes,
// first runs `during` on the calling thread, handed the path being opened,
// while the open waits: `during` answers 0 to let the open go on (it then
// finds whatever stands at the path by then), or an error code that refuses
// it. So a test puts something else in a file's place between a load's
// check and its open. False when the system offers no way to watch (work did
// not run; the test should skip).
bool RunWhileOpensWatched(const std::function<int(const char *path)> &during, const std::function<void()> &work);
