#pragma once
// The settings in which one window's exchange differs from another's, as
// data: where it reads and writes, its retries and delays, the shape of its
// handshake and first frames, how it reports progress, completion and
// failure, and its texts. The window's routines are its LinkClient's.

#include "link/LinkTexts.h"
#include "platform/Language.h"

// The texts in which exchanges differ; the defaults are those of the 2-tone
// and 5-tone editors. A progress label is its two parts around the decimal
// number. What every exchange says alike is LinkText's (link/LinkTexts.h),
// read by the engine itself: the busy refusal, "connecting", the failure box,
// label and panel, the failure label once rows had gone out; the busy and
// failure boxes under PromptTitle, the password refusal under PromptTitleCap.
struct LinkTexts {
    BiText portOpenTitle = PromptTitleCap;
    BiText portOpen = LinkText::PortOpen;
    BiText readProgressBefore{"Reading ", "正在读取 "};
    BiText readProgressAfter{" Data Block", " 数据块"};
    BiText writeProgressBefore{"Writing  ", "正在写入  "};
    BiText writeProgressAfter{"  Data Block", "  数据块"};
    BiText afterReadLabel{"Read Signal parameters in gear. ", "信令参数读出正常 ！"};
    BiText afterReadTitle = PromptTitleCap;
    BiText afterReadBox{"Complete reading the data from transceiver.", "从对讲机中读取数据完毕 ！"};
    BiText afterWriteTitle = PromptTitleCap;
    BiText afterWriteBox{"Complete Written Signal parameters to the transceiver.",
                         "向对讲机写入信令参数完毕 ！"};
    BiText afterWriteLabel{"Complete Written Signal parameters ", "信令参数写入完毕 ！"};
    // Once a row of a write had been handed to the port before the write
    // failed, the radio may have stored it, whether its Ack came or not: the
    // failure box, the port box of a retry that found the port gone and the
    // password refusal of a retry say so in a second paragraph, and the
    // status label in its own text (LinkText::CommFaultPartWritten).
    BiText failureAfterRows = LinkText::PartWritten;
    BiText passwordRefused{"PassWord Error, Reading Stop", "读写数据命令字错误，禁止读出"};
};

// What the retry pause does when no retry is left (flags, combined). Every
// window with a status label says the failure there after the box, whatever
// the flags: a label left at the last progress would look as if the
// exchange still ran.
enum LinkFailureReport : unsigned {
    FailBox = 1,        // the failure box
    FailBarZero = 2,    // progress bar to 0 (after the box)
    FailPanel2 = 8,     // the main window's panel 2 (after the box)
    FailHideFirst = 16  // before the box: bar to 0 and hidden, label emptied
};

// Which status-bar panels an accepted identification writes.
enum class IdentPanels {
    Standard,       // bands 1-4 in panels 8, 10, 12, 14; model 2; 4 emptied; firmware 6
    ThreeBands,     // bands 1-3 in 8, 10, 12; model 2; bytes 38-47 in 4; firmware 6
    None            // nothing written, BandLimits untouched
};

// Which starts reset RegionToggle.
enum class RegionReset {
    Never,
    OnRead,   // a read's start (the FM editor)
    OnEvery   // every start (the channel editor, the whole-radio read and write)
};

struct LinkSettings {
    // The stretch of radio memory.
    int readBase = 0;    // address of the first 64-byte block (low byte 0)
    int writeBase = 0;   // address of the first 16-byte row (low byte 0)
    int readBlocks = 0;  // 64-byte blocks a read fetches
    int writeRows = 0;   // 16-byte rows a write sends

    // Attempts and delays.
    int readRetries = 3;      // attempts after the first, set by the Read button
    int writeRetries = 3;     // the same for the Write button
    int retryDelayMs = 3000;  // the pause between a reply time-out and the retry
    // Another exchange may take the port over: this one's attempt ends as at
    // a time-out, uncounted, and no attempt starts while another exchange
    // runs (its retry pause starts again instead).
    bool givesWay = false;

    // Sending.
    bool bytePerTick = false;  // one byte per send-timer tick: the first after
    int byteTickMs = 10;       // 15 ms, the others byteTickMs apart
    int replyTimeoutMs = 1000; // from the last byte of a frame
    int byteTimeoutMs = 2000;  // re-armed at every byte while a frame goes out
    int framePauseSteps = 0;   // counted pause after every frame (0: none)

    // Handshake.
    bool ackIdentReply = true;          // answer the identification with an Ack
    int identAckPauseSteps = 40000;     // counted pause after that Ack
    bool passwordStage = true;          // ask for the password block
    bool ackPasswordBlock = true;       // answer the password block with an Ack
    int passwordAckPauseSteps = 4000;   // counted pause after that Ack
    IdentPanels identPanels = IdentPanels::Standard;

    // Data phase.
    bool firstReadRequestAck = false;   // an Ack in front of the first block request
    int firstReadBlock = 2;             // reply row of the first data block
    bool readProgressAfterAdvance = true;  // progress shows the advanced block number
    bool readDoneBar100 = true;         // the bar goes to 100 when a read completes
    bool readDoneLabelFirst = true;     // the read label before the read box (else after)
    int writeLabelOffset = -1;          // write label number = BlockNumber + offset

    // A window that takes each reply's data from the fixed bytes 5-68 counts
    // a data reply only with its 'X' behind the Ack (at byte 1); any other
    // window takes it with its 'X' at byte 0 or 1.
    bool replyBehindAck = false;
    // The exchange compares the typed password (TypedPassword) with the
    // radio's password block and stops on a mismatch
    // (PasswordRules::passwordAccepted).
    bool typedPasswordChecked = false;
    // When a start resets the channel exchange's region alternation
    // (RegionToggle), once the port has opened.
    RegionReset regionReset = RegionReset::Never;

    unsigned failureReport = FailBox | FailBarZero;
    LinkTexts texts;
};
