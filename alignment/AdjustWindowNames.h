#pragma once
// The name of the alignment editor, as the window table defines it and the
// menus load it.
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String frm_Adj_Txp{"frm_Adj_Txp"};
}
