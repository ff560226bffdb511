#pragma once
// The texts that several windows with an exchange share, once: the
// exchange's own and the buttons' captions.
#include "platform/Language.h"

namespace LinkText {
// Refusals while the window's exchange runs (title PromptTitle).
inline constexpr BiText Busy{"Read-write operating with transceiver .", "正在与对讲机进行读写操作 ！"};
// A way out refused. This spelling: the channel and FM editors' Close, every
// way out of the read, write and password windows.
inline constexpr BiText CloseBusy{"Read-write operating，don't close the window. ,",
                                  "正在进行读写操作,请勿关窗口 ！,"};
// This one (no blank before the comma): the channel, FM and DTMF editors'
// other ways out, every way out of the option and alignment editors.
inline constexpr BiText UnloadBusy{"Read-write operating，don't close the window.,",
                                   "正在进行读写操作,请勿关窗口 ！,"};
// The channel and FM editors' Clear.
inline constexpr BiText ClearBusy{"Read-write operating，don't clear operate .,",
                                  "正在进行读写操作,请勿进行清除操作 ！,"};

inline constexpr BiText Connecting{"Connecting with transceiver. ", "正在与对讲机联络 ！"};
inline constexpr BiText FailConnect{"Fail connect with transceiver.", "与对讲机联络失败 ！"};
inline constexpr BiText CommFault{"Communication fault.", "与对讲机通讯故障 ！"};
// The main window's status panel 2 after a failed exchange (panel 4 after
// a failed start-up identification).
inline constexpr BiText CommFaultPanel{"Communication fault.", "联机故障 ！"};
// The caption of the main window's status panel 3, before the radio's serial.
inline constexpr BiText SimPanel{"S I M:", "序列号:"};
// A write failed once one of its rows had gone to the port: the radio may
// have stored it, whether its Ack came or not. The second paragraph of a
// failure box, of the port box of a retry that found the port gone, and of
// the password refusal of a retry.
inline constexpr BiText PartWritten{"The radio now holds only part of the new data. Write it again.",
                                    "对讲机现在只存有部分新数据，请重新写入 ！"};
// The status label's failure text once a row of the write had gone out.
inline constexpr BiText CommFaultPartWritten{"Fault: only part written. Write again.",
                                             "通讯故障，只写入部分数据，请重写 ！"};
inline constexpr BiText PortOpen{"Communication Port Open Error ！", "通讯端口打开错误，请正确设置通讯端口 ！"};
// The channel and FM editors' and the read, write and password windows' port box.
inline constexpr BiText PortError{
    "Communication port is error, please setting right communication port . ！",
    "通讯端口打开错误，请正确设置通讯端口 ！"};
}

// The title of the 2-tone and 5-tone editors' tone and code warnings: its
// English ends in a double quote.
namespace WarningText {
inline constexpr BiText QuotedTitle{"Operate Prompt\"", "操作提示"};
}

// The captions of the buttons and the password label that the editors share
// (the channel editor's own spacing, the FM editor's Default and the
// alignment editor's Chinese-only captions stay theirs).
namespace ButtonText {
inline constexpr BiText Read{"Read", "读 取"};
inline constexpr BiText Write{"Write", "写  入"};
inline constexpr BiText Default{"Default", "默 认"};
inline constexpr BiText Save{"Save", "保  存"};
inline constexpr BiText Open{"Open", "打  开"};
inline constexpr BiText Close{"Close", "关  闭"};
// Also the read and write windows' password label.
inline constexpr BiText PassWord{"PassWord", "读写密码"};
}
