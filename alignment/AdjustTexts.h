#pragma once
// The alignment editor's own message texts and the captions of its buttons
// (the captions exist in Chinese only).
#include "platform/Language.h"

// Default, Open or Save while the editor's exchange runs: LinkText::Busy.
// Every way out while the exchange runs: LinkText::UnloadBusy.
// A character the radio's password cannot hold, in the password boxes.
inline constexpr BiText AdjustPasswordCharacters{
    "The password takes only the digits 0-9, the letters A-Z (either case), + , - and blanks .",
    "密码只能使用数字 0-9、字母 A-Z（大小写均可）、+、- 和空格 ！"};

// The range warnings of the value boxes keep this title in either language.
inline constexpr const char *AdjustChineseTitle = "操作提示";

inline constexpr const char *AdjustReadCaption = "读  取";
inline constexpr const char *AdjustWriteCaption = "写  入";
inline constexpr const char *AdjustDefaultCaption = "默认值";
inline constexpr const char *AdjustOpenCaption = "打  开";
inline constexpr const char *AdjustSaveCaption = "保  存";
inline constexpr const char *AdjustCloseCaption = "关  闭";
