/*
 * Holds the one document object, a function-local static, and the editors registered with it.
 * unsavedChanges combines the ImageChanges mark with any editor's open edit. The may-methods ask
 * OK/Cancel only when something would be lost. commitOpenEditsOf commits each editor and brings
 * forward each one that refuses. stored, sent and replaced clear the mark, and replaced also emits
 * imageReplaced.
 */
#include "memory/ImageDocument.h"

#include "platform/MessageBox.h"

ImageDocument &ImageDocument::instance()
{
    static ImageDocument document;
    return document;
}

void ImageDocument::addEditor(ImageEditor *editor)
{
    // No duplicates are kept, so an editor added twice is asked only once.
    if (!m_editors.contains(editor))
        m_editors.append(editor);
}

void ImageDocument::removeEditor(ImageEditor *editor) { m_editors.removeAll(editor); }

bool ImageDocument::unsavedChanges() const
{
    if (ImageChanges::marked())
        return true;
    for (const ImageEditor *e : m_editors)
        if (e->hasOpenEdit())
            return true;
    return false;
}

namespace {
bool askToGoOn(const BiText &question)
{
    return MsgBox(question, MsgIcon::Question, PromptTitle, MsgButtons::OkCancel) == MsgResult::Ok;
}
}

bool ImageDocument::mayDiscardChanges(const BiText &question) const
{
    return !unsavedChanges() || askToGoOn(question);
}

bool ImageDocument::mayReplaceRows(const QList<QPair<int, int>> &rows, bool openEdit,
                                   const BiText &question) const
{
    // An open edit alone is enough to ask. With rows {(0,16)} unmarked and openEdit false, the
    // result is true with no question.
    bool unsaved = openEdit;
    for (const auto &[first, count] : rows)
        unsaved = unsaved || ImageChanges::markedIn(first, count);
    return !unsaved || askToGoOn(question);
}

bool ImageDocument::commitOpenEditsOf(const QList<ImageEditor *> &editors) const
{
    // Every editor commits what it can; one kept open stops the caller and
    // comes forward, its box with the focus, for the user to finish it.
    bool all = true;
    // The loop does not stop at the first refusal, so every editor commits what it can.
    for (ImageEditor *e : editors)
        if (!e->commitOpenEdit()) {
            all = false;
            e->bringForward();
        }
    return all;
}

bool ImageDocument::commitAllOpenEdits() const
{
    // A copy of the list is passed, so changes to m_editors during the commits do not alter the
    // loop.
    return commitOpenEditsOf(QList<ImageEditor *>(m_editors));
}

void ImageDocument::stored() { ImageChanges::clear(); }

void ImageDocument::replaced()
{
    // The mark is cleared before the signal, so handlers already see a cleared image.
    ImageChanges::clear();
    emit imageReplaced();
}

void ImageDocument::sent(int firstRow, const QList<ImageRow> &rows) { ImageChanges::clearAsSent(firstRow, rows); }
