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
#include "memory/MemoryImage.h"

namespace ImageChanges {
// True when the user changed the image since it was last cleared.
bool marked();
// The image now matches its store: the mark cleared, the baseline the image.
void clear();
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
