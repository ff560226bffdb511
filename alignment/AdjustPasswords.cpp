/*
 * Writes a password box's text into its six cells of the password row, filters the keys the
 * password boxes take, and reads the cells back into box text, using CharToCode and CodeToChar.
 */
#include "alignment/AdjustPasswords.h"

#include "alignment/AdjustTexts.h"
#include "memory/CharacterCodec.h"
#include "platform/NumberText.h"
#include "platform/TextBox.h"

void StoreAdjustPassword(const QString &text, int baseCol, AdjustGrid &grid)
{
    auto &row = grid[AdjustPasswordRow];
    const QString s = TrimSpaces(text);
    qsizetype n = s.size();
    // All six cells are blanked first, so a shorter text leaves no old characters behind.
    for (int c = 0; c < 6; ++c)
        row[baseCol + c] = 32;
    qsizetype offset = 0;
    if (n >= 6)
        n = 6;
    else
        offset = (6 - n) / 2;
    for (qsizetype i = 0; i < n; ++i) {
        QString ch(s.at(i));
        if (ch == QLatin1String(" "))
            ch.clear();  // a blank inside the text stores as a character without a code
        row[baseCol + offset + i] = qint16(CharToCode(ch));
    }
}

int AdjustPasswordKey(int key)
{
    if (key == TextBox::KeyBackspace || key == TextBox::KeyEnter)
        return key;
    if (key <= 0 || key > 0xFFFF)
        return 0;
    const QChar ascii = AsciiFullWidthForm(QChar(char16_t(key)));
    if (CharToCode(QString(ascii)) == CharNoCode)
        return TextBox::refuse(AdjustPasswordCharacters);
    return ascii.unicode();
}

QString AdjustPasswordText(const AdjustGrid &grid, int baseCol)
{
    const auto &row = grid[AdjustPasswordRow];
    QString t;
    for (int c = 0; c < 6; ++c)
        t = TrimSpaces(t) + CodeToChar(row[baseCol + c]);
    return t;
}
