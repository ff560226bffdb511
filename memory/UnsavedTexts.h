#pragma once
// The questions asked before a change of the user's not yet saved to a
// ".dat" or written to the radio is lost: at Exit, before a ".dat" is opened
// or the radio read over it, and before a Clear or a Default empties or
// resets what the change is in.
#include "platform/Language.h"

namespace UnsavedText {
// Yes: the save window opens and the program stays; No: it ends without
// saving; Cancel: nothing happens.
inline constexpr BiText ExitQuestion{
    "The data have been changed since they were last saved to a file, read from or written to the transceiver.\n"
    "Save them to a file before exiting?\n\n"
    "Yes: save them.   No: exit without saving.   Cancel: go back.",
    "数据已修改，尚未保存到文件，也未写入对讲机。\n"
    "退出前要保存到文件吗？\n\n"
    "是：保存。  否：不保存，直接退出。  取消：返回。"};
inline constexpr BiText DefaultQuestion{
    "The data hold changes not yet saved to a file or written to the transceiver.\n"
    "Restore the factory settings anyway?",
    "数据有尚未保存到文件或写入对讲机的修改。\n仍要恢复出厂设置吗？"};
inline constexpr BiText ClearQuestion{
    "The data hold changes not yet saved to a file or written to the transceiver.\n"
    "Clear all channels anyway?",
    "数据有尚未保存到文件或写入对讲机的修改。\n仍要清除全部信道吗？"};
inline constexpr BiText ClearFmQuestion{
    "The data hold changes not yet saved to a file or written to the transceiver.\n"
    "Clear all FM channels anyway?",
    "数据有尚未保存到文件或写入对讲机的修改。\n仍要清除全部FM频道吗？"};
// OK, Cancel: before a ".dat" file replaces the image.
inline constexpr BiText OpenQuestion{
    "The data hold changes not yet saved to a file or written to the transceiver.\n"
    "Open the file over them anyway?",
    "数据有尚未保存到文件或写入对讲机的修改。\n仍要打开文件覆盖这些数据吗？"};
// Before the whole radio is read into the image.
inline constexpr BiText ReadQuestion{
    "The data hold changes not yet saved to a file or written to the transceiver.\n"
    "Read the transceiver's data over them anyway?",
    "数据有尚未保存到文件或写入对讲机的修改。\n仍要从对讲机读取数据覆盖这些数据吗？"};
// Before an editor's own read replaces what the window shows.
inline constexpr BiText OwnReadQuestion{
    "The data of this window hold changes not yet saved to a file or written to the transceiver.\n"
    "Read the transceiver's data over them anyway?",
    "本窗口的数据有尚未保存到文件或写入对讲机的修改。\n仍要从对讲机读取数据覆盖这些数据吗？"};
}
