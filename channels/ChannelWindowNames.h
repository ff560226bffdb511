#pragma once
// The names of the channel and FM editors, as the window table defines them
// and the menus load them.
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String frm_chann{"frm_chann"};
inline constexpr QLatin1String frm_FM{"frm_FM"};
}
