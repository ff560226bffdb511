#include "platform/BoxState.h"

#include <QLineEdit>
#include <algorithm>

BoxState::BoxState(const QLineEdit &box)
    : m_text(box.text()), m_caret(box.cursorPosition()), m_maxLength(box.maxLength())
{
    if (box.hasSelectedText()) {
        m_selStart = box.selectionStart();
        m_selLength = box.selectionLength();
    }
}

BoxState::BoxState(const QString &text, int maxLength)
    : m_text(text), m_caret(int(text.size())), m_maxLength(maxLength)
{
}

void BoxState::setCursorPosition(int pos)
{
    m_caret = std::clamp(pos, 0, int(m_text.size()));
    m_selStart = m_caret;
    m_selLength = 0;
}

void BoxState::setSelection(int start, int length)
{
    const int size = int(m_text.size());
    start = std::clamp(start, 0, size);
    const int end = std::clamp(start + length, 0, size);
    m_selStart = std::min(start, end);
    m_selLength = std::abs(end - start);
    m_caret = end;
}

void BoxState::reserve(qsizetype more)
{
    m_text.reserve(m_text.size() + more);
}

void BoxState::insert(QStringView text)
{
    if (m_selLength > 0) {
        m_text.remove(m_selStart, m_selLength);
        m_caret = m_selStart;
        m_selLength = 0;
    }
    const qsizetype room = std::max<qsizetype>(0, m_maxLength - m_text.size());
    const QStringView in = text.first(std::min(room, text.size()));
    m_text.insert(m_caret, in);
    m_caret += int(in.size());
    m_selStart = m_caret;
}
