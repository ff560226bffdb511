#pragma once
// The note a text box shows under itself when it drops a typed key it cannot
// hold: a label drawn inside the box's window, over its controls, that never
// takes the focus nor a click (a press on it reaches the control it covers,
// as the window finds that control under the press), so the keys typed
// behind the dropped one land in the box and a click meant for the control
// under the note reaches it. It says which characters the box takes, in the
// language in use, is read by a screen reader (the box's description and an
// alert while it is up), lies wholly inside its window and on the screen
// (its words wrapped when they are long) and goes after a few seconds, at
// any mouse press in the program, when the focus leaves the box, and when
// the box is hidden.
#include <QLabel>
#include <QPointer>

class QTimer;

class TypingNote : public QLabel
{
    Q_OBJECT
public:
    // The note of `box`: a child of the box's window, gone with the box.
    explicit TypingNote(QWidget *box);
    ~TypingNote() override;

    // The note that stands for `box`, nullptr when it has none.
    static TypingNote *of(const QWidget *box);
    QWidget *box() const { return m_box; }

    // Shows `words` under the box (again, for a new refusal); `under`, in
    // the box's coordinates, is the part of the box it stands under (a
    // grid's cell), the whole box when empty.
    void say(const QString &words, const QRect &under = {});
    // The focus on `w` keeps the note up as the focus on the box does (the
    // cell editors of a grid that says a note under a cell).
    void keepWhileFocusIn(QWidget *w) { m_keepers.push_back(w); }
    // The part of the box the note stands under has moved (a grid's cell
    // scrolled, or its grid moved or resized): the note that is up stands
    // under `under` (as for say) now, its words and its seconds as they
    // were. Nothing while no note is up.
    void follow(const QRect &under);
    // Takes the note down and gives the box its own description back.
    void takeDown();
    // Where the note stands on the screen.
    QRect globalGeometry() const;

    static constexpr int ShownMs = 5000;
    // The note's words wrap at about this many average characters.
    static constexpr int WrapChars = 48;

protected:
    // While the note is up: any mouse press in the program takes it down
    // (the press goes on to what it was meant for).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes the note for its words and places it under the box (over it
    // when there is no room below), inside its window and the screen's
    // available area.
    void place();
    void focusMoved(QWidget *now);

    QPointer<QWidget> m_box;
    QRect m_under;
    QList<QPointer<QWidget>> m_keepers;
    QTimer *m_timer;
    QString m_boxDescription;  // the box's description while no note is up
    bool m_up = false;
};
