#pragma once
// The exchange texts that several windows share, once.
#include "platform/Language.h"

namespace LinkText {
inline constexpr BiText Busy{"Read-write operating with transceiver .", "正在与对讲机进行读写操作 ！"};
inline constexpr BiText Connecting{"Connecting with transceiver. ", "正在与对讲机联络 ！"};
inline constexpr BiText FailConnect{"Fail connect with transceiver.", "与对讲机联络失败 ！"};
inline constexpr BiText CommFault{"Communication fault.", "与对讲机通讯故障 ！"};
inline constexpr BiText CommFaultPanel{"Communication fault.", "联机故障 ！"};
// A write failed once one of its rows had gone to the port: the radio may
// have stored it, whether its Ack came or not. The second paragraph of a
// failure box, and of the port box of a retry that found the port gone.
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
