/*
 * Turns the range tab's band-limit boxes into checks, warning texts, reset texts and stored
 * digits. A box's value comes from TextToNumber. The checks compare that value with the band's
 * bounds in AdjustBandBounds and with the other box of the band. StoreBandLimits rounds each value
 * half to even and splits it into three digit cells, which AdjustLimitText joins back into a
 * number.
 */
#include "alignment/AdjustLimits.h"

#include "memory/CharacterCodec.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {
constexpr BiText UpperAboveBoundText{
    "Receive frequency of upper limit can't more than the highest of work frequency. ",
    "上限频率不可大于该频段最大工作频率"};
constexpr BiText UpperBelowLowerText{
    "Receive frequency of upper limit can't less than receive frequency of lower limit.",
    "上限频率不可小于该频段下限频率"};
constexpr BiText LowerBelowBoundText{
    "Receive frequency of lower limit can't less than the lowest of work frequency. ",
    "下限频率不可小于该频段最低工作频率"};
constexpr BiText LowerAboveUpperText{
    "Receive frequency of lower limit can't more than receive frequency of upper limit.",
    "下限频率不可大于该频段上限频率"};

// Whether a box shows a number at all: after the blanks, a sign and a
// point at most, then a digit.
bool showsNumber(const QString &boxText)
{
    QString t = boxText;
    // Blanks are removed anywhere in the text, not only at its ends, so " + 1" still counts as
    // showing a number.
    t.remove(QLatin1Char(' '));
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        ++i;
    // Only an ASCII digit counts, because QChar::isDigit also accepts digits of other scripts.
    return i < t.size() && t[i].isDigit() && t[i].unicode() < 0x80;
}

void storeDigits(const QString &boxText, AdjustGrid &grid, int row, int firstCol)
{
    // A box that shows no number (another band's box left empty) keeps its
    // cells: nothing is stored that the box does not show.
    if (!showsNumber(boxText))
        return;
    const double value = AdjustLimitValue(boxText);
    const double whole = RoundHalfEven(value);
    // The negated test also turns away NaN, which fails every comparison. For example, 999.5
    // rounds to 1000 and is skipped.
    if (!(whole >= 0 && whole <= 999))
        return;
    const int v = int(whole);
    // For example, 137 stores 1, 3 and 7 in firstCol, firstCol + 1 and firstCol + 2.
    grid[row][firstCol] = qint16(v / 100);
    grid[row][firstCol + 1] = qint16(v / 10 % 10);
    grid[row][firstCol + 2] = qint16(v % 10);
}
} // namespace

BiText AdjustLimitWarningText(AdjustLimitWarning warning)
{
    switch (warning) {
    case AdjustLimitWarning::UpperAboveBound:
        return UpperAboveBoundText;
    case AdjustLimitWarning::UpperBelowLower:
        return UpperBelowLowerText;
    case AdjustLimitWarning::LowerBelowBound:
        return LowerBelowBoundText;
    case AdjustLimitWarning::LowerAboveUpper:
        return LowerAboveUpperText;
    case AdjustLimitWarning::None:
        break;
    }
    // None, and any value outside the enum, gives an empty text.
    return BiText{"", ""};
}

bool AdjustLimitKeyAllowed(const QString &boxText)
{
    return TrimSpaces(boxText).size() <= 3;
}

double AdjustLimitValue(const QString &boxText)
{
    return TextToNumber(boxText);
}

AdjustLimitWarning CheckUpperLimit(int band, const QString &lowerText, const QString &upperText)
{
    const double h = AdjustLimitValue(upperText);
    // The band's bound is tested before the lower box, so a value past both gives UpperAboveBound.
    if (h > AdjustBandBounds[band].upper)
        return AdjustLimitWarning::UpperAboveBound;
    // Equal limits pass; only a lower value strictly above the upper one warns.
    if (AdjustLimitValue(lowerText) > h)
        return AdjustLimitWarning::UpperBelowLower;
    return AdjustLimitWarning::None;
}

AdjustLimitWarning CheckLowerLimit(int band, const QString &lowerText, const QString &upperText)
{
    const double l = AdjustLimitValue(lowerText);
    if (l < AdjustBandBounds[band].lower)
        return AdjustLimitWarning::LowerBelowBound;
    if (AdjustLimitValue(upperText) < l)
        return AdjustLimitWarning::LowerAboveUpper;
    return AdjustLimitWarning::None;
}

QString AdjustLimitResetText(int band, AdjustLimitWarning warning)
{
    switch (warning) {
    case AdjustLimitWarning::UpperAboveBound:
    case AdjustLimitWarning::UpperBelowLower:
        // Both upper warnings put back the band's upper bound, not the lower box's value.
        return QString::number(AdjustBandBounds[band].upper);
    case AdjustLimitWarning::LowerBelowBound:
    case AdjustLimitWarning::LowerAboveUpper:
        return QString::number(AdjustBandBounds[band].lower);
    case AdjustLimitWarning::None:
        break;
    }
    return QString();
}

double RoundHalfEven(double value)
{
    // Infinities and NaN come back unchanged, and storeDigits then refuses them with its range
    // test.
    if (!std::isfinite(value))
        return value;
    // Working from the floor keeps negatives right. For example, -2.5 has floor -3 and difference
    // 0.5, and since -3 is odd the result is -2.
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

void StoreBandLimits(int band, const QString &lowerText, const QString &upperText, AdjustGrid &grid)
{
    // Band 0 uses row AdjustLimitsRow, and each later band the row after.
    const int row = AdjustLimitsRow + band;
    storeDigits(lowerText, grid, row, 0);
    // The two boxes are stored independently, so a box that shows no number or falls out of range
    // keeps its own three cells while the other box still stores.
    storeDigits(upperText, grid, row, 3);
}

QString AdjustLimitText(const AdjustGrid &grid, int band, bool upper)
{
    const auto &row = grid[AdjustLimitsRow + band];
    const int c = upper ? 3 : 0;
    // The three cells are joined as they stand, with no range test. For example, cells 1, 3 and 0
    // give 130.
    return NumberPrintForm(row[c] * 100 + row[c + 1] * 10 + row[c + 2]);
}
