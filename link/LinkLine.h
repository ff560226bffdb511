#pragma once
// The serial line of one exchange: its window's port control, opened at
// "9600,N,8,1" on the exchange's port, and the line clock, which knows when what
// was put on the line has crossed it (ten bits a byte at 9600 baud). The
// clock is a lower bound: the time is read before the bytes are handed to
// the port, so a thread held up between the two never makes a frame seem to
// cross later than it did. Opened, it knows the latency timer of the port's
// adapter.
#include <QByteArray>
#include <QPointer>
#include <optional>

#include "platform/CommControl.h"

class LinkLine
{
public:
    // The port is the window's control (it outlives this): read as it is used.
    explicit LinkLine(const QPointer<CommControl> &port) : m_port(port) {}
    explicit LinkLine(QPointer<CommControl> &&) = delete;

    bool isOpen() const { return m_port && m_port->portOpen(); }

    // Sets the port up on COM `com` and opens it, input buffer emptied;
    // false when that fails (a port already open cannot open again). Shows
    // nothing.
    bool open(int com);
    void close();
    // How long the port's USB serial adapter may hold a received byte, as
    // the system reported it when the port opened; nothing when it reports
    // none.
    std::optional<int> adapterLatencyMs() const { return m_adapterLatencyMs; }
    // Nothing has been put on the line yet (the port was opened afresh).
    void resetClock() { m_freeMs = 0; }

    // Hands bytes to the port; returns when they have crossed the line.
    double put(const QByteArray &bytes);

    // Every byte the port holds, in arrival order (one input call a byte).
    QByteArray takeAll();

private:
    const QPointer<CommControl> &m_port;
    double m_freeMs = 0;
    std::optional<int> m_adapterLatencyMs;
};
