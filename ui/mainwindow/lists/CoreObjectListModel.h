#pragma once

// The choices of "Transfer Calls to:" on the availability page: a row for
// not transferring, the recently used transfer numbers (most recent first,
// at most five after an addition) and a row for adding a number. The list
// survives sign-outs and restarts in the account's settings. A number that
// enters without a name is named after the contact that owns it, once the
// core's contact services found that contact.

#include "commscore/contacts/ContactProperties.h"
#include "commscore/CoreHandle.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CoreAccount;
class CoreContactDetails;
class CoreContactLookup;
class CoreNumberContext;
class Contact;

class CoreObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int indexOfDoNotTransfer READ indexOfDoNotTransfer CONSTANT)
    Q_PROPERTY(int indexOfAddANumber READ indexOfAddANumber NOTIFY rowCountChanged)
    Q_PROPERTY(int rowCount READ rowCountProperty NOTIFY rowCountChanged)

public:
    static constexpr int MaximumEntries = 5;
    static constexpr int StoredVersion = 1;

    CoreObjectListModel(CoreAccount *settingsContext, CoreNumberContext *numberContext,
                       const CoreHandle &contactSource, CoreContactLookup *contactLookup,
                       CoreContactDetails *contactDetails, QObject *parent = nullptr);
    ~CoreObjectListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int indexOfDoNotTransfer() const { return 0; }
    int indexOfAddANumber() const { return m_entries.size() + 1; }
    int rowCountProperty() const { return rowCount(); }

    Q_INVOKABLE void addNumber(const QString &name, const QString &number,
                               ContactProperties::Property type);
    Q_INVOKABLE QString contactPropertyToString(ContactProperties::Property type) const;
    Q_INVOKABLE QString getNumberFromIndex(int row) const;
    Q_INVOKABLE int getIndexOfNumber(const QString &number) const;

signals:
    void numberAdded();
    void rowCountChanged();

public slots:
    void ensureNumber(const QString &number);
    void onContactDetailsReceived();
    void onContactDetailsFailed();

private:
    struct Entry
    {
        QString name;
        QString number;
        int kind;
    };

    static int kindOf(ContactProperties::Property type);
    static ContactProperties::Property typeOfKind(int kind);
    void addEntry(const QString &name, const QString &number, ContactProperties::Property type);
    void insertAtFront(const Entry &entry);
    void removeEntryAt(int position);
    void requestDetails(Contact *contact);
    void finishLookup(Contact *contact);
    void load();
    void save() const;

    QVector<Entry> m_entries;
    QPointer<CoreAccount> m_settingsContext;
    QPointer<CoreNumberContext> m_numberContext;
    QString m_pendingNumber;
    CoreHandle m_contactSource;
    QPointer<CoreContactLookup> m_contactLookup;
    QPointer<CoreContactDetails> m_contactDetails;
    // A list stored by a newer build stays until the user changes this one.
    bool m_keepStoredList = false;
};
