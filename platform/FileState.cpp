#include "platform/FileState.h"

#include <algorithm>
#include <vector>

namespace {
struct Request {
    qint16 *flag;
    bool served = false;
};

// Built on first use, so a flag may register from any file's start-up.
std::vector<Request> &requests()
{
    static std::vector<Request> all;
    return all;
}

Request *requestOf(const qint16 &flag)
{
    auto &all = requests();
    const auto it = std::find_if(all.begin(), all.end(), [&flag](const Request &r) { return r.flag == &flag; });
    return it == all.end() ? nullptr : &*it;
}

void lowerAll()
{
    for (Request &r : requests())
        *r.flag = 0;
}
}

LocalPath FilePath;

LocalPath JoinFilePath(const LocalPath &folder, const LocalPath &name)
{
    return folder.joined(name.bytes());
}

bool RegisterFileRequest(qint16 &flag)
{
    requests().push_back({&flag});
    return true;
}

void serveFileRequest(qint16 &flag, bool served)
{
    flag = 0;
    if (Request *r = requestOf(flag))
        r->served = served;
}

bool fileRequestServed(const qint16 &flag)
{
    const Request *r = requestOf(flag);
    return r && r->served;
}

void chooseFilePath(const LocalPath &path)
{
    lowerAll();
    FilePath = path;
}

void resetFileState()
{
    FilePath = LocalPath();
    lowerAll();
    for (Request &r : requests())
        r.served = false;
}
