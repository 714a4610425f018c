/*
 * Passes the core's requests to the client as signals and collects the client's answers in one
 * list. The request methods keep no note of what is open, so an answer is not matched against a
 * request; the answer slots all append through record. Withdrawn keys are a separate set:
 * withdrawing emits nothing, and the client learns of it by asking keyState.
 */
#include "commscore/account/CoreUserRequests.h"

#include "commscore/session/CoreRequestItem.h"
#include "platform/Log.h"

CoreUserRequests::CoreUserRequests(QObject *parent)
    : QObject(parent)
{
    // Lets the form record travel as a signal argument through queued connections, which need a
    // registered type.
    qRegisterMetaType<CoreFormRecord>();
}

CoreUserRequests::~CoreUserRequests() = default;

int CoreUserRequests::keyState(const QString &key) const
{
    return m_withdrawnKeys.contains(key) ? 1 : 0;
}

void CoreUserRequests::record(Answer::Kind kind, const QString &key, const QVariant &value)
{
    // Keys name subjects and requests; the log gets the kind of answer only.
    LOG_CAT(1, "core") << "User request answered, kind" << kind;
    // Nothing is replaced: two answers for the same key give two entries. The value may be a
    // password, so it must stay out of the log line above.
    m_answers.append(Answer{kind, key, value});
}

void CoreUserRequests::answerResult(const QString &subject, const QString &password)
{
    record(Answer::ResultSubmitted, subject, password);
}

void CoreUserRequests::declineResult(const QString &subject)
{
    record(Answer::ResultDeclined, subject);
}

void CoreUserRequests::answerContactPick(const QString &key, const CoreFormRecord &form)
{
    // Wrapped in a QVariant so that the form fits the same field as a password or a list of ids.
    record(Answer::ContactsPicked, key, QVariant::fromValue(form));
}

void CoreUserRequests::contactPickOpened(const QString &key)
{
    record(Answer::PickOpened, key);
}

void CoreUserRequests::removeFromContactPick(const QString &key, const QStringList &contactIds)
{
    record(Answer::ContactsRemoved, key, contactIds);
}

void CoreUserRequests::answerSmallList(const QString &text)
{
    record(Answer::StepConfirmed, text);
}

CoreRequestItem *CoreUserRequests::requestContactPick(const QString &key, const CoreFormRecord &form,
                                                      int itemKind)
{
    // Kind 0 is a real kind, so only a negative one means no item. The item is a child of this
    // object and is deleted with it at the latest.
    CoreRequestItem *item = itemKind >= 0 ? new CoreRequestItem(itemKind, this) : nullptr;
    emit contactPickRequested(key, form, item);
    return item;
}

void CoreUserRequests::sendPickData(const QString &key, const QStringList &contactIds)
{
    emit pickDataArrived(key, contactIds);
}

void CoreUserRequests::requestSmallList(const QString &text, const QString &data)
{
    emit smallListRequested(text, data);
}

void CoreUserRequests::requestResult(const QString &subject, int code)
{
    emit resultRequested(subject, code);
}

void CoreUserRequests::raiseNotice(bool second)
{
    if (second)
        emit secondNoticeRaised();
    else
        emit firstNoticeRaised();
}

void CoreUserRequests::inviteToRoom(QObject *roomContact)
{
    emit roomInvitationReceived(roomContact);
}

void CoreUserRequests::withdraw(const QString &key)
{
    // Withdrawing a key twice has no further effect, and no method here takes a key out again.
    m_withdrawnKeys.insert(key);
}

void CoreUserRequests::clearAnswers()
{
    // Withdrawn keys and the count of accepted room invitations are kept.
    m_answers.clear();
}

void CoreUserRequests::acceptRoomInvitation(QObject *roomContact)
{
    // Counted with or without a contact, and not entered among the answers.
    ++m_roomInvitationsAccepted;
    LOG_CAT(2, "core") << "A room invitation is accepted" << (roomContact ? "" : "without its contact");
}
