#include "platform/NumberFileStore.h"

#include "platform/NumberFile.h"
#include "platform/NumberFileFailure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace NumberFileFailure;

namespace {
constexpr BiText CannotOpenText{"Cannot open the file %1 (%2).", "无法打开文件 %1（%2）。"};
constexpr BiText NotWholeText{"Line %1 of the file holds something that is not a whole number.",
                              "文件第 %1 行有不是整数的内容。"};
constexpr BiText OutOfRangeText{"Line %1 of the file holds the value %2, outside 0 to 255.",
                                "文件第 %1 行的数值 %2 不在 0 至 255 之内。"};
constexpr BiText TrailingText{"Line %1 of the file holds more after the complete content; "
                              "the file is damaged or of another kind.",
                              "文件第 %1 行在完整内容之后还有多余的内容，文件已损坏或不是本类文件。"};
constexpr BiText TooLargeText{"The file %1 is %2 bytes long, far more than a file of this kind holds "
                              "(%3 bytes at most); it is damaged or of another kind, and was not read.",
                              "文件 %1 长 %2 字节，远超本类文件的大小（最多 %3 字节），文件已损坏或不是本类文件，未读取。"};
constexpr BiText CannotWriteText{"Cannot write the file %1 (%2).", "无法写入文件 %1（%2）。"};
constexpr BiText FolderRefusedText{"the folder %1 may not be written to", "文件夹 %1 不允许写入"};
constexpr BiText NotConfirmedText{"The disk did not confirm that the file %1 is stored (%2); save it again.",
                                  "磁盘未确认文件 %1 已保存（%2），请再保存一次。"};

// What became of the file after a failed save, following the kind's words.
constexpr BiText LeftUnchangedTail{"; an existing file is left unchanged.", "，原有文件未改变 ！"};
constexpr BiText NewContentTail{"; the file holds the new content, but it may not be safely on the disk.",
                                "，文件已是新内容，但可能未安全写入磁盘 ！"};
constexpr BiText NoFileTail{".", " ！"};

// A plain file read through the system's own calls, so that a failed read
// keeps its error code. It hands over no more than NumberFileMaxBytes: a
// byte beyond them (a file that grew after it was judged) fails the read as
// too large.
class SystemFile : public QIODevice
{
public:
    explicit SystemFile(int fd) : m_fd(fd) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    ~SystemFile() override { ::close(m_fd); }
    bool isSequential() const override { return true; }
    int code() const { return m_code; }
    bool tooLarge() const { return m_read > NumberFileMaxBytes; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // One byte past the bound is enough to know the file holds more.
        maxSize = qMin(maxSize, NumberFileMaxBytes + 1 - m_read);
        for (;;) {
            const ssize_t n = maxSize > 0 ? ::read(m_fd, data, size_t(maxSize)) : 0;
            if (n >= 0) {
                m_read += n;
                if (!tooLarge())
                    return n;
                setErrorString(QStringLiteral("the file grew past its bound while it was read"));
                return -1;
            }
            if (errno != EINTR) {
                m_code = errno;
                setErrorString(qt_error_string(m_code));
                return -1;
            }
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int m_fd;
    int m_code = 0;
    qint64 m_read = 0;
};

NumberFileStatus tooLargeFailure(const LocalPath &path, qint64 size)
{
    NumberFileStatus status;
    status.fault = NumberFileFault::TooLarge;
    status.path = path.shown();
    status.value = size;
    return status;
}

} // namespace

NumberFileStatus ReadNumbers(NumberFileReader &reader, int count, const NumberFileSink &take)
{
    NumberFileStatus status;
    for (int i = 0; i < count; ++i) {
        const std::optional<qint64> value = reader.nextInteger();
        if (!value) {
            status.fault = reader.error() == NumberFileReader::Error::EndOfFile ? NumberFileFault::TooShort
                                                                                 : NumberFileFault::NotAWholeNumber;
            status.line = reader.line();
            return status;
        }
        if (!take(i, *value)) {
            status.fault = NumberFileFault::ValueOutOfRange;
            status.line = reader.line();
            status.value = *value;
            return status;
        }
    }
    if (!reader.finish()) {
        status.fault = NumberFileFault::TrailingContent;
        status.line = reader.line();
    }
    return status;
}

NumberFileStatus ParseNumberFile(const QByteArray &contents, int count, const NumberFileSink &take)
{
    NumberFileReader reader(contents);
    return ReadNumbers(reader, count, take);
}

NumberFileStatus LoadNumberFile(const LocalPath &path, int count, const NumberFileSink &take)
{
    const QByteArray &name = path.bytes();
    // Something other than a plain file is refused before it is opened: a
    // serial device would raise its lines as it opens.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return systemFailure(NumberFileFault::CannotOpen, path, errno);
    if (!S_ISREG(info.st_mode))
        return failure(NumberFileFault::CannotOpen, path, notPlainFileReason(info), 0);
    // The path may name something else by the time it is opened (a pipe put
    // in the file's place): the open never waits, and what was opened is
    // judged again before a byte is read.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(NumberFileFault::CannotOpen, path, errno);
    SystemFile file(fd);
    if (::fstat(fd, &info) != 0)
        return systemFailure(NumberFileFault::CannotOpen, path, errno);
    if (!S_ISREG(info.st_mode))
        return failure(NumberFileFault::CannotOpen, path, notPlainFileReason(info), 0);
    // Judged by the size it has as opened, before a byte is read.
    if (info.st_size > NumberFileMaxBytes)
        return tooLargeFailure(path, info.st_size);
    // A plain file's reads wait for the disk as before.
    if (const int flags = ::fcntl(fd, F_GETFL); flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return systemFailure(NumberFileFault::CannotOpen, path, errno);
    NumberFileReader reader(&file);
    NumberFileStatus status = ReadNumbers(reader, count, take);
    if (reader.error() == NumberFileReader::Error::ReadFailed) {
        if (!file.tooLarge())
            status = systemFailure(NumberFileFault::CannotOpen, path, file.code());
        else  // it grew while it was read: its size now, past the bound at least
            status = tooLargeFailure(path, ::fstat(fd, &info) == 0 ? qMax(qint64(info.st_size), NumberFileMaxBytes + 1)
                                                                   : NumberFileMaxBytes + 1);
    }
    status.path = path.shown();
    return status;
}

QString NumberFileFaultText(const NumberFileStatus &status, const BiText &tooShort)
{
    switch (status.fault) {
    case NumberFileFault::None:
        return {};
    case NumberFileFault::CannotOpen:
        return CannotOpenText.text().arg(status.path, FileFailureText(status.reason, status.systemCode));
    case NumberFileFault::NotAWholeNumber:
        return NotWholeText.text().arg(status.line);
    case NumberFileFault::ValueOutOfRange:
        return OutOfRangeText.text().arg(status.line).arg(status.value);
    case NumberFileFault::TooShort:
        return tooShort.text().arg(status.line);
    case NumberFileFault::TrailingContent:
        return TrailingText.text().arg(status.line);
    case NumberFileFault::TooLarge:
        return TooLargeText.text().arg(status.path).arg(status.value).arg(NumberFileMaxBytes);
    case NumberFileFault::CannotWrite:
        return (status.replaced ? NotConfirmedText : CannotWriteText)
            .text()
            .arg(status.path, status.reason == FileFailureReason::FolderNotWritable && !status.folder.isEmpty()
                                  ? FolderRefusedText.text().arg(status.folder)
                                  : FileFailureText(status.reason, status.systemCode));
    }
    return {};
}

QString SaveFailureText(const NumberFileStatus &status, const BiText &failed)
{
    const BiText &tail = status.replaced ? NewContentTail : status.existed ? LeftUnchangedTail : NoFileTail;
    return failed.text() + tail.text() + QLatin1Char('\n') + NumberFileFaultText(status, BiText{"", ""});
}
