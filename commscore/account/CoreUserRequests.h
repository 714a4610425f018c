#pragma once

// The account's requests to the user: the core asks the client to let the
// user pick contacts for a session form, to confirm one step chosen from a
// short list, or to answer a result that needs a password, and it raises two
// fixed notices and room invitations. The client answers through the slots;
// each answer is recorded (in memory only, never logged) for the control
// API. Owned by the account.

#include "commscore/session/CoreFormRecord.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class CoreRequestItem;

class CoreUserRequests : public QObject
{
    Q_OBJECT

public:
    // One answer of the client, in the order the answers came.
    struct Answer
    {
        enum Kind {
            ResultSubmitted,  // key: the subject, value: the password
            ResultDeclined,   // key: the subject
            ContactsPicked,   // key: the request key, value: the CoreFormRecord
            PickOpened,       // key: the request key
            ContactsRemoved,  // key: the request key, value: the contact ids
            StepConfirmed     // key: the step's text
        };
        Kind kind;
        QString key;
        QVariant value;
    };

    explicit CoreUserRequests(QObject *parent = nullptr);
    ~CoreUserRequests() override;

    // The core's test of a request key: 1 when the core has withdrawn the
    // request (the client then opens nothing for it), 0 otherwise.
    int keyState(const QString &key) const;

    QList<Answer> answers() const { return m_answers; }

    // Control API. A contact pick request with its form and, when itemKind
    // is not negative, a request item of that kind (owned by this object,
    // answered); pick data for an open request; a short-list step; a result
    // with its code; the two notices; a room invitation; a withdrawn key;
    // and a fresh answer record.
    CoreRequestItem *requestContactPick(const QString &key, const CoreFormRecord &form, int itemKind);
    void sendPickData(const QString &key, const QStringList &contactIds);
    void requestSmallList(const QString &text, const QString &data);
    void requestResult(const QString &subject, int code);
    void raiseNotice(bool second);
    void inviteToRoom(QObject *roomContact);
    // The user accepts the room invitation of the contact: the user joins
    // the contact's room (counted for tests).
    void acceptRoomInvitation(QObject *roomContact);
    int roomInvitationsAccepted() const { return m_roomInvitationsAccepted; }
    void withdraw(const QString &key);
    void clearAnswers();

signals:
    // item: the request's item, or null.
    void contactPickRequested(const QString &key, const CoreFormRecord &form, CoreRequestItem *item);
    void pickDataArrived(const QString &key, const QStringList &contactIds);
    void smallListRequested(const QString &text, const QString &data);
    void resultRequested(const QString &subject, int code);
    void firstNoticeRaised();
    void secondNoticeRaised();
    void roomInvitationReceived(QObject *roomContact);

public slots:
    // The answers: a password for a result's subject, a declined result,
    // the filled-in pick form, a pick dialog that opened, contacts the user
    // removed from a pick, and a confirmed step.
    void answerResult(const QString &subject, const QString &password);
    void declineResult(const QString &subject);
    void answerContactPick(const QString &key, const CoreFormRecord &form);
    void contactPickOpened(const QString &key);
    void removeFromContactPick(const QString &key, const QStringList &contactIds);
    void answerSmallList(const QString &text);

private:
    void record(Answer::Kind kind, const QString &key, const QVariant &value = QVariant());

    QList<Answer> m_answers;
    QSet<QString> m_withdrawnKeys;
    int m_roomInvitationsAccepted = 0;
};
