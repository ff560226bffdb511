#pragma once
// Test bytes for the line and the radio's memory: bytes spelt in hex, and a
// pattern in which no 64-byte block of a whole radio memory repeats another.
// Header-only and free of the program's layers: every test may use it.
#include <QByteArray>

// The bytes spelt in hex; blanks between pairs are allowed.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// n bytes, byte i = seed + 7i + i/256 (mod 256): every 256 in a row differ,
// and so does every 64-byte block of the first 16 KiB from every other.
inline QByteArray pattern(int seed, int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char((seed + i * 7 + i / 256) & 0xFF);
    return b;
}
