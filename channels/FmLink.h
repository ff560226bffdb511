#pragma once
// The FM editor's exchange with the radio: the 16 FM records (radio
// 0x3000-0x30FF, image rows 768-783), read as 4 blocks of 64 bytes and
// written as 16 rows; the one exchange that compares the typed password
// with the radio's password block and stops on a mismatch.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings fm();  // frm_FM
}
