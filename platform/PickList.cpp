/*
 * Wraps QComboBox so that only a user's pick or setListIndex raises picked. Filling and showing
 * items run with m_silent set, which mutes the forwarded textChanged. The methods that change the
 * text compare it before and after, then emit textChanged once themselves. A value with no item
 * lives in the placeholder text and accessible name: showUnlisted sets it, endUnlisted clears it
 * and paintEvent draws it.
 */
#include "platform/PickList.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    // activated comes only from user interaction, so index changes made by the program never reach
    // picked this way.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!m_silent && i >= 0 && i < count())
            emit picked(i);
    });
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_silent)
            emit textChanged(t);
    });
    // An item shown ends a value shown without one.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            endUnlisted();
    });
}

void PickList::keepSelection(int before)
{
    // QComboBox makes the first item current when items go into an empty non-editable list, so the
    // earlier index is put back.
    if (currentIndex() != before)
        setCurrentIndex(before);
}

void PickList::clearList()
{
    const QString old = text();
    m_silent = true;
    clear();
    setCurrentIndex(-1);
    endUnlisted();
    if (m_edit)
        m_edit->setText(QString());
    m_silent = false;
    // Emits one textChanged for the whole clearing, and none when the text was already empty.
    if (!old.isEmpty())
        emit textChanged(QString());
}

void PickList::addItem(const QString &text) { addItems(QStringList{text}); }

void PickList::addItems(const QStringList &texts)
{
    const int before = currentIndex();
    const QString typed = m_edit ? m_edit->text() : QString();
    m_silent = true;
    QComboBox::addItems(texts);
    keepSelection(before);
    // In an editable list QComboBox may put an added item's text into the field; with nothing
    // selected, the typed text is restored.
    if (m_edit && before < 0)
        m_edit->setText(typed);
    m_silent = false;
}

int PickList::wholeItemsWidth() const
{
    int text = 0;
    // Takes the widest item text; the style then adds frame and arrow space, so an empty list gets
    // only that overhead.
    for (int i = 0; i < count(); ++i)
        text = std::max(text, fontMetrics().horizontalAdvance(itemText(i)));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QSize contents(text, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, this).width();
}

void PickList::showIndex(int i)
{
    const QString old = text();
    m_silent = true;
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
    m_silent = false;
    if (text() != old)
        emit textChanged(text());
}

void PickList::showUnlisted(const QString &text)
{
    showIndex(-1);
    setPlaceholderText(text);
    setAccessibleName(text);
}

void PickList::endUnlisted()
{
    // Returning early when nothing unlisted is shown leaves an accessible name set elsewhere
    // untouched.
    if (placeholderText().isEmpty())
        return;
    setPlaceholderText(QString());
    setAccessibleName(QString());
}

void PickList::setListIndex(int i)
{
    if (i < 0 || i >= count()) {
        showIndex(-1);
        return;
    }
    showIndex(i);
    emit picked(i);
}

void PickList::setText(const QString &t)
{
    if (m_edit) {
        const QString old = text();
        m_silent = true;
        setEditText(t);
        m_silent = false;
        if (text() != old)
            emit textChanged(text());
        return;
    }
    // An exact, case-sensitive match is tried first, then a match ignoring surrounding blanks on
    // both sides, so NumberPrintForm's " 5" finds the item "5".
    int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        const QString bare = t.trimmed();
        for (int k = 0; k < count() && i < 0; ++k)
            if (itemText(k).trimmed() == bare)
                i = k;
    }
    showIndex(i);
}

void PickList::setTypingAllowed(bool on)
{
    if (on == isEditable())
        return;
    const int before = currentIndex();
    // m_silent stays set across the swap, so the text changes it causes raise no textChanged.
    m_silent = true;
    if (on) {
        m_edit = new TextBox(this);
        m_edit->setKeyFilter(m_filter);
        connect(m_edit, &TextBox::enterPressed, this, &PickList::enterPressed);
        setEditable(true);
        setLineEdit(m_edit);
        // NoInsert stops Enter from adding typed text as an item; removing the completer stops
        // typing from completing to item texts.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
    } else {
        // The edit field stands for the list's focus (its focus proxy is the
        // list): deleted later with that link, it would take the list's
        // focus away with it.
        m_edit->setFocusProxy(nullptr);
        setEditable(false);  // deletes the edit field, later
        m_edit = nullptr;
    }
    keepSelection(before);
    m_silent = false;
}

void PickList::setKeyFilter(TextBox::KeyFilter filter)
{
    setKeyFilter(TextBox::asBoxFilter(std::move(filter)));
}

void PickList::setKeyFilter(TextBox::BoxKeyFilter filter)
{
    m_filter = std::move(filter);
    if (m_edit)
        m_edit->setKeyFilter(m_filter);
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!m_edit) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            emit enterPressed();
            return;
        }
        // A closed list does not search its items by the letters typed.
        const QString t = event->text();
        // Printable keys without Ctrl or Alt are swallowed. Space, keys without text (such as the
        // cursor keys) and shortcuts go on to QComboBox.
        if (key != Qt::Key_Space && !t.isEmpty() && t.at(0).category() != QChar::Other_Control
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent *event)
{
    // The ignored wheel event goes on to the parent, which can scroll.
    event->ignore();  // a closed list keeps its value while the form scrolls
}

void PickList::paintEvent(QPaintEvent *event)
{
    // The combo box draws a text without an item in the grey of a hint;
    // here it is a value, drawn as the text of a chosen item is.
    const QString unlisted = unlistedText();
    if (unlisted.isEmpty() || isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // Draws the frame and label as QComboBox does, but with the text colour as the pen and the
    // unlisted text as the label.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = unlisted;
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void PickList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Focus lost to another window, or to the list's own popup, is not reported.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}
