#pragma once

// The data behind one contact card: the contact it shows (resolved from a
// session's conversation, or attached later), its field rows in the card's
// order, its mode (ContactCardModes), the contact actions the card offers,
// and the card's operations: adding, editing, deleting, filling the contact
// from the directory. A session's UI data owns one for the session's
// party; a creation tab owns one in add mode.
//
// The mode writer forces ReadOnlyMode for any mode but None while the
// contact list or the contact cannot be changed.

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "commscore/services/CoreServiceRef.h"

class CommsWindowHost;
class Contact;
class ContactFieldsProxy;
class CoreAccount;
class CoreActionsProvider;
class CoreConfiguration;
class CoreContactDirectoryLookup;
class CoreContactService;
class CoreSearchSource;
class EditableListModel;
class MessageBoxDialog;

class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool addOrEditMode READ addOrEditMode NOTIFY modeChanged)
    Q_PROPERTY(bool xmppEnabled READ xmppEnabled CONSTANT)
    Q_PROPERTY(bool syncingPossible READ syncingPossible NOTIFY syncingPossibleChanged)
    Q_PROPERTY(bool importFromDirectoryPossible READ importFromDirectoryPossible
                   NOTIFY importFromDirectoryPossibleChanged)
    Q_PROPERTY(QAbstractItemModel *actionsProvider READ actionsProviderModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *fieldsModel READ fieldsModel CONSTANT)
    Q_PROPERTY(QObject *contact READ contactObject NOTIFY contactChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY contactChanged)
    // The name of the contact shown, and whether it is not stored yet (a
    // number or a person that is no contact: the card offers to add it).
    Q_PROPERTY(QString displayName READ displayName NOTIFY contactChanged)
    Q_PROPERTY(bool newContact READ isNewContact NOTIFY contactChanged)

public:
    // Client configuration: the import policy (34) and the chat service
    // (384); config 12 hands a contact's identity to its attributes.
    static constexpr int importPolicyConfiguration = 34;
    static constexpr int xmppConfiguration = 384;
    // Stored setting: ask before a contact is deleted.
    static constexpr int askBeforeDeleteSetting = 35;
    // The actions the card offers, in order (20 adds the contact).
    static QList<int> cardActionIds();
    // Field types and the directory attributes trySyncing asks for.
    static int directoryAttributeOf(int fieldType);
    // The contact value a field type is stored under.
    static int valueKeyOf(int fieldType);
    // The longest name the delete question shows whole.
    static constexpr int deleteNameLength = 30;

    // conversation: the core object that stands for the session's party
    // (a Contact), or null (the creation tab).
    ContactCardData(CoreAccount *coreContext, const CoreServiceRef &service, QObject *conversation,
                    CoreConfiguration *configuration, CommsWindowHost *uiController,
                    CoreSearchSource *searchSource, QObject *parent = nullptr);
    ~ContactCardData() override;

    int mode() const { return m_mode; }
    void setMode(int mode);
    bool addOrEditMode() const { return m_mode == 2 || m_mode == 3; }
    bool xmppEnabled() const;
    bool syncingPossible() const { return m_syncingPossible; }
    bool importFromDirectoryPossible() const { return m_importFromDirectoryPossible; }
    CoreActionsProvider *actionsProvider() const { return m_actionsProvider; }
    QAbstractItemModel *fieldsModel();
    ContactFieldsProxy *fieldsProxy();
    Contact *contact() const;
    bool readOnly() const;
    QString displayName() const;
    bool isNewContact() const;
    // The directory fields of the last look-up that found data.
    QVariantMap directoryFields() const { return m_directoryFields; }
    bool addPending() const { return m_addPending; }

    // For the session's UI data: shows a contact (null: the conversation's
    // contact again); attach also sets the mode and refreshes.
    void setContact(Contact *contact);
    void attach(QObject *contact, int mode);
    // The session's party changed: its contact is resolved again.
    void setConversation(QObject *conversation);

    // --- The card page's operations ---
    Q_INVOKABLE void addContact();
    Q_INVOKABLE void importFromDirectory();
    Q_INVOKABLE void deleteContact();
    Q_INVOKABLE void trySyncing(int fieldType);
    Q_INVOKABLE bool checkAlreadyInContacts();
    // A field's value as the card shows it (plain text; one line for a
    // one-line field), and the reason a typed value is refused (empty: it
    // is taken). Numbers follow the call overlays' phone-number rule; an
    // e-mail field takes a plain address.
    Q_INVOKABLE QString fieldValue(int fieldType) const;
    Q_INVOKABLE QString fieldError(int fieldType, const QString &text) const;
    // Stores the page's edits (field type in decimal to text): on the
    // contact in EditMode, on the new contact and then adding it in
    // AddMode. False, with nothing stored, when a value is refused or the
    // contact cannot take them.
    Q_INVOKABLE bool saveFields(const QVariantMap &edits);
    // The open questions and notices (null when none).
    MessageBoxDialog *openBox() const;
    MessageBoxDialog *deleteQuestion() const;

public slots:
    void onContactRemoved(Contact *contact);
    void onActionTriggered(int action, const QVariant &argument);
    void onDirectoryLookupFinished();
    void onImportAnswer(bool accepted);
    void clearConflictingAddress();
    void showInformation(const QString &text, const QString &title);

signals:
    void modeChanged();
    void syncingPossibleChanged();
    void importFromDirectoryPossibleChanged();
    void addContactTriggered();
    void contactChanged();
    void fieldsEditabilityChanged(bool hideDisplayName, bool showConferaEmail);
    void close();
    void saveDetails();
    void cancelEdit();
    // The user asked for the contact's details (action 18): the contacts
    // view of the main window shows them.
    void showContacts();

private:
    QAbstractItemModel *actionsProviderModel() const;
    QObject *contactObject() const;
    CoreContactService *contacts() const;
    bool anyWindowOnTop() const;
    void resolve(QObject *conversation);
    // Copies what the party's contact holds into the card's new contact.
    static void importParty(const Contact *party, Contact *contact);
    void refresh();
    void commit();
    void setImportPossible(bool possible);
    void setSyncing(bool possible, bool announce);
    bool automaticImport() const;
    QPair<bool, bool> editability() const;
    void followContact();
    CoreContactDirectoryLookup *startLookup(const QList<int> &attributes);
    void onDeleteAnswer(bool accepted);
    void keepBox(MessageBoxDialog *box);

    QPointer<Contact> m_contact;
    // The contact that stands for the conversation (shown unless another is
    // attached).
    QPointer<Contact> m_conversationContact;
    // The party of the conversation as the core gave it.
    QPointer<Contact> m_party;
    CoreServiceRef m_service;
    QPointer<CoreConfiguration> m_configuration;
    int m_mode = 0;
    CoreActionsProvider *m_actionsProvider = nullptr;
    QPointer<CommsWindowHost> m_uiController;
    // The field rows exist for a card that had a contact when it was made.
    bool m_hasFieldRows = false;
    EditableListModel *m_fieldRows = nullptr;
    ContactFieldsProxy *m_fieldsModel = nullptr;
    bool m_syncingPossible = false;
    bool m_importFromDirectoryPossible = false;
    QPointer<CoreSearchSource> m_searchSource;
    QVariantMap m_directoryFields;
    bool m_addPending = false;
    QPointer<CoreAccount> m_context;
    QPointer<MessageBoxDialog> m_box;
    QPointer<MessageBoxDialog> m_deleteQuestion;
    // The contact the delete question asks about.
    QPointer<Contact> m_deleteTarget;
    QMetaObject::Connection m_contactConnection;
};
