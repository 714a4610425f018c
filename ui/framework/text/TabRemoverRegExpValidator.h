#pragma once

// A regular-expression validator that first turns every tab of the input
// into a blank, so that pasted tabs cannot reach single-line fields. With no
// pattern set it accepts every text.

#include <QRegExpValidator>

class TabRemoverRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit TabRemoverRegExpValidator(QObject *parent = nullptr);
    ~TabRemoverRegExpValidator() override;

    State validate(QString &input, int &position) const override;
};
