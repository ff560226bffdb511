#pragma once
// The note a text box shows under itself when it drops a typed key it cannot
// hold: a tool-tip-like label that never takes the focus, so the keys typed
// behind the dropped one land in the box. It says which characters the box
// takes, in the language in use, is read by a screen reader (the box's
// description and an alert while it is up) and goes after a few seconds or
// when the box loses the focus.
#include <QLabel>
#include <QPointer>

class QTimer;

class TypingNote : public QLabel
{
    Q_OBJECT
public:
    // The note of `box`: a window of its own, owned by the box.
    explicit TypingNote(QWidget *box);

    // Shows `words` under the box (again, for a new refusal).
    void say(const QString &words);
    // Takes the note down and gives the box its own description back.
    void takeDown();

    static constexpr int ShownMs = 5000;

private:
    QWidget *m_box;
    QTimer *m_timer;
    QString m_boxDescription;  // the box's description while no note is up
    bool m_up = false;
};
