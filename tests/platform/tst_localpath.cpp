// A path by its bytes: how a name is shown (UTF-8, else GB18030, else with
// its undecodable bytes marked, part by part) and how a path is cleaned,
// all without turning the bytes into text and back.
#include "platform/LocalPath.h"

#include <QDir>
#include <QtTest>

class TestLocalPath : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a name's bytes with the text it should show: plain ASCII, UTF-8, GBK, a
    // four-byte GB18030 sequence, bytes neither decodes (one U+FFFD each), mixed encodings across
    // parts, and the root.
    void shownName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("readback.dat") << QStringLiteral("readback.dat");
        QTest::newRow("UTF-8") << QByteArray("\xE7\x94\xB5\xE5\x8F\xB0.dat") << QStringLiteral("电台.dat");
        QTest::newRow("GBK") << QByteArray("\xB5\xE7\xCC\xA8.dat") << QStringLiteral("电台.dat");
        QTest::newRow("GB18030 four bytes") << QByteArray("\x81\x30\x81\x30.dat") << QStringLiteral("\u0080.dat");
        QTest::newRow("neither") << QByteArray("a\xFF\x80.dat") << QStringLiteral("a\uFFFD\uFFFD.dat");
        // Each part between slashes is decoded on its own, so a GBK folder and a UTF-8 file both
        // show as text in one path.
        QTest::newRow("a GBK folder, a UTF-8 file")
            << QByteArray("/tmp/\xB5\xE7\xCC\xA8/\xE7\x94\xB5.dat") << QStringLiteral("/tmp/电台/电.dat");
        QTest::newRow("root") << QByteArray("/") << QStringLiteral("/");
    }
    // The free function and the LocalPath member must agree, and showing must leave the stored
    // bytes as given.
    void shownName()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(ShownFileName(bytes), shown);
        const LocalPath path = LocalPath::fromBytes(bytes);
        QCOMPARE(path.shown(), shown);
        QCOMPARE(path.bytes(), bytes);  // showing changes no byte
    }

    // joined always adds one slash, even after a root slash, as "//a.dat" shows; name gives the
    // bytes after the last slash, or the whole path when there is none.
    void joinedAndNamed()
    {
        const LocalPath folder = LocalPath::fromBytes("/tmp/\xB5\xE7");
        const LocalPath file = folder.joined("\xCC\xA8.dat");
        QCOMPARE(file.bytes(), QByteArray("/tmp/\xB5\xE7/\xCC\xA8.dat"));
        QCOMPARE(file.name(), QByteArray("\xCC\xA8.dat"));
        QCOMPARE(LocalPath::fromBytes("/").joined("a.dat").bytes(), QByteArray("//a.dat"));
        QCOMPARE(LocalPath("a.dat").name(), QByteArray("a.dat"));
        // Typed text goes to the system's bytes (UTF-8).
        QCOMPARE(LocalPath(QStringLiteral("电台.dat")).bytes(), QByteArray("\xE7\x94\xB5\xE5\x8F\xB0.dat"));
    }

    // Cleaning drops repeated slashes, "." parts and a trailing slash, cancels ".." against the
    // part before it, stops at the root, and keeps non-UTF-8 parts byte for byte.
    void cleaned_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("clean");
        QTest::newRow("clean already") << QByteArray("/a/b") << QByteArray("/a/b");
        QTest::newRow("slashes and dots") << QByteArray("//a/./b//") << QByteArray("/a/b");
        QTest::newRow("up") << QByteArray("/a/\xB5\xE7/../c") << QByteArray("/a/c");
        QTest::newRow("above the root") << QByteArray("/../..") << QByteArray("/");
        QTest::newRow("a GBK part kept") << QByteArray("/a/\xB5\xE7\xCC\xA8/") << QByteArray("/a/\xB5\xE7\xCC\xA8");
    }
    void cleaned()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, clean);
        QCOMPARE(CleanAbsolutePath(LocalPath::fromBytes(path)).bytes(), clean);
    }

    // A relative path is resolved from the process's current folder, so the expected text is built
    // from QDir::currentPath.
    void relativeFromTheCurrentFolder()
    {
        QCOMPARE(CleanAbsolutePath(LocalPath::fromBytes("x/../y")).shown(), QDir::currentPath() + "/y");
        QCOMPARE(CurrentFolder().shown(), QDir::currentPath());
    }
};

QTEST_GUILESS_MAIN(TestLocalPath)
#include "tst_localpath.moc"
