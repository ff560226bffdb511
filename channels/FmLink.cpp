/*
 * Builds the FM editor's link settings from the shared editor-area settings at the FM block's
 * address, then sets its read and write counts, the password check, the region reset and its
 * result texts.
 */
#include "channels/FmLink.h"

#include "link/LinkProfiles.h"
#include "memory/MemoryMap.h"

namespace LinkProfile {

LinkSettings fm()
{
    LinkSettings s = editorArea(MemoryMap::RowAddress(MemoryMap::FmAreaRow));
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

}
