#pragma once
// The "unsaved change" mark of the memory image: set by a change the user
// makes, cleared when the image matches a store again (a ".dat" loaded or
// saved, the whole radio read or written, an editor's own read for the rows
// it read).
//
// The mark compares the image with a baseline, the image as it stood when it
// was last cleared. Writes that are not the user's (a redraw putting a byte
// right, an editor's own read or file of its stretch) run inside a
// NotAUserChange scope: what they change is taken into the baseline, so it
// does not count. A user change such a scope overwrote keeps the mark set,
// except in the rows a read brought from the radio (rowRead): those hold
// what the radio holds, and anything typed into them before the read's data
// came is gone with the mark.
#include <QList>
#include <array>
#include <optional>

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
// A read put the radio's data into row `row`: the row matches the radio, so
// it holds no change, whatever the user typed into it before. Inside a
// NotAUserChange scope the row is taken as it stands when the outermost
// scope ends (with what the show routine put right in it); outside, at once.
// An edit made after that is a change again.
void rowRead(int row);
// Program start (resetMemoryState calls it).
void reset();
}

// A stretch of work whose writes into the image are not changes of the
// user's. Scopes nest: the outermost one takes what they all changed.
class NotAUserChange
{
public:
    NotAUserChange();
    ~NotAUserChange();
    NotAUserChange(const NotAUserChange &) = delete;
    NotAUserChange &operator=(const NotAUserChange &) = delete;

private:
    // The image as the outermost scope began; none for an inner scope.
    std::optional<CellGrid<ImageRows, ImageCols>> m_before;
};
