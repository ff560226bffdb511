#include "memory/ImageChanges.h"

#include <algorithm>

namespace {
CellGrid<ImageRows, ImageCols> baseline{};
// Rows where a change of the user's was overwritten by a write that is not
// the user's: the row may match the baseline again, but the mark stays.
std::array<bool, ImageRows> kept{};

bool rowChanged(int r)
{
    if (kept[r])
        return true;
    for (int c = 0; c < 16; ++c)
        if (MemoryImage[r][c] != baseline[r][c])
            return true;
    return false;
}
}

namespace ImageChanges {
bool marked() { return markedIn(0, ImageRows); }

bool markedIn(int firstRow, int count)
{
    const int from = std::max(firstRow, 0);
    const int to = std::min(firstRow + count, ImageRows);
    for (int r = from; r < to; ++r)
        if (rowChanged(r))
            return true;
    return false;
}

void clear()
{
    baseline = MemoryImage;
    kept.fill(false);
}

void clearAsSent(int firstRow, const QList<ImageRow> &sent)
{
    clear();
    for (int i = 0; i < sent.size(); ++i) {
        const int r = firstRow + i;
        if (r < 0 || r >= ImageRows)
            continue;
        baseline[r] = sent[i];
    }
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
                    kept[r] = true;
                baseline[r][c] = MemoryImage[r][c];
            }
}
