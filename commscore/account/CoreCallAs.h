#pragma once

// Calling on behalf of an executive: the identity the user's calls go out
// as. The account offers it (CoreAccount::callAs); it is available once the
// provider names executives the user assists, and ready follows each change
// of them. The current identity is the contact or item last selected, null
// for the user's own.

#include <QObject>
#include <QPointer>

class CoreExecutivesSource;

class CoreCallAs : public QObject
{
    Q_OBJECT

public:
    CoreCallAs(CoreExecutivesSource *executives, QObject *parent = nullptr);
    ~CoreCallAs() override;

    QObject *currentContact() const { return m_current.data(); }
    // Takes a contact or a core item as the identity; other objects are
    // refused. currentChanged follows a change.
    void select(QObject *contactOrItem);
    bool isAvailable() const;

signals:
    void ready();
    void currentChanged();

private:
    QPointer<CoreExecutivesSource> m_executives;
    QPointer<QObject> m_current;
};
