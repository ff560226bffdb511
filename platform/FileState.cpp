#include "platform/FileState.h"

#include <vector>

namespace {
// Built on first use, so a flag may register from any file's start-up.
std::vector<qint16 *> &requestFlags()
{
    static std::vector<qint16 *> flags;
    return flags;
}
}

LocalPath FilePath;

LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name)
{
    return folder.joined(name.bytes());
}

bool RegisterFileRequest(qint16 &flag)
{
    requestFlags().push_back(&flag);
    return true;
}

void resetFileState()
{
    FilePath = LocalPath();
    for (qint16 *flag : requestFlags())
        *flag = 0;
}
