#pragma once
// The whole-radio read and write windows' exchanges with the radio as plain
// data (ReadWindow, WriteWindow), built from the link's pieces
// (link/LinkProfiles.h) as every editor's profile is.
#include "link/LinkSettings.h"

// The whole-radio write's stretch: image rows 0 to 783 (radio 0x0000-0x30FF).
inline constexpr int WholeWriteRows = 784;

namespace LinkProfile {
LinkSettings wholeRead();   // Form_Comm_Read
LinkSettings wholeWrite();  // Form_Comm_Write
}
