/*
 * Builds the alignment block's text file in memory and reads it back into the grid, and words what
 * a load or save came to. A save writes every row through NumberFileWriter into a buffer and hands
 * the finished bytes to SaveNumberFile. A parse or a file load gives the shared number-file reader
 * the expected count of numbers and a row sink, and that reader fills the grid.
 */
#include "alignment/AdjustFile.h"

#include "platform/NumberFile.h"

#include <QBuffer>

namespace {
constexpr BiText LoadFailedText{"Loading the optional parameters from file failed; the parameters are unchanged.",
                                "调整参数从文件调入失败，参数未改变 ！"};
// Followed by what became of the file (SaveFailureText).
constexpr BiText SaveFailedText{"Storing the optional parameters failed", "调整参数保存失败"};
constexpr BiText TooShortText{"The file ends at line %1, before all 512 values were read.",
                              "文件在第 %1 行结束，不足 512 个数值。"};
} // namespace

QByteArray AdjustFileBytes(const AdjustGrid &grid)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    NumberFileWriter writer(&buffer);
    // One text line per row of the block: AdjustBlockRows lines of 16 numbers, each closed by
    // endLine.
    for (int r = 0; r < AdjustBlockRows; ++r) {
        for (int c = 0; c < 16; ++c)
            writer.writeNumber(grid[r][c]);
        writer.endLine();
    }
    return buffer.data();
}

AdjustFileStatus ParseAdjustFile(const QByteArray &contents, AdjustGrid &grid)
{
    return ParseNumberFileInto(contents, AdjustFileNumbers, grid, ByteRowsSink<AdjustGrid>);
}

AdjustFileStatus ReadAdjustFile(const LocalPath &path, AdjustGrid &grid)
{
    return LoadNumberFileInto(path, AdjustFileNumbers, grid, ByteRowsSink<AdjustGrid>);
}

AdjustFileStatus WriteAdjustFile(const LocalPath &path, const AdjustGrid &grid)
{
    return SaveNumberFile(path, AdjustFileBytes(grid));
}

QString AdjustFileFailureText(const AdjustFileStatus &status, bool load)
{
    if (!load)
        return SaveFailureText(status, SaveFailedText);
    // A load failure always opens with the unchanged-parameters sentence and gives the fault on
    // its own line beneath it.
    return LoadFailedText.text() + QLatin1Char('\n') + NumberFileFaultText(status, TooShortText);
}
