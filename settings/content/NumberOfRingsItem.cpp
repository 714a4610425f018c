/*
 * Lists the ring counts of a range fixed at construction; a minimum above the maximum gives an
 * empty list.
 */
#include "settings/content/NumberOfRingsItem.h"

NumberOfRingsItem::NumberOfRingsItem(int type, SettingsPageContent *owner, int textId, int rangeMin, int rangeMax,
                                     QObject *parent)
    : SettingsItem(type, owner, textId, parent)
    , m_rangeMin(rangeMin)
    , m_rangeMax(rangeMax)
{
}

QStringList NumberOfRingsItem::choices() const
{
    QStringList counts;
    // A range of 1 to 4 gives "2", "3" and "4".
    for (int count = m_rangeMin; count <= m_rangeMax; ++count) {
        if (count != 1)
            counts << QString::number(count);
    }
    return counts;
}
