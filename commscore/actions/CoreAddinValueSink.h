#pragma once

// The second side of the core's add-in host: what the add-ins are told of
// the client's settings and the account's values. The client's add-in host
// implements it next to CoreAddinHostBase.

#include <QVariant>
#include <QVariantMap>

class CoreAddinValueSink
{
public:
    virtual ~CoreAddinValueSink();

    // The settings model collected its values.
    virtual void onSettingsValues(const QVariantMap &values) = 0;
    // A value of the signed-in account that the add-ins follow changed.
    virtual void onAccountValue(const QVariant &value) = 0;
};
