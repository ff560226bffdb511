#pragma once
// The names of the DTMF, 2-tone and 5-tone editors, as the window table
// defines them and the menus load them.
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String frm_dtmf{"frm_dtmf"};
inline constexpr QLatin1String frm_2tone{"frm_2tone"};
inline constexpr QLatin1String frm_5tone{"frm_5tone"};
}
