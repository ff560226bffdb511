#include "memory/ImageChanges.h"

namespace {
CellGrid<ImageRows, ImageCols> baseline{};
// A change of the user's was overwritten by a write that is not the user's:
// the image may match the baseline again, but the mark stays as it was.
bool kept = false;
}

namespace ImageChanges {
bool marked()
{
    if (kept)
        return true;
    for (int r = 0; r < ImageRows; ++r)
        for (int c = 0; c < 16; ++c)
            if (MemoryImage[r][c] != baseline[r][c])
                return true;
    return false;
}

void clear()
{
    baseline = MemoryImage;
    kept = false;
}

void reset() { clear(); }
}

NotAUserChange::NotAUserChange() : m_before(MemoryImage) {}

NotAUserChange::~NotAUserChange()
{
    for (int r = 0; r < ImageRows; ++r)
        for (int c = 0; c < 16; ++c)
            if (MemoryImage[r][c] != m_before[r][c]) {
                if (m_before[r][c] != baseline[r][c])
                    kept = true;
                baseline[r][c] = MemoryImage[r][c];
            }
}
