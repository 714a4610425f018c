#pragma once

// Drops of contacts and active communications onto a communication
// session (a row of the active-communications list or a communications
// window): whether a drop may happen, and the drop itself: an invitation,
// or a dialog that offers to transfer, merge or start a new communication.
//
// Payloads are contact keys joined with "," (DragDropHandlerBase checks
// them); `fromContactList` tells a drag of contacts from a contact list
// from a drag of active communications. Every decision reads the core's
// objects anew: the handler keeps nothing between drops.

#include "ui/sessions/manager/DragDropHandlerBase.h"

#include <QVariantList>

class CommsDragDropHandler : public DragDropHandlerBase
{
    Q_OBJECT

public:
    // transferEnabled: client configuration 112.
    CommsDragDropHandler(CoreAccount *coreContext, bool transferEnabled, CommsSessionUiHelper *sessionTitles,
                         QObject *parent = nullptr);
    ~CommsDragDropHandler() override;

public slots:
    // The drop dialog's actions; keys are the target's contact key and the
    // dropped key. The transfer hands the second key's call over to the
    // first key's call.
    void transferBetweenCommunications(const QString &keys);
    void mergeCommunications(const QString &keys);
    void startCommunicationWithContacts(const QString &keys);

public:
    Q_INVOKABLE void handleDropOnCommunication(QObject *session, const QString &keys, bool fromContactList);
    Q_INVOKABLE bool checkDropAllowed(QObject *session, const QString &keys, bool fromContactList);
    // The two payloads joined with "," (either alone when the other is empty).
    Q_INVOKABLE QString mergeSelections(const QString &first, const QString &second);
    // The contacts of the keys that the contact store knows, each once, in
    // the payload's order (for a creation tab that starts with them).
    Q_INVOKABLE QVariantList contactsOfKeys(const QString &keys) const;
    // Whether a contact of the keys that the contact store knows is offline.
    Q_INVOKABLE bool isAnyContactOffline(const QString &keys);

private:
    enum DropKind { NoDrop = 0, OneCommunication = 1, OneContact = 2, Communications = 3, Contacts = 4 };
    static DropKind dropKind(const QStringList &keys, bool fromContactList);
    bool anyOffline(const QStringList &keys) const;
    bool addressRuleAllows(CommunicationSession *target, const QStringList &keys) const;
    bool communicationDropAllowed(CommunicationSession *target, const QString &key) const;
    void invite(CommunicationSession *target, const QStringList &keys, bool fromContactList);
    void openDropDialog(CommunicationSession *target, const QString &droppedKey);
};
