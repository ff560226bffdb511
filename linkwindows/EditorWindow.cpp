#include "linkwindows/EditorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "link/LinkSession.h"
#include "link/PasswordCodec.h"
#include "link/LinkTexts.h"
#include "memory/UnsavedTexts.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "platform/TextBox.h"

namespace {
// The width that shows a whole password in its box, each character as the
// box's mask and room for the caret behind the last one.
int wholePasswordWidth(const QLineEdit *box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    const QChar mask(char16_t(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &opt, box)));
    const QFontMetrics fm = box->fontMetrics();
    const QMargins text = box->textMargins();
    // The box keeps 2 pixels either side of its text inside the frame.
    const int width = fm.horizontalAdvance(QString(PasswordRules::Length + 1, mask)) + 4 + text.left() + text.right();
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(width, fm.height()), box).width();
}
}

// Sees every mouse press of the program before the control under the mouse
// does, so that an editor redraws from the image before a click into it is
// handled, whichever order the platform sends the activation and the click.
class EditorInputFilter : public QObject
{
public:
    using QObject::QObject;
    static void install()
    {
        static EditorInputFilter *filter = nullptr;
        if (!filter && qApp) {
            filter = new EditorInputFilter(qApp);
            qApp->installEventFilter(filter);
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && watched->isWidgetType())
            for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
                if (auto *editor = qobject_cast<EditorWindow *>(w)) {
                    editor->beforeInput();
                    break;
                }
        return false;
    }
};

EditorWindow::EditorWindow(QWidget *parent, const QString &passwordDesign) : ExchangeWindow(parent)
{
    ImageDocument &document = ImageDocument::instance();
    document.addEditor(this);
    connect(&document, &ImageDocument::imageReplaced, this, [this] { discardOpenEdit(); });
    EditorInputFilter::install();

    Command_read = addButton("Command_read");
    Command_Write = addButton("Command_Write");
    createPasswordAndProgress(passwordDesign);
    Text_PassWord->setPasswordChar(QLatin1Char('*'));
    // However narrow the window, the box shows its whole password.
    Text_PassWord->ensurePolished();
    Text_PassWord->setMinimumWidth(wholePasswordWidth(Text_PassWord));
}

EditorWindow::~EditorWindow()
{
    ImageDocument::instance().removeEditor(this);
}

void EditorWindow::bindLink(const LinkSettings &settings)
{
    bindLink(new LinkSession(linkControls(), settings, this));
}

void EditorWindow::bindLink(LinkSession *session)
{
    bindSession(session);
    connect(session, &LinkSession::readCompleted, this, &EditorWindow::rememberShown);
}

bool EditorWindow::mayStartExchange(bool write)
{
    // The window's own read replaces its rows: asked first while they hold
    // an unsaved change or the window an open edit.
    return write ? commitOwnOpenEdit()
                 : ImageDocument::instance().mayReplaceRows(m_rows, hasOpenEdit(), UnsavedText::OwnReadQuestion);
}

void EditorWindow::unpackRead(LinkSession &session)
{
    const NotAUserChange fromTheRadio;
    discardOpenEdit();
    unpackReplies(session);
}

void EditorWindow::unpackReplies(LinkSession &session) { session.unpackIntoImage(); }

QPushButton *EditorWindow::addButton(const char *name)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void EditorWindow::layOutWithButtonRow(QWidget *content,
                                       std::initializer_list<QPushButton *> buttons)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(content, 1);
    auto *row = new QHBoxLayout;
    for (QPushButton *b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(Label_PassWord);
    row->addWidget(Text_PassWord);
    column->addLayout(row);
    auto *progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 2);
    progress->addWidget(Label_tr_count, 1);
    column->addLayout(progress);
    keepRoomForProgress();
}

void EditorWindow::openFileDialog(QLatin1String window, const BiText &busyText, FileDialogShown shown)
{
    if (refuseWhileBusy(busyText))
        return;
    showFileDialog(window, shown);
}

void EditorWindow::saveFileDialog(QLatin1String window, const BiText &busyText, FileDialogShown shown)
{
    if (refuseWhileBusy(busyText))
        return;
    if (!commitOwnOpenEdit())
        return;
    showFileDialog(window, shown);
}

void EditorWindow::showFileDialog(QLatin1String window, FileDialogShown shown)
{
    if (shown == FileDialogShown::Afresh)
        Windows::unload(window);
    Windows::show(window);
}

void EditorWindow::replaceShown(const ReplaceRules &rules, const std::function<void()> &replace)
{
    if (refuseWhileBusy(rules.busy))
        return;
    if (rules.question && !ImageDocument::instance().mayDiscardChanges(*rules.question))
        return;
    if (rules.clearsProgress)
        clearProgress();
    discardOpenEdit();
    replace();
}

void EditorWindow::formLoad()
{
    applyCaptions();
    if (session())
        session()->clearForLoad();
    clearProgress();
    // What the first show puts right is no change of the user's.
    const NotAUserChange shown;
    loadForm();
    showImage();
    rememberShown();
}

bool EditorWindow::queryUnload()
{
    if (!ExchangeWindow::queryUnload())
        return false;
    // Closing never throws a typed edit away.
    return commitOwnOpenEdit();
}

void EditorWindow::watchRows(int firstRow, int count) { m_rows.append({firstRow, count}); }

quint64 EditorWindow::shownHash() const
{
    quint64 h = 1469598103934665603ull;
    auto mix = [&h](qint16 v) {
        h ^= quint64(quint16(v));
        h *= 1099511628211ull;
    };
    for (const auto &[first, count] : m_rows)
        for (int r = first; r < first + count && r < ImageRows; ++r)
            for (int c = 0; c < 16; ++c)
                mix(MemoryImage[r][c]);
    return h;
}

void EditorWindow::rememberShown() { m_shown = shownHash(); }
bool EditorWindow::shownChanged() const { return shownHash() != m_shown; }

void EditorWindow::refresh()
{
    if (m_refreshing || editing())
        return;
    m_refreshing = true;
    if (shownChanged())
        discardOpenEdit();
    {
        const NotAUserChange redrawn;  // what the redraw puts right
        redisplay();
    }
    m_refreshing = false;
    rememberShown();
}

void EditorWindow::formActivate() { refresh(); }

bool EditorWindow::event(QEvent *e)
{
    // The focus coming back from a top-level window (a dialog that may have
    // loaded a file) reaches a child of the main window as an activation of
    // the main window, not of its frame.
    if (e->type() == QEvent::WindowActivate) {
        QMdiSubWindow *frame = Windows::frameOf(this);
        QMdiArea *area = Windows::mdiArea();
        if (frame && area && area->activeSubWindow() == frame)
            formActivate();
    }
    return ExchangeWindow::event(e);
}

void EditorWindow::beforeInput()
{
    // The activation that a click into an inactive window brings may come
    // before or after the click; a changed image is shown before it either way.
    if (shownChanged())
        formActivate();
}

bool EditorWindow::commitOwnOpenEdit()
{
    return ImageDocument::instance().commitOpenEditsOf({this});
}

void EditorWindow::bringForward()
{
    Windows::show(objectName());
    window()->activateWindow();
}

void EditorWindow::setEditorCaptions(std::initializer_list<Caption> own)
{
    static const Caption shared[] = {
        {"Command_read", ButtonText::Read},   {"Command_Write", ButtonText::Write},
        {"Command_def", ButtonText::Default}, {"Command_save", ButtonText::Save},
        {"Command_open", ButtonText::Open},   {"Command_close", ButtonText::Close},
        {"Label_PassWord", ButtonText::PassWord},
    };
    QList<Caption> captions;
    for (const Caption &c : shared)
        if (findChild<QWidget *>(QLatin1String(c.name)))
            captions.append(c);
    captions.append(QList<Caption>(own));  // later captions win
    setCaptions(captions);
}
