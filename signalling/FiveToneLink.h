#pragma once
// The 5-tone editor's exchange with the radio: the 5-tone area read, the
// 5-tone tables written from their own base.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings fiveTone();  // frm_5tone
}
