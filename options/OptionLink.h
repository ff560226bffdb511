#pragma once
// The option editor's exchange with the radio: the option area,
// 0x0E00-0x0FFF, with a counted pause after every frame it sends.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings options();  // frm_option
}
