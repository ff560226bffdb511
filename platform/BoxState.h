#pragma once
// The box as a key meets it: its text, caret, selection and maxLength, what
// a key rule that reads its box is handed (TextBox::BoxKeyFilter). A typed
// key meets the box as it stands; each key of a paste, a drop or an
// input-method commit meets what typing the keys before it would have left,
// kept here key by key without touching the box, in time that grows with the
// number of keys, not with their square.
#include <QString>
#include <QStringView>

class QLineEdit;

class BoxState
{
public:
    // The box as it stands (its text is shared, not copied).
    explicit BoxState(const QLineEdit &box);

    // Read as the line edit's members of the same names are.
    const QString &text() const { return m_text; }
    int cursorPosition() const { return m_caret; }
    bool hasSelectedText() const { return m_selLength > 0; }
    int selectionStart() const { return hasSelectedText() ? m_selStart : -1; }
    int selectionLength() const { return m_selLength; }
    int maxLength() const { return m_maxLength; }
    // The text without the blanks (U+0020) at its ends, as TrimSpaces reads
    // it, for a rule that reads no more than that: kept as keys go in, so
    // that it costs a key nothing however many blanks the box holds.
    QStringView trimmedText() const;

    // The caret at `pos`, nothing selected.
    void setCursorPosition(int pos);
    // `length` characters from `start` selected (backwards for a negative
    // length), the caret at start + length, as the line edit's.
    void setSelection(int start, int length);
    // Room for `more` characters to come behind what the box holds now, so
    // that inserting them copies nothing already in.
    void reserve(qsizetype more);
    // What typing `text` does: the selection gives way, `text` goes in at
    // the caret, cut at maxLength, and the caret stands behind it.
    void insert(QStringView text);

private:
    // The first and last character of the text that is no blank (-1: none);
    // worked out again only once a selection has given way.
    void findEnds() const;

    QString m_text;
    mutable bool m_endsKnown = false;
    mutable qsizetype m_first = -1;
    mutable qsizetype m_last = -1;
    int m_caret = 0;
    int m_selStart = 0;
    int m_selLength = 0;
    int m_maxLength = 32767;
};
