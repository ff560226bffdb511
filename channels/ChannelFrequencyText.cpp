/*
 * Judges a typed frequency text in stages: whether it is blank, whether it is a plain number once
 * blanks are removed, and whether its value lies below 1000 MHz and inside the band limits. It
 * also builds the substitute text from the first band's lower limit.
 */
#include "channels/ChannelFrequencyText.h"

#include "memory/BandTable.h"
#include "memory/FrequencyCodec.h"
#include "memory/MemoryImage.h"
#include "platform/NumberText.h"

#include <QRegularExpression>

bool IsBlankText(const QString &text)
{
    // Empty text passes. Only the plain space counts as a blank here.
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString TypedFrequencyText(const QString &typed)
{
    return AsciiNumberForms(typed).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool FrequencyTextIsNumber(const QString &text)
{
    // The number as TextToNumber reads it, blanks skipped, must be the whole text.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    // " 145 .5" becomes "145.5" and matches, and "5." matches too. A lone "." or "1e3" does not.
    return wholeNumber.match(AsciiNumberForms(text).remove(QLatin1Char(' '))).hasMatch();
}

bool FrequencyTextAccepted(const QString &text)
{
    return FrequencyTextIsNumber(text) && FrequencyAccepted(TextToNumber(text));
}

bool FrequencyAccepted(double mhz)
{
    // The check reads a result of 0 from CheckBandFrequency as inside the limits. 1000.0 itself is
    // refused.
    return mhz >= 0.0 && mhz < 1000.0 && CheckBandFrequency(mhz) == 0;
}

QString SubstituteFrequencyText()
{
    const double lower = BandLimits[0].lower;
    // For example, a lower limit of 136 becomes "136.00000" (9 characters), and a limit below 100
    // is padded to 8.
    return PadFrequencyText(NumberToText(lower), lower >= 100 ? 9 : 8);
}
