#pragma once

#include <QColor>

// Contrast measures of the Web Content Accessibility Guidelines 2.0 over the
// sRGB channels of a colour; alpha is ignored.
class WcagContrast
{
public:
    // Relative luminance, 0.0 (black) to 1.0 (white).
    static double relativeLuminance(const QColor &color);

    // (L(numerator) + 0.05) / (L(denominator) + 0.05): below 1.0 when the
    // numerator is the darker colour.
    static double luminanceRatio(const QColor &numerator, const QColor &denominator);

    // The contrast ratio of two colours, lighter over darker: 1.0 to 21.0.
    static double contrastRatio(const QColor &first, const QColor &second);
};
