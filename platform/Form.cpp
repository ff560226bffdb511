#include "platform/Form.h"

#include "platform/ReturnPressesButton.h"
#include "platform/Screen.h"
#include "platform/Windows.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolButton>

namespace {
// A placement shrunk about its centre to the height its window holds
// (`needed`, frame included): no empty band under the window's contents.
// A window that needs the whole placement, or more, keeps it.
QRect shrunkToContents(const QRect &placement, int needed)
{
    if (needed <= 0 || needed >= placement.height())
        return placement;
    QRect r = placement;
    r.setTop(placement.top() + (placement.height() - needed) / 2);
    r.setHeight(needed);
    return r;
}

// A placement grown about its centre, never past the top left corner, until
// it holds what the window needs: a list or caption wider than the design's
// size then shows whole instead of being cut at the window's edge.
QRect roomForContents(const QRect &placement, const QSize &needed)
{
    QRect r = placement;
    const QSize size = placement.size().expandedTo(needed);
    r.setLeft(std::max(0, placement.left() - (size.width() - placement.width()) / 2));
    r.setTop(std::max(0, placement.top() - (size.height() - placement.height()) / 2));
    r.setSize(size);
    return r;
}

// A rectangle moved, and shrunk when it must, to lie inside an area of
// `area`'s size: a window larger than the area scrolls its contents.
QRect insideArea(const QRect &r, const QSize &area)
{
    const QSize size = r.size().boundedTo(area);
    return {std::clamp(r.left(), 0, area.width() - size.width()),
            std::clamp(r.top(), 0, area.height() - size.height()), size.width(), size.height()};
}
}

Form::Form(QWidget *parent) : QWidget(parent)
{
    InstallReturnPressesButton();  // Return presses the focused button
}

void Form::closeEvent(QCloseEvent *event)
{
    if (Windows::handleClose(this)) {
        handFocusOn();
        event->accept();
    } else {
        event->ignore();
    }
}

// Without this, hiding the window would move the focus to the next control
// of the main window's chain, a control of whichever window comes next
// (a button such as Clear), and the window brought to the front would keep
// it there.
void Form::handFocusOn()
{
    QMdiSubWindow *own = Windows::frameOf(this);
    QMdiArea *area = Windows::mdiArea();
    QWidget *focus = QApplication::focusWidget();
    if (!own || !area || !focus || !(focus == own || own->isAncestorOf(focus)))
        return;
    const QList<QMdiSubWindow *> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        QMdiSubWindow *next = *it;
        if (next == own || !next->isVisible() || next->isMinimized())
            continue;
        area->setActiveSubWindow(next);
        if (QWidget *w = Windows::windowIn(next))
            Windows::giveFocusBack(w);
        return;
    }
}

void Form::showEvent(QShowEvent *event)
{
    if (m_placement.isValid()) {
        const QRect r = fittedPlacement();
        if (QMdiSubWindow *frame = Windows::frameOf(this)) {
            frame->setGeometry(r);
        } else if (!parentWidget()) {
            resize(r.size());
            move(r.topLeft());
        }
    }
    QWidget::showEvent(event);
}

QRect Form::fittedPlacement() const
{
    // The width first (the design's, or what the contents need at least),
    // then the height the contents take at that width; a child window's
    // frame adds its title bar and borders.
    QMargins around;
    if (QMdiSubWindow *frame = Windows::frameOf(const_cast<Form *>(this)))
        around = frame->contentsMargins();
    const QSize border(around.left() + around.right(), around.top() + around.bottom());
    const QSize minimum = minimumSizeHint().expandedTo(QSize(0, 0)) + border;
    const int width = std::max(m_placement.width(), minimum.width()) - border.width();
    const int needed = contentHeight(width) + border.height();
    const QRect r = roomForContents(shrunkToContents(m_placement, needed), minimum);
    return insideArea(r, parentWidget() ? Windows::clientSize() : Screen::sizePixels());
}

QSize Form::openingSize() const
{
    return m_placement.isValid() ? fittedPlacement().size() : size();
}

QSize Form::minimumSizeHint() const
{
    if (layout())
        return QWidget::minimumSizeHint();
    const QRect children = childrenRect();
    if (children.isEmpty())
        return QWidget::minimumSizeHint();
    return {children.right() + 1 + std::clamp(children.left(), 0, 12),
            children.bottom() + 1 + std::clamp(children.top(), 0, 12)};
}

int Form::contentHeight(int width) const
{
    if (QLayout *l = layout()) {
        const int hint = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
        return std::max(hint, l->totalMinimumSize().height());
    }
    // Placed by hand: down to the lowest control shown, and under it the
    // margin the highest one keeps from the top.
    const QRect children = childrenRect();
    if (children.isEmpty())
        return 0;
    return children.bottom() + 1 + std::clamp(children.top(), 0, 12);
}

void Form::setCaptions(std::initializer_list<Caption> captions)
{
    setCaptions(QList<Caption>(captions));
}

void Form::setCaptions(const QList<Caption> &captions)
{
    m_captions = captions;
    applyCaptions();
}

void Form::applyCaptions()
{
    for (const Caption &c : m_captions) {
        const QString name = QString::fromLatin1(c.name);
        if (name.isEmpty()) {
            setWindowTitle(c.text.text());
            continue;
        }
        QWidget *w = findChild<QWidget *>(name);
        auto set = [&](const char *property) {
            return w && w->metaObject()->indexOfProperty(property) >= 0
                && w->setProperty(property, c.text.text());
        };
        if (!set("text") && !set("title"))
            qFatal("caption for a control that does not exist: %s", c.name);
    }
    // Qt names a tab strip's scroll buttons once, when it builds them: named
    // again here, in the language in use (StandardTexts).
    for (QTabBar *bar : findChildren<QTabBar *>())
        for (QToolButton *b : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (b->objectName() == QLatin1String("ScrollLeftButton"))
                b->setAccessibleName(QTabBar::tr("Scroll Left"));
            else if (b->objectName() == QLatin1String("ScrollRightButton"))
                b->setAccessibleName(QTabBar::tr("Scroll Right"));
        }
}

void Form::setPlacement(const QRect &placement)
{
    m_placement = placement;
    resize(placement.size());
    if (!Windows::frameOf(this) && !parentWidget())
        move(placement.topLeft());
}

void Form::placeFromMainWindow(double designWidthTwips, double designHeightTwips)
{
    double rx = Screen::widthTwips() / designWidthTwips;
    double ry = Screen::heightTwips() / designHeightTwips;
    if (rx == 0)
        rx = 1;
    if (ry == 0)
        ry = 1;
    const QSize main = Windows::mainWindowSize();
    const QSize size(int(main.width() / rx), int(main.height() / ry));
    const QSize client = Windows::clientSize();
    setPlacement(QRect((client.width() - size.width()) / 2, (client.height() - size.height()) / 2,
                       size.width(), size.height()));
}

void Form::placeCentred(int widthTwips, int heightTwips)
{
    const QSize size(Screen::toPixels(widthTwips), Screen::toPixels(heightTwips));
    const QSize client = Windows::clientSize();
    setPlacement(QRect((client.width() - size.width()) / 2, (client.height() - size.height()) / 2,
                       size.width(), size.height()));
}

bool Form::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !Windows::frameOf(this))
        formActivate();
    return QWidget::event(e);
}
