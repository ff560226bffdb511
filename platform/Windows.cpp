#include "platform/Windows.h"

#include "platform/MessageBox.h"
#include "platform/ReturnPressesButton.h"
#include "platform/Screen.h"
#include "platform/SharedIcons.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <map>
#include <vector>

namespace {
struct Definition {
    Windows::Kind kind;
    Windows::Factory factory;
};
struct Open {
    QString name;
    QPointer<QWidget> widget;
};

std::map<QString, Definition> definitions;
std::vector<Open> open;  // in load order
QPointer<QMdiArea> area;
bool forcing = false;  // reset(): close without asking

std::vector<Open>::iterator findOpen(const QString &name)
{
    return std::find_if(open.begin(), open.end(),
                        [&](const Open &o) { return o.name == name && o.widget; });
}
std::vector<Open>::iterator findOpen(const QWidget *w)
{
    return std::find_if(open.begin(), open.end(), [&](const Open &o) { return o.widget == w; });
}
void forget(const QWidget *w)
{
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Open &o) { return !o.widget || o.widget == w; }),
               open.end());
}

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

// The view a child window's frame holds the window in: closing the frame
// closes the window, with its unload handling.
class FormView : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // The window's whole size (a window placed by hand: down to its lowest
    // control; a window of a fixed size: that size), where a scroll area
    // would stop at a few dozen lines.
    QSize sizeHint() const override
    {
        QWidget *w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        QSize hint = w->sizeHint().isValid() ? w->sizeHint() : w->minimumSizeHint();
        if (w->minimumSize() == w->maximumSize())
            hint = w->minimumSize();
        if (!hint.isValid())
            return {};
        return hint.expandedTo(w->minimumSizeHint()) + QSize(2 * frameWidth(), 2 * frameWidth());
    }
    // A window of a fixed size keeps it whole; any other may scroll.
    QSize minimumSizeHint() const override
    {
        QWidget *w = widget();
        if (w && w->minimumSize() == w->maximumSize())
            return w->minimumSize() + QSize(2 * frameWidth(), 2 * frameWidth());
        return QScrollArea::minimumSizeHint();
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (widget() && !widget()->close())
            event->ignore();
        else
            event->accept();
    }
};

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
    m_captions = QList<Caption>(captions);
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

namespace Windows {

void define(const QString &name, Kind kind, Factory factory)
{
    definitions[name] = {kind, std::move(factory)};
}

bool defined(const QString &name) { return definitions.count(name) > 0; }

QWidget *find(const QString &name)
{
    auto it = findOpen(name);
    return it == open.end() ? nullptr : it->widget.data();
}

bool isLoaded(const QString &name) { return find(name) != nullptr; }

QWidget *load(const QString &name)
{
    if (QWidget *w = find(name))
        return w;
    auto def = definitions.find(name);
    if (def == definitions.end()) {
        // A name nobody defined is a programming error; the program's own
        // names are checked against the window table by its tests.
        qWarning("load of a window that is not defined: %s", qPrintable(name));
        return nullptr;
    }
    QWidget *w = def->second.factory();
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    open.push_back({name, w});
    if (auto *b = dynamic_cast<FormBehaviour *>(w))
        b->formLoad();
    if (!find(name))  // the load routine unloaded the window again
        return nullptr;
    if (def->second.kind == Kind::Child && area) {
        // The frame holds the window in a view that scrolls it when the
        // frame is smaller than the window's minimum size.
        auto *view = new FormView;
        view->setObjectName(name + QStringLiteral("_view"));
        view->setFrameShape(QFrame::NoFrame);
        view->setFocusPolicy(Qt::NoFocus);
        view->setWidgetResizable(true);
        // The control the load routine gave the focus keeps it in the view,
        // so the frame gives it the focus when it becomes active.
        QPointer<QWidget> first = w->focusWidget();
        view->setWidget(w);
        if (first)
            first->setFocus(Qt::OtherFocusReason);
        QMdiSubWindow *sub = area->addSubWindow(view);
        sub->setWindowIcon(SharedIcons::childWindow());  // one for every frame
        // The window learns that it now stands in its frame (a window that
        // sets its frame's buttons does it then).
        QEvent framed(QEvent::ParentChange);
        QCoreApplication::sendEvent(w, &framed);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A click on the frame (its title bar, its close box) leaves the
        // focus where it is, as a title bar does: a box's leave check does
        // not run for a click that only moves or closes the window.
        sub->setFocusPolicy(Qt::TabFocus);
        sub->setWindowTitle(w->windowTitle());
        QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        sub->adjustSize();
        sub->show();
    } else {
        w->show();
    }
    return w;
}

bool unload(const QString &name)
{
    QWidget *w = find(name);
    if (!w)
        return true;
    if (QMdiSubWindow *sub = frameOf(w))
        sub->close();
    else
        w->close();
    return !isLoaded(name);
}

QWidget *show(const QString &name)
{
    QWidget *w = load(name);
    if (!w)
        return nullptr;
    if (QMdiSubWindow *sub = frameOf(w)) {
        sub->showNormal();
        if (area)
            area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void reload(const QString &name)
{
    if (unload(name))
        load(name);
}

bool closingUnasked() { return forcing; }

bool handleClose(QWidget *window)
{
    auto it = findOpen(window);
    if (it == open.end())
        return true;
    if (!forcing && MsgBoxOpen()) {
        // Code under the box (an exchange's last report, a warning) may
        // still use the window: its close waits until the box is answered.
        const QString name = it->name;
        AfterMsgBoxes(window, [name] { Windows::unload(name); });
        return false;
    }
    auto *b = dynamic_cast<FormBehaviour *>(window);
    if (!forcing && b && !b->queryUnload())
        return false;
    forget(window);
    if (b)
        b->formUnload();
    return true;
}

void setMdiArea(QMdiArea *a)
{
    area = a;
    // The area takes the size its main window has: the windows in it never
    // make the main window grow.
    if (a)
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (a)
        QObject::connect(a, &QMdiArea::subWindowActivated, a, [](QMdiSubWindow *sub) {
            if (sub)
                if (auto *b = dynamic_cast<FormBehaviour *>(windowIn(sub)))
                    b->formActivate();
        });
}

QMdiArea *mdiArea() { return area; }

QMdiSubWindow *frameOf(QWidget *child)
{
    // The window's parent is its view's viewport.
    QWidget *viewport = child ? child->parentWidget() : nullptr;
    auto *view = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    if (!view || view->widget() != child)
        return nullptr;
    return qobject_cast<QMdiSubWindow *>(view->parentWidget());
}

QWidget *windowIn(QMdiSubWindow *frame)
{
    auto *view = frame ? qobject_cast<QScrollArea *>(frame->widget()) : nullptr;
    return view ? view->widget() : nullptr;
}

void giveFocusBack(QWidget *w)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == w || w->isAncestorOf(focus)))
        return;
    const auto takesFocus = [w](QWidget *c) {
        return c && c != w && w->isAncestorOf(c) && c->isVisible() && c->isEnabled()
               && (c->focusPolicy() & Qt::TabFocus);
    };
    QWidget *target = w->focusWidget();
    for (QWidget *c = w->nextInFocusChain(); !takesFocus(target) && c && c != w; c = c->nextInFocusChain())
        target = c;
    (takesFocus(target) ? target : w)->setFocus(Qt::OtherFocusReason);
}

QSize mainWindowSize()
{
    if (area)
        return area->window()->size();
    return Screen::sizePixels();
}

QSize clientSize()
{
    if (area)
        return area->viewport()->size();
    return Screen::sizePixels();
}

QStringList openChildren()
{
    QStringList names;
    for (const Open &o : open)
        if (o.widget && frameOf(o.widget))
            names << o.name;
    return names;
}

void reset()
{
    forcing = true;
    auto copy = open;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (it->widget) {
            QWidget *w = it->widget;
            if (QMdiSubWindow *sub = frameOf(w))
                sub->close();
            else
                w->close();
        }
    forcing = false;
    open.clear();
    definitions.clear();
}
}
