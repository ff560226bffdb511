#pragma once
// The link's module-level state, shared by every window's exchange: the port
// in use, the result of the last open, the base address of the exchange that
// started last, the typed password, the last password block, the region
// alternation and the table of raw read replies.
#include <QString>
#include <QtGlobal>
#include <array>

#include "memory/MemoryImage.h"

// The serial port chosen (COM1 = 1): each exchange takes it as it starts
// and keeps it until its last report (LinkSession::port).
extern qint16 CommPortNumber;
// Result of the last attempt to open a port: 0 good, -1 failed.
extern qint16 PortErrorFlag;
// High and low byte of the first address of the exchange that started last.
extern std::array<quint8, 2> SessionBaseAddress;
// Character codes of the trimmed text of the password box that changed last;
// entries 0-5 are 32 where the text is shorter. All 0 until a box changes.
extern std::array<qint16, 17> TypedPassword;
// Entries 0-15: the password block taken by the last exchange's handshake.
extern std::array<quint8, 17> PasswordBlockCopy;
// The password window's old and new password: entries 0-5 hold one-byte
// character codes, left-aligned and filled up with blanks.
extern std::array<qint16, 17> OldPassword;
extern std::array<qint16, 17> NewPassword;
// The channel editor's region of the frame in flight: 0 channels, -1 names.
// Shared, not the channel exchange's own: the FM editor's read and the
// whole-radio read and write reset it too as they start (their profiles'
// regionReset), so it lies with the engine, which all of them reach.
extern qint16 RegionToggle;

inline constexpr int ReplyRows = 257;
inline constexpr int ReplyCols = 71;
// Raw 69-byte replies of a read, one row per block number.
extern CellGrid<ReplyRows, ReplyCols> ReadReplyBuffer;
using StoredReply = std::array<qint16, ReplyCols>;

// What every password box does on a change: entries 0-5 := 32, then the
// codes of the trimmed text's characters from entry 0 on. Characters beyond
// the 17th are ignored; a character without a single-byte code counts as "?"
// (PasswordRules::setPasswordCodes).
void SetTypedPassword(const QString &text);
// The check of an exchange that compares the typed password with the radio's
// password block (entries 0-15 of a block taken): PasswordRules::passwordAccepted.
bool TypedPasswordAccepted(const std::array<quint8, 17> &block, const std::array<qint16, 17> &typed);

// Back to program start (the opening command stored). Tests call it.
void resetLinkState();
