#include "platform/NumberText.h"

#include <cmath>

namespace {

// Expands a C-locale 'g' text with an exponent ("1.5e+20", "1e-07") into
// plain decimal digits.
QString expandExponent(const QString &text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    // The decimal point sits after `point` digits; move it by the exponent.
    qsizetype newPoint = point + exponent;
    QString out;
    // The case depends on where the point lands. "1e-07" has point 1 and exponent -7, so newPoint
    // -6 gives "0.", six zeros and "1". "1.5e+20" gives newPoint 21, past the two digits "15", so
    // 19 zeros are padded on. Otherwise the point goes back inside the digits.
    if (newPoint <= 0) {
        out = QStringLiteral("0.") + QString(-newPoint, QLatin1Char('0')) + digits;
    } else if (newPoint >= digits.size()) {
        out = digits + QString(newPoint - digits.size(), QLatin1Char('0'));
    } else {
        out = digits.left(newPoint) + QLatin1Char('.') + digits.mid(newPoint);
    }
    // Trailing zeros are dropped only when a point is present, so the zeros padded onto a whole
    // number stay.
    if (out.contains(QLatin1Char('.'))) {
        while (out.endsWith(QLatin1Char('0')))
            out.chop(1);
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
    }
    return negative ? QLatin1Char('-') + out : out;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

} // namespace

QString NumberToText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // negative zero too
    if (!std::isfinite(value))
        return QString::number(value);
    // QString::number always uses the C locale: '.' whatever the system says.
    return expandExponent(QString::number(value, 'g', 15));
}

QChar AsciiNumberForm(QChar c)
{
    const char16_t u = c.unicode();
    // Full-width digits map by their offset from U+FF10: U+FF13 gives '0' plus 3, which is '3'.
    if (u >= 0xFF10 && u <= 0xFF19)
        return QChar(char16_t(u'0' + (u - 0xFF10)));
    if (u == 0xFF0E)
        return QLatin1Char('.');
    if (u == 0xFF0D || u == 0x2212)
        return QLatin1Char('-');
    return c;
}

QChar AsciiFullWidthForm(QChar c)
{
    const char16_t u = c.unicode();
    // This block is in ASCII order, so one offset maps it: U+FF21 gives '!' plus 0x20, which is
    // 'A'.
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(char16_t(u - 0xFF01 + u'!'));
    if (u == 0x3000)
        return QLatin1Char(' ');
    return c;
}

QString AsciiNumberForms(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = AsciiNumberForm(c);
    return out;
}

double TextToNumber(const QString &typed)
{
    const QString text = AsciiNumberForms(typed);
    QByteArray number;
    number.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text.at(i)))
            ++i;
    };
    // Example: " - 1 2.5 e 3x" gathers "-12.5e3" and reads -12500. Blanks before and after the
    // sign are skipped, and "x" stops the reading.
    skip();
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        number.append(text.at(i).toLatin1());
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (;;) {
        skip();
        if (i >= n)
            break;
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number.append(c.toLatin1());
            anyDigit = true;
        } else if (c == QLatin1Char('.') && !point) {
            number.append('.');
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only when digits follow it.
    skip();
    if (i < n) {
        const QChar c = text.at(i).toUpper();
        // 'D' is also taken as an exponent letter and written to the buffer as 'e'.
        if (c == QLatin1Char('E') || c == QLatin1Char('D')) {
            qsizetype j = i + 1;
            QByteArray exponent("e");
            while (j < n && isBlank(text.at(j)))
                ++j;
            if (j < n && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+'))) {
                exponent.append(text.at(j).toLatin1());
                ++j;
            }
            bool expDigit = false;
            for (;;) {
                while (j < n && isBlank(text.at(j)))
                    ++j;
                if (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
                    exponent.append(text.at(j).toLatin1());
                    expDigit = true;
                    ++j;
                } else {
                    break;
                }
            }
            // Without exponent digits the exponent is left out of the number, so "1e" and "1e-"
            // both read 1.
            if (expDigit)
                number.append(exponent);
        }
    }
    bool ok = false;
    const double value = QString::fromLatin1(number).toDouble(&ok);
    if (ok)
        return value;
    // Out of range: the digits were a number, only too large or too small.
    const bool negative = number.startsWith('-');
    const qsizetype e = number.indexOf('e');
    // The buffer holds only a sign, digits, a point and an exponent, so a failed conversion is
    // treated as out of range. An 'e' in the buffer is always followed by a sign or a digit. A '-'
    // there gives zero with the number's sign ("-1e-999" gives -0.0); otherwise the result is
    // infinity ("1e999").
    if (e >= 0 && number.at(e + 1) == '-')
        return negative ? -0.0 : 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
}

QString NumberPrintForm(double value)
{
    // -0.0 is not below 0, so it prints " 0".
    if (value < 0)
        return QLatin1Char('-') + NumberToText(-value);
    return QLatin1Char(' ') + NumberToText(value);
}

QStringList SteppedNumberItems(int first, int step, int count)
{
    QStringList items;
    items.reserve(count);
    // Plain integer text: first 5, step 5, count 3 gives "5", "10" and "15".
    for (int i = 0; i < count; ++i)
        items << QString::number(first + step * i);
    return items;
}
