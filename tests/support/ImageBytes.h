#pragma once
// The memory image filled for a test: with the byte pattern of TestBytes.h,
// or with one marker byte that shows which cells a routine left alone. The
// image so filled stands as one loaded from a file: no unsaved change.
// Header-only so that the support library needs no memory subsystem.
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "support/TestBytes.h"

// Image rows firstRow to firstRow + rows - 1 (to the last row when rows is
// left out) as pattern(seed, ...) lays them out from the first row's column
// 0; column 16, outside the radio's memory, filled as well so that a change
// to it shows.
inline void fillImage(int seed, int firstRow = 0, int rows = -1)
{
    if (rows < 0)
        rows = ImageRows - firstRow;
    const QByteArray bytes = pattern(seed, 16 * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 16; ++c)
            MemoryImage[firstRow + r][c] = qint16(quint8(bytes[16 * r + c]));
        MemoryImage[firstRow + r][16] = qint16((seed + r) & 0xFF);
    }
    ImageChanges::clear();
}

// The byte markImage fills the image with: a cell that still holds it was
// not written.
inline constexpr qint16 Marker = 0x42;

// Every cell of the image, column 16 included, holds Marker.
inline void markImage()
{
    for (auto &row : MemoryImage)
        row.fill(Marker);
    ImageChanges::clear();
}
