#pragma once
// How long the USB serial adapter behind a serial device may hold a received
// byte before it hands it over: its latency timer, as the system reports it.
// On Linux a USB serial port whose driver has such a timer (an FTDI chip)
// shows it in sysfs as <root>/sys/class/tty/<tty>/device/latency_timer (the
// usb-serial port device); other ports (ttyACM, ttyS, pseudo-terminals)
// report none.
#include <QString>
#include <optional>

namespace PortLatency {
// The longest latency timer an adapter can be set to, in ms (one byte).
inline constexpr int LongestTimerMs = 255;

// The latency timer of the adapter behind device (a path such as
// /dev/ttyUSB0 or a link to one), in ms; nothing when the system reports
// none or what it reports is no number from 0 to LongestTimerMs. The device
// and sysfs are looked up under root, so a test can lay out a tree of its own.
std::optional<int> timerMs(const QString &device, const QString &root = QStringLiteral("/"));
}
