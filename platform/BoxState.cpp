/*
 * Models a line edit's text, caret, selection and length limit without touching the widget: the
 * constructor copies them from the box, setCursorPosition, setSelection and insert replay what
 * keys would do, and trimmedText reads the text without its outer blanks. The positions of the
 * first and last non-blank character are cached in mutable fields. insert shifts and extends them
 * while no selection gives way, and drops them once one does, so that the next trimmedText scans
 * the text again.
 */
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
    // Example: size 10, start 5, length -3 gives end 2, so the selection starts at 2 with length 3
    // and the caret stands at 2.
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
    // Removing a selection can take away the first or last non-blank, so the cached ends are
    // forgotten rather than adjusted.
    if (m_selLength > 0) {
        m_text.remove(m_selStart, m_selLength);
        m_caret = m_selStart;
        m_selLength = 0;
        m_endsKnown = false;
    }
    // With maxLength 15 and 13 characters held, "abcd" goes in as "ab"; a full box takes nothing.
    const qsizetype room = std::max<qsizetype>(0, m_maxLength - m_text.size());
    const QStringView in = text.first(std::min(room, text.size()));
    m_text.insert(m_caret, in);
    if (m_endsKnown) {
        // What stood from the caret on moves behind what went in.
        if (m_first >= m_caret)
            m_first += in.size();
        if (m_last >= m_caret)
            m_last += in.size();
        for (qsizetype i = 0; i < in.size(); ++i) {
            if (in.at(i) == QLatin1Char(' '))
                continue;
            const qsizetype at = m_caret + i;
            m_first = m_first < 0 ? at : std::min(m_first, at);
            m_last = std::max(m_last, at);
        }
    }
    m_caret += int(in.size());
    m_selStart = m_caret;
}

void BoxState::findEnds() const
{
    m_first = m_last = -1;
    for (qsizetype i = 0; i < m_text.size(); ++i)
        if (m_text.at(i) != QLatin1Char(' ')) {
            m_first = i;
            break;
        }
    // Runs only when a non-blank was found and stops at it, so m_last is then always set.
    for (qsizetype i = m_text.size() - 1; m_first >= 0 && i >= m_first; --i)
        if (m_text.at(i) != QLatin1Char(' ')) {
            m_last = i;
            break;
        }
    m_endsKnown = true;
}

QStringView BoxState::trimmedText() const
{
    if (!m_endsKnown)
        findEnds();
    if (m_first < 0)
        return {};
    return QStringView(m_text).sliced(m_first, m_last - m_first + 1);
}
