#pragma once
// The alignment editor's file requests: the ".adj" open and save dialogs
// raise one (-1) with the chosen path in FilePath (platform/FileState.h);
// the editor's Timer4 lowers it and loads or saves. resetFileState lowers
// both.
#include <QtGlobal>

extern qint16 AdjustFileRequestOpen;
extern qint16 AdjustFileRequestSave;
