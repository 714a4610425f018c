#pragma once

// A regular-expression validator that first removes every blank from the
// input, for fields in which blanks make no sense (numbers, addresses). With
// no pattern set it accepts every text.

#include <QRegExpValidator>

class SpaceRemoverRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit SpaceRemoverRegExpValidator(QObject *parent = nullptr);
    ~SpaceRemoverRegExpValidator() override;

    State validate(QString &input, int &position) const override;
};
