#include "linkwindows/WholeRadioLink.h"

#include "link/LinkProfiles.h"
#include "link/WholeReadUnpack.h"
#include "linkwindows/WholeRadioTexts.h"
#include "memory/MemoryImage.h"

// Each profile sets only what differs from LinkSettings' defaults.

namespace LinkProfile {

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
    s.firstReadBlock = WholeReadFirstBlock;
    s.readProgressAfterAdvance = false;
    s.readDoneBar100 = false;
    s.readDoneLabelFirst = false;

    LinkTexts &t = s.texts;
    portErrorBox(t);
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
    t.afterWriteTitle = PromptTitle;
    t.afterWriteBox = T::WriteDoneBox;
    t.afterWriteLabel = T::WriteDoneLabel;
    return s;
}

}
