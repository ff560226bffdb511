/*
 * Builds the 2-tone exchange settings from the 2-tone area's row address.
 */
#include "signalling/TwoToneLink.h"

#include "link/LinkProfiles.h"
#include "memory/MemoryMap.h"

namespace LinkProfile {

LinkSettings twoTone()
{
    const int area = MemoryMap::RowAddress(MemoryMap::TwoToneAreaRow);
    return stretch(area, area, 12, 48);
}

}
