/*
 * Deletes ordinary spaces from the caller's string itself before matching, so the pattern never
 * has to allow for them.
 */
#include "ui/framework/text/SpaceRemoverRegExpValidator.h"

SpaceRemoverRegExpValidator::SpaceRemoverRegExpValidator(QObject *parent)
    : QRegExpValidator(parent)
{
}

SpaceRemoverRegExpValidator::~SpaceRemoverRegExpValidator() = default;

QValidator::State SpaceRemoverRegExpValidator::validate(QString &input, int &position) const
{
    input.remove(QLatin1Char(' '));
    return QRegExpValidator::validate(input, position);
}
