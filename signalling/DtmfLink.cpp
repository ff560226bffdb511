/*
 * Builds the DTMF editor's exchange settings from the editor defaults for the DTMF area's row
 * address, then sets a two-second retry delay, the panel-2 failure report and the bilingual texts
 * shown after a read or write.
 */
#include "signalling/DtmfLink.h"

#include "link/LinkProfiles.h"
#include "memory/MemoryMap.h"

namespace LinkProfile {

LinkSettings dtmf()
{
    LinkSettings s = editorArea(MemoryMap::RowAddress(MemoryMap::DtmfAreaRow));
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

}
