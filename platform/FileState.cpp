#include "platform/FileState.h"

LocalPath FilePath;
qint16 AdjustFileRequestOpen = 0;
qint16 AdjustFileRequestSave = 0;
qint16 FileRequestOpen = 0;
qint16 FileRequestSave = 0;

LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name)
{
    return folder.joined(name.bytes());
}

void resetFileState()
{
    FilePath = LocalPath();
    AdjustFileRequestOpen = 0;
    AdjustFileRequestSave = 0;
    FileRequestOpen = 0;
    FileRequestSave = 0;
}
