#pragma once
// A person's mouse and keys on a real X server (the XTest extension), for
// the tests that run on the xcb platform under Xvfb: a press goes through
// the window system, which hands it to whatever window lies at the point,
// as a person's does. Each action waits until the program has handled what
// the server sent it (`settle`). Only the real-display tests link it
// (RealInput.cpp, with X11 and Xtst).
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <memory>

class QWidget;

class RealInput
{
public:
    RealInput();
    ~RealInput();
    RealInput(const RealInput &) = delete;
    RealInput &operator=(const RealInput &) = delete;

    // True on an X server with the XTest extension and the xcb platform.
    bool available() const;

    // The pointer to `global` (screen pixels).
    void moveTo(QPoint global);
    // Button 1 is the left, 2 the middle, 3 the right.
    void press(int button = 1);
    void release(int button = 1);
    // A click at `global`: the pointer comes onto the point from beside it
    // (what lies under it sees it come), then presses and lets go.
    void click(QPoint global, int button = 1);
    // A click on `w` at `at` (its centre when not given).
    void click(const QWidget *w, QPoint at = {-1, -1}, int button = 1);

    // Types `text` as a person does on a US keyboard: printable ASCII only.
    void type(const QString &text);
    // One key (Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_F4, a
    // letter's Qt::Key_A...), with Ctrl and/or Shift held.
    void key(int qtKey, bool ctrl = false, bool shift = false);
    // Each key combination of `sequence` in turn, its modifiers (Ctrl,
    // Shift, Alt, Meta) held around its key: a standard key as this
    // platform binds it, QKeySequence(QKeySequence::Close) say. Its keys
    // are those key() knows.
    void keys(const QKeySequence &sequence);

    // Waits until the program has handled everything the server sent it so
    // far, then delivers what that posted.
    void settle();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
