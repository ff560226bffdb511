#pragma once
// The whole-radio read's unpacking: the replies it keeps in ReadReplyBuffer
// for radio 0x0000 to 0x313F go into MemoryImage rows 0 to 787. Their rows
// follow from the read's first block (WholeReadFirstBlock, the profile's
// firstReadBlock, whose request is answered twice: radio 0x0000 is the row
// behind it). The read's profile (linkwindows/WholeRadioLink) takes its
// counts from here.

inline constexpr int WholeReadFirstBlock = 1;    // the reply row of the repeated first request
inline constexpr int WholeReadBlocks = 200;      // 64-byte blocks after the repeated first
inline constexpr int WholeReadImageRows = 788;   // image rows 0..787 replaced

// Where the 64 data bytes of a kept reply begin: four bytes after the first
// 'X' among bytes 0 to 5, or byte 4 when none of them holds one.
int WholeReadDataStart(int replyRow);

// Copies the data bytes of the reply rows from radio 0x0000 on into image
// rows 0..787, 16 to a row (UnpackReplyRows).
void UnpackWholeRead();
