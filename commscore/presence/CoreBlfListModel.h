#pragma once

// The core's list of the busy-lamp-field window: the monitored lines of its
// source (a contact model) sorted by name, ignoring letter case. The client
// passes the account's contact changes on to it (forwardChange), and the
// list sorts again.

#include <QPointer>
#include <QSortFilterProxyModel>

class CoreAccount;

class CoreBlfListModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // option is the provider's list option (client configuration 192), kept
    // for the core's own use.
    CoreBlfListModel(CoreAccount *context, int option, QObject *parent = nullptr);
    ~CoreBlfListModel() override;

    CoreAccount *context() const { return m_context.data(); }
    int option() const { return m_option; }

    // A change of the account's contacts; the list sorts and filters again.
    void forwardChange(int change);
    // Control API: the changes forwarded, in order.
    QList<int> forwardedChanges() const { return m_forwarded; }

private:
    QPointer<CoreAccount> m_context;
    int m_option;
    QList<int> m_forwarded;
};
