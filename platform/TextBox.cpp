#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/TypingNote.h"

namespace {
// The words a filter gave with its last KeyRefused (the filters run on the
// GUI thread, one at a time, and pass() collects them right after each).
std::optional<BiText> pendingRefusal;

// A filter that refused without words.
constexpr BiText CannotHold{"This box cannot hold that character .", "此处不能输入该字符 ！"};
// A paste, drop or commit that typing would not take whole: a key of it
// would have been dropped without a word (a letter in a number box, a key
// past what the box's rule lets in).
constexpr BiText CannotTake{"This box cannot take that text .", "此处不能输入该文本 ！"};

// A key whose text the line edit would put into the box, whatever its
// characters: printable ones and the invisible ones (zero-width, soft
// hyphen, private use, a character beyond 16 bits as its surrogate pair).
// A key led by a control character (Tab, Escape, Delete, Ctrl with a
// letter on most systems) is a key the line edit acts on, and a key held
// with Ctrl alone is a shortcut (a format character typed with Ctrl+Shift,
// as some systems type one, is text).
bool entersText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
        return false;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const bool shortcut = held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
    return !shortcut || text.at(0).category() == QChar::Other_Format;
}

// A pasted or dropped text is one line: its line breaks go before the
// filter sees it.
QString oneLine(const QString &text)
{
    QString t = text;
    return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// A character no key types into a box: a control character other than a
// line break (Tab and Backtab move the focus, Escape, DEL and the C1
// controls put nothing in).
bool holdsUntypable(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) {
        return ch.category() == QChar::Other_Control && ch != QLatin1Char('\r') && ch != QLatin1Char('\n');
    });
}
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

TextBox::BoxKeyFilter TextBox::asBoxFilter(KeyFilter filter)
{
    if (!filter)
        return {};
    return [filter = std::move(filter)](int key, const BoxState &) { return filter(key); };
}

int TextBox::refuse(const BiText &holds)
{
    pendingRefusal = holds;
    return KeyRefused;
}

void TextBox::setCapacity(int chars, const BiText &words, Longer longer)
{
    m_capacity = chars;
    m_capacityWords = words;
    m_longer = longer;
    setMaxLength(chars);
}

QString TextBox::typingNote() const
{
    return m_note && m_note->isVisible() ? m_note->text() : QString();
}

TextBox::Fit TextBox::fit(const BoxState &box, QStringView text, Way way) const
{
    const qsizetype limit = m_capacity >= 0 ? m_capacity : box.maxLength();
    qsizetype room = std::max<qsizetype>(0, limit - (box.text().size() - box.selectionLength()));
    if (text.size() <= room)
        return {text.size(), Rest::Fits};
    if (room > 0 && text.at(room - 1).isHighSurrogate())
        --room;  // a character beyond 16 bits goes in whole or not at all
    if (m_capacity < 0 || (way == Way::Pasted && m_longer == Longer::CutToFit))
        return {room, Rest::Cut};
    return {room, Rest::Beyond};
}

TextBox::Passed TextBox::passInto(const QString &text) const
{
    const BoxState box(*this);
    Passed out = pass(text, box);
    if (!out.refusal && fit(box, out.text, Way::Typed).rest == Rest::Beyond) {
        out.refusal = *m_capacityWords;
        out.text.clear();
    }
    return out;
}

TextBox::Passed TextBox::pass(const QString &text, const BoxState &box) const
{
    Passed out;
    if (!m_filter) {
        out.text = text;
        return out;
    }
    auto refused = [&out] {
        out.refusal = pendingRefusal.value_or(CannotHold);
        pendingRefusal.reset();
        out.text.clear();
        return out;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        pendingRefusal.reset();
        if (ch.isSurrogate()) {
            // A character beyond 16 bits comes as two halves: the filter
            // judges both, and the pair goes in whole or not at all. A half
            // without its pair is no character.
            const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (!pair) {
                (void)applyFilter(ch.unicode(), box);
                return refused();
            }
            const QChar low = text.at(++i);
            const int first = applyFilter(ch.unicode(), box);
            if (first == KeyRefused)
                return refused();
            const int second = applyFilter(low.unicode(), box);
            if (second == KeyRefused)
                return refused();
            if (first == ch.unicode() && second == low.unicode())
                out.text.append(ch).append(low);
            continue;
        }
        int code = 0;
        if (const QChar ascii = AsciiNumberForm(ch); ascii != ch) {
            // A full-width digit, point or minus goes in as its ASCII form
            // where the box takes that form; else it is judged as itself.
            code = applyFilter(ascii.unicode(), box);
            if (code == KeyRefused || code == 0) {
                pendingRefusal.reset();
                code = applyFilter(ch.unicode(), box);
            }
        } else {
            code = applyFilter(ch.unicode(), box);
        }
        if (code == KeyRefused)
            return refused();
        if (code > 0 && code <= 0xFFFF && code != KeyBackspace && code != KeyEnter
            && !QChar::isSurrogate(char32_t(code)))
            out.text += QChar(char16_t(code));
    }
    pendingRefusal.reset();
    return out;
}

TextBox::Passed TextBox::typeThrough(const QString &text, std::optional<Span> span) const
{
    Passed out;
    if (holdsUntypable(text)) {
        out.refusal = CannotTake;
        return out;
    }
    BoxState box(*this);
    if (span && span->length > 0)
        box.setSelection(span->start, span->length);
    else if (span)
        box.setCursorPosition(span->start);
    if (!filtering()) {
        // Taken as it stands up to the maxLength, cut there as typing would
        // stop.
        out.text = text.left(fit(box, text, Way::Pasted).length);
        return out;
    }
    // The keys are typed into the box's state, so that a rule that reads
    // the box (its text, caret or selection) meets each key as typing would,
    // and the box itself (its undo history and edit mark with it) is not
    // touched. Each key costs its own length: the state keeps room for the
    // whole text, and nothing else holds its text while a key goes in.
    box.reserve(text.size());
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString key = text.mid(i, step);
        i += step;
        const Rest room = fit(box, key, Way::Pasted).rest;
        if (room == Rest::Cut)
            break;  // the box is full: the rest is cut
        const Passed one = pass(key, box);
        if (one.refusal || one.text.size() != key.size()) {
            out.refusal = one.refusal.value_or(CannotTake);
            break;
        }
        if (room == Rest::Beyond) {
            out.refusal = *m_capacityWords;
            break;
        }
        out.text += one.text;
        box.insert(one.text);
    }
    if (out.refusal)
        out.text.clear();
    return out;
}

void TextBox::endUndoStep()
{
    // The line edit ends a step of its undo history when the caret moves:
    // it is moved away and back, quietly, and ends where it was. A
    // selection that what comes next replaces starts a step by itself, the
    // removal and what replaces it one step, as typing over it is.
    if (hasSelectedText())
        return;
    const QSignalBlocker quiet(this);
    if (text().isEmpty()) {
        // The caret cannot move in an empty box, which may have been emptied
        // by removing a selection just now: clearing it ends the step (it
        // changes nothing, marks no edit and adds nothing to the history).
        clear();
        return;
    }
    const int caret = cursorPosition();
    setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    setCursorPosition(caret);
}

void TextBox::insertAsOneStep(const QString &text)
{
    // An insert joins the undo step of the keys typed just before it (and
    // the keys typed behind it join its own), and of a removal that has
    // just emptied the box; the line edit's own paste is a step by itself.
    endUndoStep();
    insert(text);
    endUndoStep();
}

void TextBox::redoAsTyped()
{
    if (isReadOnly())
        return;
    const QString before = text();
    redo();
    // The line edit's redo can leave the caret one past where the next step
    // begins, beyond the end of the text (a key typed there goes in behind a
    // blank nobody typed), and a selection nobody made (a key typed there
    // replaces characters nobody chose). The caret goes where typing what
    // the redo put back would have left it: right behind what it put back,
    // or where it took text away; nothing is selected, and what comes next
    // is a step of its own.
    const QString after = text();
    int caret = std::min(cursorPosition(), int(after.size()));
    if (after != before) {
        qsizetype same = 0;  // at the start of both
        while (same < before.size() && same < after.size() && before.at(same) == after.at(same))
            ++same;
        qsizetype tail = 0;  // at the end of both, behind what is the same at the start
        while (tail < before.size() - same && tail < after.size() - same
               && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
            ++tail;
        caret = int(after.size() - tail);
    }
    setCursorPosition(caret);  // which selects nothing
    endUndoStep();
}

void TextBox::sayRefused(const BiText &holds)
{
    // Modal: the box's window gets the focus back, on this box, when it
    // closes; nothing of the refused text was inserted.
    MsgBox(holds.text(), MsgIcon::Exclamation, PromptTitleCap);
}

void TextBox::noteRefused(const BiText &holds)
{
    if (!m_note)
        m_note = new TypingNote(this);
    m_note->say(holds.text());
}

void TextBox::setPasswordChar(QChar ch)
{
    if (ch.isNull()) {
        setEchoMode(Normal);
        setStyleSheet(QString());
        return;
    }
    setEchoMode(Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                      .arg(int(ch.unicode())));
}

void TextBox::pasteText(const QString &text)
{
    if (isReadOnly())
        return;
    const Passed out = typeThrough(oneLine(text));
    if (out.refusal) {
        sayRefused(*out.refusal);
        return;
    }
    if (!out.text.isEmpty())
        insertAsOneStep(out.text);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoAsTyped();
        event->accept();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (applyFilter(KeyEnter, BoxState(*this)) == KeyEnter)
            emit enterPressed();
        return;
    }
    if (key == Qt::Key_Backspace) {
        if (applyFilter(KeyBackspace, BoxState(*this)) == 0) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Every key that puts text in is judged whole, invisible characters
    // included: what the box shows is what passed its filter.
    const QString text = event->text();
    if (!entersText(*event) || !filtering()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Passed out = passInto(text);
    event->accept();
    if (out.refusal) {
        // Dropped as it is typed; the keys typed after it still land here.
        if (!isReadOnly())
            noteRefused(*out.refusal);
        return;
    }
    if (out.text == text) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!out.text.isEmpty() && !isReadOnly())
        insert(out.text);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    std::optional<Span> replaced;
    if (event->replacementLength() > 0)
        replaced = Span{cursorPosition() + event->replacementStart(), event->replacementLength()};
    // A commit is one line, as a paste is: its line breaks go first.
    const Passed out = typeThrough(oneLine(event->commitString()), replaced);
    if (out.refusal) {
        // The composition ends with nothing put in; the box says why.
        QInputMethodEvent none;
        QLineEdit::inputMethodEvent(&none);
        event->accept();
        if (!isReadOnly())
            sayRefused(*out.refusal);
        return;
    }
    if (!filtering() && out.text == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    copy.setCommitString(out.text, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&copy);
    event->accept();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The window lost the activation (a message box, another program) or a
    // popup opened: the focus is still ours as far as the window goes.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_inLostFocus)
        return;
    m_inLostFocus = true;
    emit lostFocus();
    m_inLostFocus = false;
}

void TextBox::hideEvent(QHideEvent *event)
{
    if (m_note)
        m_note->takeDown();
    QLineEdit::hideEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The standard paste bypasses the filter, and the standard redo may
    // leave the caret past the text's end: each is routed through this
    // box's own. An entry is known by the shortcut the menu shows beside it
    // (its text is in the language in use).
    const auto shows = [](const QAction *a, QKeySequence::StandardKey key) {
        return a->text().endsWith(QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText));
    };
    const auto reroute = [this](QAction *a, auto to) {
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, to);
    };
    for (QAction *a : menu->actions()) {
        if (shows(a, QKeySequence::Paste))
            reroute(a, [this] { pasteText(QApplication::clipboard()->text()); });
        else if (shows(a, QKeySequence::Redo))
            reroute(a, [this] { redoAsTyped(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool TextBox::dragsText(const QMimeData &data)
{
    if (!data.hasText())
        return false;
    if (!data.hasUrls())
        return true;
    // A drag of files or links: on X its text is its addresses, one per
    // line, all of them or only some (a drag of two files may name only the
    // first). It is text of its own only where a line is none of its
    // addresses, in any form an address is written in. Each form is hashed
    // once, so a long list costs its length once.
    QSet<QString> addresses;
    for (const QUrl &url : data.urls()) {
        addresses.insert(url.toString());
        addresses.insert(url.toString(QUrl::FullyEncoded));
        if (url.isLocalFile())
            addresses.insert(url.toLocalFile());
    }
    const QString text = data.text();
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty() && !addresses.contains(line.toString()))
            return true;
    }
    return false;
}

TextBox::Passed TextBox::judgeDrop(const QDropEvent &event)
{
    if (!dragsText(*event.mimeData()))
        return {};
    // Judged as a paste is, landing where it is dropped: the line edit
    // takes the selection away first and removes no text of its own for a
    // drag that started in it (its drags copy), so nothing gives way to it.
    const int at = cursorPositionAt(event.position().toPoint());
    return typeThrough(oneLine(event.mimeData()->text()), Span{at, 0});
}

Qt::DropAction TextBox::dropActionFor(const QDropEvent &event, const Passed &out)
{
    if (out.refusal || out.text.isEmpty())
        return Qt::IgnoreAction;
    // Whatever the box does with the text once it is in (a rule that
    // empties it, a cut as the box is left, a Read that replaces the
    // window), a move would have deleted it from the program it came from.
    return event.possibleActions().testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    if (!dragsText(*event->mimeData())) {
        // Files are not text: not even asked about.
        event->ignore();
        return;
    }
    // The entry of a text is taken, so that the box is asked about every
    // move over it (a widget that refuses the entry hears of none): each
    // move, the one right behind the entry first, says whether the text
    // would be taken where it would land, and how.
    event->acceptProposedAction();
}

void TextBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!dragsText(*event->mimeData())) {
        event->ignore();
        return;
    }
    const Qt::DropAction action = dropActionFor(*event, judgeDrop(*event));
    if (action == Qt::IgnoreAction) {
        // Not taken here: the pointer shows that the box won't take it, and
        // a release here is a drop nobody took, which the program the drag
        // came from neither moves nor copies.
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);  // the drop caret follows the pointer
    // Always a copy: the program the drag came from keeps its text.
    event->setDropAction(action);
    event->accept();
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        // Nothing to judge: the line edit's own.
        QLineEdit::dropEvent(event);
        if (event->isAccepted())
            takeFocusFromDrop();
        return;
    }
    const Passed out = judgeDrop(*event);
    if (out.refusal) {
        // Nothing was taken: the program the drag came from neither moves
        // nor copies its text.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        takeFocusFromDrop();
        // Said once the drag has ended, not inside it.
        QTimer::singleShot(0, this, [this, holds = *out.refusal] { sayRefused(holds); });
        return;
    }
    if (dropActionFor(*event, out) == Qt::IgnoreAction) {
        // Nothing would go in (a full box that cuts, files), or the drag
        // offers no copy: no drop.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // What the box took goes in where the drop lands, as the line edit's
    // own drop puts it (the drop caret gone, a text dragged from this box
    // left selected), and as a step of the undo history of its own, as a
    // paste is. The drag ends as a copy, so the program it came from keeps
    // its text.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    endUndoStep();
    QMimeData data;
    data.setText(out.text);
    QDropEvent copy(event->position(), Qt::CopyAction, &data, event->buttons(), event->modifiers(),
                    event->type());
    QLineEdit::dropEvent(&copy);
    if (copy.isAccepted()) {
        endUndoStep();
        event->setDropAction(Qt::CopyAction);
        event->accept();
        takeFocusFromDrop();
    }
}

void TextBox::takeFocusFromDrop()
{
    // A drop is the user's hand in the box, as a click is: the box takes
    // the focus, so that leaving it runs the checks that typing would.
    if (isReadOnly() || !isEnabled())
        return;
    if (!window()->isActiveWindow())
        window()->activateWindow();
    setFocus(Qt::MouseFocusReason);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || isReadOnly()
        || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    pasteSelection(QGuiApplication::clipboard()->text(QClipboard::Selection));
    // The line edit's own bookkeeping of the release, without its paste.
    QMouseEvent rest(event->type(), event->position(), event->scenePosition(),
                     event->globalPosition(), Qt::NoButton, event->buttons(), event->modifiers(),
                     event->pointingDevice());
    QLineEdit::mouseReleaseEvent(&rest);
    event->accept();
}

void TextBox::pasteSelection(const QString &selection)
{
    if (isReadOnly())
        return;
    // The press put the caret where it landed; a selection extended with
    // Shift is not replaced, as the line edit's own middle-button paste.
    deselect();
    pasteText(selection);
}
