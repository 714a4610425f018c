#pragma once

// One contact of the signed-in user's directory or contact list. Contact
// cards, lists and drag-and-drop hand these objects to pages. The stand-in
// core hands out the signed-in user's own contact (AccountContext::
// ownContact), the contacts of the provider file with their presence, and
// the people who ask to see the user's presence (the presence-request list,
// CoreAccount::listModel).
//
// A presence request is answered once: accepted (setPresencePolicy(0),
// addToContactList(), acceptPresenceRequest(), in this order), declined, or
// set aside (setOption(SetAsideOption, true)); requestAnswered follows.

#include "commscore/contacts/ContactProperties.h"
#include "commscore/model/CoreTextBlock.h"
#include "commscore/model/CoreValueMap.h"
#include "commscore/selection/CoreTrackable.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QObject>
#include <QVariant>

#include <memory>

class Contact;
class CoreContactLink;

// What owns contacts and hears of their changes without a connection per
// contact, so that a large directory costs no connections per row. It
// hears of a change before the contact's own report.
class ContactOwner
{
public:
    // valueKey: the key of the value that changed, StateChanged when the
    // contact's state did, or KeyChanged when its core key did (it joined
    // or left the user's list).
    enum { StateChanged = -1, KeyChanged = -2 };
    virtual void ownedContactChanged(Contact *contact, int valueKey) = 0;
    // From the contact's destructor.
    virtual void ownedContactDeleted(Contact *contact) = 0;

protected:
    ~ContactOwner() = default;
};

class Contact : public CoreTrackable
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName NOTIFY valueChanged)
    Q_PROPERTY(QString address READ address NOTIFY valueChanged)
    Q_PROPERTY(int presenceState READ presenceState NOTIFY stateChanged)
    Q_PROPERTY(int lineState READ lineState NOTIFY lineStateChanged)
    Q_PROPERTY(int contactKey READ contactKey NOTIFY valueChanged)

public:
    // How a presence request was answered.
    enum RequestAnswer { RequestPending = 0, RequestAccepted, RequestDeclined, RequestSetAside };
    Q_ENUM(RequestAnswer)
    // Options of setOption.
    // CardOption: the core keeps the contact for a card or an action
    // (the contact's flag; setCardFlag).
    enum Option { SetAsideOption = 2, CardOption = 3 };
    void setCardFlag(bool on) { setOption(CardOption, on); }
    bool cardFlag() const { return m_rare && m_rare->options.value(CardOption).toBool(); }

    explicit Contact(QObject *parent = nullptr);
    // A contact of a directory with its identifier, address and display
    // name (IdentifierValue, AddressValue, ContactProperties::DisplayName)
    // from the start: nothing hears of a contact being made, so the values
    // need no report each.
    Contact(const QString &id, const QString &address, const QString &displayName, QObject *parent);
    // The same with the e-mail address and work phone a directory gives
    // its people (ContactProperties::Email and ::WorkPhone; an empty one is
    // no value).
    Contact(const QString &id, const QString &address, const QString &displayName, const QString &email,
            const QString &workPhone, QObject *parent);
    // The same with the identifier, the address, the e-mail address and the
    // work phone in one block (TextBlockIndex), which the contact keeps as
    // it is: the directory's tables share it.
    Contact(const CoreTextBlock &texts, const QString &displayName, QObject *parent);
    // The same with its presence (a PresenceState::State) and its key from
    // the start: a contact being made has no one to tell of them.
    Contact(const CoreTextBlock &texts, const QString &displayName, int presenceState, int contactKey,
            QObject *parent);
    ~Contact() override;

    // The contact's extension for add-ins (a CoreContactExtension); the
    // core gives one to the user's own contact only, null for the others.
    QObject *extension() const { return m_rare ? m_rare->extension.data() : nullptr; }
    // Gives the contact its extension; the contact takes it over.
    void setExtension(QObject *extension);
    // The contact's tie to the core's live state of the person, or null
    // when the core follows none. Control API: the setter; the contact
    // takes the link over.
    CoreContactLink *link() const;
    void setLink(CoreContactLink *link);
    // A short text the core derives from the extension (its "text"); empty
    // without one.
    static QString extensionText(const QObject *extension);

    // Values of the contact by key: the ContactProperties and the two keys
    // below. Keys without a value answer an invalid QVariant.
    enum ValueKey {
        IdentifierValue = 56,
        AddressValue = 57,
        SortNameValue = 58,
        // The ContactProperties kind of the address a call goes to.
        CallAddressKindValue = 59,
        // 0 for the signed-in user's own contact; others are 1 unless set.
        ContactKindValue = 60,
        NicknameValue = 61,
        // The text a busy-lamp-field pickup of the contact's line targets.
        PickupTargetValue = 25,
        // The ids of the user's contact groups the contact belongs to (a
        // list of ints, in the order joined).
        GroupIdsValue = 62,
        // The name the contact lists show when the provider gives one.
        ListNameValue = 63,
        // The note on the contact and four lines of its details (the job
        // title, the department, the company, the location).
        NoteValue = 64,
        DetailValue1 = 65,
        DetailValue2 = 66,
        DetailValue3 = 67,
        DetailValue4 = 68
    };
    QVariant value(int key) const;
    // valueChanged follows a change.
    void setValue(int key, const QVariant &value);
    // Room for count values in all: a contact filled with several values
    // after it was made grows once, not once per value.
    void reserveValues(int count);
    // How many values the contact holds, and has room for without growing.
    int valueCount() const;
    int valueCapacity() const;
    // The value of ContactProperties::DisplayName as text.
    virtual QString displayName() const;
    // The display name as the contact keeps it, read in place: going over
    // the names of many contacts then counts no reference on each (an
    // atomic step that stalls on every name not in the cache). Null when
    // the contact keeps no plain display name; displayName() answers then.
    const QString *keptDisplayName() const;
    // The first UTF-16 unit of the kept display name, 0 when that name is
    // empty, -1 when the contact keeps none. Read from the contact itself:
    // most names of a long selection can be told apart by it without
    // fetching each name's characters from memory.
    int keptDisplayNameHead() const;
    // The name lists sort the contact by: its SortNameValue, or the display
    // name when it has none.
    virtual QString sortName() const;

    // The contact's picture; a null image while it has none.
    QImage avatarImage() const { return m_rare ? m_rare->avatarImage : QImage(); }
    void setAvatarImage(const QImage &image);

    // How many ContactReference objects currently hold this contact: the
    // contact counts as on screen while any does. visibleChanged follows the
    // change from none to one and back.
    int visibleReferences() const { return m_visibleReferences; }
    // How many references were ever made for this contact.
    int referencesMade() const { return m_referencesMade; }
    QString address() const { return text(AddressText); }
    // The identifier and the address read in place, without making a text:
    // null when the contact keeps no plain text of that key (the value is
    // of another kind; idText() and address() convert it).
    CoreTextView idView() const { return keptView(IdentifierText); }
    CoreTextView addressView() const { return keptView(AddressText); }
    // The block of the texts the contact keeps, by TextBlockIndex. A text
    // of a key whose value is of another kind is null in it.
    enum TextBlockIndex { IdentifierIndex = 0, AddressIndex, EmailIndex, WorkPhoneIndex, TextBlockCount };
    const CoreTextBlock &textBlock() const { return m_texts; }
    // The core's integer key of the contact (0 when it has none yet); lists
    // of keys travel as decimal texts joined with ",".
    virtual int contactKey() const { return m_contactKey; }
    // Control API; valueChanged follows a change.
    void setContactKey(int key);

    // The contact groups the contact belongs to (GroupIdsValue).
    QList<int> groupIds() const;
    // Adds the group to the contact's groups, or takes it out; nothing when
    // the contact already is, or is not, in it.
    void joinGroup(int groupId);
    void leaveGroup(int groupId);
    // The two tests that keep a contact out of group commands: the user's
    // own contact, and a contact that is not in the user's list (no key).
    virtual bool isOwnContact() const { return m_ownKind; }
    virtual bool isUnlisted() const { return m_contactKey == 0; }
    // Asks the core for the details of a contact whose details are not yet
    // complete (detailsRequested); nothing for a complete one.
    virtual void requestDetails();
    // The owner that hears of the contact's changes, or null; the owner
    // sets it, and clears it before it goes.
    ContactOwner *owner() const { return m_owner; }
    void setOwner(ContactOwner *owner) { m_owner = owner; }

    // Whether the contact is a directory entry whose details are not yet
    // complete (the core fetches them on request).
    bool needsCompletion() const { return m_needsCompletion; }
    // Control API.
    void setNeedsCompletion(bool on) { m_needsCompletion = on; }
    // The contact's chat address (ContactProperties::Jid), or empty.
    QString chatAddress() const;
    // The contact's phone numbers as (ContactProperties key, number), in key
    // order; empty numbers are left out.
    QList<QPair<int, QString>> phoneNumbers() const;
    // The texts of the contact as the core names them: its identifier, its
    // identity (the user id, else its address), its second address (the
    // mail address), its note and its detail lines 1 to 4 (empty for any
    // other line). typedNumbers are the phone numbers.
    QString idText() const { return text(IdentifierText); }
    QString identityText() const;
    QString secondAddress() const { return text(EmailText); }
    QString noteText() const { return m_values.value(NoteValue).toString(); }
    QString detailText(int line) const;
    QList<QPair<int, QString>> typedNumbers() const { return phoneNumbers(); }
    // Takes over the values of a details answer (keys are ContactProperties
    // numbers in decimal); removed lists the keys to drop. flags is kept for
    // the core's own use.
    void applyProperties(const QVariantMap &values, const QVariantMap &removed, int flags);
    int callAddressKind() const { return m_values.value(CallAddressKindValue).toInt(); }
    int contactKind() const { return m_values.value(ContactKindValue, 1).toInt(); }
    QString firstName() const { return m_values.value(ContactProperties::FirstName).toString(); }
    QString lastName() const { return m_values.value(ContactProperties::LastName).toString(); }
    QString nickname() const { return m_values.value(NicknameValue).toString(); }
    // The names the core gives a contact: the list name (ListNameValue;
    // empty unless the provider gives one), the second list name (the
    // nickname) and the name a conversation with the contact goes by (its
    // display name).
    QString listName() const { return m_values.value(ListNameValue).toString(); }
    QString secondListName() const { return nickname(); }
    QString conversationName() const { return displayName(); }

    // The contact's presence, a PresenceState::State (0 while unknown);
    // stateChanged follows a change. Set by the core's side.
    int presenceState() const { return m_presenceState; }
    void setPresenceState(int state);
    // The contact's availability as the core's presence object tells it:
    // 0 unknown, 1 reachable, 2 offline.
    enum Availability { AvailabilityUnknown = 0, AvailabilityReachable = 1, AvailabilityOffline = 2 };
    int availability() const;
    // The address a call to the contact goes to: its first phone number,
    // else its address; empty when it has neither.
    QString callAddress() const;

    // The steps of accepting a presence request, in this order; the last
    // answers the request when the first two came before it.
    void setPresencePolicy(int policy);
    void addToContactList();
    void acceptPresenceRequest();
    void declinePresenceRequest();
    // Sets an option; SetAsideOption with true answers a request without
    // accepting or declining it. Other keys are kept and ignored.
    void setOption(int key, const QVariant &value);
    RequestAnswer requestAnswer() const { return m_rare ? m_rare->requestAnswer : RequestPending; }

    // The two per-contact commands of the contact list's menu, each with the
    // value the menu entry carries; the stand-in keeps the values given, in
    // order, for the control API.
    Q_INVOKABLE void applyCommandA(int value);
    Q_INVOKABLE void applyCommandB(int value);
    QList<int> commandAValues() const { return m_rare ? m_rare->commandAValues : QList<int>(); }
    QList<int> commandBValues() const { return m_rare ? m_rare->commandBValues : QList<int>(); }

    // The state of the contact's monitored line (busy-lamp field), a
    // LineState; lineStateChanged follows a change. Set by the core's side.
    enum LineState { LineUnknown = 0, LineIdle = 1, LineOutgoing = 2, LineRinging = 3, LineBusy = 4 };
    Q_ENUM(LineState)
    int lineState() const { return m_lineState; }
    void setLineState(int state);

signals:
    // The monitored line's state changed.
    void lineStateChanged();
    // The contact's state (presence, availability) changed.
    void stateChanged();
    // One of the contact's values changed.
    void valueChanged(const QVariant &value);
    // A presence request of this contact was answered.
    void requestAnswered();
    void detailsRequested();
    // The contact came on screen (true) or left it (false).
    void visibleChanged(bool visible);

private:
    friend class ContactReference;
    void addVisibleReference();
    void releaseVisibleReference();
    void answerRequest(RequestAnswer answer);

    // What few contacts hold: made on the first write, so that each contact
    // of a large directory pays a pointer for it.
    struct Rare
    {
        QImage avatarImage;
        QHash<int, QVariant> options;
        QList<int> commandAValues;
        QList<int> commandBValues;
        QPointer<QObject> extension;
        QPointer<QObject> link;
        // A presence request's answer and the steps of accepting it.
        int presencePolicy = -1;
        bool inContactList = false;
        RequestAnswer requestAnswer = RequestPending;
    };
    Rare &rare();

    // The texts every directory contact holds, kept as plain texts rather
    // than values: a large directory pays a text each for them, not a value
    // list. A text of these keys that is set holds the key's value whenever
    // that value is a text; any other value of the key is in m_values. The
    // identifier, the address, the e-mail address and the work phone share
    // one block (m_texts, in the order below), which the directory's
    // indexes and rows share in turn; the display name, which the lists
    // sort by and copy, is a text of its own.
    enum PlainText { IdentifierText = IdentifierIndex, AddressText = AddressIndex, EmailText = EmailIndex,
                     WorkPhoneText = WorkPhoneIndex, DisplayNameText, PlainTextCount };
    static int plainTextOf(int key);
    // The key's value as text: the plain text when set, else the value's.
    QString text(PlainText which) const;
    void setText(PlainText which, const QString &text);
    // The kept text, whether or not it is set; and its storing.
    QString keptText(PlainText which) const;
    CoreTextView keptView(PlainText which) const;
    void storeText(PlainText which, const QString &text);

    ContactOwner *m_owner = nullptr;
    int m_visibleReferences = 0;
    int m_referencesMade = 0;

    QString m_displayName;
    CoreTextBlock m_texts;
    CoreValueMap m_values;
    int m_presenceState = 0;
    int m_contactKey = 0;
    // Small members together: no padding between them, and the object
    // within a 96-byte block of the allocator (88 bytes at most).
    qint8 m_lineState = LineUnknown; // a LineState
    bool m_needsCompletion = false;
    // The plain texts that are set, one bit each.
    quint8 m_setTexts = 0;
    // Whether contactKind() is 0, kept with the value: a long selection's
    // contacts are asked this without a look-up among their values each.
    bool m_ownKind = false;
    // m_displayName's first unit, 0 when it is empty.
    ushort m_displayNameHead = 0;
    std::unique_ptr<Rare> m_rare;
};
