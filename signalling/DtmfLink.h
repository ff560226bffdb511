#pragma once
// The DTMF editor's exchange with the radio: the DTMF area; a failure is
// said in the main window's panel 2 and the status line, with no box.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings dtmf();  // frm_dtmf
}
