#pragma once
// The channel editor's own texts in both languages: window and button
// captions, grid headings and its warnings.
#include "platform/Language.h"

namespace ChannelTexts {
inline constexpr BiText Caption{"Channel Information", "信道参数编辑"};
inline constexpr BiText Write{"Write", "写 入"};
inline constexpr BiText Clear{"Clear", "清 除"};
inline constexpr BiText Default{"Default", "出厂值"};
inline constexpr BiText Save{"Save", "保 存"};
inline constexpr BiText Open{"Open", "打 开"};
inline constexpr BiText Close{"Close", "关 闭"};
inline constexpr BiText GridFormat{
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power"
    "|^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name",
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率"
    "|^信道带宽|^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称"};

// Cell warnings (title PromptTitle, the name warning PromptTitleCap).
inline constexpr BiText RxOutOfRange{"Over the range of receive frequency .", "接收频率超出范围 ！"};
inline constexpr BiText RxFirst{"Please input the receive frequency in advance.", "请先输入接收频率 ！"};
inline constexpr BiText TxOutOfRange{"Over the range of transmit frequency .", "发射频率超出范围 ！"};
inline constexpr BiText NameTooLong{"The channel name holds 8 single-byte characters at most .",
                                    "信道名称的字符个数最大为 8 位 ！"};
inline constexpr BiText NameCharacters{"The channel name takes only the characters 0-9, A-Z and blank .",
                                       "信道名称只能使用字符 0-9、A-Z 和空格 ！"};
// Notes under a cell whose typed text was dropped.
inline constexpr BiText RxNotFrequency{
    "The receive frequency is a number of MHz such as 145.5 ; the frequency stays as it was .",
    "接收频率只能是以 MHz 为单位的数字，例如 145.5，原频率不变 ！"};
inline constexpr BiText TxNotFrequency{
    "The transmit frequency is a number of MHz such as 145.5 ; the frequency stays as it was .",
    "发射频率只能是以 MHz 为单位的数字，例如 145.5，原频率不变 ！"};
inline constexpr BiText NameNeedsChannel{"A channel gets a name once it has a receive frequency .",
                                         "请先输入接收频率，信道才能保存名称 ！"};
inline constexpr BiText ToneNotListed{
    "The tone is a CTCSS tone from 60.0 to 259.9 or a DCS code such as D023N or D023I ; the tone stays as it was .",
    "亚音只能是 60.0 - 259.9 的 CTCSS 频率或 D023N、D023I 这样的 DCS 码，原亚音不变 ！"};

// Refusals while the editor's exchange runs: LinkText::ClearBusy (Clear),
// LinkText::CloseBusy (Close), LinkText::UnloadBusy (other ways out).
}
