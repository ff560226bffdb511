#pragma once
// A one-line text box for the editors: a key filter that every typed key,
// pasted text (Ctrl+V, Shift+Insert, the context menu, the middle button's
// paste of the X primary selection) and dropped text passes through, an
// Enter event, and a lost-focus event that fires once per real move of the
// focus inside the program's windows (a message box taking the focus for a
// moment is not one).
// A character the box cannot hold is refused in words: a typed key is
// dropped with a note under the box that leaves the focus where it is (the
// keys typed behind it land in the box); a paste, a drop or an input-method
// commit is judged key by key as typing it would be, and refused whole with
// a message box, the box left exactly as it was (its undo history and edit
// mark included). A text holding a character no key types into a box (a
// control character other than a line break: Tab, Escape, DEL...) is
// refused so in every box, with a key filter or without. See KeyRefused. A
// drop gives the box the focus, as a click does, taken or refused; a drag
// whose text the box refuses is refused as it moves over the box (the
// pointer shows it will not be taken), and the program it came from sees a
// drop nobody took: it neither moves nor copies. A drop never moves: one
// that puts text in ends as a copy, whatever the box does with the text
// afterwards (a rule that empties the box, a cut as it is left, a Read that
// replaces the window), so the program it came from keeps its text; a drag
// that offers no copy is refused as it moves over the box, and so is a drag
// of files (addresses with no text of their own: on X their text is the
// addresses, all of them or only some). One that puts nothing in is a drop
// nobody took. A paste or a drop taken is a step of the undo history of its
// own, apart from the keys typed before and after it and from the removal
// of a selection that emptied the box (a key typed over a selection stays
// one step with its removal). A redo leaves the caret where typing what it
// put back would have, within the text and nothing selected, so the keys
// typed next go in right there.
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>

#include "platform/BoxState.h"
#include "platform/Language.h"

class QMimeData;
class TypingNote;

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    // Key codes as a filter sees them: the character's Unicode value, and
    // these two for the keys that are not characters.
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyEnter = 13;
    // A filter's answer for a character the box cannot hold (give it with
    // refuse()); `holds` says which characters the box can hold. A typed key
    // is dropped as it is typed, and the box says `holds` in a note under
    // itself (TypingNote) without taking the focus: the keys typed after it
    // land in the box. A 0 answer, by contrast, drops a typed key without a
    // word (a letter in a box that takes only digits, a key past what the
    // box's rule lets in).
    //
    // A paste, a drop or an input-method commit is one action with nothing
    // typed behind it: it puts in exactly what typing its characters key by
    // key at the same place, over the same selection, would, each key judged
    // with the box as typing would leave it (a BoxKeyFilter is handed the
    // box's state as that key would meet it, BoxState). Where typing
    // would refuse or drop any one of its keys, it is refused whole: nothing
    // of it is inserted, the box is not touched (text, caret, selection,
    // undo history, edit mark), and one message box (exclamation icon, the
    // prompt title) says the filter's `holds`, or that the box cannot take
    // the text. A text holding a control character other than a line break
    // (Tab, Escape, DEL, a C1 control: no key types one into a box) is
    // refused so before any filter sees it, in every box, filtered or not;
    // the line breaks of a paste, a drop or a commit go first. What goes past the
    // box's capacity is refused or cut as setCapacity says; past a maxLength
    // alone, cut. A paste or drop taken is a step of the undo history of its
    // own, apart from what was typed before and after it (endUndoStep).
    static constexpr int KeyRefused = -1;
    // For a filter: returns KeyRefused, noting the words the refusal shows.
    static int refuse(const BiText &holds);

    // Called for each character of a typed key's text, of a paste, a drop or
    // an input-method commit, the invisible ones included (zero-width, soft
    // hyphen, private use); a character beyond 16 bits is judged as its two
    // surrogate halves, which go in together or not at all. Returns the code
    // to use instead (the same code to let it pass), 0 to discard it, or
    // KeyRefused. Keys without text (cursor keys, Home, Delete, Tab) and
    // shortcuts never reach the filter: Ctrl+V is a paste, not the letter v.
    // A full-width digit, point or minus (AsciiNumberForm: what an East
    // Asian input method types) is offered as its ASCII form first, and goes
    // in so where the filter takes that; else it is judged as itself.
    using KeyFilter = std::function<int(int key)>;
    // The same for a rule that reads the box (its text, caret or selection):
    // it is handed the box as the key meets it, and reads that only. A typed
    // key hands the box as it stands; a key of a paste, a drop or a commit
    // what typing the keys before it would have left (BoxState, kept key by
    // key), so the box itself is never touched while a text is judged. Read
    // its text in place (a copy of it, changed, costs its whole length at
    // every key of a long paste).
    using BoxKeyFilter = std::function<int(int key, const BoxState &box)>;

    explicit TextBox(QWidget *parent = nullptr);

    // A filter that does not read the box, as one handed it (empty stays
    // empty).
    static BoxKeyFilter asBoxFilter(KeyFilter filter);

    void setKeyFilter(KeyFilter filter) { m_filter = asBoxFilter(std::move(filter)); }
    void setKeyFilter(BoxKeyFilter filter) { m_filter = std::move(filter); }

    // What a paste, drop or input-method commit that would make the text
    // longer than the box holds does: refused whole, or cut to what fits.
    enum class Longer { RefusedWhole, CutToFit };
    // The box holds at most `chars` characters (blanks included): a typed
    // key beyond them is refused as a refused key is, with `words`; a longer
    // paste, drop or commit as `longer` says. Also the box's maxLength.
    void setCapacity(int chars, const BiText &words, Longer longer = Longer::RefusedWhole);

    // The words of the typing note up now, empty when none is up.
    QString typingNote() const;

    // Shows every character as ch (a password box shows "*").
    void setPasswordChar(QChar ch);

    // Inserts text at the cursor through the filter, like a paste (a refused
    // character refuses it whole, with the box's words). A paste is one
    // line: its line breaks go before the filter sees it.
    void pasteText(const QString &text);

signals:
    // Enter passed the filter. QLineEdit's returnPressed/editingFinished are
    // not raised by this box; this is its Enter event.
    void enterPressed();
    // The focus went to another control of the program. Not raised when a
    // message box or another application takes the focus for a while (the
    // box keeps the focus in its window's view), nor again while a handler of
    // this signal is still running.
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A dragged text is judged at each move over the box where it would
    // land, as the drop would judge it: one the box would not take is
    // ignored there, and one it would take is offered a copy
    // (dropActionFor). A drag of files is ignored as it enters.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The middle button's release pastes the X primary selection, where the
    // system has one and the box is not read-only: pasteSelection.
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The middle button's paste of `selection`: at the caret the press put,
    // nothing selected, then judged as pasteText judges Ctrl+V.
    void pasteSelection(const QString &selection);

private:
    int applyFilter(int key, const BoxState &box) const { return m_filter ? m_filter(key, box) : key; }
    // What the filter makes of a text met in `box` (this box for a typed
    // key): the characters to insert, or the words of its refusal.
    struct Passed {
        QString text;
        std::optional<BiText> refusal;
    };
    Passed pass(const QString &text, const BoxState &box) const;
    // A typed key's text, met in the box as it stands: pass(), then the
    // capacity rule.
    Passed passInto(const QString &text) const;
    // The capacity rule, one for a typed key, a paste, a drop and a commit,
    // with a key rule or without: how much of `text`, put in over the
    // selection of `box`, fits (whole characters: never between the two
    // halves of one beyond 16 bits), and what becomes of the rest: none is
    // left (Fits); the box is full there (a paste stops and the rest is
    // cut: past a maxLength alone, or a capacity that cuts; a typed key the
    // line edit drops); or it goes beyond what the box holds, refused with
    // its capacity's words.
    enum class Rest { Fits, Cut, Beyond };
    struct Fit {
        qsizetype length;  // of text's start, what goes in
        Rest rest;
    };
    enum class Way { Typed, Pasted };
    Fit fit(const BoxState &box, QStringView text, Way way) const;
    // What typing `text` key by key would put in at the caret over the
    // selection (or over `span` of the text): a control character other
    // than a line break refuses it whole (CannotTake), in every box; then
    // each key is judged as the box would stand when it comes, the ones
    // before it in: they are typed into the box's state (BoxState), which a
    // BoxKeyFilter is handed. A key that typing would refuse or drop
    // refuses the whole text, with the filter's words or CannotTake; a
    // text past the box's capacity is refused or cut as the capacity says,
    // past its maxLength cut. The box itself is not touched.
    struct Span {
        int start;
        int length;
    };
    Passed typeThrough(const QString &text, std::optional<Span> span = std::nullopt) const;
    // Whether a drag carries text of its own: not a drag of files or links
    // whose text (on X) is nothing but some or all of their addresses, one
    // per line, each as its address, encoded or not, or a file's path.
    static bool dragsText(const QMimeData &data);
    // A dragged or dropped text, judged where it would land (typeThrough);
    // nothing to judge when it holds no text of its own (dragsText).
    Passed judgeDrop(const QDropEvent &event);
    // How a drag judged `out` here ends for the program it came from: as a
    // copy when the box takes some of it, whatever the drag proposes (a
    // move would lose it there, and the box may not keep it); as a drop
    // nobody took when the box refuses it or keeps nothing of it, or the
    // drag offers no copy.
    static Qt::DropAction dropActionFor(const QDropEvent &event, const Passed &out);
    // Ends the undo step under way, so that what goes in next is a step of
    // its own (in a box emptied by removing a selection too), but over a
    // selection: what replaces it is one step with its removal.
    void endUndoStep();
    // The accepted text of a paste goes in as a step of the undo history of
    // its own, apart from the keys typed before and after it and
    // from a removal that has just emptied the box.
    void insertAsOneStep(const QString &text);
    // Redo (its keys, the context menu's entry): the line edit's, then the
    // caret where typing what it put back would have left it, within the
    // text, nothing selected; the keys typed next are a step of their own.
    void redoAsTyped();
    // A drop gives the box the focus, as a click does.
    void takeFocusFromDrop();
    bool filtering() const { return m_filter || m_capacity >= 0; }
    // The message box of a refused text; the box keeps what it held.
    void sayRefused(const BiText &holds);
    // The note of a refused typed key; the focus stays in the box.
    void noteRefused(const BiText &holds);

    BoxKeyFilter m_filter;
    int m_capacity = -1;
    std::optional<BiText> m_capacityWords;
    Longer m_longer = Longer::RefusedWhole;
    QPointer<TypingNote> m_note;  // lives in the box's window
    bool m_inLostFocus = false;
};
