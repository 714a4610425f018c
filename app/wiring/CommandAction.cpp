/*
 * Decodes a Base64 command, finds its target and emits execute once the account parts it needs are
 * ready. run() clears the links of an earlier run, reads the attributes, connects execute to the
 * session control and records up to three readiness values. Later state changes, directory answers
 * and the status source's signal all end in tryComplete(), which alone decides between waiting and
 * executing. An invalid readiness value means the part is not needed, false means it is awaited.
 * The slots check isDone() first, so a late signal changes nothing after Executed or TimedOut.
 */
#include "app/wiring/CommandAction.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreLineState.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/directory/CoreDirectoryState.h"
#include "commscore/presence/CoreStatusSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

#include <QDialogButtonBox>

namespace {

constexpr char actionAttribute[] = "verb";
constexpr char detailAttribute[] = "parameter";
constexpr char targetAttribute[] = "peer";
constexpr char identifierAttribute[] = "uid";
constexpr char opener[] = "=\"";
constexpr QChar closer = QLatin1Char('"');

// The value goes in unescaped and attributeValue() reads up to the next quote, so a value has to
// be free of double quotes.
QString attributeText(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1String(opener) + value + closer;
}

} // namespace

CommandAction::CommandAction(const QString &commandText)
    : m_commandText(commandText)
{
    m_timeoutTimer.setInterval(DefaultTimeoutMs);
    m_timeoutTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_timeoutTimer, &QTimer::timeout, this, &CommandAction::onTimeout);
}

CommandAction::~CommandAction() = default;

// Empty parts are left out, which reads back the same, because attributeValue() returns an empty
// string for a missing name. Action "call" with target "bob" becomes verb="call" peer="bob" before
// the Base64 step.
QString CommandAction::encode(const QString &actionName, const QString &target,
                              const QString &detail, const QString &targetId)
{
    QStringList attributes;
    if (!actionName.isEmpty())
        attributes << attributeText(actionAttribute, actionName);
    if (!detail.isEmpty())
        attributes << attributeText(detailAttribute, detail);
    if (!target.isEmpty())
        attributes << attributeText(targetAttribute, target);
    if (!targetId.isEmpty())
        attributes << attributeText(identifierAttribute, targetId);
    return QString::fromLatin1(attributes.join(QLatin1Char(' ')).toUtf8().toBase64());
}

QString CommandAction::decode(const QString &text)
{
    // The text ends at the first zero byte, so padding after it is dropped; without a zero byte
    // all bytes count. onLookupResult() decodes directory addresses through here too.
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// Takes the text between the opening quote after the name and the next quote. In verb="call"
// peer="bob" the name peer is found at 12, its value starts at 12 + 6 = 18, the closing quote is
// at 21, and mid(18, 3) gives bob.
QString CommandAction::attributeValue(const QString &decodedText, const QString &name)
{
    const QString start = name + QLatin1String(opener);
    const int at = decodedText.indexOf(start);
    if (at < 0)
        return QString();
    const int from = at + start.size();
    const int end = decodedText.indexOf(closer, from);
    return end < 0 ? QString() : decodedText.mid(from, end - from);
}

void CommandAction::run(CoreAccount *account)
{
    if (!account)
        return;
    if (isDone()) {
        LOG(1) << "Command action already done: not run again";
        return;
    }
    // A new account (after a reconnect) replaces everything the last run
    // linked to.
    stopWatching();
    dropConnections();
    // A false left over from the last account would hold the command for good if the new account
    // lacks that part, since watch() leaves the value alone for a null part.
    m_firstReady = QVariant();
    m_secondReady = QVariant();
    m_thirdReady = QVariant();

    m_coreContext = account->contextHandle();
    m_stateSource = account->secondStatePart();

    const QString decoded = decode(m_commandText);
    // Commands name people: the log gets sizes, never the texts.
    LOG(2) << "Command action of" << decoded.size() << "characters";
    m_actionName = attributeValue(decoded, QLatin1String(actionAttribute));
    m_detail = attributeValue(decoded, QLatin1String(detailAttribute));
    m_target = attributeValue(decoded, QLatin1String(targetAttribute));

    // An explicit address wins over the identifier. The identifier is tried on the contacts first,
    // which answers at once, and only then on the directory, which answers later through
    // onLookupResult().
    if (m_target.isEmpty()) {
        m_targetId = attributeValue(decoded, QLatin1String(identifierAttribute));
        LOG(1) << "Command target by identifier:" << !m_targetId.isEmpty();
        if (!m_targetId.isEmpty()) {
            if (m_coreContext) {
                if (Contact *contact = m_coreContext->findContact(m_targetId))
                    m_target = contact->value(Contact::AddressValue).toString();
            }
            // With a state source present, false from lookupTarget() means that there is no lookup
            // service yet. The request is then tried again each time the state source becomes
            // Ready while the target is still empty.
            if (m_target.isEmpty() && !lookupTarget() && m_stateSource) {
                m_lookupRetry = connect(m_stateSource, &CoreStatePart::stateChanged, this,
                                        [this](QObject *, int state) {
                                            if (state == CoreStatePart::Ready && m_target.isEmpty())
                                                lookupTarget();
                                        });
                reportConnection(m_lookupRetry, __FILE__, __LINE__, Q_FUNC_INFO);
            }
        }
    }
    LOG(1) << "Command target known:" << !m_target.isEmpty();

    CoreSessionControl *sessionControl = account->sessionControl();
    if (!sessionControl) {
        LOG(3) << "Command not executed: the account has no session control";
        return;
    }
    // Connected before the first tryComplete(), because that call may already emit execute from
    // inside run().
    m_executeConnection =
        connect(this, &CommandAction::execute, sessionControl, &CoreSessionControl::executeCommand);
    reportConnection(m_executeConnection, __FILE__, __LINE__, Q_FUNC_INFO);

    if (!m_actionName.isEmpty())
        watch(account->firstStatePart(), m_firstReady);
    // A target still being looked up counts as empty here, so in that case only a detail makes the
    // command wait for this part.
    if (!m_target.isEmpty() || !m_detail.isEmpty())
        watch(m_stateSource, m_secondReady);

    CoreStatusSource *statusSource = account->statusSource();
    if (statusSource && statusSource->accepts(m_target)) {
        m_watched.append(statusSource);
        // The present readiness is read along with connecting, so a source that is ready already
        // does not hold the command up.
        m_thirdReady = statusSource->isReady();
        LOG(2) << "Command waits for the status source; ready:" << m_thirdReady.toBool();
        CHECKED_CONNECT(statusSource, &CoreStatusSource::ready, this, &CommandAction::onThirdReady);
    }
    // If everything is ready by now, the command executes within this call, without waiting for a
    // signal.
    tryComplete();
}

// Makes a part count in tryComplete() by giving its readiness a valid value. A null part leaves
// the value invalid and is not waited for.
void CommandAction::watch(CoreStatePart *part, QVariant &readiness)
{
    if (!part)
        return;
    m_watched.append(part);
    readiness = part->state() == CoreStatePart::Ready;
    LOG(2) << "Command waits for" << part->metaObject()->className()
           << "; ready:" << readiness.toBool();
    CHECKED_CONNECT(part, &CoreStatePart::stateChanged, this, &CommandAction::onStateChanged);
}

void CommandAction::onStateChanged(QObject *object, int state)
{
    if (isDone())
        return;
    LOG(2) << "Command action: state" << state << "of"
           << (object ? object->metaObject()->className() : "nothing");
    // The sender's type picks the value to update, and isValid() keeps a part that is not needed
    // from becoming one that is awaited. A part that leaves Ready before execution sets its value
    // back to false and blocks the command again.
    if (qobject_cast<CoreLineState *>(object) && m_firstReady.isValid())
        m_firstReady = state == CoreStatePart::Ready;
    else if (qobject_cast<CoreDirectoryState *>(object) && m_secondReady.isValid())
        m_secondReady = state == CoreStatePart::Ready;
    tryComplete();
}

void CommandAction::onThirdReady()
{
    if (isDone())
        return;
    LOG(2) << "Command action: the status source is ready";
    m_thirdReady = true;
    tryComplete();
}

void CommandAction::tryComplete()
{
    if (isDone())
        return;
    // This return comes before the timer start, so the time-out runs only from a check that knows
    // the target.
    if (m_target.isEmpty()) {
        LOG(1) << "Command action waits for its target";
        m_stage = Stage::WaitingForTarget;
        return;
    }
    m_stage = Stage::WaitingForReadiness;
    // Starting a running timer restarts it, so each check grants the full interval: with 20 s,
    // checks at 0 s and 15 s move the time-out to 35 s.
    m_timeoutTimer.start();
    // Only a valid false blocks. True, invalid, false waits for the third part; true, invalid,
    // true executes.
    for (const QVariant *readiness : {&m_firstReady, &m_secondReady, &m_thirdReady}) {
        if (readiness->isValid() && !readiness->toBool())
            return;
    }
    // The stage changes before the signal, so anything that calls back during execute finds the
    // action done. dropConnections() has to come after it, because it cuts the very connection
    // that carries execute.
    stopWatching();
    m_stage = Stage::Executed;
    LOG(1) << "Command action executes";
    emit execute(m_actionName, m_target, m_detail);
    dropConnections();
}

void CommandAction::stopWatching()
{
    for (const QPointer<QObject> &object : qAsConst(m_watched)) {
        // Cuts every link from the object to this action, whichever signal it came from. Objects
        // deleted meanwhile read as null and are skipped.
        if (object)
            disconnect(object, nullptr, this, nullptr);
    }
    m_watched.clear();
    m_timeoutTimer.stop();
}

void CommandAction::dropConnections()
{
    // Disconnecting a handle that was never set or is already cut does nothing, so this may run at
    // any stage and more than once.
    disconnect(m_executeConnection);
    disconnect(m_lookupRetry);
    if (m_lookupService)
        disconnect(m_lookupService, nullptr, this, nullptr);
    m_lookupService = nullptr;
}

// True means that a request was sent, not that the target was found.
bool CommandAction::lookupTarget()
{
    if (isDone())
        return false;
    CoreDirectoryLookup *service = CoreDirectoryLookup::instance();
    if (!m_stateSource || !service)
        return false;
    qRegisterMetaType<CoreDirectoryRecord>("CoreDirectoryRecord");
    // Connecting only when the service changes keeps repeated lookups from delivering each answer
    // twice.
    if (m_lookupService != service) {
        if (m_lookupService)
            disconnect(m_lookupService, nullptr, this, nullptr);
        m_lookupService = service;
        // The queued connection needs the record type registered above. It also delays an answer
        // given inside lookup() until control is back in the event loop; run() calls this before
        // it connects execute, so a direct answer could complete the command with no receiver.
        CHECKED_CONNECT(service, &CoreDirectoryLookup::lookupFinished, this,
                        &CommandAction::onLookupResult, Qt::QueuedConnection);
    }
    service->lookup(m_targetId, 0);
    return true;
}

void CommandAction::onLookupResult(const CoreDirectoryRecord &record, const QString &id)
{
    // The service is shared through instance(), so answers for other identifiers are passed over.
    if (isDone() || id != m_targetId)
        return;
    m_target = decode(record.encodedAddress);
    LOG(2) << "Command target found in the directory";
    // Read before tryComplete(), which on executing cuts the link that sender() depends on.
    QObject *service = sender();
    tryComplete();
    if (service)
        disconnect(service, nullptr, this, nullptr);
    m_lookupService = nullptr;
}

// Prefers the contact's display name, then the normalised address, and falls back to the raw
// target when it cannot be normalised.
QString CommandAction::displayName() const
{
    const QString normalised = CommsCore::formatAddress(m_target, CommsCore::AddressNormalised);
    if (normalised.isEmpty())
        return m_target;
    if (m_coreContext) {
        if (Contact *contact = m_coreContext->findContact(normalised)) {
            if (!contact->displayName().isEmpty())
                return contact->displayName();
        }
    }
    return normalised;
}

void CommandAction::onTimeout()
{
    if (isDone())
        return;
    stopWatching();
    dropConnections();
    // Set before the box opens and timedOut is emitted, so code reached from either sees the
    // action as done.
    m_stage = Stage::TimedOut;
    const QString name = displayName();
    LOG(3) << "Command action timed out";
    // The box shows its text as plain text, so a name from outside cannot
    // turn into markup.
    openTimedMessageBox(tr("Command not carried out", "command action time-out title"),
                        tr("The command for %1 could not be carried out: the connection is not "
                           "ready. Please try again later.",
                           "command action time-out text")
                            .arg(name),
                        false, 0, QDialogButtonBox::Ok, false, true);
    emit timedOut(name);
}
