#pragma once
// The names of the shell's windows that only the shell and the program's
// start name: the main window, model selection, About, port setup, and the
// file dialogs of the signalling files.
#include <QLatin1String>

namespace WindowName {
inline constexpr QLatin1String MDImain{"MDImain"};
inline constexpr QLatin1String Form_open_sig{"Form_open_sig"};
inline constexpr QLatin1String Form_save_sig{"Form_save_sig"};
inline constexpr QLatin1String Form_type{"Form_type"};
inline constexpr QLatin1String frmAbout{"frmAbout"};
inline constexpr QLatin1String Form_setup{"Form_setup"};
}
