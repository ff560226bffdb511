#pragma once
// Types a text into a widget quickly, key by key, as a person does: each
// character a real key press and release, also a character beyond ASCII
// ("é"), which QTest::keyClicks cannot send, an invisible one (a zero-width
// space, a soft hyphen) and one beyond 16 bits (an emoji: one key whose
// text is its surrogate pair, as an input of the system sends it).
#include <QString>
#include <QTest>
#include <QWidget>

// One key whose text is `text`, held with `modifiers`.
inline void typeKey(QWidget *widget, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const char32_t first = text.isEmpty() ? 0 : text.toUcs4().value(0);
    const auto key = first > 0 && first < 0x10000 ? Qt::Key(QChar(char16_t(first)).toUpper().unicode())
                                                  : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

inline void typeKeys(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            typeKey(widget, text.mid(i, 2));
            ++i;
        } else {
            typeKey(widget, QString(ch));
        }
    }
}
