#pragma once
// Moves the child window that holds a control inside the main window, as a
// person drags it by its title bar, until the control lies whole on the
// screen (a screen smaller than the window's design).
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/Windows.h"

// False when `w` cannot be brought whole onto its screen.
inline bool bringOnScreen(QWidget *w)
{
    const QRect screen = w->screen()->geometry();
    const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (screen.contains(at))
        return true;
    QMdiSubWindow *frame = nullptr;
    for (QWidget *p = w; p && !frame; p = p->parentWidget())
        frame = Windows::frameOf(p);
    if (!frame)
        return false;
    const int dx = std::max(0, at.right() - screen.right()) - std::max(0, screen.left() - at.left());
    const int dy = std::max(0, at.bottom() - screen.bottom()) - std::max(0, screen.top() - at.top());
    frame->move(frame->pos() - QPoint(dx, dy));
    return screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

// The frame scrolled to `control` and moved until it lies whole on the
// screen, as a person does to reach it: true when a press at its centre
// reaches it.
inline bool inSight(QWidget *control)
{
    for (QWidget *p = control; p; p = p->parentWidget())
        if (QMdiSubWindow *frame = Windows::frameOf(p))
            if (auto *view = qobject_cast<QScrollArea *>(frame->widget()))
                view->ensureWidgetVisible(control);
    return bringOnScreen(control)
           && QApplication::widgetAt(control->mapToGlobal(control->rect().center())) == control;
}
