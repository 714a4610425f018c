/*
 * Swaps tabs for spaces one for one in the caller's string before matching, so its length and the
 * cursor position still fit.
 */
#include "ui/framework/text/TabRemoverRegExpValidator.h"

TabRemoverRegExpValidator::TabRemoverRegExpValidator(QObject *parent)
    : QRegExpValidator(parent)
{
}

TabRemoverRegExpValidator::~TabRemoverRegExpValidator() = default;

QValidator::State TabRemoverRegExpValidator::validate(QString &input, int &position) const
{
    input.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return QRegExpValidator::validate(input, position);
}
