/*
 * Builds the option editor's link settings from the shared editor area at the option block's
 * address, adding a pause after each frame and its own completion texts.
 */
#include "options/OptionLink.h"

#include "link/LinkProfiles.h"
#include "memory/MemoryMap.h"

namespace LinkProfile {

LinkSettings options()
{
    LinkSettings s = editorArea(MemoryMap::RowAddress(MemoryMap::OptionBlockRow));
    s.framePauseSteps = 200000;  // after every frame the editor sends

    LinkTexts &t = s.texts;
    // Each text is a pair, English first, then Chinese.
    t.afterReadLabel = {"Read optional parameters in gear. ", "可选参数读出正常 ！"};
    t.afterWriteBox = {"Complete writing optional parameters to the transceiver.",
                       "向对讲机写入可选参数完毕 ！"};
    t.afterWriteLabel = {"Complete writing optional parameters ", "可选参数写入完毕 ！"};
    return s;
}

}
