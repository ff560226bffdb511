// The Window menu's Tile and Cascade: the open child windows laid out inside
// the MDI area, whatever their contents would like.
#include "platform/Windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <cmath>

namespace {
// The smallest room a window is given: its title, its buttons and a few rows.
constexpr QSize Smallest(200, 100);

// The frames Tile and Cascade lay out, oldest active first, so the active
// window comes last and ends in front; a minimised window keeps its place.
QList<QMdiSubWindow *> framesToArrange(QMdiArea *area)
{
    QList<QMdiSubWindow *> frames;
    for (QMdiSubWindow *f : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (f->isVisible() && !f->isMinimized())
            frames << f;
    return frames;
}

// Puts the frames in front in their order, the active one last, and gives
// the active window its focus back.
void finish(QMdiArea *area, const QList<QMdiSubWindow *> &frames, QMdiSubWindow *active)
{
    for (QMdiSubWindow *f : frames)
        if (f != active)
            f->raise();
    if (active) {
        active->raise();
        area->setActiveSubWindow(active);
        if (QWidget *w = Windows::windowIn(active))
            Windows::giveFocusBack(w);
    }
}

void normal(const QList<QMdiSubWindow *> &frames)
{
    for (QMdiSubWindow *f : frames)
        if (f->isMaximized())
            f->showNormal();
}
}

namespace Windows {

void tile()
{
    QMdiArea *area = mdiArea();
    if (!area)
        return;
    QMdiSubWindow *active = area->activeSubWindow();
    const QList<QMdiSubWindow *> frames = framesToArrange(area);
    const int n = int(frames.size());
    if (n == 0)
        return;
    normal(frames);
    // Columns and rows as near a square as the count allows; the last row
    // shares its width among the windows left for it.
    const QRect room = area->viewport()->rect();
    const int columns = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const int col = i % columns;
        const int x0 = room.width() * col / inRow, x1 = room.width() * (col + 1) / inRow;
        const int y0 = room.height() * row / rows, y1 = room.height() * (row + 1) / rows;
        frames[i]->setGeometry(x0, y0, x1 - x0, y1 - y0);
    }
    finish(area, frames, active);
}

void cascade()
{
    QMdiArea *area = mdiArea();
    if (!area)
        return;
    QMdiSubWindow *active = area->activeSubWindow();
    QList<QMdiSubWindow *> frames = framesToArrange(area);
    if (frames.isEmpty())
        return;
    normal(frames);
    // Each window a title bar's height lower and further right than the one
    // behind it; where the area leaves too little room, the steps start at
    // the top left corner again.
    QStyleOptionTitleBar option;
    option.initFrom(frames.first());
    const int step = std::max(1, frames.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option,
                                                                      frames.first()));
    const QSize room = area->viewport()->size();
    const int steps = std::max(1, std::min((room.width() - Smallest.width()) / step,
                                           (room.height() - Smallest.height()) / step) + 1);
    for (int i = 0; i < frames.size(); ++i) {
        const int offset = (i % steps) * step;
        const QSize left = room - QSize(offset, offset);
        auto *form = qobject_cast<Form *>(windowIn(frames[i]));
        const QSize wanted = form ? form->openingSize() : frames[i]->sizeHint();
        const QSize size = wanted.expandedTo(Smallest).boundedTo(left);
        frames[i]->setGeometry(offset, offset, size.width(), size.height());
    }
    finish(area, frames, active);
}
}
