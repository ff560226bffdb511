// The latency timer of a port's USB serial adapter, read from a sysfs tree
// laid out as the kernel lays it out: the tty's device is the usb-serial
// port that carries latency_timer, a by-id link leads to the tty, and ports
// without such a timer (ttyACM, pseudo-terminals) have no file.
#include "platform/PortLatency.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Where the usb-serial port device of ttyUSB0 sits, and how its links reach it.
const QString PortDir = QStringLiteral("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0");
}

class TestPortLatency : public QObject
{
    Q_OBJECT

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static void link(const QString &target, const QString &at)
    {
        QVERIFY(QDir().mkpath(QFileInfo(at).path()));
        QVERIFY(QFile::link(target, at));
    }

private slots:
    void timerMs_data()
    {
        QTest::addColumn<QString>("device");      // the port's device path
        QTest::addColumn<QByteArray>("content");  // latency_timer; null: no file
        QTest::addColumn<int>("expected");        // -1: none reported
        const QString usb = QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("1 ms") << usb << QByteArray("1\n") << 1;
        QTest::newRow("16 ms, the usual default") << usb << QByteArray("16\n") << 16;
        QTest::newRow("255 ms, the longest") << usb << QByteArray("255\n") << 255;
        QTest::newRow("through a by-id link")
            << QStringLiteral("/dev/serial/by-id/usb-adapter-if00-port0") << QByteArray("200\n") << 200;
        QTest::newRow("no file (no such timer)") << usb << QByteArray() << -1;
        QTest::newRow("another tty") << QStringLiteral("/dev/ttyACM0") << QByteArray("16\n") << -1;
        QTest::newRow("a pseudo-terminal") << QStringLiteral("/dev/pts/3") << QByteArray("16\n") << -1;
        QTest::newRow("no device") << QString() << QByteArray("16\n") << -1;
        QTest::newRow("garbage") << usb << QByteArray("fast\n") << -1;
        QTest::newRow("empty") << usb << QByteArray("") << -1;
        QTest::newRow("a number and garbage") << usb << QByteArray("16 ms\n") << -1;
        QTest::newRow("negative") << usb << QByteArray("-1\n") << -1;
        QTest::newRow("beyond one byte") << usb << QByteArray("256\n") << -1;
    }
    void timerMs()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir r(root.path());
        // The device nodes (plain files stand in for them), a by-id link.
        writeFile(r.filePath(QStringLiteral("dev/ttyUSB0")), {});
        writeFile(r.filePath(QStringLiteral("dev/ttyACM0")), {});
        writeFile(r.filePath(QStringLiteral("dev/pts/3")), {});
        link(QStringLiteral("../../ttyUSB0"), r.filePath(QStringLiteral("dev/serial/by-id/usb-adapter-if00-port0")));
        // ttyUSB0's usb-serial port, reached from the tty class and the bus.
        QVERIFY(r.mkpath(PortDir));
        if (!content.isNull())
            writeFile(r.filePath(PortDir + QStringLiteral("/latency_timer")), content);
        link(QStringLiteral("../../../devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0"),
             r.filePath(QStringLiteral("sys/class/tty/ttyUSB0/device")));
        // ttyACM0 is a device of its own, without the attribute.
        QVERIFY(r.mkpath(QStringLiteral("sys/devices/pci0000:00/usb1/1-2/1-2:1.0/tty/ttyACM0")));
        link(QStringLiteral("../../../devices/pci0000:00/usb1/1-2/1-2:1.0"),
             r.filePath(QStringLiteral("sys/class/tty/ttyACM0/device")));

        const std::optional<int> ms = PortLatency::timerMs(device, root.path());
        QCOMPARE(ms.value_or(-1), expected);
    }

    // Only the usb-serial bus lists the port (no class link): still found.
    void onTheUsbSerialBus()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeFile(root.filePath(QStringLiteral("sys/bus/usb-serial/devices/ttyUSB2/latency_timer")), "32\n");
        QCOMPARE(PortLatency::timerMs(QStringLiteral("/dev/ttyUSB2"), root.path()).value_or(-1), 32);
    }
};

QTEST_MAIN(TestPortLatency)
#include "tst_portlatency.moc"
