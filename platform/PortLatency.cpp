#include "platform/PortLatency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The kernel's name of the tty behind device: the name of the node a link
// leads to (/dev/serial/by-id/... -> ttyUSB0).
QString ttyName(const QString &device, const QDir &root)
{
    QString relative = QDir::cleanPath(device);
    if (relative.startsWith(u'/'))
        relative.remove(0, 1);
    const QString path = root.filePath(relative);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? path : canonical).fileName();
}

std::optional<int> readTimer(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const int ms = f.read(16).trimmed().toInt(&ok);
    if (!ok || ms < 0 || ms > PortLatency::LongestTimerMs)
        return std::nullopt;
    return ms;
}

} // namespace

namespace PortLatency {

std::optional<int> timerMs(const QString &device, const QString &root)
{
    if (device.isEmpty())
        return std::nullopt;
    const QDir sys(root);
    const QString name = ttyName(device, sys);
    if (name.isEmpty())
        return std::nullopt;
    // The tty's device is the usb-serial port that carries the attribute;
    // the usb-serial bus lists the same port by the tty's name.
    for (const QString &file : {QStringLiteral("sys/class/tty/%1/device/latency_timer"),
                                QStringLiteral("sys/bus/usb-serial/devices/%1/latency_timer")}) {
        if (const auto ms = readTimer(sys.filePath(file.arg(name))))
            return ms;
    }
    return std::nullopt;
}

} // namespace PortLatency
