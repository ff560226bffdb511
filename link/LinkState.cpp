/*
 * Defines the link's shared state with its start values, fills and checks the typed password
 * through PasswordRules, and puts all of it back for a fresh start.
 */
#include "link/LinkState.h"

#include <algorithm>

#include "link/Frames.h"
#include "link/PasswordCodec.h"

qint16 CommPortNumber = 1;
qint16 PortErrorFlag = 0;
std::array<quint8, 2> SessionBaseAddress{};
std::array<qint16, 17> TypedPassword{};
std::array<quint8, 17> PasswordBlockCopy{};
std::array<qint16, 17> OldPassword{};
std::array<qint16, 17> NewPassword{};
qint16 RegionToggle = 0;
CellGrid<ReplyRows, ReplyCols> ReadReplyBuffer{};

void SetTypedPassword(const QString &text)
{
    // The limit is the array's own size, 17, so no code is written past the last entry.
    PasswordRules::setPasswordCodes(TypedPassword, text, int(TypedPassword.size()));
}

bool TypedPasswordAccepted(const std::array<quint8, 17> &block, const std::array<qint16, 17> &typed)
{
    PasswordRules::Block b;
    // Only the leading bytes that PasswordRules::Block holds are copied from the 17-byte block.
    std::copy_n(block.begin(), b.size(), b.begin());
    return PasswordRules::passwordAccepted(typed, b);
}

void resetLinkState()
{
    CommPortNumber = 1;
    PortErrorFlag = 0;
    SessionBaseAddress = {};
    TypedPassword = {};
    PasswordBlockCopy = {};
    OldPassword = {};
    NewPassword = {};
    RegionToggle = 0;
    for (auto &row : ReadReplyBuffer)
        row.fill(0);
    // Stores the opening command again, as at program start.
    StoreProgramModeHandshake();
}
