#pragma once
// The base of every editor window that reads and writes its own stretch of
// the radio: the link controls (ProgressBar1, Label_tr_count,
// Label_PassWord, Text_PassWord, Command_read, Command_Write) with the
// window's serial port, timers and exchange; placement from the main
// window's size; captions from a table by objectName in both languages;
// and, from ExchangeWindow, the busy rule, Close and the exchange stopped
// when the window unloads; and the redraw from the image whenever the window is activated, which
// runs before the click or key that activated it is handled.
//
// A window fills in: its controls, its caption table, its exchange (a row
// of LinkProfile, and the LinkClient points where it departs), the image
// rows it shows and its show routine (showImage). Windows with an in-cell
// grid editor also commit and drop its open edit (commitOpenEdit,
// discardOpenEdit); closing the window commits it first. Every editor is
// one of the ImageDocument's: it asks the editor for its open edit, and the
// editor drops it when the document says the image was replaced.
#include <QList>
#include <functional>
#include <initializer_list>

#include "linkwindows/ExchangeWindow.h"
#include "memory/ImageDocument.h"
#include "link/LinkSettings.h"
#include "platform/Language.h"

class LinkSession;
class QLabel;
class QProgressBar;
class QPushButton;
class TextBox;

class EditorWindow : public ExchangeWindow, public ImageEditor
{
    Q_OBJECT
public:
    ~EditorWindow() override;

    // The load routine: captions, placement, the exchange reset, the
    // window's own load (loadForm), then the image shown.
    void formLoad() override;
    // Refused while the exchange runs, as ExchangeWindow says. Then commits
    // an edit still open, as leaving its cell would: one the rules keep open
    // (with their warning) keeps the window open with it, and closing
    // fails, whether by the close box, a Close button or Windows::unload.
    bool queryUnload() override;
    // The redraw on activation (see refresh): its one entry, whether the
    // window's frame became the active one, the main window came back to the
    // front with the frame active, or a click into the window came before
    // its activation.
    void formActivate() override;

    // Redraws the window from the image now, unless a commit of its own is
    // under way. An open edit survives when the image it belongs to is
    // unchanged, and is dropped when the image was replaced meanwhile.
    void refresh();
    // The image rows the window shows changed since it last showed them.
    bool shownChanged() const;

    // Drops an edit still open in the window (the image was replaced).
    virtual void discardOpenEdit() {}
    // True while an edit is open in the window that leaving it would store
    // (its text differs from what was shown). Asks nothing, commits nothing.
    bool hasOpenEdit() const override { return false; }
    // This window's open edit committed (its Save and Write buttons), as
    // ImageDocument::commitOpenEditsOf does.
    [[nodiscard]] bool commitOwnOpenEdit();
    // The window to the front, with the focus where it was.
    void bringForward() override;

    // The link controls' own slots.
    QPointer<QPushButton> &Command_read = linkControls().Command_read;
    QPointer<QPushButton> &Command_Write = linkControls().Command_Write;

protected:
    // The window's captions (setCaptions): the editors' buttons and password
    // label that the window has (Command_read, Command_Write, Command_def,
    // Command_save, Command_open, Command_close, Label_PassWord) with the
    // captions they share, then `own`, which may give any of them its own.
    void setEditorCaptions(std::initializer_list<Caption> own);
    // Creates the link controls (the port and timers come from
    // ExchangeWindow); passwordDesign is the password box's design text.
    explicit EditorWindow(QWidget *parent = nullptr,
                          const QString &passwordDesign = QStringLiteral("468027"));

    // The window's exchange, bound to its controls; the window owns it and
    // is its client. Call once, from the constructor. The second form runs
    // the engine as it is.
    void bindLink(LinkSession *session);
    void bindLink(const LinkSettings &settings);

    // The editor's part of every exchange: what the window shows is what is
    // sent (an open edit is committed before a write), and a read asks
    // before it replaces rows holding an unsaved change. A window that adds
    // a condition calls this first.
    bool mayStartExchange(bool write) override;
    // A finished read replaces the window's stretch: an open edit is
    // dropped, then the replies are unpacked (unpackReplies) in a
    // NotAUserChange scope. The rows the read brought hold no unsaved change
    // after it, whatever was typed into them while it ran (the window then
    // shows the radio's data); an edit in any other row keeps its mark, and
    // an edit made once the read's data are in sets it again.
    void unpackRead(LinkSession &session) final;
    // After the engine's unpacking: the window's show routine.
    void showRead() override { showImage(); }

    // A push button child named `name` (its caption comes from the table).
    QPushButton *addButton(const char *name);

    // A layout of the window: `content` above, the buttons in a row below it
    // (the password label and box at the row's right end), the progress bar
    // and the status label under them.
    void layOutWithButtonRow(QWidget *content, std::initializer_list<QPushButton *> buttons);
public:
    // What a button that replaces what the window shows (Default, Clear)
    // does before it replaces it: each window's rules, as data.
    struct ReplaceRules {
        // Refused with this text while the exchange runs.
        BiText busy;
        // Asked before an unsaved change is lost (mayDiscardChanges); null:
        // nothing asked.
        const BiText *question = nullptr;
        // The progress bar and the status line put back as between exchanges.
        bool clearsProgress = false;
    };
    // The one Default and Clear: refused while busy, or the question
    // answered Cancel: nothing done. Else the progress cleared as the rules
    // say, an edit still open in the window dropped (it belonged to what is
    // replaced; the show routines leave an open edit alone), then `replace`
    // (which puts in the new data and shows them).

protected:
    void replaceShown(const ReplaceRules &rules, const std::function<void()> &replace);
    // How an Open or Save button shows a file dialog already open: brought
    // to the front as it stands, or closed and loaded anew.
    enum class FileDialogShown { AsItIs, Afresh };
    // The Open and Save buttons, every editor's: the file dialog `window`
    // shown and brought to the front, refused with busyText while the
    // exchange runs; Save first commits an open edit, so what the window
    // shows is what is saved.
    void openFileDialog(QLatin1String window, const BiText &busyText,
                        FileDialogShown shown = FileDialogShown::AsItIs);
    void saveFileDialog(QLatin1String window, const BiText &busyText,
                        FileDialogShown shown = FileDialogShown::AsItIs);

    // The image rows the window shows (MemoryImage rows first..first+count-1);
    // the activation redraw compares them, and the window's own Read asks
    // first while they hold an unsaved change (or the window an open edit).
    void watchRows(int firstRow, int count);

    // The replies of the window's finished read into the image, and shown:
    // by default the engine's own unpacking, which ends with showRead. Rows
    // of MemoryImage go in through StoreReadRow (link/ReplyRows.h).
    virtual void unpackReplies(LinkSession &session);

    // The window's part of the load routine, before the image is shown.
    virtual void loadForm() {}
    // The window's show routine: every control from the image.
    virtual void showImage() = 0;
    // The activation redraw; the default is showImage. A window with an
    // in-cell editor redraws without committing or moving an open edit.
    virtual void redisplay() { showImage(); }
    // True while a commit of the window's own runs (a warning box open in
    // the middle of it): no redraw then.
    virtual bool editing() const { return false; }
    // The image as now shown: the activation redraw compares against it.
    void rememberShown();

    // Commits an edit still open in the window: false when the edit may be
    // neither stored nor dropped (a code of the wrong length stays open
    // with its warning), and the save, write or close must not go on.
    // Only ImageDocument::commitOpenEditsOf calls it (through
    // commitOwnOpenEdit or commitAllOpenEdits), which brings a window with a
    // kept edit forward.
    [[nodiscard]] bool commitOpenEdit() override { return true; }

    bool event(QEvent *event) override;

private:
    void showFileDialog(QLatin1String window, FileDialogShown shown);
    quint64 shownHash() const;
    // Called by the program-wide filter before a mouse press reaches a
    // control of this window.
    void beforeInput();
    friend class EditorInputFilter;

    QList<QPair<int, int>> m_rows;
    quint64 m_shown = 0;
    bool m_refreshing = false;
};
