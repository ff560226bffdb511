#include "platform/TypingNote.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

TypingNote::TypingNote(QWidget *box)
    : QLabel(box, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                      | Qt::WindowDoesNotAcceptFocus),
      m_box(box), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TypingNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    setWordWrap(false);
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMs);
    connect(m_timer, &QTimer::timeout, this, &TypingNote::takeDown);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

TypingNote::~TypingNote()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void TypingNote::say(const QString &words, const QRect &under)
{
    m_under = under.isEmpty() ? m_box->rect() : under;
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

void TypingNote::place()
{
    const QRect boxOnScreen(m_box->mapToGlobal(m_under.topLeft()), m_under.size());
    QScreen *screen = QGuiApplication::screenAt(boxOnScreen.center());
    if (!screen)
        screen = m_box->screen();
    const QRect room = screen->availableGeometry();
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
    QPoint at(boxOnScreen.left(), boxOnScreen.bottom() + 1);
    if (at.y() + height() > room.bottom() + 1)
        at.setY(boxOnScreen.top() - height());  // no room below: over the box
    at.setX(std::clamp(at.x(), room.left(), room.right() + 1 - width()));
    at.setY(std::clamp(at.y(), room.top(), room.bottom() + 1 - height()));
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
    m_box->setAccessibleDescription(m_boxDescription);
}

void TypingNote::focusMoved(QWidget *now)
{
    // hasFocus() counts the box's focus proxy: the edit field of a list
    // has the focus while its list has it.
    if (!m_up)
        return;
    bool kept = now && m_box->hasFocus();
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
