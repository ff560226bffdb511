#include "channels/ChannelLink.h"

#include <cmath>

#include "channels/ChannelRecord.h"
#include "channels/ChannelRows.h"
#include "link/Frames.h"
#include "memory/CharacterCodec.h"
#include "link/LinkProfiles.h"
#include "link/ReplyRows.h"
#include "linkwindows/WholeRadioTexts.h"
#include "memory/MemoryImage.h"
#include "memory/MemoryMap.h"
#include "platform/ByteCodec.h"
#include "platform/FlexGrid.h"

namespace {
// The names lie this far above the channels.
constexpr int NameRegionOffset = MemoryMap::RowAddress(MemoryMap::ChannelNameFirstRow);
constexpr int NameImageRow = MemoryMap::ChannelNameFirstRow;
}

CellGrid<ReplyRows, ReplyCols> NameReplyBuffer{};

void resetChannelLinkState()
{
    for (auto &row : NameReplyBuffer)
        row.fill(0);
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

LinkSettings channels()
{
    LinkSettings s;
    setChannelCounts(s);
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
    t.afterReadBox = WholeRadioText::ReadDoneBox;  // the whole read's box says the same
    t.afterReadLabel = {"Read Channel Data is Ok ！", "信道数据读出正常 ！"};
    t.afterWriteTitle = PromptTitle;
    t.afterWriteBox = {"Complete writing the data to transceiver.", "向对讲机写入数据完毕 ！"};
    t.afterWriteLabel = {"Channel Data Writed ！", "信道数据写入完毕 ！"};
    return s;
}

}

QString DecodeRawNameBytes(const quint8 *bytes)
{
    if (bytes[0] == 0xFF)
        return QString();
    QString text;
    for (int k = 0; k < ChannelGrid::NameLength; ++k) {
        const int v = bytes[k];
        if (v <= 9)
            text += QChar(char16_t('0' + v));
        else if (v >= 17 && v <= 37 && v != 0x20)
            text += QChar(char16_t(v + 48));
        else if (v >= 48 && v <= 250)
            text += byteToChar(quint8(v));
        else if (v == 251)
            text += QLatin1Char('+');
        else if (v == 253)
            text += QLatin1Char('-');
        else if (IsNameBlankByte(v))
            text += QLatin1Char(' ');
    }
    // Blanks inside the name show, as in the editor's own display.
    return TrimSpaces(text);
}

ChannelLinkSession::ChannelLinkSession(const LinkControls &controls, FlexGrid *grid, QObject *parent)
    : LinkSession(controls, LinkProfile::channels(), parent), m_grid(grid)
{
}

void ChannelLinkSession::prepareStart(bool)
{
    LinkProfile::setChannelCounts(settings());
}

void ChannelLinkSession::requestBlock(int address)
{
    queueFrame(readRequestFrame(address, 0x40));
}

void ChannelLinkSession::startDataPhase()
{
    if (WriteMode != -1) {
        LinkSession::startDataPhase();
        return;
    }
    // The first channel row goes out without an Ack in front; BlockNumber
    // counts the channels whose two rows have both gone out.
    BlockNumber = 0;
    RegionToggle = 0;
    queueFrame(writeFrame(sessionBase(), writeRowData(0), false));
}

void ChannelLinkSession::writeAckReceived()
{
    const int n = BlockNumber;
    if (RegionToggle == 0) {
        // The channel row is in: its name row follows.
        const RowBytes data = RowToBytes(MemoryImage, NameImageRow + n);
        BlockNumber = n + 1;
        RegionToggle = -1;
        queueFrame(writeFrame(sessionBase() + NameRegionOffset + 16 * n, data, true));
        return;
    }
    RegionToggle = 0;
    if (n >= WriteBlockCount) {
        completeWrite();
        return;
    }
    showWriteProgress(n);
    queueFrame(writeFrame(sessionBase() + 16 * n, writeRowData(n), true));
}

void ChannelLinkSession::dataReplyReceived(const quint8 *reply)
{
    const int n = BlockNumber;
    auto &buffer = RegionToggle == -1 ? NameReplyBuffer : ReadReplyBuffer;
    if (n >= 0 && n < ReplyRows)
        for (int k = 0; k < Frame::DataReplyTaken; ++k)
            buffer[n][k] = reply[k];
    if (RegionToggle == 0) {
        // A channel block came: the names of the same four channels next.
        requestBlock(sessionBase() + NameRegionOffset + 64 * (n - 1));
        BlockNumber = n + 1;
        RegionToggle = -1;
        showReadProgress(BlockNumber);
        return;
    }
    RegionToggle = 0;
    if (n > ReadBlockCount) {
        completeRead();
        return;
    }
    requestBlock(sessionBase() + 64 * (n - 1));
    showReadProgress(BlockNumber);
}

// A channel block's reply is kept in ReadReplyBuffer from the profile's
// first read row on, the name block of the same four channels one row
// further on in NameReplyBuffer: BlockNumber has advanced when it comes.
// Each region's replies are unpacked in the order they came (each echoed
// the address asked for), as many as the read fetched; only the first
// ChannelCount rows of a region are kept.
void ChannelLinkSession::UnpackChannelBlocks()
{
    auto unpackRegion = [this](const CellGrid<ReplyRows, ReplyCols> &buffer, int firstReply, int firstRow) {
        UnpackReplyRows(buffer, firstReply, ReadBlockCount, ReplyDataAt::AfterMark,
                        [firstRow](int row, const RowBytes &data) {
                            if (row < ChannelCount)
                                StoreReadRow(firstRow + row, data);
                        });
    };
    unpackRegion(ReadReplyBuffer, settings().firstReadBlock, 0);
    unpackRegion(NameReplyBuffer, settings().firstReadBlock + 1, NameImageRow);
    if (m_grid)
        for (int r = 1; r <= ChannelCount; ++r)
            FillChannelRow(*m_grid, r);
}

void ChannelLinkSession::UnpackReadNames()
{
    if (!m_grid)
        return;
    UnpackReplyRows(NameReplyBuffer, settings().firstReadBlock + 1, ReadBlockCount, ReplyDataAt::AfterMark,
                    [this](int row, const RowBytes &data) {
                        if (row < ChannelCount)
                            m_grid->setTextMatrix(row + 1, ChannelGrid::ColName,
                                                  DecodeRawNameBytes(data.data()));
                    });
}
