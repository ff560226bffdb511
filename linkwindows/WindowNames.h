#pragma once
// The names of the link's windows (the whole-radio read and write, the
// password change) and of the shell's file dialogs the editors open: they
// live in the lowest layer that names them, so the editors open the shell's
// file dialogs by these names. The other windows' names lie in their own
// folders (ShellWindowNames.h, ChannelWindowNames.h, OptionWindowNames.h,
// SignallingWindowNames.h, AdjustWindowNames.h); every window of the program
// is a row of the window table (app/WindowTable.cpp).
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String Form_open_chann{"Form_open_chann"};
inline constexpr QLatin1String Form_save_chann{"Form_save_chann"};
inline constexpr QLatin1String Form_open_adj{"Form_open_adj"};
inline constexpr QLatin1String Form_save_adj{"Form_save_adj"};
inline constexpr QLatin1String Form_open_menu{"Form_open_menu"};
inline constexpr QLatin1String Form_save_menu{"Form_save_menu"};
inline constexpr QLatin1String Form_Comm_Read{"Form_Comm_Read"};
inline constexpr QLatin1String Form_Comm_Write{"Form_Comm_Write"};
inline constexpr QLatin1String Form_Write_PassWord{"Form_Write_PassWord"};
}
