#include "shell/FileDialog.h"

#include "memory/ImageDocument.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "shell/FileDialogLists.h"
#include "shell/FileDialogName.h"
#include "alignment/AdjustFileRequests.h"
#include "platform/FileState.h"
#include "signalling/FiveToneFileRequests.h"
#include "shell/ImageFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

namespace {
constexpr BiText FolderUnreadable{"The folder %1 cannot be read.", "无法读取文件夹 %1 ！"};
constexpr BiText DriveUnreadable{"The drive %1 cannot be read.", "无法读取驱动器 %1 ！"};
constexpr BiText ReplaceQuestion{"The file %1 already exists. Replace it?", "文件 %1 已存在，是否替换？"};
// The Confirm of a dialog whose request no window serves any longer.
constexpr BiText NothingLoaded{"Nothing was loaded: the window that asked for the file is closed.",
                               "未打开文件：要求打开文件的窗口已关闭 ！"};
constexpr BiText NothingSaved{"Nothing was saved: the window that asked for the file is closed.",
                              "未保存文件：要求保存文件的窗口已关闭 ！"};

// The flag a dialog raises for the window that polls it; none for the
// dialogs of the ".dat" image, which load and save themselves.
qint16 *requestFlag(FileDialogRole role)
{
    switch (role) {
    case FileDialogRole::OpenImage:
    case FileDialogRole::SaveImage:
        return nullptr;
    case FileDialogRole::OpenAdjust:
        return &AdjustFileRequestOpen;
    case FileDialogRole::SaveAdjust:
        return &AdjustFileRequestSave;
    case FileDialogRole::OpenMenu:
    case FileDialogRole::OpenSignal:
        return &FileRequestOpen;
    case FileDialogRole::SaveMenu:
    case FileDialogRole::SaveSignal:
        return &FileRequestSave;
    }
    return nullptr;
}
}

FileDialog::FileDialog(FileDialogRole role, QWidget *parent) : Form(parent), m_role(role)
{
    m_driveLabel = new QLabel(this);
    m_driveLabel->setObjectName("Label_drive");
    m_drive = new DriveList(this);
    m_drive->setObjectName("Drive1");
    m_driveLabel->setBuddy(m_drive);
    m_folders = new FolderList(this);
    m_folders->setObjectName("Dir1");
    m_files = new FileList(this);
    m_files->setObjectName("File1");
    m_files->setPattern(fileDialogPattern(role));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName("Label_name");
    m_name = new TextBox(this);
    m_name->setObjectName("Text1");
    m_nameLabel->setBuddy(m_name);
    m_enter = new QPushButton(this);
    m_enter->setObjectName("Command_enter");
    m_enter->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName("Command_close");

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_driveLabel, 0, 0);
    grid->addWidget(m_drive, 0, 1);
    grid->addWidget(m_folders, 1, 0, 1, 2);
    grid->addWidget(m_files, 1, 2);
    grid->addWidget(m_nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_enter);
    buttons->addWidget(m_close);
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(480, 320);

    // A change of drive, like the list's own change event: choosing the drive
    // already shown again leaves the folder where it is.
    connect(m_drive, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(m_folders, &FolderList::folderRequested, this,
            [this](const QByteArray &folder) { showFolder(LocalPath::fromBytes(folder)); });
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { File1_Click(m_files->row(item)); });
    connect(m_files, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)  // moving through the list with the keys
            File1_Click(m_files->row(item));
    });
    // The box keeps Return for itself (its Enter event): it confirms, as
    // Return anywhere else in the dialog does.
    connect(m_name, &TextBox::enterPressed, this, [this] { Command_enter_Click(); });
    connect(m_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
    connect(m_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
}

void FileDialog::formLoad()
{
    const FileDialogSetup &setup = fileDialogSetup(m_role);
    setWindowTitle(setup.caption);
    m_driveLabel->setText(DriveLabelText);
    m_nameLabel->setText(setup.nameLabel);
    m_enter->setText(ConfirmText);
    m_close->setText(CancelText);

    // Every load starts afresh in the current folder.
    if (!m_folders->setPath(CurrentFolder()))
        m_folders->setPath(LocalPath::fromBytes("/"));
    m_drive->fill(m_folders->path());
    m_driveShown = m_drive->drive();
    // Open at least as large as the lists need (the file list shows names
    // of twenty characters, the drive list its longest mount point).
    resize(size().expandedTo(minimumSizeHint()));
    Dir1_Change();
    m_name->setText(fileDialogPattern(m_role));
}

QString FileDialog::folderShown() const
{
    return m_folders->path().shown();
}

const LocalPath &FileDialog::folderPath() const
{
    return m_folders->path();
}

bool FileDialog::showFolder(const LocalPath &folder)
{
    if (!m_folders->setPath(folder)) {
        MsgBox(FolderUnreadable.text().arg(folder.shown()), MsgIcon::Exclamation, PromptTitle);
        return false;
    }
    Dir1_Change();
    return true;
}

bool FileDialog::chooseDrive(const QString &root)
{
    m_drive->select(root);
    return Drive1_Change();
}

bool FileDialog::Drive1_Change()
{
    // The drive list has already moved to the chosen drive; it goes back to
    // the one before when the chosen one cannot be read.
    const QString chosen = m_drive->drive();
    if (!m_folders->setPath(chosen)) {
        m_drive->select(m_driveShown);
        MsgBox(DriveUnreadable.text().arg(chosen), MsgIcon::Exclamation, PromptTitle);
        return false;
    }
    m_driveShown = chosen;
    Dir1_Change();
    return true;
}

void FileDialog::Dir1_Change()
{
    m_pickedName.clear();  // a pick of another folder's list
    m_pickedShown.clear();
    m_files->setPath(m_folders->path());
}

void FileDialog::File1_Click(int row)
{
    const FolderEntry picked = m_files->entry(row);
    m_pickedName = picked.name;
    m_pickedShown = picked.shown;
    m_name->setText(picked.shown);
}

// A key the control with the focus left to the dialog: Return and Enter
// press the focused button or else OK, Escape presses Cancel. The folder list
// keeps Return for opening its folder; the OK button and the lists' popups
// take their keys themselves.
void FileDialog::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!m_folders->hasFocus()) {
                event->accept();
                if (m_close->hasFocus())
                    Command_close_Click();
                else
                    Command_enter_Click();
                return;
            }
            break;
        case Qt::Key_Escape:
            event->accept();
            Command_close_Click();
            return;
        default:
            break;
        }
    }
    Form::keyPressEvent(event);
}

void FileDialog::Command_close_Click()
{
    Windows::unload(fileDialogSetup(m_role).windowName);
}

void FileDialog::Command_enter_Click()
{
    const FileDialogSetup &setup = fileDialogSetup(m_role);
    const std::optional<QString> name = CheckDialogFileName(
        m_name->text(), QLatin1String(setup.suffix), setup.badName, setup.badSuffix);
    if (!name)
        return;
    if (refuseUnserved())
        return;
    const LocalPath path = folderPath().joined(nameBytes(*name));
    // What the editors show is what is saved; an edit kept open (with its
    // warning) keeps the dialog open until the user finished it.
    if (m_role == FileDialogRole::SaveImage && !ImageDocument::instance().commitAllOpenEdits())
        return;
    if (!replaceAgreed(path, *name))
        return;
    okAction(path);
}

bool FileDialog::refuseUnserved()
{
    const qint16 *flag = requestFlag(m_role);
    if (!flag || fileRequestServed(*flag))
        return false;
    MsgBox(fileDialogSaves(m_role) ? NothingSaved : NothingLoaded, MsgIcon::Exclamation, PromptTitle);
    Windows::unload(fileDialogSetup(m_role).windowName);
    return true;
}

QByteArray FileDialog::nameBytes(const QString &name) const
{
    if (!m_pickedName.isEmpty() && name == m_pickedShown)
        return m_pickedName;
    if (const std::optional<FolderEntry> listed = m_files->entryShownAs(name))
        return listed->name;
    return LocalPath(name).bytes();
}

bool FileDialog::replaceAgreed(const LocalPath &path, const QString &name) const
{
    if (!fileDialogSaves(m_role))
        return true;
    struct stat info {};
    if (::stat(path.data(), &info) != 0 || !S_ISREG(info.st_mode))
        return true;
    // Return keeps the file: a wrong name picked in the list costs nothing.
    return MsgBox(ReplaceQuestion.text().arg(name), MsgIcon::Question, PromptTitle, MsgButtons::YesNo,
                  true)
           == MsgResult::Yes;
}

void FileDialog::okAction(const LocalPath &path)
{
    const LocalPath folder = folderPath();
    const LocalPath name = LocalPath::fromBytes(path.name());
    switch (m_role) {
    case FileDialogRole::OpenImage:
        // A load or save that failed keeps the dialog open for another try.
        if (!ReadImageFile(folder, name))
            return;
        break;
    case FileDialogRole::SaveImage:
        if (!WriteImageFile(folder, name))
            return;
        break;
    case FileDialogRole::OpenAdjust:
    case FileDialogRole::SaveAdjust:
    case FileDialogRole::OpenMenu:
    case FileDialogRole::SaveMenu:
    case FileDialogRole::OpenSignal:
    case FileDialogRole::SaveSignal:
        // The editor is still loaded: refuseUnserved found it so before the
        // replace question, and no window closes under a message box (its
        // close waits until the box is answered, Windows::handleClose), so
        // the question cannot be outlived by the editor. The request keeps
        // this path as its own: a path chosen later leaves it as it is.
        if (qint16 *flag = requestFlag(m_role))
            raiseFileRequest(*flag, path);
        break;
    }
    emit accepted();
    Windows::unload(fileDialogSetup(m_role).windowName);
}

QWidget *NewFileDialog(FileDialogRole role)
{
    return new FileDialog(role);
}
