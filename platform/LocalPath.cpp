/*
 * Keeps a path as the raw bytes the system uses and turns it into text only for display.
 * ShownFileName splits the bytes at each slash and decodes each part on its own, UTF-8 first and
 * GB18030 when that fails. CleanAbsolutePath puts the current folder in front of a relative path
 * and resolves "." and ".." on the bytes alone, without asking the disk.
 */
#include "platform/LocalPath.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>

#include <cerrno>
#include <unistd.h>

LocalPath::LocalPath(const QString &text) : m_bytes(QFile::encodeName(text)) {}

LocalPath LocalPath::fromBytes(const QByteArray &bytes)
{
    LocalPath path;
    path.m_bytes = bytes;
    return path;
}

QString LocalPath::shown() const
{
    return ShownFileName(m_bytes);
}

LocalPath LocalPath::joined(const QByteArray &name) const
{
    // A folder that already ends in a slash gives a doubled one, as "/a/" and "b" give "/a//b";
    // CleanAbsolutePath drops the empty part between them.
    return fromBytes(m_bytes + '/' + name);
}

QByteArray LocalPath::name() const
{
    // With no slash, lastIndexOf gives -1, so mid(0) returns the whole path; a path ending in "/"
    // gives an empty name.
    return m_bytes.mid(m_bytes.lastIndexOf('/') + 1);
}

namespace {
QString shownPart(const QByteArray &part)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(part);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030", QStringDecoder::Flag::Stateless);
    // When this Qt has no GB18030 codec, the UTF-8 result with its replacement characters is kept.
    if (gb.isValid())
        return gb(part);
    return text;  // U+FFFD for every byte that is no UTF-8
}
} // namespace

QString ShownFileName(const QByteArray &bytes)
{
    QString shown;
    qsizetype from = 0;
    for (;;) {
        const qsizetype slash = bytes.indexOf('/', from);
        shown += shownPart(bytes.mid(from, slash < 0 ? -1 : slash - from));
        if (slash < 0)
            return shown;
        shown += QLatin1Char('/');
        from = slash + 1;
    }
}

LocalPath CurrentFolder()
{
    QByteArray buffer(4096, '\0');
    // getcwd fails with ERANGE while the buffer is too small, so the size doubles (4096, 8192, …)
    // until it fits; any other failure falls back to the root.
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return LocalPath::fromBytes("/");
        buffer.resize(buffer.size() * 2);
    }
    return LocalPath::fromBytes(QByteArray(buffer.constData()));
}

LocalPath CleanAbsolutePath(const LocalPath &path)
{
    QByteArray whole = path.bytes();
    if (!whole.startsWith('/'))
        whole = CurrentFolder().bytes() + '/' + whole;
    QList<QByteArray> parts;
    for (const QByteArray &part : whole.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            // A ".." with nothing before it is dropped, so "/../a" cleans to "/a".
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }
    QByteArray clean;
    for (const QByteArray &part : parts)
        clean += '/' + part;
    return LocalPath::fromBytes(clean.isEmpty() ? QByteArray("/") : clean);
}
