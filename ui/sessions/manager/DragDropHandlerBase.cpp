/*
 * Turns a dragged payload into contact keys, finds the session or contact behind a key, and builds
 * the dialogs that a drop may open. Payload text goes through validatedKeys first, because
 * sessionForKey and contactForKey convert a key back to int without checking the result. A dialog
 * is made in the order openDropBox, addChoice for each button, focusCancel. The account's objects
 * are held by QPointer, so the lookups answer null or an empty title once their object has gone.
 */
#include "ui/sessions/manager/DragDropHandlerBase.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QPushButton>
#include <QRegularExpression>

#include <memory>

QStringList DragDropHandlerBase::validatedKeys(const QString &payload)
{
    // Anchored to the whole text: "$" alone would let a trailing line
    // break through.
    static const QRegularExpression keyList(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(,[0-9]+)*")));
    // The length bound keeps a huge payload from being matched or split
    // at all: no valid list of maxPayloadKeys keys is longer.
    constexpr int longestKey = 10;
    // With ten digits and a comma per key the bound is 100 * 11 = 1100 characters; a full list
    // needs at most 1099, as the last key has no comma. The size is tested first, so the
    // short-circuit spares the pattern an overlong text.
    if (payload.size() > maxPayloadKeys * (longestKey + 1) || !keyList.match(payload).hasMatch())
        return QStringList();
    const QStringList parts = payload.split(QLatin1Char(','));
    // The length bound does not limit the count: 1100 characters have room for 550 one-digit keys.
    if (parts.size() > maxPayloadKeys)
        return QStringList();
    QStringList keys;
    for (const QString &part : parts) {
        bool ok = false;
        const int key = part.toInt(&ok);
        // Digits alone can still overflow an int: "9999999999" matches the pattern but fails here,
        // and one such key refuses the whole payload.
        if (!ok)
            return QStringList();
        // Printing the number again drops leading zeros, so "007" becomes "7"; order and
        // duplicates stay as they came.
        keys.append(QString::number(key));
    }
    return keys;
}

DragDropHandlerBase::DragDropHandlerBase(CoreAccount *coreContext, bool transferEnabled,
                                         CommsSessionUiHelper *sessionTitles, QObject *parent)
    : QObject(parent)
    , m_sessionService(coreContext ? coreContext->sessionControl() : nullptr)
    , m_contactStore(coreContext ? coreContext->contextHandle() : nullptr)
    , m_sessionTitles(sessionTitles)
    , m_transferEnabled(transferEnabled)
{
}

DragDropHandlerBase::~DragDropHandlerBase() = default;

CoreSessionControl *DragDropHandlerBase::sessionService() const
{
    return m_sessionService.data();
}

CommunicationSession *DragDropHandlerBase::sessionForKey(const QString &key) const
{
    return m_sessionService ? m_sessionService->sessionForContactKey(key.toInt()) : nullptr;
}

Contact *DragDropHandlerBase::contactForKey(const QString &key) const
{
    return m_contactStore ? m_contactStore->contactByKey(key.toInt()) : nullptr;
}

QString DragDropHandlerBase::sessionTitle(CommunicationSession *session) const
{
    return m_sessionTitles ? m_sessionTitles->sessionTitle(session) : QString();
}

bool DragDropHandlerBase::hasConnectedOrHeldCall(const CommunicationSession *session)
{
    const Call *call = session ? session->call() : nullptr;
    return call && (call->state() == Call::Active || call->state() == Call::OnHold);
}

MessageBoxDialog *DragDropHandlerBase::openDropBox(const QString &title, const QString &text,
                                                   const QList<Call *> &calls)
{
    MessageBoxDialog *box =
        openMessageBoxWithCheckBox(title, text, false, QDialogButtonBox::Cancel, false, false, nullptr);
    if (!box)
        return nullptr;
    for (Call *call : calls) {
        if (!call)
            continue;
        QPointer<MessageBoxDialog> guarded(box);
        CHECKED_CONNECT(call, &Call::stateChanged, box, [guarded](int state) {
            if (state == Call::Ended && guarded)
                guarded->closeBox();
        });
        // A call can be destroyed without reporting Ended first, so either event closes the box.
        CHECKED_CONNECT(call, &QObject::destroyed, box, &MessageBoxDialog::closeBox);
    }
    return box;
}

void DragDropHandlerBase::focusCancel(MessageBoxDialog *box)
{
    if (box && !box->focusStandardButton(QDialogButtonBox::Cancel))
        LOG(4) << "A drop dialog has no Cancel button to focus";
}

QPushButton *DragDropHandlerBase::addChoice(MessageBoxDialog *box, const QString &label,
                                            const std::function<void()> &action)
{
    QPushButton *button = box->addButton(label, QDialogButtonBox::AcceptRole, false);
    if (!button)
        return nullptr;
    // The button box reports the click before the box is answered: the
    // choice is remembered and carried out only on an accepting answer.
    auto chosen = std::make_shared<bool>(false);
    // Both lambdas share the flag, so it lives as long as either connection. Each click overwrites
    // it: with several choices on one box, only the button clicked last has its flag set when the
    // box finishes.
    CHECKED_CONNECT(box->buttonBox(), &QDialogButtonBox::clicked, box,
                    [chosen, button](QAbstractButton *clicked) { *chosen = clicked == button; });
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, box, [chosen, action](bool accepted, bool) {
        if (accepted && *chosen)
            action();
    });
    return button;
}
