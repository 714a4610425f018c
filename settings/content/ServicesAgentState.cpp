// The Services page's agent state: a drop-down of the agent's states with
// the chosen state's message, and one row per call queue the agent is a
// member of with its joined state. Each change sends the whole picture
// (state, reason code, memberships) to the account's agent-state object; the
// column waits for the answer and shows a failure as its error text.

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The dynamic property that carries an agent row's membership.
constexpr const char membershipProperty[] = "agentMembership";
// The share of a membership row that its name and its joined choice take.
constexpr double membershipNameRatio = 0.7;
constexpr double membershipJoinedRatio = 0.3;

// The choices, the shown value and the check in agentStateEdited all use this one text. If one of
// them were worded differently, picking "Joined" would be read as leaving the queue.
QString joinedText()
{
    return ServicesSettingsContent::tr("Joined");
}

QString notJoinedText()
{
    return ServicesSettingsContent::tr("Not joined");
}

} // namespace

// Makes the key under which a state with a reason is kept in the entries. rebuildAgentState makes
// the same key to find the current state, and applyAgentState takes it apart at ReasonSeparator,
// so the "::" written here has to agree with that constant.
QString ServicesSettingsContent::reasonStateIdentifier(const QString &state, const QString &reasonName)
{
    // Both parts go into one arg call, so a percent sign in a reason's name is not taken for a
    // placeholder.
    return QStringLiteral("%1::%2").arg(state, reasonName);
}

// The item carries its membership as a guarded pointer in a dynamic property. An item without the
// property, or one whose membership has been deleted, gives null, so callers have to check.
AgentMembership *ServicesSettingsContent::membershipOfItem(const SettingsItem *item)
{
    if (!item)
        return nullptr;
    return qobject_cast<AgentMembership *>(item->property(membershipProperty).value<QPointer<QObject>>().data());
}

// An index outside the entries, as when the list is still empty, gives an empty message.
QString ServicesSettingsContent::agentStateMessage() const
{
    if (m_agentStateIndex < 0 || m_agentStateIndex >= m_agentStateEntries.size())
        return QString();
    return m_agentStateEntries.at(m_agentStateIndex).messageText;
}

// Builds the list that m_agentStateIndex points into: the plain states first, then one entry per
// reason. With the plain unavailable state in it the reasons start at index 5, without it at 4, so
// an index is good only for the list it was found in.
void ServicesSettingsContent::rebuildAgentStates()
{
    if (!m_agentService)
        return;
    const QString unavailable = tr("Unavailable", "agent state");
    // The name the presence menu gives the available state.
    const QString available = QCoreApplication::translate("PresenceHelper", "Available");
    QList<AgentStateEntry> entries;
    entries << AgentStateEntry{QString::fromLatin1(AgentStateService::SignInState), tr("Signed in", "agent state"),
                               tr("You are signed in to your call queues; their calls do not reach you yet.")};
    entries << AgentStateEntry{QString::fromLatin1(AgentStateService::AvailableState), available,
                               tr("Calls from your call queues reach you.")};
    if (!m_agentService->omitsReasonOnlyState())
        entries << AgentStateEntry{QString::fromLatin1(AgentStateService::UnavailableState), unavailable,
                                   tr("Calls from your call queues do not reach you.")};
    entries << AgentStateEntry{QString::fromLatin1(AgentStateService::WrapUpState), tr("Wrap-up", "agent state"),
                               tr("You finish your last call's work; the next call waits until you are done.")};
    entries << AgentStateEntry{QString::fromLatin1(AgentStateService::SignOutState), tr("Signed out", "agent state"),
                               tr("You are signed out of your call queues.")};
    const QString notReached = tr("Not taking queue calls");
    const QMap<QString, QString> reasons = m_agentService->reasonCodes();
    // The map is walked in the order of its codes, so the reasons appear in that order and not by
    // name. The entries keep the name; applyAgentState finds the code again from it.
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) {
        //: An agent state with its reason: the state, then the reason's name.
        const QString format = tr("%1: %2", "agent state with a reason");
        // A reason named "Lunch" is shown as "Unavailable: Lunch" with the message "Not taking
        // queue calls: Lunch".
        entries << AgentStateEntry{
            reasonStateIdentifier(QString::fromLatin1(AgentStateService::UnavailableState), it.value()),
            format.arg(unavailable, it.value()), format.arg(notReached, it.value())};
    }
    m_agentStateEntries = entries;
}

// Adds an empty, waiting column and connects the service; the content follows once the service has
// reported. The path is fetch, then the changed signal, then rebuildAgentState, which fills the
// column and ends the waiting.
void ServicesSettingsContent::fillAgentState(SettingsSection *section)
{
    AgentStateService *service = AgentStateService::forAccount(m_account);
    if (!service)
        return;
    // A refill binds the same object again, never twice.
    if (m_agentService)
        disconnect(m_agentService.data(), nullptr, this, nullptr);
    m_agentService = service;

    auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::AgentStateTitle, section);
    m_agentColumn = column;
    // The vote decides whether the column can be used; without a vote it stays disabled.
    if (m_agentVote) {
        column->setEnabled(m_agentVote->result());
        m_agentVote->addVoter(column);
    } else {
        column->setEnabled(false);
    }
    // Connected after the first enabled state is set, so that setting it does not start a refresh
    // of its own.
    checkItemConnection(CHECKED_CONNECT(column, &SettingsItem::enabledChanged, this,
                                        &ServicesSettingsContent::refreshAgentState),
                        QStringLiteral("Refreshing the agent state:"), SettingsItemTextId::AgentStateTitle);
    section->addItem(column);
    column->setWaiting(true);

    bool ok = CHECKED_CONNECT(service, &AgentStateService::membershipsChanged, this,
                              &ServicesSettingsContent::onMembershipsChanged);
    ok = CHECKED_CONNECT(service, &AgentStateService::membershipUpdated, this,
                         &ServicesSettingsContent::onMembershipUpdated)
         && ok;
    ok = CHECKED_CONNECT(service, &AgentStateService::changed, this, &ServicesSettingsContent::rebuildAgentState)
         && ok;
    ok = CHECKED_CONNECT(service, &AgentStateService::applied, this, &ServicesSettingsContent::onAgentStateApplied)
         && ok;
    // Followed whether or not it is ready now, so that a service that stops
    // takes its column with it.
    ok = CHECKED_CONNECT(service, &AgentStateService::readyChanged, this,
                         &ServicesSettingsContent::onAgentServiceReady)
         && ok;
    checkItemConnection(ok, QStringLiteral("Connecting the agent state:"), SettingsItemTextId::AgentStateTitle);
    // A service that is already ready will not announce it again, so the first fetch is started
    // here. It has to follow the connections, or an immediate answer would be missed.
    if (service->isReady())
        onAgentServiceReady(true);
}

// Readiness starts the first fetch, and its loss removes the column. The column is deleted later,
// from the event loop, because it may still be in use while this signal is handled.
void ServicesSettingsContent::onAgentServiceReady(bool ready)
{
    if (ready && m_agentService) {
        m_agentService->fetch();
        return;
    }
    if (m_agentColumn)
        m_agentColumn->deleteLater();
}

// Replaces the page's own copies with copies of the new list, leaving out null entries. Rows that
// still refer to an old copy find a null pointer from then on and show no text until
// rebuildAgentState replaces them.
void ServicesSettingsContent::onMembershipsChanged(const QList<AgentMembership *> &memberships)
{
    qDeleteAll(m_memberships);
    m_memberships.clear();
    // The core's objects last only while it tells them.
    for (const AgentMembership *membership : memberships) {
        if (membership)
            m_memberships << membership->copy(this);
    }
}

// Changes the copy in place, so rows that carry it stay bound to it; an id the page does not hold
// is ignored.
void ServicesSettingsContent::onMembershipUpdated(const QString &id, const QVariant &value)
{
    for (AgentMembership *membership : qAsConst(m_memberships)) {
        if (membership->id() == id)
            membership->setValue(value);
    }
}

// Draws the column anew from the service's current state and the membership copies. The old
// children and an old failure text are removed first. The state choice is left out when the
// service hides it, but the memberships are shown in either case.
void ServicesSettingsContent::rebuildAgentState()
{
    if (!m_agentColumn || !m_agentService) {
        LOG(4) << "The agent state changed without its column or its object";
        return;
    }
    SettingsItem *column = m_agentColumn;
    column->clearChildren();
    column->setErrorTextId(SettingsItemTextId::NoError);

    if (!m_agentService->hidesStateSelection()) {
        rebuildAgentStates();
        QString current = m_agentService->currentState();
        const QString reasonCode = m_agentService->currentReasonCode();
        // The service names the reason by its code, the entries by its name. A code whose name is
        // "Lunch" makes the state end in "::Lunch", which is the identifier to look for below.
        if (!reasonCode.isEmpty())
            current = reasonStateIdentifier(current, m_agentService->reasonCodes().value(reasonCode));
        for (int index = 0; index < m_agentStateEntries.size(); ++index) {
            if (m_agentStateEntries.at(index).identifier == current) {
                m_agentStateIndex = index;
                break;
            }
        }
        auto *choice = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::AgentStateChoice, column);
        showCoreValue(choice, agentStateValue(choice));
        showCoreCurrentIndex(choice, m_agentStateIndex);
        // Connected only after the current state has been shown; otherwise showing it would count
        // as a choice and be sent straight back to the service.
        bool ok = CHECKED_CONNECT(choice, &SettingsItem::valueChanged, this,
                                  &ServicesSettingsContent::onAgentStateChosen);
        column->addChild(choice);
        auto *message = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::AgentStateMessage, column);
        // Joins signal to signal: when another state is chosen, the label announces a new
        // description, and its text is then taken from agentStateMessage.
        ok = CHECKED_CONNECT(this, &ServicesSettingsContent::agentStateMessageChanged, message,
                             &SettingsItem::descriptionChanged)
             && ok;
        column->addChild(message);
        checkItemConnection(ok, QStringLiteral("Connecting the agent state choice:"), SettingsItemTextId::AgentStateChoice);
    }

    if (m_memberships.isEmpty()) {
        column->addChild(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::AgentNoMemberships, column));
    } else {
        auto *rows = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, column);
        for (AgentMembership *membership : qAsConst(m_memberships)) {
            // Stored as a QPointer to QObject and not to AgentMembership, because membershipOfItem
            // reads exactly that type from the variant; another type would come out as null.
            const QVariant carried = QVariant::fromValue(QPointer<QObject>(membership));
            auto *row = new SettingsItem(SettingsItemType::SideBySideItems, this, SettingsItemTextId::NoText, rows);
            rows->addChild(row);
            auto *name = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::AgentMembershipName, row);
            name->setWidthRatio(membershipNameRatio);
            name->setProperty(membershipProperty, carried);
            row->addChild(name);
            auto *joined = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::AgentMembershipJoined, row);
            joined->setWidthRatio(membershipJoinedRatio);
            joined->setEnabled(membership->mayChange());
            // Has to be set before the value is shown, as agentStateValue finds the membership
            // through this property.
            joined->setProperty(membershipProperty, carried);
            showCoreValue(joined, agentStateValue(joined));
            // Position 0 is "Joined" and 1 is "Not joined", in the order that agentStateValues
            // lists them.
            showCoreCurrentIndex(joined, membership->isJoined() ? 0 : 1);
            checkItemConnection(CHECKED_CONNECT(joined, &SettingsItem::valueChanged, this,
                                                &ServicesSettingsContent::applyAgentState),
                                QStringLiteral("Connecting a membership:"), SettingsItemTextId::AgentMembershipJoined);
            row->addChild(joined);
        }
        column->addChild(rows);
    }
    column->setWaiting(false);
}

// The message is changed at once, without waiting for the answer of the service; only then is the
// choice sent.
void ServicesSettingsContent::onAgentStateChosen()
{
    emit agentStateMessageChanged(agentStateMessage());
    applyAgentState();
}

// Sends the chosen state, its reason code and the memberships together, whether the state or a
// single queue was changed. The column waits until onAgentStateApplied or a rebuild ends it. With
// no valid state index the state and reason stay empty, and the memberships are still sent.
void ServicesSettingsContent::applyAgentState()
{
    if (!m_agentService || !m_agentColumn) {
        LOG(4) << "The agent state cannot be applied without its column or its object";
        return;
    }
    m_agentColumn->setWaiting(true);
    QString state = m_agentStateIndex >= 0 && m_agentStateIndex < m_agentStateEntries.size()
                        ? m_agentStateEntries.at(m_agentStateIndex).identifier
                        : QString();
    QString reasonCode;
    if (!state.isEmpty()) {
        const QLatin1String separator(ReasonSeparator);
        const int at = state.indexOf(separator);
        if (at >= 0) {
            // With "::" as the separator, "S::Lunch" has it at position 1, so the name starts at 3
            // and the state is the one character before it.
            const QString reasonName = state.mid(at + separator.size());
            const QMap<QString, QString> reasons = m_agentService->reasonCodes();
            // Looks for the code by the reason's name. If two codes share a name the first in code
            // order is taken; if none has it the code stays empty.
            for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) {
                if (it.value() == reasonName) {
                    reasonCode = it.key();
                    break;
                }
            }
            state = state.left(at);
        } else if (state == QLatin1String(AgentStateService::UnavailableState)) {
            // The plain unavailable state names no reason, so the service's default one goes with
            // it.
            reasonCode = m_agentService->defaultReasonCode();
        }
    }
    m_agentService->apply(state, reasonCode, m_memberships);
}

// Ends the waiting begun by applyAgentState. A success also clears the failure text that an
// earlier attempt left.
void ServicesSettingsContent::onAgentStateApplied(bool ok)
{
    if (!m_agentColumn) {
        LOG(4) << "An agent state answer came without its column";
        return;
    }
    m_agentColumn->setWaiting(false);
    m_agentColumn->setErrorTextId(ok ? int(SettingsItemTextId::NoError) : int(SettingsItemTextId::AgentStateApplyFailed));
}

// Called when the column's enabled state changes, in either direction, so a column that was just
// disabled has to be sorted out here. A hidden page does not fetch either. The waiting ends when
// the answer leads to a rebuild.
void ServicesSettingsContent::refreshAgentState()
{
    if (!isActive() || !m_agentColumn || !m_agentColumn->isEnabled() || !m_agentService)
        return;
    m_agentColumn->setWaiting(true);
    m_agentService->fetch();
}

// Serves the message label from the chosen state and the other agent items from the membership
// they carry; an item without one gets an empty text.
QString ServicesSettingsContent::agentStateDescription(SettingsItem *item) const
{
    if (item->textId() == SettingsItemTextId::AgentStateMessage)
        return agentStateMessage();
    const AgentMembership *membership = membershipOfItem(item);
    if (!membership)
        return QString();
    // A queue without a name is shown by its id, so that its row is not left blank. With an extra
    // text, "Support" and "Level 2" become "Support · Level 2".
    const QString name = membership->name().isEmpty() ? membership->id() : membership->name();
    if (membership->extraText().isEmpty())
        return name;
    return name + QStringLiteral(" · ") + membership->extraText();
}

// Gives the text of the current choice in the same wording that agentStateValues offers, so the
// value shown is one of the choices in the list.
QString ServicesSettingsContent::agentStateValue(SettingsItem *item) const
{
    if (item->textId() == SettingsItemTextId::AgentStateChoice)
        return m_agentStateIndex >= 0 && m_agentStateIndex < m_agentStateEntries.size()
                   ? m_agentStateEntries.at(m_agentStateIndex).displayText
                   : QString();
    const AgentMembership *membership = membershipOfItem(item);
    if (!membership)
        return QString();
    return membership->isJoined() ? joinedText() : notJoinedText();
}

// The order matters: a position in these lists is what currentIndexEdited receives and what
// rebuildAgentState selects.
QStringList ServicesSettingsContent::agentStateValues(SettingsItem *item) const
{
    if (item->textId() == SettingsItemTextId::AgentMembershipJoined)
        return {joinedText(), notJoinedText()};
    QStringList texts;
    for (const AgentStateEntry &entry : m_agentStateEntries)
        texts << entry.displayText;
    return texts;
}

// Takes the chosen text into the page's own state: an index for the agent's state, the joined mark
// for a queue. Nothing is sent here; that happens in applyAgentState, which is connected to the
// items' value changes.
bool ServicesSettingsContent::agentStateEdited(SettingsItem *item, const QString &text)
{
    if (item->textId() == SettingsItemTextId::AgentStateChoice) {
        for (int index = 0; index < m_agentStateEntries.size(); ++index) {
            // The displayed text identifies the entry, so of two entries with the same text the
            // first is taken.
            if (m_agentStateEntries.at(index).displayText == text) {
                m_agentStateIndex = index;
                return true;
            }
        }
        LOG(2) << "An agent state that is not offered was not taken; length" << text.size();
        return false;
    }
    AgentMembership *membership = membershipOfItem(item);
    if (!membership)
        return false;
    // Any text other than the joined one counts as not joined. The copy is touched only when its
    // mark really changes.
    const bool joined = text == joinedText();
    if (joined != membership->isJoined())
        membership->setJoined(joined);
    return true;
}

bool ServicesSettingsContent::currentIndexEdited(SettingsItem *item, int index)
{
    // The drop-downs choose by position; the texts carry the choice.
    if (item->textId() == SettingsItemTextId::AgentStateChoice || item->textId() == SettingsItemTextId::AgentMembershipJoined) {
        const QStringList texts = agentStateValues(item);
        // For a queue's drop-down 0 and 1 are valid; -1, which stands for no selection, is refused
        // and leaves the value alone.
        if (index < 0 || index >= texts.size())
            return false;
        item->setValue(texts.at(index));
        return true;
    }
    return SettingsPageContent::currentIndexEdited(item, index);
}
