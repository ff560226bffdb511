#include "platform/TypingNote.h"

#include <QAccessible>
#include <QTimer>

TypingNote::TypingNote(QWidget *box)
    : QLabel(box, Qt::ToolTip | Qt::FramelessWindowHint), m_box(box), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TypingNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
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
}

void TypingNote::say(const QString &words)
{
    if (!m_up)
        m_boxDescription = m_box->accessibleDescription();
    m_up = true;
    setText(words);
    setAccessibleName(words);
    adjustSize();
    move(m_box->mapToGlobal(QPoint(0, m_box->height())));
    show();
    raise();
    m_timer->start();
    // A screen reader hears the words with the box it stands in.
    m_box->setAccessibleDescription(words);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TypingNote::takeDown()
{
    m_timer->stop();
    hide();
    if (!m_up)
        return;
    m_up = false;
    m_box->setAccessibleDescription(m_boxDescription);
}
