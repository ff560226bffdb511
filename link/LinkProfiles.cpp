#include "link/LinkProfiles.h"

#include <cmath>

#include "link/Frames.h"
#include "link/PasswordCodec.h"
#include "link/PasswordTexts.h"
#include "link/WholeRadioTexts.h"
#include "link/WholeReadUnpack.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"

// Each profile sets only what differs from LinkSettings' defaults.

namespace {
// The port box of the channel and FM editors and of the whole-radio read,
// write and password windows: its own text, under the prompt title.
void portErrorBox(LinkTexts &t)
{
    t.portOpenTitle = PromptTitle;
    t.portOpen = LinkText::PortError;
}

// The stretch of radio memory: `blocks` 64-byte blocks read from readBase,
// `rows` 16-byte rows written from writeBase.
LinkSettings stretch(int readBase, int writeBase, int blocks, int rows)
{
    LinkSettings s;
    s.readBase = readBase;
    s.writeBase = writeBase;
    s.readBlocks = blocks;
    s.writeRows = rows;
    return s;
}

// What the option, DTMF and FM editors' exchanges share: an area read as 8
// blocks and written as 32 rows from `base`, the write label counting the
// rows acknowledged so far.
LinkSettings editorAreaLink(int base)
{
    LinkSettings s = stretch(base, base, 8, 32);
    s.writeLabelOffset = 0;
    return s;
}
}

int ChannelReadBlocks(int channels)
{
    return int(std::floor(channels / 4.0 + 0.9)) + 1;
}

namespace LinkProfile {

void setChannelCounts(LinkSettings &s)
{
    s.readBlocks = ChannelReadBlocks(ChannelCount);
    s.writeRows = ChannelCount;
}

LinkSettings startupIdentify()
{
    LinkSettings s = stretch(0x0000, 0x3E00, 1, 12);  // writes: the radio's identification block
    s.writeRetries = 0;
    s.retryDelayMs = 1500;
    s.givesWay = true;  // an exchange the user starts takes the port over
    s.bytePerTick = true;
    s.replyTimeoutMs = 5000;
    s.byteTimeoutMs = 5000;
    s.ackIdentReply = false;
    s.identAckPauseSteps = 0;
    s.passwordStage = false;
    s.ackPasswordBlock = false;
    s.passwordAckPauseSteps = 0;
    s.failureReport = 0;
    return s;
}

LinkSettings wholeRead()
{
    namespace T = WholeRadioText;
    LinkSettings s;
    // Once started, it resets the channel editor's region alternation.
    s.regionReset = RegionReset::OnEvery;
    s.readBlocks = WholeReadBlocks;
    s.writeRows = ChannelCount;
    s.ackPasswordBlock = false;
    s.firstReadRequestAck = true;
    s.firstReadBlock = 1;
    s.readProgressAfterAdvance = false;
    s.readDoneBar100 = false;
    s.readDoneLabelFirst = false;

    LinkTexts &t = s.texts;
    portErrorBox(t);
    t.readProgressBefore = T::ReadingBefore;
    t.readProgressAfter = T::ReadingAfter;
    t.afterReadTitle = PromptTitle;
    t.afterReadBox = T::ReadDoneBox;
    t.afterReadLabel = T::ReadDoneLabel;
    return s;
}

LinkSettings wholeWrite()
{
    namespace T = WholeRadioText;
    LinkSettings s;
    // Once started, it resets the channel editor's region alternation.
    s.regionReset = RegionReset::OnEvery;
    s.writeRows = WholeWriteRows;
    s.readRetries = 0;
    s.writeRetries = 0;  // the failure report never restarts the exchange
    s.retryDelayMs = 5000;
    s.identAckPauseSteps = 4000;
    s.writeLabelOffset = 0;
    s.failureReport = FailHideFirst | FailBox;

    LinkTexts &t = s.texts;
    portErrorBox(t);
    t.writeProgressBefore = T::WritingBefore;
    t.writeProgressAfter = T::WritingAfter;
    t.afterWriteTitle = PromptTitle;
    t.afterWriteBox = T::WriteDoneBox;
    t.afterWriteLabel = T::WriteDoneLabel;
    return s;
}

LinkSettings channels()
{
    LinkSettings s;
    setChannelCounts(s);
    s.countsFollowChannels = true;  // the channel count is the model's
    s.regionReset = RegionReset::OnEvery;
    s.writeRetries = 1;
    s.retryDelayMs = 1500;
    s.identPanels = IdentPanels::ThreeBands;
    s.firstReadBlock = 1;
    s.readDoneBar100 = false;      // the last request left the bar at 100
    s.readDoneLabelFirst = false;  // the label after the box
    s.failureReport = FailBox | FailPanel2;

    LinkTexts &t = s.texts;
    portErrorBox(t);
    t.writeProgressBefore = {"Writeing  ", "正在写入  "};
    t.writeProgressAfter = {"  Channel", "  信道"};
    t.afterReadTitle = PromptTitle;
    t.afterReadBox = {"Complete reading data from the transceiver.", "从对讲机中读取数据完毕 ！"};
    t.afterReadLabel = {"Read Channel Data is Ok ！", "信道数据读出正常 ！"};
    t.afterWriteTitle = PromptTitle;
    t.afterWriteBox = {"Complete writing the data to transceiver.", "向对讲机写入数据完毕 ！"};
    t.afterWriteLabel = {"Channel Data Writed ！", "信道数据写入完毕 ！"};
    return s;
}

LinkSettings dtmf()
{
    LinkSettings s = editorAreaLink(MemoryMap::RowAddress(MemoryMap::DtmfAreaRow));
    s.retryDelayMs = 2000;
    // No box: panel 2, and the status label says the exchange failed.
    s.failureReport = FailPanel2;

    LinkTexts &t = s.texts;
    t.afterReadLabel = {"Read DTMF Signal parameters in gear. ", "DTMF 信令参数读出正常 ！"};
    t.afterWriteBox = {"Complete Written DTMF Signal parameters to the transceiver.",
                       "向对讲机写入 DTMF 信令参数完毕 ！"};
    t.afterWriteLabel = {"Complete Written DTMF Signal parameters ", "DTMF 信令参数写入完毕 ！"};
    return s;
}

LinkSettings twoTone()
{
    const int area = MemoryMap::RowAddress(MemoryMap::TwoToneAreaRow);
    return stretch(area, area, 12, 48);
}

LinkSettings fiveTone()
{
    return stretch(MemoryMap::RowAddress(MemoryMap::FiveToneAreaRow),
                   MemoryMap::RowAddress(MemoryMap::FiveToneTableRow), 8, 96);
}

LinkSettings alignment()
{
    LinkSettings s = stretch(0x3C00, 0x3C00, 8, 32);  // the alignment block, 0x3C00-0x3DFF
    s.retryDelayMs = 2000;
    // No Ack for the identification and no password block: the first
    // frame of the data phase carries the Ack.
    s.ackIdentReply = false;
    s.identAckPauseSteps = 0;
    s.passwordStage = false;
    s.ackPasswordBlock = false;
    s.passwordAckPauseSteps = 0;
    s.firstReadRequestAck = true;
    s.replyBehindAck = true;  // the data are taken from reply bytes 5-68
    // The write label keeps its offset -1: the preamble's Ack shows -1, row r's r.
    s.failureReport = FailPanel2;  // no box

    LinkTexts &t = s.texts;
    t.afterReadLabel = {"Read optional parameters in gear. ", "调整参数读出正常 ！"};
    t.afterReadBox = {"Complete reading the data from transceiver.", "从对讲机中读取调整数据完毕 ！"};
    t.afterWriteBox = {"Complete writing optional parameters to the transceiver.", "调整参数写入完毕 ！"};
    t.afterWriteLabel = {"Complete writing optional parameters ", "调整参数写入完毕 ！"};
    return s;
}

LinkSettings password()
{
    namespace T = PasswordText;
    // One block read; the password block is its last row, and the row written.
    LinkSettings s = stretch(PasswordRules::BlockReadAddress, Frame::PasswordBlockAddress, 1, 1);
    s.readRetries = 0;
    s.writeRetries = 0;    // no second attempt
    s.retryDelayMs = 5000; // the wait between the reply time-out and the failure box
    s.bytePerTick = true;
    s.byteTickMs = 15;
    s.ackIdentReply = false;
    s.identAckPauseSteps = 0;
    s.passwordStage = false;
    s.identPanels = IdentPanels::None;
    s.failureReport = FailBox;

    LinkTexts &t = s.texts;
    portErrorBox(t);
    t.failureAfterRows = T::MayHoldNew;
    t.passwordRefused = T::OldRefused;
    t.afterWriteBox = T::Success;
    return s;
}

LinkSettings fm()
{
    LinkSettings s = editorAreaLink(MemoryMap::RowAddress(MemoryMap::FmAreaRow));
    s.readBlocks = 4;
    s.writeRows = 16;
    s.typedPasswordChecked = true;  // the one exchange that compares the typed password
    s.regionReset = RegionReset::OnRead;

    LinkTexts &t = s.texts;
    portErrorBox(t);
    t.afterReadLabel = {"Read FM Radio parameters in gear. ", " FM 收音机参数读出正常 ！"};
    t.afterWriteBox = {"Complete Written FM parameters to the transceiver.", "向对讲机写入参数完毕 ！"};
    t.afterWriteLabel = {"Complete Written FM parameters ", "收音机参数写入完毕 ！"};
    return s;
}

LinkSettings options()
{
    LinkSettings s = editorAreaLink(MemoryMap::RowAddress(MemoryMap::OptionBlockRow));
    s.framePauseSteps = 200000;  // after every frame the editor sends

    LinkTexts &t = s.texts;
    t.afterReadLabel = {"Read optional parameters in gear. ", "可选参数读出正常 ！"};
    t.afterWriteBox = {"Complete writing optional parameters to the transceiver.",
                       "向对讲机写入可选参数完毕 ！"};
    t.afterWriteLabel = {"Complete writing optional parameters ", "可选参数写入完毕 ！"};
    return s;
}

}
