#pragma once

// The drop-down of the number of rings before a call goes to voice mail.
// Its value is the count as decimal text; the control offers the counts
// from the minimum to the maximum, all but 1 (a single ring leaves no time
// to answer).

#include "settings/model/SettingsItem.h"

#include <QStringList>

class NumberOfRingsItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(int numberOfRingsRangeMin READ rangeMin CONSTANT)
    Q_PROPERTY(int numberOfRingsRangeMax READ rangeMax CONSTANT)
    Q_PROPERTY(QStringList numberOfRingsChoices READ choices CONSTANT)

public:
    NumberOfRingsItem(int type, SettingsPageContent *owner, int textId, int rangeMin, int rangeMax,
                      QObject *parent);

    int rangeMin() const { return m_rangeMin; }
    int rangeMax() const { return m_rangeMax; }
    // The counts offered, as decimal texts.
    QStringList choices() const;

private:
    const int m_rangeMin;
    const int m_rangeMax;
};
