#pragma once
// Every window's exchange with the radio as plain data, in one table: where
// it reads and writes, its retries, delays, handshake and texts. A window
// takes its row; its own routines (unpacking, show, preamble) are its
// LinkClient's, and only variants of the link itself subclass LinkSession.
#include "link/LinkSettings.h"

// The whole-radio write's stretch: image rows 0 to 783 (radio 0x0000-0x30FF).
inline constexpr int WholeWriteRows = 784;

namespace LinkProfile {
LinkSettings startupIdentify();  // the main window's identification
LinkSettings wholeRead();        // Form_Comm_Read
LinkSettings wholeWrite();       // Form_Comm_Write
LinkSettings channels();         // frm_chann: channels and names alternating
LinkSettings dtmf();             // frm_dtmf: the DTMF area, failure in panel 2 alone
LinkSettings twoTone();          // frm_2tone, the engine's canonical exchange
LinkSettings fiveTone();         // frm_5tone
LinkSettings fm();               // frm_FM: compares the typed password
LinkSettings alignment();        // frm_Adj_Txp: no password stage, a preamble ahead of a write
LinkSettings password();         // Form_Write_PassWord (its link is PasswordSession)
LinkSettings options();          // frm_option: the option area, 0x0E00-0x0FFF
}

// 64-byte blocks the channel exchange reads per region for `channels`
// channels: four a block, and one block more than they fill.
int ChannelReadBlocks(int channels);

namespace LinkProfile {
// The channel exchange's counts for the radio's ChannelCount channels:
// ChannelReadBlocks blocks read per region, one row written per channel.
// The profile sets them, and the engine again at every start of a profile
// whose counts follow the channels (the channel count is the model's). Its
// unpacking reads them from there.
void setChannelCounts(LinkSettings &s);
}
