#pragma once
// Captions and messages of the whole-radio read and write windows, in both
// languages; each is picked by LanguageFlag when it is shown.
#include "platform/Language.h"
#include "platform/MessageBox.h"

namespace WholeRadioText {
// Shared by both windows. Cancel is the message boxes' Cancel caption.
inline constexpr BiText Cancel = CancelButtonText;
inline constexpr BiText Help{"Help", "帮助"};
// The password label: ButtonText::PassWord; every way out while the
// exchange runs: LinkText::CloseBusy; the progress texts are LinkSettings'
// defaults.

// The read window.
inline constexpr BiText ReadCaption{"Read Data From Radio", "从对讲机读取数据"};
inline constexpr BiText Read{"Read", "读取"};
inline constexpr BiText ReadDoneBox{"Complete reading data from the transceiver.",
                                    "从对讲机中读取数据完毕 ！"};
inline constexpr BiText ReadDoneLabel{"Read Data is Ok ！", "数据读出正常 ！"};
inline constexpr const char *ReadPasswordDesign = "468027";

// The write window.
inline constexpr BiText WriteCaption{"Write Data to Radio", "写数据到对讲机"};
inline constexpr BiText Write{"Write", "写入"};
inline constexpr BiText WriteDoneBox{"Complete Written the data to transceiver.",
                                     "向对讲机写入数据完毕 ！"};
inline constexpr BiText WriteDoneLabel{"Data Writed ！", "参数写入完毕 ！"};
inline constexpr const char *WritePasswordDesign = "902735";
}
