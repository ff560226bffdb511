/*
 * Builds the 5-tone exchange through stretch, from the addresses of the 5-tone area row and the
 * 5-tone table row.
 */
#include "signalling/FiveToneLink.h"

#include "link/LinkProfiles.h"
#include "memory/MemoryMap.h"

namespace LinkProfile {

LinkSettings fiveTone()
{
    return stretch(MemoryMap::RowAddress(MemoryMap::FiveToneAreaRow),
                   MemoryMap::RowAddress(MemoryMap::FiveToneTableRow), 8, 96);
}

}
