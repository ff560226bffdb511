#pragma once
// The three browsing lists of the file dialog: the drives (on this platform
// the mounted file systems), the folder list (the folders from the root down
// to the folder shown, then its subfolders) and the file list (the files of
// one folder that end in a suffix, whatever its case). The folders and files
// are listed by the system's own bytes of their names, which each entry
// keeps (a name that is no UTF-8 is shown as ShownFileName reads it).
#include "platform/LocalPath.h"

#include <QComboBox>
#include <QListWidget>
#include <optional>

class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    // Refills the list from the mounted file systems and selects the one
    // that holds folder.
    void fill(const LocalPath &folder);
    // The root folder of the drive selected.
    QString drive() const;
    // Selects the drive with this root (added when it is not listed), without
    // any change signal.
    void select(const QString &root);
};

class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    // Shows folder; false, with nothing changed, when it cannot be read.
    bool setPath(const LocalPath &folder);
    const LocalPath &path() const { return m_path; }
    // True when folder exists and its entries can be listed.
    static bool readable(const LocalPath &folder);

signals:
    // The user opened a folder of the list (double click or Enter): its bytes.
    void folderRequested(const QByteArray &folder);

private:
    LocalPath m_path;
};

// One entry of a folder: the bytes of its name and the text it is shown by.
struct FolderEntry {
    QByteArray name;
    QString shown;
};

class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    // The pattern is "*" and a suffix (".dat"); a file is listed when its
    // name ends in the suffix in any case.
    void setPattern(const QString &pattern);
    // Lists the matching files of folder, sorted by name.
    void setPath(const LocalPath &folder);
    const LocalPath &path() const { return m_path; }
    // The names as shown, in list order.
    QStringList names() const;
    // The file listed at a row.
    FolderEntry entry(int row) const;
    // The file listed for a name as the user sees or types it: among those
    // shown by `shown`, the one whose bytes are the typed text's own, else
    // the first. Empty when none is shown by it.
    std::optional<FolderEntry> entryShownAs(const QString &shown) const;
    // Wide enough to show a name of this many characters whole.
    static constexpr int NameCharacters = 20;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QByteArray m_suffix;
    LocalPath m_path;
};

// The subfolders (folders = true) or the plain files of folder, followed
// through links, hidden ones (a name starting with '.') left out, sorted by
// the name shown, whatever its case.
QList<FolderEntry> FolderEntries(const LocalPath &folder, bool folders);
