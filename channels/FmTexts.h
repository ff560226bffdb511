#pragma once
// The FM broadcast channel editor's own texts in both languages: window and
// button captions, grid headings and its warnings and refusals.
#include "channels/ChannelTexts.h"
#include "platform/Language.h"

namespace FmTexts {
inline constexpr BiText Caption{"FM Radio Information", "FM 收音机频道编辑"};
// Read, Write, Save, Open, Close and the password label: ButtonText.
inline constexpr BiText Clear{"Clear", "清  除"};
inline constexpr BiText Default{"Default", "默认"};
// The blanks inside the headings set the column widths.
inline constexpr BiText GridFormat{
    "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ",
    "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    "};

// Cell warnings.
// The channel editor's receive frequency warning.
inline constexpr BiText OutOfRange = ChannelTexts::RxOutOfRange;
inline constexpr BiText OutOfRangeTitle = PromptTitle;
// A station name keeps six characters.
inline constexpr BiText NameTooLong{"The letter of channel name max 6 bit . ",
                                    "信道名称的字符个数最大为 6 位 ！"};
inline constexpr BiText NameCharacters{
    "The station name takes single-byte characters only (letters, digits, blank and signs) .",
    "电台名称只能使用单字节字符（字母、数字、空格和符号）！"};
inline constexpr BiText NameTitle = PromptTitleCap;

// Refusals while the editor's exchange runs: LinkText::ClearBusy (Clear),
// LinkText::CloseBusy (Close), LinkText::UnloadBusy (other ways out).
}
