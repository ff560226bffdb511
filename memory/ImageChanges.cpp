#include "memory/ImageChanges.h"

#include <algorithm>
#include <utility>

namespace {
CellGrid<ImageRows, ImageCols> baseline{};
// Rows where a change of the user's was overwritten by a write that is not
// the user's: the row may match the baseline again, but the mark stays.
std::array<bool, ImageRows> kept{};
// The NotAUserChange scopes open now, and the rows a read put in under them.
int openScopes = 0;
std::array<bool, ImageRows> readInScope{};

bool rowChanged(int r)
{
    if (kept[r])
        return true;
    for (int c = 0; c < 16; ++c)
        if (MemoryImage[r][c] != baseline[r][c])
            return true;
    return false;
}

// Row r holds what the radio holds: no change in it counts.
void takeAsRead(int r)
{
    baseline[r] = MemoryImage[r];
    kept[r] = false;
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

void rowRead(int row)
{
    if (row < 0 || row >= ImageRows)
        return;
    if (openScopes > 0)
        readInScope[row] = true;
    else
        takeAsRead(row);
}

void reset()
{
    clear();
    readInScope.fill(false);
}
}

NotAUserChange::NotAUserChange()
{
    if (openScopes++ == 0)
        m_before = MemoryImage;
}

NotAUserChange::~NotAUserChange()
{
    // An inner scope's writes are the outer one's: it judges them all
    // against the baseline as it stood when it began.
    if (--openScopes > 0 || !m_before)
        return;
    const CellGrid<ImageRows, ImageCols> &before = *m_before;
    for (int r = 0; r < ImageRows; ++r) {
        if (std::exchange(readInScope[r], false)) {
            takeAsRead(r);
            continue;
        }
        for (int c = 0; c < 16; ++c)
            if (MemoryImage[r][c] != before[r][c]) {
                if (before[r][c] != baseline[r][c])
                    kept[r] = true;
                baseline[r][c] = MemoryImage[r][c];
            }
    }
}
