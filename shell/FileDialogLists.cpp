/*
 * Fills the file dialog's three lists from the system: the drive combo from the mounted volumes,
 * the folder list from the path's components and its subfolders, and the file list from a folder's
 * plain files filtered by a suffix. FolderEntries reads a folder with opendir and fstatat and
 * serves both the folder list and the file list. Each folder and file item keeps its raw name
 * bytes in Qt::UserRole beside the text shown, so a pick maps back to the exact entry.
 * FolderList::setPath checks readability before it changes anything.
 */
#include "shell/FileDialogLists.h"

#include <QStorageInfo>
#include <QStyle>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

DriveList::DriveList(QWidget *parent) : QComboBox(parent) {}

void DriveList::fill(const LocalPath &folder)
{
    // Blocked so clearing and refilling raise no currentIndexChanged, which the dialog would take
    // as the user choosing a drive.
    const QSignalBlocker block(this);
    clear();
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    for (const QString &root : roots)
        addItem(root, root);
    // The drive of the folder: the longest root that holds it.
    QString holder;
    for (const QString &root : roots) {
        const QByteArray bytes = LocalPath(root).bytes();
        // A root holds the folder when it is "/", equals it, or is followed by '/' in it: root
        // /mnt/data holds /mnt/data/x but not /mnt/database.
        const bool holds = bytes == "/" || folder.bytes() == bytes || folder.bytes().startsWith(bytes + '/');
        // The longest holder wins, so with "/" and "/home" mounted, /home/u selects "/home".
        if (holds && root.size() > holder.size())
            holder = root;
    }
    // select ignores an empty root, so when no root matched, the combo keeps whatever the refill
    // made current.
    select(holder);
}

QString DriveList::drive() const
{
    // Each item's data is its root, so this is empty when nothing is current.
    return currentData().toString();
}

void DriveList::select(const QString &root)
{
    if (root.isEmpty())
        return;
    const QSignalBlocker block(this);
    // An unlisted root is appended rather than refused, so the call always ends with root current.
    int index = findData(root);
    if (index < 0) {
        addItem(root, root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QList<FolderEntry> FolderEntries(const LocalPath &folder, bool folders)
{
    QList<FolderEntry> entries;
    DIR *dir = ::opendir(folder.data());
    if (!dir)
        return entries;
    // Each name is resolved against the open directory's descriptor without building a full path;
    // flag 0 follows links, so a link to a folder counts as a folder.
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        // Also drops "." and "..".
        if (name.startsWith('.'))
            continue;
        struct stat info {};
        if (::fstatat(fd, e->d_name, &info, 0) != 0)
            continue;  // a link that names nothing
        if (folders ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode))
            entries.append({name, ShownFileName(name)});
    }
    ::closedir(dir);
    // Sorted by the shown text whatever its case; when two entries show alike, their bytes decide,
    // so the order is the same on every read.
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int c = a.shown.compare(b.shown, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return entries;
}

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    // Each item carries the absolute bytes of its folder, so the request needs no lookup.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        emit folderRequested(item->data(Qt::UserRole).toByteArray());
    });
}

bool FolderList::readable(const LocalPath &folder)
{
    // QDir cannot tell an empty folder from one it may not list; ask directly.
    if (folder.isEmpty())
        return false;
    DIR *dir = ::opendir(folder.data());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

bool FolderList::setPath(const LocalPath &folder)
{
    if (!readable(folder))
        return false;
    const LocalPath path = CleanAbsolutePath(folder);
    m_path = path;
    clear();

    // The folders from the root down to the one shown, then its subfolders.
    auto *root = new QListWidgetItem(QStringLiteral("/"), this);
    root->setData(Qt::UserRole, QByteArray("/"));
    int depth = 1;
    QByteArray step;
    // Each component adds an indented ancestor item, two spaces per level: for /home/u the list
    // shows "/", "  home" (/home), "    u" (/home/u), and the subfolders then get six spaces.
    for (const QByteArray &part : path.bytes().split('/')) {
        if (part.isEmpty())
            continue;
        step += '/' + part;
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + ShownFileName(part), this);
        item->setData(Qt::UserRole, step);
        ++depth;
    }
    // The folder shown, the last ancestor item, is made current.
    setCurrentRow(count() - 1);
    // For the root the base is empty, so a subfolder becomes "/name" and not "//name".
    const QByteArray base = path.bytes() == "/" ? QByteArray() : path.bytes();
    for (const FolderEntry &sub : FolderEntries(path, true)) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.shown, this);
        item->setData(Qt::UserRole, QByteArray(base + '/' + sub.name));
    }
    return true;
}

FileList::FileList(QWidget *parent) : QListWidget(parent) {}

void FileList::setPattern(const QString &pattern)
{
    // Drops the leading '*': "*.DAT" gives ".dat", lowercased for a match in any case.
    m_suffix = pattern.mid(1).toLower().toUtf8();
}

void FileList::setPath(const LocalPath &folder)
{
    m_path = folder;
    const QSignalBlocker block(this);  // a refill is no choice of the user's
    clear();
    for (const FolderEntry &file : FolderEntries(folder, false)) {
        const QByteArray &name = file.name;
        // Names shorter than the suffix are skipped; only the name's tail is lowercased and
        // compared, so "X.DAT" matches ".dat".
        if (name.size() < m_suffix.size() || name.right(m_suffix.size()).toLower() != m_suffix)
            continue;
        auto *item = new QListWidgetItem(file.shown, this);
        item->setData(Qt::UserRole, name);
    }
}

QStringList FileList::names() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << item(i)->text();
    return list;
}

FolderEntry FileList::entry(int row) const
{
    const QListWidgetItem *it = item(row);
    // A row with no item yields an entry with empty bytes and text.
    return it ? FolderEntry{it->data(Qt::UserRole).toByteArray(), it->text()} : FolderEntry{};
}

std::optional<FolderEntry> FileList::entryShownAs(const QString &shown) const
{
    // Two different byte names can be shown by the same text, so the one whose bytes equal the
    // typed text's is preferred; otherwise the first in list order.
    const QByteArray typed = LocalPath(shown).bytes();
    std::optional<FolderEntry> first;
    for (int i = 0; i < count(); ++i) {
        const FolderEntry e = entry(i);
        if (e.shown != shown)
            continue;
        if (e.name == typed)
            return e;
        if (!first)
            first = e;
    }
    return first;
}

QSize FileList::sizeHint() const
{
    // The preferred width is the minimum width; the height is the list's usual one.
    return QSize(minimumSizeHint().width(), QListWidget::sizeHint().height());
}

QSize FileList::minimumSizeHint() const
{
    // The widest names of twenty characters, beside the vertical scroll bar
    // and inside the frame and the item's margins.
    const QFontMetrics fm = fontMetrics();
    int text = 0;
    // The widest of three twenty-character samples in the current font sets the text width.
    for (const char *sample : {"ABCDEFGHIJKLMNOP.DAT", "readback_backup1.dat", "00000000000000000000"})
        text = std::max(text, fm.horizontalAdvance(QLatin1String(sample)));
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(text + margins + bar + 2 * frameWidth(), QListWidget::minimumSizeHint().height());
}
