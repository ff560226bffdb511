#include "platform/FileState.h"

#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {
// A request confirmed and still waiting as its window unloads.
constexpr BiText NotSavedClosed{"The file %1 was not saved: the window that asked for it closed first.",
                                "未保存文件 %1：要求保存文件的窗口已先关闭 ！"};
constexpr BiText NotLoadedClosed{"The file %1 was not loaded: the window that asked for it closed first.",
                                 "未打开文件 %1：要求打开文件的窗口已先关闭 ！"};

struct Request {
    qint16 *flag;
    FileRequestKind kind;
    bool served = false;
};

// A request confirmed and not yet taken, with the path it was confirmed for.
struct Waiting {
    qint16 *flag;
    LocalPath path;
};

// Built on first use, so a flag may register from any file's start-up.
std::vector<Request> &requests()
{
    static std::vector<Request> all;
    return all;
}

// In the order they were confirmed.
std::vector<Waiting> &waiting()
{
    static std::vector<Waiting> all;
    return all;
}

Request *requestOf(const qint16 &flag)
{
    auto &all = requests();
    const auto it = std::find_if(all.begin(), all.end(), [&flag](const Request &r) { return r.flag == &flag; });
    return it == all.end() ? nullptr : &*it;
}

bool isOneOf(const qint16 *flag, std::initializer_list<qint16 *> flags)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// A flag lowered (by hand, or by a reset) has nothing waiting behind it.
void dropLowered()
{
    std::erase_if(waiting(), [](const Waiting &w) { return *w.flag == 0; });
}

bool hasWaiting(const qint16 *flag)
{
    const auto &all = waiting();
    return std::any_of(all.begin(), all.end(), [flag](const Waiting &w) { return w.flag == flag; });
}

QString notDoneText(const qint16 *flag, const LocalPath &path)
{
    const Request *r = requestOf(*flag);
    const bool saves = r && r->kind == FileRequestKind::Save;
    return (saves ? NotSavedClosed : NotLoadedClosed).text().arg(path.shown());
}
}

LocalPath FilePath;

LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name)
{
    return folder.joined(name.bytes());
}

bool RegisterFileRequest(qint16 &flag, FileRequestKind kind)
{
    requests().push_back({&flag, kind});
    return true;
}

void serveFileRequests(std::initializer_list<qint16 *> flags, bool served)
{
    dropLowered();
    // What was confirmed and not yet done, in the order confirmed; then a
    // flag raised with no path of its own.
    QStringList notDone;
    auto &all = waiting();
    for (const Waiting &w : all)
        if (isOneOf(w.flag, flags))
            notDone << notDoneText(w.flag, w.path);
    for (qint16 *flag : flags)
        if (*flag != 0 && !hasWaiting(flag))
            notDone << notDoneText(flag, FilePath);
    std::erase_if(all, [flags](const Waiting &w) { return isOneOf(w.flag, flags); });
    for (qint16 *flag : flags) {
        *flag = 0;
        if (Request *r = requestOf(*flag))
            r->served = served;
    }
    // A window that loads finds none (its dialogs raise nothing without it).
    if (!served && !notDone.isEmpty() && !Windows::closingUnasked())
        MsgBox(notDone.join(QLatin1Char('\n')), MsgIcon::Exclamation, PromptTitle);
}

bool fileRequestServed(const qint16 &flag)
{
    const Request *r = requestOf(flag);
    return r && r->served;
}

void chooseFilePath(const LocalPath &path)
{
    FilePath = path;
}

void raiseFileRequest(qint16 &flag, const LocalPath &path)
{
    dropLowered();
    chooseFilePath(path);
    waiting().push_back({&flag, path});
    flag = -1;
}

qint16 *takeFileRequest(std::initializer_list<qint16 *> flags)
{
    dropLowered();
    auto &all = waiting();
    const auto first = std::find_if(all.begin(), all.end(), [flags](const Waiting &w) { return isOneOf(w.flag, flags); });
    if (first != all.end()) {
        qint16 *flag = first->flag;
        FilePath = first->path;
        all.erase(first);
        *flag = hasWaiting(flag) ? -1 : 0;
        return flag;
    }
    for (qint16 *flag : flags)
        if (*flag != 0) {
            *flag = 0;
            return flag;
        }
    return nullptr;
}

void resetFileState()
{
    FilePath = LocalPath();
    waiting().clear();
    for (Request &r : requests()) {
        *r.flag = 0;
        r.served = false;
    }
}
