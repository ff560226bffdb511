#pragma once
// The channel grid's rules for a typed frequency text: what counts as
// blank, which texts and values the radio takes and the text that replaces
// a refused value. Return and leaving the cell commit a text alike.
#include <QString>

// Nothing but blanks (or nothing at all).
bool IsBlankText(const QString &text);
// A typed frequency with each comma read as the decimal point ("440,5" ->
// "440.5") and the full-width digits, point and minus as their ASCII forms
// (AsciiNumberForms: "１４５．５" -> "145.5").
QString TypedFrequencyText(const QString &typed);
// A number and nothing else: digits with at most one point, a sign allowed,
// blanks skipped. A text with anything after its number ("146.5MHz",
// "440.5.1", a no-break space) is none: it is not a frequency at all.
bool FrequencyTextIsNumber(const QString &text);
// A frequency text the radio takes: FrequencyTextIsNumber, and its value is
// FrequencyAccepted.
bool FrequencyTextAccepted(const QString &text);
// Inside the band limits (CheckBandFrequency) and a frequency the record can
// hold (0 <= mhz < 1000).
bool FrequencyAccepted(double mhz);
// The lower limit of the first BandLimits pair as a frequency text: a point
// added when there is none, zeros up to 9 characters from 100 MHz on, up to
// 8 below ("136.00000").
QString SubstituteFrequencyText();
