/*
 * Turns a typed password into character codes, checks it against the password block taken from the
 * radio's read reply, and builds the frames that request the block and write the new one.
 * blockFromReply and newBlockFrame meet on the same block: the new frame keeps bytes 6-15 as read
 * and replaces only 0-5.
 */
#include "link/PasswordCodec.h"

#include <algorithm>

#include "link/Frames.h"
#include "link/PasswordTexts.h"
#include "link/ReplyRows.h"
#include "platform/ByteCodec.h"
#include "platform/TextBox.h"

namespace PasswordRules {

void setPasswordCodes(Codes &codes, const QString &text, int kept)
{
    const QString t = text.trimmed();
    // n is the smallest of the trimmed length, kept and the 17 entries.
    const int n = int(std::min<qsizetype>({t.size(), qsizetype(kept), qsizetype(codes.size())}));
    // Entries 0-5 are always written: "ab" with kept 6 gives 'a', 'b', then four 0x20.
    for (int i = 0; i < std::max(Length, n); ++i)
        codes[i] = i < n ? charToByte(t.at(i)).value_or(quint8('?')) : Blank;
}

int passwordKey(int key)
{
    if (key == TextBox::KeyBackspace || key == TextBox::KeyEnter)
        return key;
    if (key <= 0 || key > 0xFFFF)
        return 0;
    if (!charToByte(QChar(char16_t(key))))
        return TextBox::refuse(PasswordText::Characters);
    return key;
}

bool noUserPassword(const Block &block)
{
    auto all = [&](quint8 value) {
        for (int i = 0; i < Length; ++i)
            if (block[i] != value)
                return false;
        return true;
    };
    // Six blanks or six 0xFF count as no password; five blanks and one 0xFF do not.
    return all(Blank) || all(0xFF);
}

bool oldPasswordAccepted(const Codes &old, const Block &block)
{
    auto matchesAt = [&](int first) {
        for (int i = 0; i < Length; ++i)
            if (old[i] != block[first + i])
                return false;
        return true;
    };
    // Only entries 0-5 of old are compared; entries 6-16 play no part.
    return matchesAt(0) || matchesAt(Length);
}

bool passwordAccepted(const Codes &typed, const Block &block)
{
    return noUserPassword(block) || oldPasswordAccepted(typed, block);
}

std::optional<Block> blockFromReply(const quint8 *reply)
{
    // The data start where every reply's do, behind its 'X' and echo; the
    // block is taken only with that 'X' first or behind the radio's Ack.
    const int start = ReplyDataStart(reply);
    // The 'X' stands four bytes before the data start: a data start of 6 gives x = 2 and the reply
    // is refused.
    const int x = start - 4;
    if (x > 1 || !dataHeadAnswers(reply + x, ReadRequest{BlockReadAddress, BlockReadLength}))
        return std::nullopt;
    Block block{};
    for (int i = 0; i < 16; ++i)
        block[i] = ReplyDataByte(reply, start, BlockInRead + i);
    return block;
}

QByteArray blockRequestFrame()
{
    return readRequestFrame(BlockReadAddress, BlockReadLength, true);
}

QByteArray newBlockFrame(const Codes &newPassword, const Block &read)
{
    Block data = read;
    // Each entry is 16 bits wide; only its low byte goes into the block.
    for (int i = 0; i < Length; ++i)
        data[i] = quint8(newPassword[i] & 0xFF);
    return writeFrame(Frame::PasswordBlockAddress, data, false);
}
}
