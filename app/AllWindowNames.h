#pragma once
// Every window's name of the program, from the folders that hold them (the
// main window first): the window table defines each, and a test checks every
// one against it.
#include <array>

#include "alignment/AdjustWindowNames.h"
#include "channels/ChannelWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "options/OptionWindowNames.h"
#include "shell/ShellWindowNames.h"
#include "signalling/SignallingWindowNames.h"

namespace WindowName {
inline constexpr std::array All{
    MDImain,
    Form_open_chann,
    Form_save_chann,
    Form_open_adj,
    Form_save_adj,
    Form_open_menu,
    Form_save_menu,
    Form_open_sig,
    Form_save_sig,
    Form_type,
    frmAbout,
    Form_setup,
    Form_Comm_Read,
    Form_Comm_Write,
    Form_Write_PassWord,
    frm_chann,
    frm_FM,
    frm_option,
    frm_dtmf,
    frm_2tone,
    frm_5tone,
    frm_Adj_Txp};
}
