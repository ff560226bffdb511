#pragma once
// The memory image as the user's document: whether it holds work not yet
// saved or written (its unsaved-change mark, ImageChanges, and the edits
// still open in the editors), the question asked before that work is lost,
// and the editors' open edits committed before the image is saved or sent,
// or dropped once it is replaced (imageReplaced). Open, the whole Read, an editor's own
// Read, Clear and Default ask it before they replace what the user sees;
// Exit asks whether anything is unsaved; a save of the image and the whole
// write commit the open edits through it.
#include <QList>
#include <QObject>
#include <QPair>

#include "memory/ImageChanges.h"
#include "platform/Language.h"

// What the document asks of a window that edits the image in place.
class ImageEditor
{
public:
    // True while an edit is open that leaving it would store.
    virtual bool hasOpenEdit() const = 0;
    // Stores an open edit: false when it may be neither stored nor dropped
    // (it stays open with its warning).
    [[nodiscard]] virtual bool commitOpenEdit() = 0;
    // Brings the window forward with its kept edit, for the user to finish.
    virtual void bringForward() = 0;

protected:
    ~ImageEditor() = default;
};

class ImageDocument : public QObject
{
    Q_OBJECT
public:
    static ImageDocument &instance();

    // The editors the document asks; an editor adds itself while it exists.
    void addEditor(ImageEditor *editor);
    void removeEditor(ImageEditor *editor);

    // The user's work would be lost without a question: the image holds a
    // change not yet saved or written, or an editor holds an open edit.
    bool unsavedChanges() const;
    // Before the image is thrown away or replaced (a Clear, a Default, a
    // ".dat" opened, the whole radio read): with unsavedChanges(), asks
    // `question` (OK, Cancel) and says whether to go on; without, true and
    // no question.
    bool mayDiscardChanges(const BiText &question) const;
    // Before an editor's own read replaces its rows: asks `question` while
    // the rows (first, count) hold a change not yet saved or `openEdit`.
    bool mayReplaceRows(const QList<QPair<int, int>> &rows, bool openEdit, const BiText &question) const;

    // The one stop for an edit kept open, before a save or a write: commits
    // the open edits of `editors`; where one is kept open, its window comes
    // forward with the edit and its warning, and the result is false: the
    // caller must not go on.
    [[nodiscard]] bool commitOpenEditsOf(const QList<ImageEditor *> &editors) const;
    // Every editor's: before a save of the image or a whole-radio write.
    [[nodiscard]] bool commitAllOpenEdits() const;

    // The image was saved to a ".dat": the unsaved-change mark is cleared;
    // the open edits stay (a save has committed them).
    void stored();
    // The whole write sent rows first.. as `sent` holds them
    // (ImageChanges::clearAsSent).
    void sent(int firstRow, const QList<ImageRow> &rows);
    // The image was replaced whole from a store (a ".dat" opened, the whole
    // radio read), the one call for it: the unsaved-change mark is cleared
    // and every editor drops its open edit (imageReplaced).
    void replaced();

signals:
    // Every editor drops its open edit, which belonged to the old image.
    void imageReplaced();

private:
    ImageDocument() = default;
    QList<ImageEditor *> m_editors;
};
