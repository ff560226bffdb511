#pragma once
// The name of the option editor, as the window table defines it and the
// menus load it.
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String frm_option{"frm_option"};
}
