#pragma once
// Types a text into a widget quickly, key by key, as a person does: each
// character a real key press and release, also a character beyond ASCII
// ("é"), which QTest::keyClicks cannot send.
#include <QString>
#include <QTest>
#include <QWidget>

inline void typeKeys(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            const auto key = Qt::Key(ch.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
        }
    }
}
