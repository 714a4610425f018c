#pragma once

// One query of the account's search source: the text it searches for and
// whether the search runs. A search runs from run() until the next
// event-loop turn. capability answers the core's questions about the query;
// question 3 (directory search) answers the query itself, as a QObject,
// when the query searches the directory or belongs to a search group and
// the provider offers a directory, and a null QVariant otherwise.
//
// A query of a search group also holds the contacts its group made from
// the group's results: owned by the query, keyed by their key text (the
// contact's identifier), listed by model() in the order they were added. A
// found contact that is also one of the account's contacts shows that
// contact's presence when it is added, and (through onContactChanged) as it
// changes.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QPair>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>

class Contact;
class CoreAccount;
class CoreConfiguration;
class CoreContactsModel;
class CoreSearchSource;
class QAbstractItemModel;

class CoreSearchQuery : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    enum Kind { ContactsKind = 0, DirectoryKind = 1, HistoryKind = 2 };
    static constexpr int DirectoryQuestion = 3;
    // The contact field ids of a result's field map.
    enum ResultField {
        DisplayNameField = 1,
        IdentifierField = 2,
        ExtraPhoneField = 4,
        FirstNameField = 5,
        TitleField = 6,
        LastNameField = 7,
        DepartmentField = 8,
        OfficeField = 9,
        CountryField = 10,
        PostalCodeField = 11,
        CityField = 12,
        RegionField = 13,
        StreetField = 14,
        CompanyField = 15,
        ManagerField = 17,
        AssistantField = 18,
        HomePageField = 19,
        WorkPhoneField = 20,
        MobilePhoneField = 21,
        PersonalPhoneField = 22,
        ExtensionField = 23,
        PagerField = 24,
        EmailField = 34,
        ConferencePhoneField = 45,
        LocationField = 47,
        Custom1Field = 49,
        Custom2Field = 50,
        Custom3Field = 51,
        FaxField = 52,
        OtherPhoneField = 54,
        ChatAddressField = 78,
        NicknameField = 79
    };

    CoreSearchQuery(int kind, CoreSearchSource *source, QObject *parent = nullptr);
    // The query of a search group.
    CoreSearchQuery(CoreConfiguration *configuration, CoreAccount *context, QObject *parent = nullptr);
    ~CoreSearchQuery() override;

    int kind() const { return m_kind; }
    QString searchText() const { return m_searchText; }
    bool isSearching() const { return m_searching; }
    QVariant capability(int question) const;
    // What the query stands for, for the core's own use: its kind (a
    // group's query: the group kind it last searched) and text (keys "kind"
    // and "text") and the flags asked with.
    QVariant data(int flags) const;
    // A search group's query hears what its group searches: the group kind
    // and the text.
    void noteGroupSearch(int groupKind, const QString &text);

    // A new contact for a result, owned by the query but not held by it
    // until addContact; id -1: the core gives it no key yet.
    Contact *createContact(int id);
    // Takes over a result's field map (field ids as the search groups
    // build it) into the contact; removed: fields to drop. False for a null
    // contact or an empty map.
    bool applyFieldMap(Contact *contact, const QVariantMap &fields, const QVariantMap &removed, int flags);
    // A result's fields as field ids and texts, each field once: what the
    // search groups hand over for every result of a search.
    using FieldTexts = QVarLengthArray<QPair<int, QString>, 32>;
    // The same for fields given as ids and texts, with no map to build and
    // read back for each of the many results of one search.
    bool applyFields(Contact *contact, const FieldTexts &fields);
    // Holds a contact made by createContact and lists it. False for a null
    // contact, one held already, or, with unique, one whose key text another
    // held contact has.
    bool addContact(Contact *contact, int flags, bool notify, bool unique);
    // The held contact of this key text, or null.
    Contact *contactByKey(const QString &key) const;
    // Lets go of a held contact: its row goes, then the contact.
    void removeContact(Contact *contact);
    // Lets go of every held contact, in one removal of the rows.
    void clearContacts();
    // While held, contacts that join are listed only when the hold ends,
    // all in one insertion of rows.
    void holdRows();
    void releaseRows();
    // The held contacts in the order added.
    QVector<Contact *> contacts() const { return m_contacts; }
    // The list of the held contacts.
    QAbstractItemModel *model() const;
    // A contact's key text (its identifier).
    static QString keyOf(const Contact *contact);
    // Makes text the address a contact is reached at.
    static void prepareAddress(Contact *contact, const QString &text);
    // Marks a contact as found by a search: its details are completed on
    // request.
    static void markFound(Contact *contact, bool found);
    // Whether a held contact's presence is followed (on unless switched
    // off: a long list of results follows none).
    bool isPresenceWatched(const Contact *contact) const;
    void setPresenceWatched(Contact *contact, bool watched);

public slots:
    void run(const QString &text);
    // A contact of the account changed: the found contact of its key takes
    // its presence, unless that found contact's presence is not followed.
    void onContactChanged(Contact *changed);

signals:
    void searchTextChanged(const QString &text);
    void searchingChanged(bool searching);

private:
    void setSearching(bool searching);

    const int m_kind;
    QPointer<CoreSearchSource> m_source;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreAccount> m_context;
    CoreContactsModel *m_model = nullptr;
    QVector<Contact *> m_contacts;
    QHash<QString, Contact *> m_byKey;
    QSet<const Contact *> m_held;
    QSet<const Contact *> m_unwatched;
    QVector<Contact *> m_unlisted;
    int m_rowHolds = 0;
    // The group kind a group's query last searched for; -1 before.
    int m_groupKind = -1;
    QString m_searchText;
    bool m_searching = false;
};
