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

#include "ContactProperties.h"

#include <QHash>
#include <QObject>
#include <QVariant>

class Contact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName NOTIFY valueChanged)
    Q_PROPERTY(QString address READ address NOTIFY valueChanged)
    Q_PROPERTY(int presenceState READ presenceState NOTIFY stateChanged)

public:
    // How a presence request was answered.
    enum RequestAnswer { RequestPending = 0, RequestAccepted, RequestDeclined, RequestSetAside };
    Q_ENUM(RequestAnswer)
    // Options of setOption.
    enum Option { SetAsideOption = 2 };

    explicit Contact(QObject *parent = nullptr);
    ~Contact() override;

    // The contact's extension for add-ins; the stand-in core offers none.
    QObject *extension() const { return nullptr; }

    // Values of the contact by key: the ContactProperties and the two keys
    // below. Keys without a value answer an invalid QVariant.
    enum ValueKey {
        IdentifierValue = 56,
        AddressValue = 57,
        // The ContactProperties kind of the address a call goes to.
        CallAddressKindValue = 58,
        // 0 for the signed-in user's own contact; others are 1 unless set.
        ContactKindValue = 59,
        NicknameValue = 60
    };
    QVariant value(int key) const { return m_values.value(key); }
    // valueChanged follows a change.
    void setValue(int key, const QVariant &value);
    // The value of ContactProperties::DisplayName as text.
    QString displayName() const;
    QString address() const { return m_values.value(AddressValue).toString(); }
    int callAddressKind() const { return m_values.value(CallAddressKindValue).toInt(); }
    int contactKind() const { return m_values.value(ContactKindValue, 1).toInt(); }
    QString firstName() const { return m_values.value(ContactProperties::FirstName).toString(); }
    QString lastName() const { return m_values.value(ContactProperties::LastName).toString(); }
    QString nickname() const { return m_values.value(NicknameValue).toString(); }

    // The contact's presence, a PresenceState::State (0 while unknown);
    // stateChanged follows a change. Set by the core's side.
    int presenceState() const { return m_presenceState; }
    void setPresenceState(int state);

    // The steps of accepting a presence request, in this order; the last
    // answers the request when the first two came before it.
    void setPresencePolicy(int policy);
    void addToContactList();
    void acceptPresenceRequest();
    void declinePresenceRequest();
    // Sets an option; SetAsideOption with true answers a request without
    // accepting or declining it. Other keys are kept and ignored.
    void setOption(int key, const QVariant &value);
    RequestAnswer requestAnswer() const { return m_requestAnswer; }

signals:
    // The contact's state (presence, availability) changed.
    void stateChanged();
    // One of the contact's values changed.
    void valueChanged(const QVariant &value);
    // A presence request of this contact was answered.
    void requestAnswered();

private:
    void answerRequest(RequestAnswer answer);

    QHash<int, QVariant> m_values;
    QHash<int, QVariant> m_options;
    int m_presenceState = 0;
    int m_presencePolicy = -1;
    bool m_inContactList = false;
    RequestAnswer m_requestAnswer = RequestPending;
};
