#pragma once
// The 5-tone editor's file requests: the ".sig" and ".menu" open and save
// dialogs raise one (-1) with the chosen path in FilePath
// (platform/FileState.h); the editor's Timer4 lowers it and loads or saves.
// resetFileState lowers both.
#include <QtGlobal>

extern qint16 FileRequestOpen;
extern qint16 FileRequestSave;
