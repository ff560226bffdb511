#pragma once
// Captions and messages of the password change window, in both languages;
// each is picked by LanguageFlag when it is set or shown.
#include "platform/Language.h"

namespace PasswordText {
// Captions.
inline constexpr BiText Caption{"Modify PassWord", "修改密码"};
inline constexpr BiText OldPassWord{"Old PassWord", "原密码"};
inline constexpr BiText NewPassWord{"New PassWord", "新密码"};
inline constexpr BiText ConfirmPassWord{"Confirm PassWord", "确认新密码"};
inline constexpr BiText Modify{"Modify", "修改"};
inline constexpr BiText Close{"Close", "关闭"};

// Boxes; the title of each stands beside it. The port and failure boxes
// are the shared LinkText::PortError and LinkText::FailConnect.
inline constexpr BiText NotConsistent{"Password is not consistent .", "密码不一致"};  // PromptTitle
inline constexpr BiText OldRefused{"Old PassWord Error, Writeing Stop",
                                   "原密码错误，禁止写入"};                             // PromptTitleCap
inline constexpr BiText Success{"PassWord Modify Success ! ", "密码修改成功 "};         // PromptTitleCap
// The failure box's second paragraph once the new block has gone to the
// port: the radio may have stored it though its Ack never came (PromptTitle).
inline constexpr BiText MayHoldNew{
    "The radio may already hold the new password: if the old one is refused, give the new one.",
    "对讲机可能已存有新密码：如原密码被拒绝，请输入新密码 ！"};
// Every way out while the exchange runs: LinkText::CloseBusy.
// A character a password cannot hold, refused as it is typed (PromptTitleCap).
inline constexpr BiText Characters{
    "The password takes single-byte characters only (letters, digits, blank and signs) .",
    "密码只能使用单字节字符（字母、数字、空格和符号）！"};
}
