#include "platform/Windows.h"

#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/SharedIcons.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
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
QPointer<QMdiArea> mdi;  // the main window's, where child windows go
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

// Ctrl+F4 closes a child window, as the platform's close key does (the
// frame's Close: Ctrl+W on X): it closes the frame whichever control of the
// window has the focus, so the window's queryUnload is met. A platform that
// binds Ctrl+F4 to Close already gets no second binding (a key bound twice
// is ambiguous, and neither would run).
void addCtrlF4(QMdiSubWindow *frame)
{
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (QKeySequence::keyBindings(QKeySequence::Close).contains(ctrlF4))
        return;
    auto *key = new QAction(frame);
    key->setShortcut(ctrlF4);
    QObject::connect(key, &QAction::triggered, frame, &QWidget::close);
    frame->addAction(key);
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
    if (def->second.kind == Kind::Child && mdi) {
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
        QMdiSubWindow *sub = mdi->addSubWindow(view);
        sub->setWindowIcon(SharedIcons::childWindow());  // one for every frame
        // The window learns that it now stands in its frame (a window that
        // sets its frame's buttons does it then).
        QEvent framed(QEvent::ParentChange);
        QCoreApplication::sendEvent(w, &framed);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        addCtrlF4(sub);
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
        if (mdi)
            mdi->setActiveSubWindow(sub);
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
    mdi = a;
    // The area takes the size its main window has: the windows in it never
    // make the main window grow.
    if (a)
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (a)
        QObject::connect(a, &QMdiArea::subWindowActivated, a, &activated);
}

QMdiArea *mdiArea() { return mdi; }

QMdiSubWindow *frameOf(QWidget *child)
{
    // The window's parent is its view's viewport.
    QWidget *viewport = child ? child->parentWidget() : nullptr;
    auto *view = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    if (!view || view->widget() != child)
        return nullptr;
    return qobject_cast<QMdiSubWindow *>(view->parentWidget());
}

void activated(QMdiSubWindow *frame)
{
    if (auto *b = dynamic_cast<FormBehaviour *>(windowIn(frame)))
        b->formActivate();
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
    if (mdi)
        return mdi->window()->size();
    return Screen::sizePixels();
}

QSize clientSize()
{
    if (mdi)
        return mdi->viewport()->size();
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
