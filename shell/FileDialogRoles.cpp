/*
 * Holds one fixed setup per file dialog role: the window name, the file suffix, the caption, the
 * name label and the messages for a bad name and a bad suffix. fileDialogPattern builds the "*"
 * plus suffix pattern that the file list filters by and the name box starts with. fileDialogSaves
 * tells the four save roles from the open ones, which decides whether a replace question is asked
 * and which message an unserved request shows.
 */
#include "shell/FileDialogRoles.h"

#include "linkwindows/WindowNames.h"
#include "shell/ShellWindowNames.h"

#include <array>

namespace {
constexpr BiText OpenName{"Open File:", "打开文件名："};
constexpr BiText SaveName{"Save File:", "保存文件名："};
// Each save role uses this advice as its bad-suffix text; the menu and signal saves use the
// variant below, which ends in a full stop.
constexpr BiText KeepSuffix{"Advice don't modify file suffix name of system default ！",
                            "建议不要修改系统默认的文件后缀名！"};
constexpr BiText KeepSuffixDot{"Advice don't modify file suffix name of system default.",
                               "建议不要修改系统默认的文件后缀名！"};

// fileDialogSetup picks a row by the role's numeric value and never reads the row's role field, so
// the rows must keep the enum's order.
constexpr std::array<FileDialogSetup, FileDialogRoleCount> Setups{{
    {FileDialogRole::OpenImage, WindowName::Form_open_chann.data(), ".dat",
     {"Open File", "打开文件"}, OpenName,
     {"Open the file name is nullity ", "打开文件名无效 "},
     {"Nullity file suffix name.", "无效的文件后缀名！"}},
    {FileDialogRole::SaveImage, WindowName::Form_save_chann.data(), ".dat",
     {"Save File", "保存文件"}, SaveName,
     {"Store the file name is nullity. ", "保存文件所需要的文件名无效 "},
     KeepSuffix},
    {FileDialogRole::OpenAdjust, WindowName::Form_open_adj.data(), ".adj",
     {"Open Adjust File", "打开调整参数文件"}, OpenName,
     {"Open the file name of channel parameter is nullity ", "打开信道参数文件名无效 "},
     {"Nullity file suffix name of adjust parameter.", "无效的调整参数文件后缀名！"}},
    {FileDialogRole::SaveAdjust, WindowName::Form_save_adj.data(), ".adj",
     {"Save Adjust File", "保存调整参数文件"}, SaveName,
     {"Store the file name of adjust parameter need is nullity. ",
      "保存调整参数所需要的文件名无效 "},
     KeepSuffix},
    {FileDialogRole::OpenMenu, WindowName::Form_open_menu.data(), ".menu",
     {"Open Optional File", "打开可选参数文件"}, OpenName,
     {"Open the file name of system parameter is nullity. ", "打开系统参数文件名无效 "},
     {"Nullity file suffix name of system parameter.", "无效的系统参数文件后缀名！"}},
    {FileDialogRole::SaveMenu, WindowName::Form_save_menu.data(), ".menu",
     {"Save Optional File ", "保存可选参数文件"}, SaveName,
     {"Store the file name of system parameter need is nullity.",
      "保存系统参数所需要的文件名无效 "},
     KeepSuffixDot},
    {FileDialogRole::OpenSignal, WindowName::Form_open_sig.data(), ".sig",
     {"Open Signal File", "打开信令参数文件"}, OpenName,
     {"Open the file name of Signal parameter is nullity. ", "打开信令参数文件名无效 "},
     {"Nullity file suffix name of Signal parameter.", "无效的信令参数文件后缀名！"}},
    {FileDialogRole::SaveSignal, WindowName::Form_save_sig.data(), ".sig",
     {"Save Signal File ", "保存信令参数文件"}, SaveName,
     {"Store the file name of Signal parameter need is nullity.",
      "保存信令参数所需要的文件名无效 "},
     KeepSuffixDot},
}};
}

const FileDialogSetup &fileDialogSetup(FileDialogRole role)
{
    return Setups[static_cast<std::size_t>(role)];
}

QString fileDialogPattern(FileDialogRole role)
{
    // The ".adj" roles give "*.adj".
    return QLatin1Char('*') + QLatin1String(fileDialogSetup(role).suffix);
}

bool fileDialogSaves(FileDialogRole role)
{
    switch (role) {
    case FileDialogRole::SaveImage:
    case FileDialogRole::SaveAdjust:
    case FileDialogRole::SaveMenu:
    case FileDialogRole::SaveSignal:
        return true;
    // Each open role lands here.
    default:
        return false;
    }
}
