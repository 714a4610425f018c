/*
 * Supplies the regular expressions for name fields; 1 + 126 + 1 characters make 128.
 */
#include "ui/framework/text/NamePatterns.h"

namespace NamePatterns {

QString cleanerPattern()
{
    return QStringLiteral("[\\x0000-\\x001f\\x007f<>\"\\\\|]");
}

QString validatorPattern()
{
    return QStringLiteral("\\S(.{0,126}\\S)?");
}

} // namespace NamePatterns
