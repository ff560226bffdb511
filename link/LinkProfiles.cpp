#include "link/LinkProfiles.h"

#include "link/Frames.h"
#include "link/PasswordCodec.h"
#include "link/PasswordTexts.h"

// Each profile sets only what differs from LinkSettings' defaults. The
// editors' profiles lie next to their windows and build on the pieces here.

namespace LinkProfile {
void portErrorBox(LinkTexts &t)
{
    t.portOpenTitle = PromptTitle;
    t.portOpen = LinkText::PortError;
}

LinkSettings stretch(int readBase, int writeBase, int blocks, int rows)
{
    LinkSettings s;
    s.readBase = readBase;
    s.writeBase = writeBase;
    s.readBlocks = blocks;
    s.writeRows = rows;
    return s;
}

void identificationAlone(LinkSettings &s)
{
    s.ackIdentReply = false;
    s.identAckPauseSteps = 0;
    s.passwordStage = false;
    s.ackPasswordBlock = false;
    s.passwordAckPauseSteps = 0;
}

LinkSettings editorArea(int base)
{
    LinkSettings s = stretch(base, base, 8, 32);
    s.writeLabelOffset = 0;
    return s;
}
}

namespace LinkProfile {

LinkSettings startupIdentify()
{
    LinkSettings s = stretch(0x0000, 0x3E00, 1, 12);  // writes: the radio's identification block
    s.writeRetries = 0;
    s.retryDelayMs = 1500;
    s.givesWay = true;  // an exchange the user starts takes the port over
    s.bytePerTick = true;
    s.replyTimeoutMs = 5000;
    s.byteTimeoutMs = 5000;
    identificationAlone(s);
    s.failureReport = 0;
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

}
