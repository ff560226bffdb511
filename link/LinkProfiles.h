#pragma once
// The exchanges of the link's own as plain data (the start-up
// identification, the password change), and the pieces every window's
// profile is built from. Each window's profile lies next to it (the
// whole-radio read and write windows' linkwindows/WholeRadioLink; ChannelLink,
// FmLink, OptionLink, DtmfLink, TwoToneLink, FiveToneLink, AdjustLink). A
// profile sets only what differs
// from LinkSettings' defaults; a window's routines are its LinkClient's, and
// only variants of the link itself subclass LinkSession.
#include "link/LinkSettings.h"

namespace LinkProfile {
LinkSettings startupIdentify();  // the main window's identification
LinkSettings password();         // Form_Write_PassWord (its link is PasswordSession)

// The stretch of radio memory: `blocks` 64-byte blocks read from readBase,
// `rows` 16-byte rows written from writeBase.
LinkSettings stretch(int readBase, int writeBase, int blocks, int rows);
// A handshake of the identification alone: no Ack answers it and no pause
// follows, and no password block is asked for.
void identificationAlone(LinkSettings &s);
// What the option, DTMF and FM editors' exchanges share: an area read as 8
// blocks and written as 32 rows from `base`, the write label counting the
// rows acknowledged so far.
LinkSettings editorArea(int base);
// The port box of the channel and FM editors and of the whole-radio read,
// write and password windows: its own text, under the prompt title.
void portErrorBox(LinkTexts &t);
}
