#include "settings/content/PhoneNumberInput.h"

#include <QCoreApplication>

bool PhoneNumberInput::isAcceptable(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\+?[0-9][0-9 ]*$"));
    const QString number = text.trimmed();
    if (number.size() > MaximumLength || !form.match(number).hasMatch())
        return false;
    int digits = 0;
    for (const QChar c : number) {
        if (c.isDigit())
            ++digits;
    }
    return digits >= MinimumDigits;
}

QRegularExpression PhoneNumberInput::typingPattern()
{
    // No length limit: a number typed too long stays in the field as typed,
    // and the check says what the limit is.
    return QRegularExpression(QStringLiteral("^ *\\+?[0-9 ]*$"));
}

QString PhoneNumberInput::invalidNumberText()
{
    return QCoreApplication::translate("IncomingCallsSettingsContent",
                                       "Enter a phone number of digits and spaces, with + only at the start: at "
                                       "least %1 digits, at most %2 characters.")
        .arg(MinimumDigits)
        .arg(MaximumLength);
}
