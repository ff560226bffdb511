#pragma once
// Exchanges for the engine's own tests, owned by no window: an area read and
// written from one base with the engine's defaults throughout (0x2D00, 12
// blocks, 48 rows: the shape of the 2-tone editor's), and one read from one
// base and written from another (0x2400 read as 8 blocks, 96 rows written
// from 0x2000: the shape of the 5-tone editor's). The editors' own profiles
// lie next to their windows, above the link.
#include "link/LinkProfiles.h"

namespace EngineExchange {
inline LinkSettings oneArea() { return LinkProfile::stretch(0x2D00, 0x2D00, 12, 48); }
inline LinkSettings twoBases() { return LinkProfile::stretch(0x2400, 0x2000, 8, 96); }
}
