#pragma once

#include <QAbstractListModel>
#include <QPointer>

class CoreAddinHostBase;

// The one list of settings pages of the process. The application makes it
// during start-up and keeps it for the life of the process; every window
// with settings publishes it to its page as "settingsModel".
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Role numbers start at 0: the pages name them, not the framework's
    // user-role base.
    enum Role { TitleRole = 0, IconBaseRole = 1, TypeRole = 2, ActiveRole = 3 };

    // addinHost receives the values that signed-in pages report; it may go
    // away before the model does.
    SettingsModel(CoreAddinHostBase *addinHost, QObject *parent);
    ~SettingsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<CoreAddinHostBase> m_addinHost;
};
