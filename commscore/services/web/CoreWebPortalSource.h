#pragma once

// The account's source of web portal values (CoreAccount::webPortalSource).
// For the portal kind (PortalKind) it hands out the account's user name and
// a fresh one-time ticket; other kinds are not offered by the simulated
// provider.

#include <QObject>
#include <QString>

class CoreWebPortalValues;

class CoreWebPortalSource : public QObject
{
    Q_OBJECT

public:
    enum Kind { PortalKind = 2 };

    CoreWebPortalSource(const QString &userName, QObject *parent = nullptr);

    // Fills values for kind; false (values untouched) for a null object or a
    // kind the provider does not offer.
    bool fill(CoreWebPortalValues *values, int kind) const;

private:
    QString m_userName;
};
