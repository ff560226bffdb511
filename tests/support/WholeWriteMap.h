#pragma once
// What the whole-radio write sends, spelt out from the radio's memory map
// rather than taken from the program's own count: radio 0x0000 to 0x30FF,
// image rows 0 to 783 (the channel records up to the last FM record, every
// gap between them included), row 0 first; never the rows above (the
// alignment and password blocks). And the rows a radio heard in write
// frames, to hold against it. Header-only.
#include <QByteArray>
#include <QList>

#include "support/LinkFrames.h"

namespace WholeWriteMap {
inline constexpr int EndAddress = 0x3100;  // the first radio address a whole write leaves alone
inline constexpr int Rows = EndAddress / 16;

// Rows 0 to 783 in the order the write sends them.
inline QList<int> rows()
{
    QList<int> r;
    for (int n = 0; n < Rows; ++n)
        r << n;
    return r;
}

// The image as a whole write sends it: rows 0 to 783.
inline QByteArray imageSent() { return LinkFrames::imageBytes(0, Rows); }
}

// The image rows (address / 16) of the write frames among `frames` ('X'
// with or without the Ack in front), in the order the radio heard them.
inline QList<int> rowsHeard(const QList<QByteArray> &frames)
{
    QList<int> rows;
    for (const QByteArray &f : frames) {
        const QByteArray x = f.startsWith(LinkFrames::Ack) ? f.mid(1) : f;
        if (x.size() == 20 && x.startsWith('X'))
            rows << LinkFrames::frameAddress(x) / 16;
    }
    return rows;
}
