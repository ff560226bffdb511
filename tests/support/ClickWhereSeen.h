#pragma once
// A user's click on a control where a person sees it: the widget under the
// point (in screen coordinates) must be the control itself, not whatever lies
// over it, and the click is a real mouse press and release (or a double
// click) there. False, with a warning naming what covers the control, when
// it cannot be clicked. A control transparent for the mouse (a note under a
// text box) covers nothing: a press there reaches what lies under it.
#include <QApplication>
#include <QTest>
#include <QWidget>

// The widget a press at `global` reaches: what the window system hands the
// press to and the window finds under it (a control transparent for the
// mouse, a typing note, is skipped as a press skips it).
inline QWidget *widgetPressedAt(QPoint global)
{
    return QApplication::widgetAt(global);
}

[[nodiscard]] inline bool clickWhereSeen(QWidget *control, QPoint at = {-1, -1}, bool twice = false)
{
    if (!control || !control->isVisible() || control->width() <= 0 || control->height() <= 0) {
        qWarning("%s is hidden or has no size", control ? qPrintable(control->objectName()) : "(none)");
        return false;
    }
    // A person clicks a window once it is on the screen.
    if (!QTest::qWaitForWindowExposed(control->window())) {
        qWarning("the window of %s is not on the screen", qPrintable(control->objectName()));
        return false;
    }
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QWidget *under = widgetPressedAt(control->mapToGlobal(at));
    if (under != control) {
        qWarning("%s is covered by %s", qPrintable(control->objectName()),
                 under ? qPrintable(under->objectName() + "/" + under->metaObject()->className()) : "nothing");
        return false;
    }
    if (twice) {
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        QTest::mouseDClick(control, Qt::LeftButton, {}, at);
        QTest::mouseRelease(control, Qt::LeftButton, {}, at);  // the second release, as a hand lifts
    } else {
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }
    return true;
}
