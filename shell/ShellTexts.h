#pragma once
// Texts several of the shell's windows share, in both languages; each is
// picked by LanguageFlag when it is shown.
#include "platform/Language.h"

namespace ShellText {
// The OK and Cancel buttons' captions of the port setup and the model
// selection windows (the file dialogs spell theirs with two blanks:
// FileDialogRoles.h).
inline constexpr BiText Confirm{"Confirm", "确 定"};
inline constexpr BiText Cancel{"Cancel", "取 消"};
}
