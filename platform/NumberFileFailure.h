#pragma once
// How the number files' load and save (NumberFileStore.cpp,
// NumberFileSave.cpp) make a failed status: the fault, the file as a person
// reads it, the reason and the system's error code.
#include "platform/NumberFileStore.h"

#include <sys/stat.h>

namespace NumberFileFailure {
// Something other than a plain file stands at the path.
inline FileFailureReason notPlainFileReason(const struct stat &info)
{
    return S_ISDIR(info.st_mode) ? FileFailureReason::IsAFolder : FileFailureReason::NotAPlainFile;
}

inline NumberFileStatus failure(NumberFileFault fault, const LocalPath &path, FileFailureReason reason, int code)
{
    NumberFileStatus status;
    status.fault = fault;
    status.path = path.shown();
    status.reason = reason;
    status.systemCode = code;
    return status;
}

// A system call failed with `code`.
inline NumberFileStatus systemFailure(NumberFileFault fault, const LocalPath &path, int code)
{
    return failure(fault, path, FileFailureReasonOf(code), code);
}
}
