#pragma once

#include <QVector>

// The style's built-in palette: the default colours with their editing
// levels, the rules that make most colours follow a few base colours (and
// give the dark mode its colours), the colours of the earlier client
// generation, and the foreground/background pairs that must stay readable.
//
// Base colours: white, black, a grey ramp from Gray10 (lightest) to Gray100
// (darkest), the brand colour PrimaryButton with its tint AccentLight for dark
// surfaces, the symbolic green, orange and red, and a few fills of their own
// (call button, file avatars, app notifications, sharing bar, login screen).
// Every other colour follows a rule.
class DefaultPalette
{
public:
    struct Color
    {
        const char *name;
        const char *value; // "#RRGGBB"
        int level;         // 0 Basic, 1 Standard, 2 Advanced
    };

    // How a rule picks the colour it copies.
    enum class Choice {
        Fixed,            // first
        ByDarkMode,       // light: first; dark: second
        DarkModeContrast, // light: first; dark: second when first has low contrast, else first
        Contrast,         // second when first has low contrast, else third
        Equality          // third when first and second are the same colour, else fourth
    };

    struct Rule
    {
        const char *name;
        Choice choice;
        const char *first;
        const char *second;
        const char *third;
        const char *fourth;
        double opacity;
    };

    // A colour that the legacy switch replaces when it still has oldValue.
    struct LegacyPair
    {
        const char *name;
        const char *oldValue;
        const char *newValue;
    };

    // Foreground on background must reach minimumRatio (4.5 for text, 3.0
    // for icons and other graphics). A translucent background is seen over
    // its underlay.
    struct ReadablePair
    {
        const char *foreground;
        const char *background;
        const char *underlay; // null for opaque backgrounds
        double minimumRatio;
    };

    static const QVector<Color> &colors();
    // In the order they run; a rule may read colours that earlier rules set.
    static const QVector<Rule> &rules();
    static const QVector<LegacyPair> &legacyPairs();
    static const QVector<ReadablePair> &readablePairs();

    // lowContrast(c): (L(c) + 0.05) / (L(reference) + 0.05) is below the
    // threshold. The reference is the darkest surface, so a colour has low
    // contrast when it is too dark for text on dark surfaces (and wants light
    // text on top of it).
    static const char *contrastReference();
    static double contrastThreshold();
};
