#pragma once

// The add-ins (connectors) that reported themselves to the core on this
// computer, with the user's choice for each: a list model with the roles
// "name", "description" and "enabled" (writable). It lives as long as the
// core's process state, before any sign-in and across them; the client's
// add-in host hands it to the window of the add-ins' notices. GUI thread.

#include <QAbstractListModel>
#include <QString>
#include <QVector>

class CoreAddinConnectors : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, DescriptionRole, EnabledRole };

    explicit CoreAddinConnectors(QObject *parent = nullptr);
    ~CoreAddinConnectors() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only "enabled" can be written, with a bool.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Control API: an add-in reports itself (enabled); one of the same name
    // that reported itself before takes the new description. False for an
    // empty name.
    bool report(const QString &name, const QString &description);
    // Control API: the add-in of that name is gone; false when none has it.
    bool remove(const QString &name);
    // Control API: every add-in goes.
    void clear();
    bool isEnabled(const QString &name) const;

private:
    struct Connector
    {
        QString name;
        QString description;
        bool enabled = true;
    };
    int rowOf(const QString &name) const;

    QVector<Connector> m_connectors;
};
