/*
 * Gives fixed, untranslated words, so log records read alike in every UI language.
 */
#include "app/commandline/BoolText.h"

QString boolToText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
