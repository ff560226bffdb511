/*
 * Sends every message box through MsgBox, which either records it for an installed test recorder
 * or runs a modal QMessageBox, and counts the boxes open meanwhile. A BoxOpen object holds the
 * count up for the whole MsgBox call. Functions queued with AfterMsgBoxes wait until the count is
 * back at zero and then run from the event loop; one whose context object was deleted first is
 * skipped.
 */
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <optional>
#include <utility>

#include "platform/SharedIcons.h"

namespace {
// The test's answerer, and every box recorded while it is installed.
struct Recorder {
    std::function<MsgResult(const MsgRecord &)> answer;
    QList<MsgRecord> boxes;
};
// Empty: boxes are shown for real.
std::optional<Recorder> recorder;

int boxesOpen = 0;
struct Waiting {
    // A QPointer goes null once its object is deleted, and runAfterBoxes checks it before calling
    // fn.
    QPointer<QObject> context;
    std::function<void()> fn;
};
QList<Waiting> waiting;

// Runs what waited for the boxes, from the event loop.
void runAfterBoxes()
{
    if (boxesOpen > 0)
        return;  // another box opened meanwhile: it runs when that one closes
    // The list is taken and emptied before any fn runs. A fn that calls AfterMsgBoxes therefore
    // appends to the new list, which gets its own queued run, instead of changing the list being
    // walked.
    const QList<Waiting> due = std::exchange(waiting, {});
    for (const Waiting &w : due)
        if (w.context)
            w.fn();
}

void postRunAfterBoxes()
{
    // With no application object nothing is posted, and the functions stay waiting.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &runAfterBoxes, Qt::QueuedConnection);
}

// Counts the box open for as long as it lives.
struct BoxOpen {
    BoxOpen() { ++boxesOpen; }
    ~BoxOpen()
    {
        // Only the last box to close posts a run, and only when something is waiting.
        if (--boxesOpen == 0 && !waiting.isEmpty())
            postRunAfterBoxes();
    }
};

MsgResult defaultAnswer(MsgButtons b)
{
    return (b == MsgButtons::YesNo || b == MsgButtons::YesNoCancel) ? MsgResult::Yes
                                                                     : MsgResult::Ok;
}
}

void PrepareMsgBox(QMessageBox &box, const MsgRecord &record)
{
    box.setText(record.text);
    box.setWindowTitle(record.title);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (record.icon) {
    case MsgIcon::None: break;
    case MsgIcon::Information: icon = QMessageBox::Information; break;
    case MsgIcon::Exclamation: icon = QMessageBox::Warning; break;
    case MsgIcon::Critical: icon = QMessageBox::Critical; break;
    case MsgIcon::Question: icon = QMessageBox::Question; break;
    }
    // The kind's one shared icon (setIcon would build a new one per box).
    box.setIconPixmap(SharedIcons::messageBox(icon, &box));
    QMessageBox::StandardButtons buttons;
    switch (record.buttons) {
    case MsgButtons::OkOnly: buttons = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(buttons);
    const struct {
        QMessageBox::StandardButton button;
        BiText caption;
    } captions[] = {{QMessageBox::Ok, OkButtonText},
                    {QMessageBox::Cancel, CancelButtonText},
                    {QMessageBox::Yes, YesButtonText},
                    {QMessageBox::No, NoButtonText}};
    for (const auto &c : captions)
        if (QAbstractButton *b = box.button(c.button))
            b->setText(c.caption.text());
    // noByDefault counts only when the box has a No button; OkCancel always defaults to Ok.
    if (record.noByDefault && (buttons & QMessageBox::No))
        box.setDefaultButton(QMessageBox::No);
    else
        box.setDefaultButton(buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
}

MsgResult MsgBoxAnswer(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Ok;
    }
}

MsgResult MsgBox(const QString &text, MsgIcon icon, const QString &title, MsgButtons buttons,
                 bool noByDefault)
{
    const MsgRecord rec{text, title, icon, buttons, noByDefault};
    // Created before the recorder branch, so MsgBoxOpen() is also true while a test's answerer
    // runs.
    const BoxOpen open;
    if (recorder) {
        recorder->boxes.append(rec);
        return recorder->answer ? recorder->answer(rec) : defaultAnswer(buttons);
    }
    QMessageBox box(QApplication::activeWindow());
    PrepareMsgBox(box, rec);
    return MsgBoxAnswer(box.exec());
}

bool MsgBoxOpen() { return boxesOpen > 0; }

void AfterMsgBoxes(QObject *context, std::function<void()> fn)
{
    waiting.append({context, std::move(fn)});
    if (boxesOpen == 0)
        postRunAfterBoxes();
}

namespace MsgBoxRecorder {
void install(std::function<MsgResult(const MsgRecord &)> answer)
{
    // Replaces any recorder already installed, along with the boxes it recorded.
    recorder = Recorder{std::move(answer), {}};
}
void uninstall() { recorder.reset(); }
bool installed() { return recorder.has_value(); }
const QList<MsgRecord> &boxes()
{
    static const QList<MsgRecord> none;
    // The static empty list keeps the returned reference valid while no recorder is installed.
    return recorder ? recorder->boxes : none;
}
void clear()
{
    if (recorder)
        recorder->boxes.clear();
}
}
