#pragma once
// A path on this computer's disks as the system knows it: its bytes, carried
// unchanged from a folder listing to the open, the save and the existence
// check, and the text a person reads for it. A name made on Chinese Windows
// and unpacked here keeps its GBK bytes, which are no UTF-8: such a path is
// only ever used by its bytes, never made again from the text it is shown by.
#include <QByteArray>
#include <QString>

class LocalPath
{
public:
    LocalPath() = default;
    // A path typed by the user or written in the program, in the system's
    // encoding of names (UTF-8 here).
    LocalPath(const QString &text);
    LocalPath(const char *text) : LocalPath(QString::fromUtf8(text)) {}
    // The bytes themselves, as the system gave them.
    static LocalPath fromBytes(const QByteArray &bytes);

    const QByteArray &bytes() const { return m_bytes; }
    const char *data() const { return m_bytes.constData(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // The path as a person reads it (ShownFileName of each part).
    QString shown() const;

    // The entry `name` (the bytes of one name) of this folder: the folder,
    // "/", the name, the "/" inserted even after a folder that ends in one.
    LocalPath joined(const QByteArray &name) const;
    // The last part of the path (the whole path for a bare name).
    QByteArray name() const;

    bool operator==(const LocalPath &other) const = default;

private:
    QByteArray m_bytes;
};

// One name (or a path) as a person reads it: as UTF-8 where it is valid
// UTF-8, else as GB18030 (what Chinese Windows names files in), a byte that
// neither decodes shown as U+FFFD. A path is shown part by part, so a folder
// in one encoding and a file in the other both read right.
QString ShownFileName(const QByteArray &bytes);

// The folder the program runs in, as the system gives it.
LocalPath CurrentFolder();

// The path made absolute (from the current folder) and cleaned by its
// bytes: no "." or empty parts, ".." taking the part before it away, no "/"
// at its end but for the root.
LocalPath CleanAbsolutePath(const LocalPath &path);
