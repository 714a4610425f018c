#pragma once

// The people who ask to see the signed-in user's presence: one row per
// pending request, with the asking contact under role 333 ("contact") and
// its name and address. Owned by the account (CoreAccount::listModel(132));
// the rows' contacts are owned by the model.
//
// When a request is answered (Contact::requestAnswered) the core drops its
// row: at once, on a later event-loop turn, or never, as
// CoreControl::setPresenceRequestDropping says.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class Contact;

class CorePresenceRequestModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The list-model id under which the account hands the model out.
    static constexpr int ModelId = 132;
    enum Roles { ContactRole = 333, DisplayNameRole = Qt::UserRole + 1, AddressRole };
    enum Dropping { DropAtOnce = 0, DropLater = 1, DropNever = 2 };

    explicit CorePresenceRequestModel(QObject *parent = nullptr);
    ~CorePresenceRequestModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new request of a contact; the model makes and owns the contact.
    Contact *addRequest(const QString &id, const QString &address, const QString &displayName);
    Contact *contactAt(int row) const;
    // Drops every request, answered or not.
    void clear();

signals:
    // The user answered the request of that address (the provider keeps
    // the answer).
    void requestAnswered(const QString &address);

private:
    void onRequestAnswered();
    void drop(Contact *contact);

    QList<Contact *> m_contacts;
};
