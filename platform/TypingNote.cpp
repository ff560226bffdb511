#include "platform/TypingNote.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

// A window of its own (a tool tip) would take the press meant for what lies
// under it: a window system hands a press to the top window at the point,
// whatever flags ask it to pass input on. Drawn inside the box's window and
// transparent for the mouse, the note is skipped when the window looks for
// the control under a press.
TypingNote::TypingNote(QWidget *box)
    : QLabel(box->window()), m_box(box), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TypingNote"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    setWordWrap(false);
    hide();
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMs);
    connect(m_timer, &QTimer::timeout, this, &TypingNote::takeDown);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
    // The note lives in the window, not in the box: it goes with its box.
    connect(box, &QObject::destroyed, this, [this] {
        m_up = false;
        deleteLater();
        hide();
    });
}

TypingNote::~TypingNote()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

TypingNote *TypingNote::of(const QWidget *box)
{
    if (!box)
        return nullptr;
    const auto notes = box->window()->findChildren<TypingNote *>(QStringLiteral("TypingNote"),
                                                                 Qt::FindDirectChildrenOnly);
    for (TypingNote *note : notes)
        if (note->box() == box)
            return note;
    return nullptr;
}

QRect TypingNote::globalGeometry() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void TypingNote::say(const QString &words, const QRect &under)
{
    if (!m_box)
        return;
    m_under = under.isEmpty() ? m_box->rect() : under;
    // The box may have moved to another window since (a frame rebuilt).
    if (parentWidget() != m_box->window())
        setParent(m_box->window());
    if (!m_up) {
        m_boxDescription = m_box->accessibleDescription();
        qApp->installEventFilter(this);
    }
    m_up = true;
    setText(words);
    setAccessibleName(words);
    place();
    show();
    raise();
    m_timer->start();
    // A screen reader hears the words with the box it stands in.
    m_box->setAccessibleDescription(words);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TypingNote::follow(const QRect &under)
{
    if (!m_up || !m_box)
        return;
    m_under = under.isEmpty() ? m_box->rect() : under;
    place();
}

void TypingNote::place()
{
    QWidget *window = parentWidget();
    const QRect boxInWindow(m_box->mapTo(window, m_under.topLeft()), m_under.size());
    // The room: the window, as far as it lies on the screen.
    QScreen *screen = QGuiApplication::screenAt(m_box->mapToGlobal(m_under.center()));
    if (!screen)
        screen = m_box->screen();
    const QRect available = screen->availableGeometry();
    QRect room = window->rect().intersected(
        QRect(window->mapFromGlobal(available.topLeft()), available.size()));
    if (room.isEmpty())
        room = window->rect();
    // One line while it fits a sensible width, else wrapped to that width.
    const int wrapWidth = std::min(room.width(), std::max(m_under.width(),
                                                          fontMetrics().averageCharWidth() * WrapChars));
    setWordWrap(false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    if (width() > wrapWidth) {
        setWordWrap(true);
        resize(wrapWidth, std::min(heightForWidth(wrapWidth), room.height()));
    }
    QPoint at(boxInWindow.left(), boxInWindow.bottom() + 1);
    if (at.y() + height() > room.bottom() + 1)
        at.setY(boxInWindow.top() - height());  // no room below: over the box
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    move(at);
}

void TypingNote::takeDown()
{
    m_timer->stop();
    hide();
    if (!m_up)
        return;
    m_up = false;
    qApp->removeEventFilter(this);
    if (m_box)
        m_box->setAccessibleDescription(m_boxDescription);
}

void TypingNote::focusMoved(QWidget *now)
{
    // hasFocus() counts the box's focus proxy: the edit field of a list
    // has the focus while its list has it.
    if (!m_up)
        return;
    bool kept = now && m_box && m_box->hasFocus();
    for (const QPointer<QWidget> &w : std::as_const(m_keepers))
        kept = kept || (now && w && (w->hasFocus() || w->isAncestorOf(now)));
    if (!kept)
        takeDown();
}

bool TypingNote::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        if (m_up && watched->isWidgetType())
            takeDown();
        break;
    case QEvent::Hide:
        if (m_up && watched == m_box)
            takeDown();  // its box, or a window it stands in, was hidden
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}
