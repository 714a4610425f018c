#pragma once

// The client configuration of the provider: integer ids (0 to 499) naming one
// provider setting each, answered as a bool, an int or a text.
//
// A value comes, in this order of precedence, from CoreControl's overrides,
// from the provider file (the signed-in account's "configuration", or the
// top-level one before sign-in) and from a small table of defaults. An id
// that none of them knows (or one outside 0..499) answers an invalid
// QVariant, and the typed getters then answer false, 0 or an empty text.

#include <QHash>
#include <QObject>
#include <QVariant>

class CoreConfiguration : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumId = 499;

    explicit CoreConfiguration(const QHash<int, QVariant> &providerValues = {},
                               QObject *parent = nullptr);
    ~CoreConfiguration() override;

    Q_INVOKABLE QVariant value(int id) const;
    Q_INVOKABLE bool boolValue(int id) const;
    Q_INVOKABLE int intValue(int id) const;
    Q_INVOKABLE QString stringValue(int id) const;

    // The built-in default of an id, or an invalid QVariant.
    static QVariant defaultValue(int id);

    // Whether the provider's configuration service hands out the user's
    // sign-in details itself, so that the user cannot enter them again in
    // the settings (CoreControl::setSignInDetailsManaged).
    bool managesSignInDetails() const;

signals:
    void changed(int id);

private:
    friend class CoreControl;
    // CoreControl changed an override: changed(id) follows when this
    // configuration's answer differs from before.
    void overrideChanged(int id, const QVariant &before);

    QHash<int, QVariant> m_providerValues;
};
