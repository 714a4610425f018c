#pragma once

// What the provider said when it refused a request: its own text (outside
// text: shown as plain text, never logged) and its number.

#include <QMetaType>
#include <QString>

struct ErrorDetail
{
    QString text;
    int number = 0;
};

Q_DECLARE_METATYPE(ErrorDetail)
