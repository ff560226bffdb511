#pragma once
// The "unsaved change" mark of the memory image: set by a change the user
// makes, cleared when the image matches a store again (a ".dat" loaded or
// saved, the whole radio read or written).
//
// The mark compares the image with a baseline, the image as it stood when it
// was last cleared. Writes that are not the user's (a redraw putting a byte
// right, an editor's own read or file of its stretch) run inside a
// NotAUserChange scope: what they change is taken into the baseline, so it
// does not count. A user change such a scope overwrote keeps the mark set.
#include <QList>
#include <array>

#include "memory/MemoryImage.h"

using ImageRow = std::array<qint16, ImageCols>;

namespace ImageChanges {
// True when the user changed the image since it was last cleared.
bool marked();
// True when such a change lies in rows first..first+count-1 (what an
// editor's own read replaces).
bool markedIn(int firstRow, int count);
// The image now matches its store: the mark cleared, the baseline the image.
void clear();
// The radio received rows first.. as `sent` holds them (a whole write, each
// row as it went out): the baseline is those rows as sent and every other
// row as the image holds it now. An edit committed after its row was sent
// keeps the mark.
void clearAsSent(int firstRow, const QList<ImageRow> &sent);
// Program start (resetMemoryState calls it).
void reset();
}

// A stretch of work whose writes into the image are not changes of the
// user's. Scopes nest.
class NotAUserChange
{
public:
    NotAUserChange();
    ~NotAUserChange();
    NotAUserChange(const NotAUserChange &) = delete;
    NotAUserChange &operator=(const NotAUserChange &) = delete;

private:
    CellGrid<ImageRows, ImageCols> m_before;
};
