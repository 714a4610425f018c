#pragma once

// The values of the signed-in account that a web portal request carries:
// two query values that the account's portal value source fills
// (CoreWebPortalSource::fill). The second one may be a one-time ticket: it
// is a credential and must never be logged.

#include <QString>

class CoreWebPortalValues
{
public:
    CoreWebPortalValues() = default;

    QString firstQueryValue() const { return m_firstQueryValue; }
    QString secondQueryValue() const { return m_secondQueryValue; }
    // Whether a source filled the values.
    bool isFilled() const { return m_filled; }

    void setQueryValues(const QString &first, const QString &second);

private:
    QString m_firstQueryValue;
    QString m_secondQueryValue;
    bool m_filled = false;
};
