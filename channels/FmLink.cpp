#include "channels/FmLink.h"

#include <algorithm>
#include <memory>

#include "link/LinkProfiles.h"
#include "link/LinkState.h"
#include "link/PasswordCodec.h"

bool FmPasswordAccepted(const std::array<quint8, 17> &block, const std::array<qint16, 17> &typed)
{
    PasswordRules::Block b;
    std::copy_n(block.begin(), b.size(), b.begin());
    return PasswordRules::passwordAccepted(typed, b);
}

LinkSettings FmLinkSettings(std::function<void()> show)
{
    LinkSettings s = LinkProfile::fm();
    auto reading = std::make_shared<bool>(false);
    s.beforeStart = [reading](bool write) {
        *reading = !write;
        return true;
    };
    s.started = [reading] {
        if (*reading)
            RegionToggle = 0;
    };
    s.show = std::move(show);
    s.passwordCheck = [] { return FmPasswordAccepted(PasswordBlockCopy, TypedPassword); };
    return s;
}
