/*
 * Opens and closes the exchange's port, hands it bytes while keeping a clock of when the line is
 * next free, and drains its input buffer.
 */
#include "link/LinkLine.h"

#include <algorithm>

#include "link/Frames.h"
#include "platform/PortLatency.h"
#include "platform/VbTimer.h"

bool LinkLine::open(int com)
{
    CommControl *msc = m_port.data();
    bool ok = msc && !msc->portOpen();
    if (ok) {
        msc->setCommPort(com);
        ok = msc->setSettings(QStringLiteral("9600,N,8,1"));
    }
    if (ok) {
        msc->setInBufferSize(1024);
        msc->setInputLen(1);
        msc->setRThreshold(1);
        msc->clearInBuffer();
        msc->clearOutBuffer();
        ok = msc->setPortOpen(true);
    }
    // The latency is looked up only after a successful open, and cleared after a failed one.
    m_adapterLatencyMs = ok ? PortLatency::timerMs(msc->deviceName()) : std::nullopt;
    return ok;
}

void LinkLine::close()
{
    if (isOpen())
        m_port->setPortOpen(false);
}

double LinkLine::put(const QByteArray &bytes)
{
    // Read before the hand-over: the bytes cannot start earlier than now.
    const double handedMs = VbTimer::nowMs();
    if (isOpen())
        m_port->output(bytes);
    // The line frees at the later of now and the previous frame's end, plus the send time of these
    // bytes; a frame put while another still crosses queues behind it.
    m_freeMs = std::max(handedMs, m_freeMs) + double(bytes.size()) * Frame::ByteMs;
    return m_freeMs;
}

QByteArray LinkLine::takeAll()
{
    QByteArray bytes;
    CommControl *msc = m_port.data();
    while (msc && msc->portOpen() && msc->inBufferCount() > 0) {
        const QByteArray b = msc->input();
        // An empty read ends the loop even if the count still shows bytes.
        if (b.isEmpty())
            break;
        bytes += b;
    }
    return bytes;
}
