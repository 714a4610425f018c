/*
 * Weighs the linearised sRGB channels of a colour into one luminance and compares two such
 * luminances as a ratio.
 */
#include "ui/framework/style/WcagContrast.h"

#include <QtMath>

namespace {

double linearChannel(double value)
{
    return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double WcagContrast::relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

double WcagContrast::luminanceRatio(const QColor &numerator, const QColor &denominator)
{
    // The 0.05 keeps the divisor above zero for black: white over black gives 1.05 / 0.05 = 21,
    // black over white about 0.048.
    return (relativeLuminance(numerator) + 0.05) / (relativeLuminance(denominator) + 0.05);
}

double WcagContrast::contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}
