/*
 * Turns the in-memory image into the ".dat" text form and back, and carries out the image dialogs'
 * OK actions. ImageFileBytes writes each row as 19 numbers. Parsing and loading go through the
 * shared number-file readers, with imageCells as the callback that places each number into the
 * grid. WriteImageFile and ReadImageFile set FilePath, then save or load MemoryImage. After that
 * they update ImageDocument's unsaved state and report the outcome in a box.
 */
#include "shell/ImageFile.h"

#include "memory/ImageDocument.h"
#include "link/LinkSession.h"
#include "memory/UnsavedTexts.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/NumberFile.h"
#include "platform/FileState.h"

#include <QBuffer>

namespace {
constexpr BiText SavedText{"Complete storing  parameter.", "参数保存完毕 ！"};
constexpr BiText LoadedText{"Succeed fold the parameter from file.", "参数从文件调入成功 ！"};
// Followed by what became of the file (SaveFailureText).
constexpr BiText SaveFailedText{"Storing the parameter failed", "参数保存失败"};
constexpr BiText LoadFailedText{"Loading the parameter from file failed; the parameters are unchanged.",
                                "参数从文件调入失败，参数未改变 ！"};

constexpr BiText TooShortText{"The file ends at line %1, before all 1025 rows were read.",
                              "文件在第 %1 行结束，不足 1025 行。"};

// Takes the cells of each row into `staged`; the three numbers that lead a
// row are not examined.
NumberFileSink imageCells(ImageGrid &staged)
{
    return [&staged](int index, qint64 value) {
        // The reader numbers the file's values from 0 across the whole file, so the row is index /
        // 19 and the position within it is index % 19: index 44 gives row 2, k = 6, which is cell
        // 3.
        const int k = index % 19;
        if (k < 3)
            return true;
        // Cells are stored as qint16 but must hold a byte value; returning false refuses the
        // number.
        if (value < 0 || value > 255)
            return false;
        staged[index / 19][k - 3] = qint16(value);
        return true;
    };
}
}

QByteArray ImageFileBytes(const ImageGrid &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    NumberFileWriter writer(&buffer);
    // The three leading numbers are the row's group of 16, its place in that group and the row
    // itself: row 1024 writes 64, 0, 1024.
    for (int r = 0; r < ImageRows; ++r) {
        writer.writeNumber(r / 16);
        writer.writeNumber(r % 16);
        writer.writeNumber(r);
        for (int c = 0; c < 16; ++c)
            writer.writeNumber(image[r][c]);
        writer.endLine();
    }
    return buffer.data();
}

ImageFileStatus ParseImageFile(const QByteArray &contents, ImageGrid &image)
{
    return ParseNumberFileInto(contents, ImageFileNumbers, image, imageCells);
}

ImageFileStatus LoadImageFile(const LocalPath &path, ImageGrid &image)
{
    return LoadNumberFileInto(path, ImageFileNumbers, image, imageCells);
}

ImageFileStatus SaveImageFile(const LocalPath &path, const ImageGrid &image)
{
    return SaveNumberFile(path, ImageFileBytes(image));
}

QString ImageFileFaultText(const ImageFileStatus &status)
{
    return NumberFileFaultText(status, TooShortText);
}

bool WriteImageFile(const LocalPath &folder, const LocalPath &name)
{
    chooseFilePath(JoinFilePath(folder, name));
    const ImageFileStatus status = SaveImageFile(FilePath, MemoryImage);
    if (!status.ok()) {
        MsgBox(SaveFailureText(status, SaveFailedText), MsgIcon::Exclamation, PromptTitle);
        return false;
    }
    ImageDocument::instance().stored();  // the image holds no unsaved change now
    MsgBox(SavedText, MsgIcon::Exclamation, PromptTitle);
    return true;
}

bool ReadImageFile(const LocalPath &folder, const LocalPath &name)
{
    // This refusal comes before the unsaved-change question, so the user is never asked and then
    // refused.
    if (LinkSession::refuseWhilePortHeld())
        return false;
    // The file replaces the image: a change not saved is asked about first.
    if (!ImageDocument::instance().mayDiscardChanges(UnsavedText::OpenQuestion))
        return false;
    chooseFilePath(JoinFilePath(folder, name));
    const ImageFileStatus status = LoadImageFile(FilePath, MemoryImage);
    if (!status.ok()) {
        // The general failure sentence goes on one line and the specific fault on the next.
        MsgBox(LoadFailedText.text() + QLatin1Char('\n') + ImageFileFaultText(status),
               MsgIcon::Exclamation, PromptTitle);
        return false;
    }
    // No unsaved change now, and the edits still open belonged to the old image.
    ImageDocument::instance().replaced();
    MsgBox(LoadedText, MsgIcon::Exclamation, PromptTitle);
    return true;
}
