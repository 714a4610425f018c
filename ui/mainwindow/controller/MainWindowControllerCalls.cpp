// The main window's calls: the actions provider and its default action, the
// dial target for typed numbers and addresses, the call confirmations, the
// call mode, calling as an executive, the call-menu lookups and the
// creation tabs.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreCallAs.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionItem.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreVariant.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "menus/model/MenuBarItem.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/windows/CreationViewSelectionWindow.h"

#include <QMetaObject>
#include <QRegularExpression>

using namespace MainWindowIds;

namespace {

// The core actions the main window offers on its selection, in this order.
const QVariantList mainWindowActionIds{3, 4, 6, 5, 18, 19, 23, 8, 36, 35};
// The dial-data items: the number or address to call, a second number field
// and an e-mail address for a chat.
constexpr int dialTargetItem = 20;
constexpr int dialSecondNumberItem = 75;
constexpr int dialEmailItem = 79;
// The call actions dialNumber looks for, and those whose default use asks.
bool isDialAction(int actionId)
{
    // Actions 4, 5 and 6 count as dial actions. callActionAsks leaves out 5, so a default action
    // of kind 5 runs without a question.
    return actionId == 4 || actionId == 5 || actionId == 6;
}
bool callActionAsks(int kind)
{
    return kind == 4 || kind == 6;
}
// The name of the dynamic property that remembers the last dialled text.
constexpr char rememberedNumberProperty[] = "lumerisLastDialedNumber";

// A number as the user or another program gave it, cleaned for dialling: an
// address with the "sip:" scheme goes through as given; any other text keeps
// only its digits and the dial characters + * # (separators, spaces and
// letters go).
QString cleanedNumber(const QString &number)
{
    static const QLatin1String addressPrefix("sip:");
    // Keeps ASCII digits only, as the set is spelled out as 0-9. For example "+49 (30) 12-34"
    // becomes "+49301234", and a text of letters alone becomes empty, which confirmAndCallNumber
    // checks for.
    static const QRegularExpression notDialled(QStringLiteral("[^0-9+*#]"));
    // The scheme is matched in either case, so "SIP:" passes too. Such an address must skip the
    // filter, which would strip its letters, its dots and the @ sign.
    if (number.startsWith(addressPrefix, Qt::CaseInsensitive))
        return number;
    QString cleaned = number;
    cleaned.remove(notDialled);
    return cleaned;
}

} // namespace

// Needs the UI controller and the selection tracker to be set beforehand, since the tracker is
// handed over here. When this returns early there is no provider, which is why the methods below
// test m_actionsProvider before they use it.
void MainWindowController::initActionsProvider()
{
    if (!m_uiController) {
        LOG(4) << "No UI controller: the main window has no actions";
        return;
    }
    // The provider is the controller's child (its owner is its parent).
    m_actionsProvider = m_uiController->createActionsProvider(this, true, mainWindowActionIds);
    if (!m_actionsProvider) {
        LOG(4) << "The core made no actions provider for the main window";
        return;
    }
    m_actionsProvider->setTracker(m_secondSelectionTracker);
    if (!CHECKED_CONNECT(m_actionsProvider, &CoreActionsProvider::actionRun, this,
                         &MainWindowController::onActionTriggered))
        LOG(4) << "The window does not hear of the actions that ran";
}

// Remembers the text as typed and makes its normalised form the dial target. An empty number is a
// valid call: it blanks the dial data.
void MainWindowController::setDialpadLastDialedNumber(const QString &number)
{
    LOG(0) << "Dialled:" << LogPrivacy::kindAndLength("a number", number);
    // Stored before the check for dial data, so the last text is remembered even when there is
    // nothing to fill in. It is the raw text, not the normalised one.
    setProperty(rememberedNumberProperty, number);
    if (!m_dialData)
        return;
    const QString normalised = CommsCore::formatAddress(number, CommsCore::AddressNormalised);
    m_dialData->setItem(dialTargetItem, normalised);
    m_dialData->setItem(dialSecondNumberItem, normalised);
    // The dial data stands for either a number or a chat address. Without this line an address
    // left by setEmailAddressForConferaChat would stay beside the new number.
    m_dialData->setItem(dialEmailItem, QString());
    // The items are filled in by now, so whatever reacts to the new target reads the new number.
    // With an empty number the blanked dial data is not put forward as a target.
    if (!number.isEmpty() && m_secondSelectionTracker)
        m_secondSelectionTracker->addOne(m_dialData, DialTargetFlag);
}

// Puts the dial data forward as the target again without changing what it holds, be it a number or
// a chat address.
void MainWindowController::retargetDialpadNumber()
{
    if (!m_dialData || !m_secondSelectionTracker)
        return;
    // Both items have to be empty for the call to be dropped, as a number fills one and a chat
    // address the other. The second number item needs no test here: where it is filled, the first
    // gets the same text.
    if (m_dialData->item(dialTargetItem).toString().isEmpty() && m_dialData->item(dialEmailItem).toString().isEmpty())
        return;
    m_secondSelectionTracker->addOne(m_dialData, DialTargetFlag);
}

// The counterpart of setDialpadLastDialedNumber: it blanks both number items and fills in the
// address. An empty address is refused and leaves the dial data as it was, whereas an empty number
// there clears it. The remembered last number is not touched.
void MainWindowController::setEmailAddressForConferaChat(const QString &address)
{
    if (address.isEmpty()) {
        LOG(3) << "No address for a chat: ignored";
        return;
    }
    if (!m_dialData)
        return;
    m_dialData->setItem(dialTargetItem, QString());
    m_dialData->setItem(dialSecondNumberItem, QString());
    m_dialData->setItem(dialEmailItem, address);
    if (m_secondSelectionTracker)
        m_secondSelectionTracker->addOne(m_dialData, DialTargetFlag);
}

void MainWindowController::chatWithAddress(const QString &address)
{
    // Checked before anything is changed, so an address that fails leaves the dial data and the
    // target as they were.
    if (!CommsCore::isValidEmail(address)) {
        LOG(3) << "A chat needs an e-mail address: ignored";
        return;
    }
    setEmailAddressForConferaChat(address);
    // setEmailAddressForConferaChat returns silently without dial data, so the test is repeated
    // here. The chat is performed on the dial data directly and does not depend on
    // m_actionsProvider.
    if (m_dialData)
        CoreActionsProvider::perform(m_dialData, CoreActionValue(CoreAction::Chat, 0, QVariant()));
}

// Makes the number the sole target and then runs the first dial action that is enabled. The number
// is stored as given, so cleaning it is up to the caller, as confirmAndCallNumber does. An empty
// number changes nothing.
void MainWindowController::dialNumber(const QString &number)
{
    LOG(2) << "Dialling" << LogPrivacy::kindAndLength("a number", number);
    if (!m_dialData || number.isEmpty())
        return;
    // Selections in the lists are dropped first, so that the action applies to the number and not
    // to a selected entry. The contact and conversation handlers must exist by the time a number
    // is dialled; only the timeline's may be absent.
    m_contactSelectionHandler->clearSelection();
    m_conversationSelectionHandler->clearSelection();
    if (m_timelineSelectionHandler)
        m_timelineSelectionHandler->clearSelection();
    if (m_secondSelectionTracker) {
        // The order matters: the old targets go, the number is filled in, and only then does the
        // tracker get the dial data, so it never receives it with the previous number.
        m_secondSelectionTracker->reset();
        m_dialData->setItem(dialTargetItem, number);
        m_secondSelectionTracker->addOne(m_dialData, DialTargetFlag);
    } else {
        m_dialData->setItem(dialTargetItem, number);
    }
    if (!m_actionsProvider)
        return;
    const QList<int> ids = m_actionsProvider->currentActionIds();
    // The provider's order decides which action wins. If it gives 3, 4, 6, 5 and action 4 is
    // disabled, 3 is passed over as no dial action, 6 is triggered and 5 is not reached. Returning
    // after the first trigger keeps one number from starting two actions.
    for (int id : ids) {
        if (isDialAction(id) && m_actionsProvider->isActionEnabled(id)) {
            m_actionsProvider->triggerAction(id);
            return;
        }
    }
    // Reached both when the provider lists no dial action and when those it lists are disabled.
    // The number stays in the dial data.
    LOG(2) << "No call action may run for the dialled number";
}

// Takes a number from elsewhere, cleans it and either dials it or asks first. The result in
// accepted is set before anything is checked: it says that the request was taken, not that a call
// was made, and stays true for a text with nothing to call or a question answered with Cancel.
void MainWindowController::confirmAndCallNumber(const QString &number, bool *accepted, bool ask)
{
    if (accepted)
        *accepted = true;
    const QString cleaned = cleanedNumber(number);
    if (cleaned.isEmpty()) {
        LOG(2) << "Nothing to call in" << LogPrivacy::kindAndLength("a number", number);
        return;
    }
    if (!ask) {
        // Queued, so the caller gets control back before dialling starts; the queued call holds
        // its own copy of the number. The method is looked up by name at run time, so dialNumber
        // must stay invokable with a single QString, and renaming it would show up here only as
        // the log line below.
        if (!QMetaObject::invokeMethod(this, "dialNumber", Qt::QueuedConnection, Q_ARG(QString, cleaned)))
            LOG(3) << "The number could not be dialled";
        return;
    }
    // Passed on to the box, which could otherwise open behind a communications window that stays
    // on top.
    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    //: Title of the box that asks before calling a number from elsewhere
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Call"),
                                                       //: Asks before calling a number; %1 is the number
                                                       tr("Do you want to call %1?").arg(cleaned), onTop,
                                                       QDialogButtonBox::Cancel, false, false);
    // Without a box there is no answer, so no call is made: a failed question does not fall back
    // to dialling.
    if (!box) {
        LOG(3) << "No box to confirm the call";
        return;
    }
    // With the focus on Cancel, a stray Enter key does not start a call.
    box->focusStandardButton(QDialogButtonBox::Cancel);
    //: Button that starts the call the box asks about
    if (!box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false))
        LOG(3) << "The confirmation has no call button";
    // Only the call button answers with an acceptance.
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this, cleaned](bool confirmed, bool) {
            // The answer comes after this method has returned, so the lambda holds its own copy of
            // the number. With the window as the connection's context, the answer is dropped if
            // the window is gone by then.
            if (confirmed)
                dialNumber(cleaned);
        }))
        LOG(3) << "The call confirmation's answer reaches nothing";
}

// Decides between running the default action at once and asking first. The question needs the
// feature switch, an account and messaging all together; if one is lacking, the provider runs its
// default action directly.
void MainWindowController::handleDefaultAction()
{
    if (!m_actionsProvider) {
        LOG(3) << "No actions provider for the default action";
        return;
    }
    // With the core's feature switch and messaging on, a call from the list
    // asks first; otherwise the default action runs at once.
    if (!CoreRoom::guestLobbyEnabled() || !m_coreContext || !m_coreContext->isImEnabled()) {
        triggerDefaultAction();
        return;
    }
    CoreActionItem *item = m_actionsProvider->defaultActionItem();
    if (!item)
        return;
    // Kinds 4 and 6 open the box; any other kind, 5 included, is triggered straight away.
    if (callActionAsks(item->kind()))
        openCallConfirmation(item);
    else
        item->trigger();
}

// Asks before the item's call is made. It uses m_actionsProvider without a test, so the caller has
// to make sure that it exists, as handleDefaultAction does.
void MainWindowController::openCallConfirmation(CoreActionItem *item)
{
    // At most one of these questions is open at a time. Deleting the old box at once also cuts its
    // connections, so a late answer to it cannot trigger the earlier action.
    delete m_callConfirmationBox.data();
    QObject *target = m_actionsProvider->currentTarget();
    auto *contact = qobject_cast<Contact *>(target);
    if (!contact) {
        LOG(2) << "The default call's target is no contact: nothing to confirm";
        return;
    }
    QString name = contact->displayName();
    // A contact without a display name is asked about by nickname.
    if (name.isEmpty())
        name = contact->nickname();
    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    //: Title of the box that asks before calling the selected contact
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Call"),
                                                       //: Asks before calling a contact; %1 is the name
                                                       tr("Do you want to call %1?").arg(name), onTop,
                                                       QDialogButtonBox::Cancel, false, false);
    if (!box) {
        LOG(4) << "No box to confirm the call";
        return;
    }
    box->focusStandardButton(QDialogButtonBox::Cancel);
    //: Button that starts the call the box asks about
    if (!box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false))
        LOG(4) << "The confirmation has no call button";
    m_callConfirmationBox = box;
    // The item belongs to others and may be destroyed while the question is open. The box is then
    // removed by deleteLater, which takes effect only when the event loop gets to it, so an answer
    // may still arrive in between; the guarded pointer is null by then and nothing is triggered.
    QPointer<CoreActionItem> guardedItem(item);
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [guardedItem](bool confirmed, bool) {
            if (confirmed && guardedItem)
                guardedItem->trigger();
        }))
        LOG(4) << "The call confirmation's answer reaches nothing";
    // A changed selection or action makes the question stale.
    if (!CHECKED_CONNECT(item, &CoreActionItem::changed, box, &QObject::deleteLater))
        LOG(4) << "The call confirmation does not follow its action";
    // An item may report a change and then be destroyed before the box is gone. Calling
    // deleteLater twice on the same box is harmless.
    if (!CHECKED_CONNECT(item, &QObject::destroyed, box, &QObject::deleteLater))
        LOG(4) << "The call confirmation does not follow its action";
}

// Runs the default action without a question; handleDefaultAction is the way in that may ask
// first.
void MainWindowController::triggerDefaultAction(const QString &ignored, bool ignoredFlag)
{
    Q_UNUSED(ignored)
    Q_UNUSED(ignoredFlag)
    if (m_actionsProvider)
        m_actionsProvider->triggerDefaultAction();
}

// The mode is not kept here: set before initActionsProvider has made the provider, it has no
// effect.
void MainWindowController::setActionsProviderMode(int mode)
{
    if (m_actionsProvider)
        m_actionsProvider->setMode(mode);
}

// The mode doubles as the id of the default call action. It is passed on even when it has not
// changed, so calling again with the same mode brings a provider or hover card made later up to
// date. The hover card is told only when there is a provider.
void MainWindowController::setCallMode(int mode)
{
    if (m_actionsProvider) {
        m_actionsProvider->setDefaultCallAction(mode);
        if (m_contactHoverCard)
            m_contactHoverCard->setDefaultCallActionId(mode);
    }
    if (mode == m_callMode)
        return;
    // Stored before the signal, so that a listener reading the mode gets the new one. The early
    // return above keeps an unchanged mode from being announced.
    m_callMode = mode;
    emit callModeChanged();
}

QObject *MainWindowController::executiveCallContact() const
{
    CoreCallAs *callAs = m_coreContext ? m_coreContext->callAs() : nullptr;
    return callAs ? callAs->currentContact() : nullptr;
}

// Accepts contacts only. Null fails the cast as well, so this method cannot be used to clear the
// identity in use. The signal is sent even if the same contact is chosen again.
void MainWindowController::setExecutiveCallContact(QObject *contact)
{
    CoreCallAs *callAs = m_coreContext ? m_coreContext->callAs() : nullptr;
    if (!qobject_cast<Contact *>(contact) || !callAs)
        return;
    callAs->select(contact);
    emit executiveCallContactChanged();
}

// Searches the assistants' list row by row and returns the first contact whose key matches, or
// null.
Contact *MainWindowController::callAsIdentity(int contactId) const
{
    const QAbstractItemModel *identities =
        m_coreContext ? m_coreContext->coreService()->itemModel(CoreService::AssistantsKind) : nullptr;
    // The conditions stand in the loop head, so a missing list or the id 0 skips the search and
    // ends in the null result.
    for (int row = 0; identities && contactId != 0 && row < identities->rowCount(); ++row) {
        auto *contact =
            qobject_cast<Contact *>(identities->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>());
        if (contact && contact->contactKey() == contactId)
            return contact;
    }
    return nullptr;
}

// Turns a chosen menu entry into the identity to call as. The entry's user data holds an id, which
// is tried first as a contact key in the identities' list and then as an item id of the core.
void MainWindowController::onCallAsExecutiveChosen(QObject *item)
{
    CoreCallAs *callAs = m_coreContext ? m_coreContext->callAs() : nullptr;
    if (!callAs) {
        LOG(3) << "No account to call as an executive for";
        return;
    }
    auto *menuItem = qobject_cast<MenuBarItem *>(item);
    if (!menuItem)
        return;
    // toInt gives 0 for data that is no number, which would look like an id. The flag keeps such
    // an entry from being looked up as item 0.
    bool isNumber = false;
    const int id = menuItem->userData().toInt(&isNumber);
    // The identities' list names each by its contact id; the identity in use
    // is then that contact, which the list ticks.
    QObject *executive = isNumber ? callAsIdentity(id) : nullptr;
    // The fallback for an id that no listed identity has: with 17 in the entry and no contact of
    // key 17 in the list, the core is asked for its item 17.
    if (!executive && isNumber)
        executive = m_coreContext->coreService()->item(id).item();
    if (!executive) {
        LOG(3) << "No executive with item id" << id;
        return;
    }
    callAs->select(executive);
    emit executiveCallContactChanged();
}

// Makes the search at most once; further calls leave the existing one alone.
void MainWindowController::initExecutivesSearch()
{
    CoreCallAs *callAs = m_coreContext ? m_coreContext->callAs() : nullptr;
    if (!callAs || m_executivesSearchManager) {
        LOG(3) << "The executives search is not made: no call-as identity, or it exists";
        return;
    }
    // Nothing is made or remembered here, so a later call can still make the search once calling
    // as someone else is available.
    if (!callAs->isAvailable())
        return;
    // An embedded search: its results are the executives to call as,
    // found through the messaging service where it runs the searches.
    const int mode =
        CoreVariant::isConferaVariant() ? SearchManager::ExecutivesSearchMode : SearchManager::ContactsSearchMode;
    m_executivesSearchManager =
        new SearchManager(m_coreContext, m_coreContext->searchSource(), nullptr, mode, nullptr, this);
}

// --- call-menu lookups and session events -----------------------------------------

CommunicationsWindowMenuActions *MainWindowController::callMenuActionsOf(QObject *session) const
{
    // The object may come in as any QObject. One that is no session, or null, gives null, and the
    // three lookups below turn that into their own empty result.
    if (!qobject_cast<CommunicationSession *>(session) || !m_communicationsWindowManager)
        return nullptr;
    return m_communicationsWindowManager->menuActionsForSession(session);
}

// Needs both the session's menu actions and the UI helper and gives null if either is lacking. The
// icon and submenu lookups work the same way, with an empty string and an empty list.
QObject *MainWindowController::getCallMenuAction(QObject *session, int actionId)
{
    CommunicationsWindowMenuActions *actions = callMenuActionsOf(session);
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    return actions && helper ? helper->callMenuAction(actions, actionId) : nullptr;
}

QString MainWindowController::getCallActionIcon(QObject *session, int actionId)
{
    CommunicationsWindowMenuActions *actions = callMenuActionsOf(session);
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    return actions && helper ? helper->callActionIcon(actions, actionId) : QString();
}

QList<QObject *> MainWindowController::getCallSubMenu(QObject *session, int actionId)
{
    CommunicationsWindowMenuActions *actions = callMenuActionsOf(session);
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    return actions && helper ? helper->callSubMenu(actions, actionId) : QList<QObject *>();
}

// The session arrives wrapped in a variant. Anything else in it ends up as null after the cast,
// and the event is dropped without a log line.
void MainWindowController::handleSessionEvent(const QVariant &item)
{
    auto *session = qobject_cast<CommunicationSession *>(item.value<QObject *>());
    CommsSessionController *controller =
        m_communicationsWindowManager ? m_communicationsWindowManager->sessionController() : nullptr;
    if (session && controller)
        controller->onSessionEvent(session);
}

// --- creation tabs -----------------------------------------------------------------

void MainWindowController::openCreationTab(int mode, const QList<QObject *> &objects, const QString &text)
{
    if (!m_communicationsWindowManager) {
        LOG(3) << "No communications window manager for a creation tab of mode" << mode;
        return;
    }
    m_communicationsWindowManager->openCreationTab(mode, objects, text);
}

void MainWindowController::openCreationTabMode0()
{
    openCreationTab(0);
}

void MainWindowController::openCreationTabMode1()
{
    openCreationTab(1);
}

void MainWindowController::openCreationTabMode2()
{
    openCreationTab(2);
}

void MainWindowController::openCreationTabMode3()
{
    openCreationTab(3);
}

void MainWindowController::openCreationTabMode4()
{
    openCreationTab(4);
}

// Opens a tab of mode 1 filled in with objects from the first list and text from the second.
// Nothing is opened where spaces are not offered.
void MainWindowController::openCreationTabWithParticipants(const QVariantList &first, const QVariantList &second)
{
    if (!spacesOffered()) {
        LOG(3) << "No space's creation tab: the provider offers no spaces";
        return;
    }
    QList<QObject *> objects;
    for (const QVariant &value : first) {
        // Entries that hold no object are left out, so the list passed on has no null pointers and
        // may be shorter than the one received.
        if (QObject *object = value.value<QObject *>())
            objects.append(object);
    }
    QStringList texts;
    // Entries are not filtered here: "a" and "b" give "a b", while an entry without text still
    // adds its separating space.
    for (const QVariant &value : second)
        texts.append(value.toString());
    openCreationTab(1, objects, texts.join(QLatin1Char(' ')));
}

bool MainWindowController::spacesOffered() const
{
    return CoreVariant::offersSpaces();
}

void MainWindowController::openCreationTabFromPopup(int mode)
{
    // The selection window is hidden, not deleted, so it can be shown again. It goes away even if
    // no tab can be opened.
    if (m_creationViewSelectionWindow)
        m_creationViewSelectionWindow->hide();
    openCreationTab(mode);
}

// Gives the box opened by openCallConfirmation, or null once it is gone. The box of
// confirmAndCallNumber is not tracked here.
MessageBoxDialog *MainWindowController::callConfirmationBox() const
{
    return m_callConfirmationBox.data();
}
