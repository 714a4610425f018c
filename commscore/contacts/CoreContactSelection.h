#pragma once

// The people chosen for something new (a chat, a group, an invitation):
// an ordered list, each person once, either a contact of the account or a
// typed address that names none. An address that is no valid e-mail address
// stays in the list, marked invalid, so the page can say so. GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QVector>

class Contact;

class CoreContactSelection : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY selectionChanged)
    Q_PROPERTY(bool hasInvalidEntries READ hasInvalidEntries NOTIFY selectionChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, IdentifierRole, AddressRole, ValidRole };

    explicit CoreContactSelection(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds the contacts not chosen yet, in list order, in one model change;
    // the number added.
    int addContacts(const QList<Contact *> &contacts);
    Q_INVOKABLE bool addContact(QObject *contact);
    // A typed address: a contact's when one has it (the caller resolves),
    // else kept as it is. False when it is empty or chosen already.
    Q_INVOKABLE bool addAddress(const QString &address);
    Q_INVOKABLE void removeAt(int row);
    Q_INVOKABLE void clear();

    // The identifiers of the chosen people (a contact's id, else the
    // address), in order.
    QStringList selectedIds() const;
    // The addresses the core reaches them at, in order.
    QStringList selectedAddresses() const;
    // The chosen contacts (typed addresses left out), in order.
    QList<Contact *> selectedContacts() const;
    bool hasInvalidEntries() const;

signals:
    // Any change of the list.
    void selectionChanged();

private:
    struct Entry
    {
        QPointer<Contact> contact;
        QString identifier;
        QString name;
        QString address;
        bool valid = true;
    };
    bool contains(const QString &identifier) const;
    static Entry entryOf(Contact *contact);

    QVector<Entry> m_entries;
};
