// The save of a number file: the new content goes to a temporary file
// beside the target, which replaces the target only once all of it is on
// the disk (see SaveNumberFile in NumberFileStore.h).
#include "platform/NumberFileStore.h"

#include "platform/NumberFileFailure.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace NumberFileFailure;

namespace {
// Writes all of `bytes` to the descriptor; the error code, 0 when all went.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *from = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, from, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        from += n;
        left -= n;
    }
    return 0;
}

// The folder part of `path` with its closing slash; empty for a bare name.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

// Follows a symbolic link at `path` that names no file yet (it may name
// another link in turn) to the name it stands for, read from the link's own
// folder when it is relative: that is where a new file is made. A name that
// is no link stays as it is. The error code, 0 when all went.
int followDanglingLinks(QByteArray &path)
{
    for (int depth = 0;; ++depth) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (depth == 40)
            return ELOOP;
        QByteArray link(qMax<qsizetype>(info.st_size, 255) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return errno;
        if (n >= link.size())
            return ENAMETOOLONG;
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + link;
    }
}

// Gives the new file `fd` the owner and group of the file it replaces as far
// as the user may: where the owner may not be given away, at least the group
// when the user belongs to it. Whatever is refused, the save goes on.
void keepOwner(int fd, const struct stat &old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid))
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
}

// A folder the disk cannot sync at all: nothing more can be put down.
bool cannotSync(int code)
{
    return code == EINVAL || code == EROFS || code == ENOTSUP || code == EOPNOTSUPP || code == EBADF;
}

// The folder of a save, opened once: the temporary file is made, renamed and
// removed in it by its descriptor, so whatever becomes of its path meanwhile
// (the folder renamed or moved), the temporary never stays behind. A folder
// the user may write but not read is held without reading rights; it cannot
// be synced then, and nothing more can be done about that.
class SaveFolder
{
public:
    explicit SaveFolder(const QByteArray &folder)
    {
        const char *name = folder.isEmpty() ? "." : folder.constData();
        m_fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0 && (errno == EACCES || errno == EPERM)) {
            m_fd = ::open(name, O_PATH | O_CLOEXEC);
            struct stat info {};
            if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || !S_ISDIR(info.st_mode))) {
                ::close(m_fd);
                m_fd = -1;
                errno = ENOTDIR;
            }
        }
        m_code = m_fd < 0 ? errno : 0;
    }
    ~SaveFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;

    // The error code of its opening; 0 when it is open.
    int code() const { return m_code; }
    int fd() const { return m_fd; }
    // Puts the folder's names on the disk, so that a rename into it
    // survives a crash: 0 when done or when the folder cannot be synced at
    // all (a disk that does not sync folders, a folder held without reading
    // rights); otherwise the error code.
    int sync() const { return ::fsync(m_fd) != 0 && !cannotSync(errno) ? errno : 0; }

private:
    int m_fd = -1;
    int m_code = 0;
};

struct Replacement {
    int code = 0;  // of the step that failed; 0 when all went
    FileFailureReason reason = FileFailureReason::Other;
    bool replaced = false;  // the target holds the new content
    QByteArray refusingFolder;  // FolderNotWritable: the folder that refused
};

Replacement failedStep(int code)
{
    return {code, FileFailureReasonOf(code), false, {}};
}

// Writes `bytes` to a new temporary file in the folder of `target` and
// renames it over `target` once all of it is on the disk, then syncs the
// folder; all of it in the folder opened once. The temporary's name is
// short whatever the target's, so only the target's own name can be too
// long. `old` is the existing file's state (it keeps its permissions, owner
// and group), or null for a new file (the usual permissions, less the
// user's mask). A failure before the rename removes the temporary.
Replacement replaceThroughTemporary(const QByteArray &target, const QByteArray &bytes, const struct stat *old)
{
    const QByteArray folderName = folderOf(target);
    const QByteArray name = target.mid(folderName.size());
    const SaveFolder folder(folderName);
    if (folder.code() != 0)
        return failedStep(folder.code());
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = ".~save-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(folder.fd(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      old ? 0600 : 0666);
        if (fd >= 0 || (errno == EEXIST && attempt < 100))
            continue;
        // No new file may be made beside the target: the folder refuses it,
        // whatever the target itself allows.
        const int code = errno;
        if (code == EACCES || code == EPERM)
            return {code, FileFailureReason::FolderNotWritable, false, folderName.isEmpty() ? "." : folderName};
        return failedStep(code);
    }
    int code = 0;
    if (old) {
        // The owner first: a change of owner clears the set-id bits.
        keepOwner(fd, *old);
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            code = errno;
    }
    if (code == 0)
        code = writeAll(fd, bytes);
    // A disk that cannot sync (EINVAL) has nothing more to put down.
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    if (code == 0 && ::renameat(folder.fd(), temporary.constData(), folder.fd(), name.constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlinkat(folder.fd(), temporary.constData(), 0);
        return failedStep(code);
    }
    Replacement done = failedStep(folder.sync());
    done.replaced = true;
    return done;
}

// The folder as a person reads it: its real path where it has one.
QString shownFolder(const QByteArray &folder)
{
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return ShownFileName(folder);
    const QString shown = ShownFileName(QByteArray(real));
    ::free(real);
    return shown;
}
} // namespace

NumberFileStatus SaveNumberFile(const LocalPath &path, const QByteArray &bytes)
{
    QByteArray target = path.bytes();
    struct stat info {};
    const bool existing = ::stat(target.constData(), &info) == 0;
    if (!existing && errno != ENOENT)
        return systemFailure(NumberFileFault::CannotWrite, path, errno);
    if (existing) {
        if (!S_ISREG(info.st_mode))
            return failure(NumberFileFault::CannotWrite, path, notPlainFileReason(info), 0);
        // A file the user may not write is not replaced behind its back.
        if (::access(target.constData(), W_OK) != 0) {
            const int code = errno;
            NumberFileStatus status = failure(NumberFileFault::CannotWrite, path,
                                              code == EACCES || code == EPERM ? FileFailureReason::ReadOnlyFile
                                                                              : FileFailureReasonOf(code),
                                              code);
            status.existed = true;
            return status;
        }
        // Through a symbolic link, the file it names is replaced.
        char *real = ::realpath(target.constData(), nullptr);
        if (!real) {
            NumberFileStatus status = systemFailure(NumberFileFault::CannotWrite, path, errno);
            status.existed = true;
            return status;
        }
        target = real;
        ::free(real);
    } else if (const int code = followDanglingLinks(target)) {
        return systemFailure(NumberFileFault::CannotWrite, path, code);
    }
    const Replacement replacement = replaceThroughTemporary(target, bytes, existing ? &info : nullptr);
    NumberFileStatus status;
    if (replacement.code != 0)
        status = failure(NumberFileFault::CannotWrite, path, replacement.reason, replacement.code);
    if (!replacement.refusingFolder.isEmpty())
        status.folder = shownFolder(replacement.refusingFolder);
    status.path = path.shown();
    status.existed = existing;
    status.replaced = replacement.code != 0 && replacement.replaced;
    return status;
}
