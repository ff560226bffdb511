/*
 * Holds the program's single table of windows. Each row pairs a window name with whether it is
 * top-level or an MDI child, and with a factory that builds it. defineWindows registers every row
 * with Windows in table order, and allWindowNames reads the same rows, so the two lists always
 * agree. runApplication calls defineWindows before its first Windows::load, so every name is known
 * by then.
 */
#include "app/Application.h"
#include "app/AllWindowNames.h"

#include "alignment/AdjustEditorWindow.h"
#include "linkwindows/PasswordWindow.h"
#include "linkwindows/ReadWindow.h"
#include "linkwindows/WriteWindow.h"
#include "channels/ChannelEditorWindow.h"
#include "channels/FmEditorWindow.h"
#include "options/OptionEditorWindow.h"
#include "alignment/AdjustWindowNames.h"
#include "channels/ChannelWindowNames.h"
#include "linkwindows/WindowNames.h"
#include "options/OptionWindowNames.h"
#include "shell/ShellWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "platform/Windows.h"
#include "shell/AboutWindow.h"
#include "shell/FileDialog.h"
#include "shell/MainWindow.h"
#include "shell/ModelSelectWindow.h"
#include "shell/PortSetupWindow.h"
#include "signalling/DtmfEditorWindow.h"
#include "signalling/TwoToneEditorWindow.h"
#include "signalling/FiveToneWindow.h"

namespace {
using Windows::Kind;

// One window: its name, where it lives, and the factory Windows calls to build it.
struct WindowRow {
    QLatin1String name;
    Kind kind;
    // Every row's factory builds a fresh window each time it is called. All the file dialogs come
    // from NewFileDialog, told apart only by their role.
    Windows::Factory make;
};

// Every window of the system by its name. Child windows live in the main
// window's MDI area; the others are top-level and outlive it.
const WindowRow Table[] = {
    {WindowName::MDImain, Kind::TopLevel, [] { return new MainWindow; }},
    // shell
    {WindowName::Form_open_chann, Kind::Child, [] { return NewFileDialog(FileDialogRole::OpenImage); }},
    {WindowName::Form_save_chann, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::SaveImage); }},
    {WindowName::Form_open_adj, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::OpenAdjust); }},
    {WindowName::Form_save_adj, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::SaveAdjust); }},
    {WindowName::Form_open_menu, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::OpenMenu); }},
    {WindowName::Form_save_menu, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::SaveMenu); }},
    {WindowName::Form_open_sig, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::OpenSignal); }},
    {WindowName::Form_save_sig, Kind::TopLevel, [] { return NewFileDialog(FileDialogRole::SaveSignal); }},
    {WindowName::Form_type, Kind::TopLevel, [] { return new ModelSelectWindow; }},
    {WindowName::frmAbout, Kind::Child, [] { return new AboutWindow; }},
    {WindowName::Form_setup, Kind::Child, [] { return new PortSetupWindow; }},
    // link
    {WindowName::Form_Comm_Read, Kind::Child, [] { return new ReadWindow; }},
    {WindowName::Form_Comm_Write, Kind::Child, [] { return new WriteWindow; }},
    {WindowName::Form_Write_PassWord, Kind::Child, [] { return new PasswordWindow; }},
    // channels
    {WindowName::frm_chann, Kind::Child, [] { return new ChannelEditorWindow; }},
    {WindowName::frm_FM, Kind::Child, [] { return new FmEditorWindow; }},
    // options
    {WindowName::frm_option, Kind::Child, [] { return new OptionEditorWindow; }},
    // signalling
    {WindowName::frm_dtmf, Kind::Child, [] { return new DtmfEditorWindow; }},
    {WindowName::frm_2tone, Kind::Child, [] { return new TwoToneEditorWindow; }},
    {WindowName::frm_5tone, Kind::Child, [] { return new FiveToneWindow; }},
    // alignment
    {WindowName::frm_Adj_Txp, Kind::Child, [] { return new AdjustEditorWindow; }},
};
}

void defineWindows()
{
    // Rows are registered in table order, so the main window is defined first.
    for (const WindowRow &row : Table)
        Windows::define(row.name, row.kind, row.make);
}

QList<QLatin1String> allWindowNames()
{
    QList<QLatin1String> names;
    // Reads the same Table as defineWindows, so a row added there shows up here too, in the same
    // position.
    for (const WindowRow &row : Table)
        names.append(row.name);
    return names;
}
