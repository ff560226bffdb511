#pragma once
// The program's own file dialog: a drive list, a folder list, a file list and
// a name box with OK and Cancel. One shape serves eight windows; its role
// decides the file kind, the texts and what OK does with an accepted name.
// Return confirms (as OK) and Escape cancels (as Cancel) wherever the focus
// stands in it; in the folder list Return opens the folder.
#include "platform/LocalPath.h"
#include "platform/Windows.h"
#include "shell/FileDialogRoles.h"

class DriveList;
class FolderList;
class FileList;
class QLabel;
class QPushButton;
class TextBox;

class FileDialog : public Form
{
    Q_OBJECT
public:
    explicit FileDialog(FileDialogRole role, QWidget *parent = nullptr);

    FileDialogRole role() const { return m_role; }
    // The folder the folder list shows, as shown, and by its bytes.
    QString folderShown() const;
    const LocalPath &folderPath() const;
    // Moves the folder list (and with it the file list) to folder; leaves
    // both where they were and shows a box when it cannot be read.
    bool showFolder(const LocalPath &folder);
    // Moves to the root of a drive, as choosing it in the drive list does.
    bool chooseDrive(const QString &root);

    void formLoad() override;

    // The handlers of the buttons and the file list.
    void Command_enter_Click();
    void Command_close_Click();
    void File1_Click(int row);

signals:
    // OK's action succeeded (the file saved or loaded, the request set),
    // just before the dialog closes.
    void accepted();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool Drive1_Change();
    void Dir1_Change();
    // The bytes of the accepted name: the file picked in the list when the
    // name box still shows it, a listed file shown by the same text, else
    // the text typed.
    QByteArray nameBytes(const QString &name) const;
    // A save onto an existing file asks first; false when the user keeps it.
    bool replaceAgreed(const LocalPath &path, const QString &name) const;
    void okAction(const LocalPath &path);
    // The window that asked for the file (the editor that serves the
    // dialog's request) has gone: nothing is handed on, now or to a window
    // opened later; the box says so, the dialog closes, and true. False for
    // the ".dat" dialogs and while the editor is loaded.
    bool refuseUnserved();

    FileDialogRole m_role;
    QString m_driveShown;
    QLabel *m_driveLabel;
    DriveList *m_drive;
    FolderList *m_folders;
    FileList *m_files;
    QLabel *m_nameLabel;
    // The name box: a paste, a drop or an input-method commit is judged as
    // in every box (its line breaks dropped, a Tab refused whole).
    TextBox *m_name;
    QPushButton *m_enter;
    QPushButton *m_close;
    // The file last picked in the list: its name's bytes and its text.
    QByteArray m_pickedName;
    QString m_pickedShown;
};

// A new dialog window of the given role, for the window table.
QWidget *NewFileDialog(FileDialogRole role);
