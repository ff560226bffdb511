#pragma once
// The 2-tone editor's exchange with the radio: the 2-tone area read and
// written as the engine does by default.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings twoTone();  // frm_2tone
}
