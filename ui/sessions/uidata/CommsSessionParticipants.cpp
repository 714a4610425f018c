// The participants of a session's conference: the lists the page shows and
// mentions from, their selection, the participants' popup menus and hover
// card, and the actions on a participant.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/calls/Call.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/NativeQMenu.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/participants/GroupedParticipantsAdapter.h"
#include "ui/sessions/participants/ParticipantActions.h"
#include "ui/sessions/participants/ParticipantGroupingModel.h"
#include "ui/sessions/participants/ParticipantListModel.h"
#include "ui/sessions/participants/ParticipantSelectionHandler.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QWindow>

namespace {
// Client configuration: the owner of a session controls its participants.
constexpr int ownerControlsParticipantsConfiguration = 95;
// What the call hears when a participant asks for the organiser's
// attention through the participant actions.
const QString callHintTones = QStringLiteral("*0");
} // namespace

// The constructor calls this once. It makes just the actions object and its connections; the
// adapter comes with the first source in setParticipantsSource, and the list models wait for
// makeParticipantLists. Without a session the actions object is made all the same, so
// participantActionsObject has something to return.
void CommsSessionUiData::createParticipantModels()
{
    m_participantActions = new ParticipantActions(m_coreContext.data(), m_actionsProvider, this, this);
    m_participantActions->setWindowHost(m_uiController.data());
    CHECKED_CONNECT(m_participantActions, &ParticipantActions::participantActionRequested, this,
                    &CommsSessionUiData::onParticipantActionRequested);
    // What the participant actions cannot do to the user's own audio
    // through the conference, the call does.
    CHECKED_CONNECT(m_participantActions, &ParticipantActions::ownParticipantAffected, this,
                    &CommsSessionUiData::applyCallHint);
    if (CommunicationSession *session = m_session.data()) {
        // A session becomes a conference later, or never.
        CHECKED_CONNECT(session, &CommunicationSession::participantsSourceChanged, this, [this] {
            // A change that leaves the session without a source is passed over, so the lists go on
            // showing the last one.
            if (m_session && m_session->participantsSource())
                setParticipantsSource(m_session->participantsSource());
        });
        // The connection above tells of later changes only, so a source that is there already has
        // to be taken by hand.
        if (session->participantsSource())
            setParticipantsSource(session->participantsSource());
    }
}

// The models are made together, and m_groupedList stands for them all: once it is set, the other
// lists, the selection and its handler exist too. setParticipantsSource and refreshListFilters
// rely on this when they test that one pointer. The lists are children of this object and are
// kept; a new source rebinds them and does not replace them.
void CommsSessionUiData::makeParticipantLists()
{
    if (m_groupedList)
        return;
    // Made when first asked for (by the session's page): sorting proxies are
    // costly to set up, and many sessions may come in one turn.
    const int setting = CoreParticipantsSource::listSetting();
    m_participantList = new ParticipantListModel(setting, ParticipantListModel::AllParticipants, QString(), this);
    m_groupedList = new ParticipantGroupingModel(this);
    m_mentionsList = new ParticipantListModel(setting, ParticipantListModel::AllParticipants, QString(), this);
    m_readersList = new ParticipantListModel(setting, ParticipantListModel::Readers, QString(), this);
    if (m_participantsSource) {
        // Catches up on a source that came before the lists: setParticipantsSource skipped the
        // binding then, having nothing to bind.
        bindParticipantLists(m_participantsSource.data());
    } else {
        // Without a source the lists have no rows to take, but the grouping model, selection and
        // handler are complete, so a page can already use them. bindParticipantLists puts a new
        // selection and handler in their place when a source comes.
        m_groupedList->setList(m_participantList);
        m_participantSelection = new QItemSelectionModel(m_groupedList, this);
        m_participantSelectionHandler = new ParticipantSelectionHandler(m_groupedList, m_participantSelection, this);
        m_groupedList->setSelectionModel(m_participantSelection);
    }
}

// Points the lists at m_participantsAdapter, which must therefore already be the adapter of the
// given source. The old selection and handler are overwritten here and not deleted;
// setParticipantsSource remembers them beforehand and disposes of them after its signals.
void CommsSessionUiData::bindParticipantLists(CoreParticipantsSource *source)
{
    m_participantList->setSourceModel(m_participantsAdapter);
    m_participantList->sort(0, Qt::AscendingOrder);
    m_groupedList->setList(m_participantList);
    m_mentionsList->setSourceModel(m_participantsAdapter);
    m_readersList->setSourceModel(m_participantsAdapter);
    m_readersList->sort(0, Qt::AscendingOrder);
    // The new selection before the old one goes, so that QML reads the new
    // handler when told.
    m_participantSelection = new QItemSelectionModel(m_groupedList, this);
    m_participantSelectionHandler = new ParticipantSelectionHandler(m_groupedList, m_participantSelection, this);
    m_groupedList->setSelectionModel(m_participantSelection);
    // These three connections end at the lists and not at this object, so a disconnect that names
    // this object as receiver misses them. setParticipantsSource cuts them list by list; otherwise
    // a replaced source would still make the lists reevaluate.
    CHECKED_CONNECT(source, &CoreParticipantsSource::listChanged, m_participantList, &ParticipantListModel::reevaluate);
    CHECKED_CONNECT(source, &CoreParticipantsSource::listChanged, m_mentionsList, &ParticipantListModel::reevaluate);
    CHECKED_CONNECT(source, &CoreParticipantsSource::readersChanged, m_readersList, &ParticipantListModel::reevaluate);
}

// Swaps the conference whose participants are shown. The order counts: cut the old source, set the
// new source and adapter, rebind the lists, tell QML, and release the old objects last. A null
// source leaves the shown one in place, and the same source again changes nothing, which also
// keeps its connections from being made twice.
void CommsSessionUiData::setParticipantsSource(CoreParticipantsSource *source)
{
    if (!source) {
        LOG(4) << "No participants source to show";
        return;
    }
    if (source == m_participantsSource)
        return;
    // The source that is replaced speaks to nothing here any more.
    if (CoreParticipantsSource *old = m_participantsSource.data()) {
        // This also ends the choiceMade connection, which is made below when the user controls the
        // participants.
        disconnect(old, nullptr, this, nullptr);
        disconnect(old, nullptr, m_participantActions, nullptr);
        if (m_groupedList) {
            disconnect(old, nullptr, m_participantList, nullptr);
            disconnect(old, nullptr, m_mentionsList, nullptr);
            disconnect(old, nullptr, m_readersList, nullptr);
        }
    }
    m_participantsSource = source;
    // The old adapter, selection and handler are remembered before their members are overwritten,
    // because QML may hold them until the signals below make it read the new ones.
    GroupedParticipantsAdapter *oldAdapter = m_participantsAdapter;
    m_participantsAdapter = new GroupedParticipantsAdapter(source, this);
    QItemSelectionModel *oldSelection = m_participantSelection;
    ParticipantSelectionHandler *oldHandler = m_participantSelectionHandler;
    // Lists nobody asked for yet take the source when they are made.
    if (m_groupedList)
        bindParticipantLists(source);
    emit participantsChanged();
    emit groupedParticipantsChanged();
    emit participantSelectionHandlerChanged();
    // The comparison covers the case in which nothing was rebound: the member then still holds the
    // old pointer and must keep its object. deleteLater leaves the replaced object alive until
    // control is back in the event loop.
    if (oldHandler && oldHandler != m_participantSelectionHandler)
        oldHandler->deleteLater();
    if (oldSelection && oldSelection != m_participantSelection)
        oldSelection->deleteLater();
    if (oldAdapter)
        oldAdapter->deleteLater();

    if (userControlsParticipants()) {
        // Only who runs the participants hears how the user takes part.
        CHECKED_CONNECT(source, &CoreParticipantsSource::choiceMade, this, &CommsSessionUiData::setTextChoice);
        m_participantActions->setConferenceControl(source->controlObject());
    } else {
        // Null is handed over explicitly; skipping the call would leave the control object of an
        // earlier source standing.
        m_participantActions->setConferenceControl(nullptr);
    }
    CHECKED_CONNECT(source, &CoreParticipantsSource::controlObjectChanged, m_participantActions,
                    &ParticipantActions::setControlObject);
    m_participantActions->setParticipantSource(source);
    LOG(2) << "The session lists" << source->rowCount() << "participants";
}

// Two ways lead to yes. Either the session grants control and neither of its restrictions is set,
// or the configuration value is on and the user owns the session. An owner in a restricted session
// fails the first test, for example, and the configuration decides. Without a session the answer
// is no; a missing account or configuration closes the second way only.
bool CommsSessionUiData::userControlsParticipants() const
{
    const CommunicationSession *session = m_session.data();
    if (!session)
        return false;
    if (session->controlsParticipants() && !session->isRestricted() && !session->isParticipantControlRestricted())
        return true;
    // Where the provider allows it, the owner of a session controls it.
    const CoreAccount *account = m_coreContext.data();
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    return configuration && configuration->boolValue(ownerControlsParticipantsConfiguration) && session->isOwner();
}

void CommsSessionUiData::refreshListFilters()
{
    // Lists not made yet read the setting when they are.
    if (!m_groupedList)
        return;
    const int setting = CoreParticipantsSource::listSetting();
    m_participantList->setListSetting(setting);
    m_mentionsList->setListSetting(setting);
}

// Returns the grouping model laid over the list, not the flat list itself. The getters that may
// have to make the lists first are not const for that reason.
QObject *CommsSessionUiData::participantsObject()
{
    makeParticipantLists();
    return m_groupedList;
}

// Null until the first source has come, and another object after each change of source;
// groupedParticipantsChanged tells when to read it again.
QObject *CommsSessionUiData::groupedParticipantsObject() const
{
    return m_participantsAdapter;
}

// The handler is replaced with the source and the old one deleted soon after
// participantSelectionHandlerChanged, so callers should read it again then and not keep the
// pointer.
QObject *CommsSessionUiData::participantSelectionHandlerObject()
{
    makeParticipantLists();
    return m_participantSelectionHandler;
}

QObject *CommsSessionUiData::participantActionsObject() const
{
    return m_participantActions;
}

QObject *CommsSessionUiData::mentionsParticipantsObject()
{
    makeParticipantLists();
    return m_mentionsList;
}

QObject *CommsSessionUiData::readerParticipantsObject()
{
    makeParticipantLists();
    return m_readersList;
}

void CommsSessionUiData::showOwnParticipantPopupMenu(const QPoint &position)
{
    emit closeContextMenu();
    // The hover card of the row would cover the menu.
    emit participantMouseOverHidden();
    // The menu has no parent: it goes to whoever receives openContextMenu, and no pointer to it is
    // kept here. It is filled before ownParticipantMenuReady and opened after it.
    auto *menu = new NativeQMenu;
    m_participantActions->buildOwnParticipantMenu(menu, m_session.data(), true);
    emit ownParticipantMenuReady();
    emit openContextMenu(menu, position, true, nullptr);
}

// Entries that are not CommsSessionParticipant objects drop out silently: three entries with one
// foreign object among them make a menu for two. An empty selection is still passed on. An open
// menu and the hover card are closed first, even when no new menu follows.
void CommsSessionUiData::showParticipantPopupMenu(const QVariant &participants, const QPoint &position)
{
    emit closeContextMenu();
    emit participantMouseOverHidden();
    QList<CommsSessionParticipant *> selected;
    const QVariantList list = participants.toList();
    selected.reserve(list.size());
    for (const QVariant &each : list) {
        if (auto *participant = qobject_cast<CommsSessionParticipant *>(each.value<QObject *>()))
            selected.append(participant);
    }
    QMenu *menu = m_participantActions->buildParticipantsMenu(m_session.data(), selected);
    if (!menu) {
        LOG(4) << "No session for a participants menu";
        return;
    }
    emit openContextMenu(menu, position, true, nullptr);
}

// Works only while the session's own window has the focus, so a pointer passing over a window in
// the background brings up no card.
void CommsSessionUiData::showParticipantMouseOver(const QVariant &participant, bool flag)
{
    const QWindow *host = hostWindow();
    if (!host || host != QGuiApplication::focusWindow())
        return;
    QObject *object = participant.value<QObject *>();
    if (!object)
        return;
    // The card shows a participant's contact; the user's own entry and a
    // party known only by number have none, and would show an empty card.
    const auto *asParticipant = qobject_cast<const CommsSessionParticipant *>(object);
    // Objects of another type pass this test, since only a CommsSessionParticipant is asked for
    // its contact.
    if (asParticipant && !asParticipant->contact())
        return;
    // The signal carries the opposite of flag: true here arrives as false.
    emit participantMouseOverRequested(object, !flag);
}

// Makes the participant the subject of the call-menu provider and then triggers the action on it.
// The subject stays set afterwards, so it has to be set anew before each trigger.
void CommsSessionUiData::triggerParticipantAction(const QVariant &participant, int actionId)
{
    auto *target = qobject_cast<CommsSessionParticipant *>(participant.value<QObject *>());
    if (!target || !m_callMenuActionsProvider)
        return;
    // The contact is preferred; the participant itself stands in when it has none.
    m_callMenuActionsProvider->setSubject(target->contact() ? target->contact() : target);
    m_callMenuActionsProvider->triggerAction(actionId);
}

void CommsSessionUiData::triggerParticipantDefaultAction(const QVariant &participant)
{
    auto *target = qobject_cast<CommsSessionParticipant *>(participant.value<QObject *>());
    if (!target || !m_callMenuActionsProvider)
        return;
    m_callMenuActionsProvider->setSubject(target->contact() ? target->contact() : target);
    m_callMenuActionsProvider->triggerDefaultAction();
}

// Calls and chats are sent on through triggerParticipantAction, so a request from the actions
// object and one from the page choose their subject in the same way.
void CommsSessionUiData::onParticipantActionRequested(CommsSessionParticipant *participant, int kind)
{
    if (!participant)
        return;
    const QVariant target = QVariant::fromValue<QObject *>(participant);
    switch (kind) {
    case ParticipantActions::OpenContactCard:
        attachContactCard(participant->contact(), true);
        break;
    case ParticipantActions::CallParticipant:
        triggerParticipantAction(target, CoreAction::Call);
        break;
    case ParticipantActions::ChatWithParticipant:
        triggerParticipantAction(target, CoreAction::Chat);
        break;
    default:
        LOG(4) << "A participant action of kind" << kind << "is none the session knows";
    }
}

// Answers ownParticipantAffected by sending callHintTones over the session's call. Without a
// session or a call nothing is sent and nothing is logged.
void CommsSessionUiData::applyCallHint()
{
    Call *call = m_session ? m_session->call() : nullptr;
    if (call)
        call->sendTones(callHintTones);
}
