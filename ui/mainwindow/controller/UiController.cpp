/*
 * Builds the helper objects that an account's configuration asks for and turns menu commands and
 * core signals into operations on items, accounts and sessions. Menu slots learn their subject
 * from sender(), read ids from it and resolve them through the service. Actions of a provider
 * arrive either in onCoreAction(), which carries them out, or in onActionConfirmationRequest(),
 * which asks first. Most questions are open boxes that answer later by signal, so their subjects
 * are kept as ids or guarded pointers and looked up again before use. The deletion question
 * instead waits in its own event loop.
 */
#include "ui/mainwindow/controller/UiController.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreQuestionReceiver.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreObjectList.h"
#include "commscore/contacts/CoreItemLink.h"
#include "commscore/CoreHandlerState.h"
#include "commscore/media/CoreImages.h"
#include "commscore/media/CorePreviewSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/selection/CoreSelection.h"
#include "commscore/services/callservices/CoreServiceSettings.h"
#include "commscore/services/CoreChoice.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreEntryLink.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "ui/framework/dialogs/AccountErrorDialog.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "ui/framework/images/PreviewImageProvider.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/HandlerProgramCheck.h"
#include "ui/mainwindow/badges/ProfilePictureHelper.h"
#include "ui/mainwindow/ConfigXML.h"
#include "ui/mainwindow/lists/ErrorInfoModel.h"
#include "ui/mainwindow/selection/ClipboardHelper.h"
#include "ui/mainwindow/MediaAudioHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// Client configuration that decides which helpers exist.
constexpr int presenceConfiguration = 12;
// This one or the next is enough for the audio helper, provided the account also has an audio
// device.
constexpr int audioCallsConfiguration = 124;
constexpr int audioDeviceConfiguration = 131;
// Client configuration behind the enabled vote of the call-settings actions:
// all of the first set, and any of the second.
constexpr int serviceActionsRequired[] = {236, 237, 395};
// One enabled id of this set is enough for the vote, but only when the whole set above is enabled
// too.
constexpr int serviceActionsAny[] = {238, 240, 241, 242, 243, 245, 244, 239, 246};
constexpr int serviceActionsVoteKind = 2;
// Client configuration of the start-up questions.
constexpr int secondQuestionConfiguration = 225;
// Counts only together with presenceConfiguration; the id above works alone.
constexpr int secondQuestionConfigurationB = 416;

// Stored settings: local 82 holds the answer to the first question, account
// 67 and 68 the answers to the second; account 34, 35 and 36 switch the
// confirmations of account operations, item operations and call actions.
constexpr int firstQuestionSetting = 82;
// An answer stored here settles the question for secondQuestionConfigurationB, one stored in the
// next setting settles it for secondQuestionConfiguration. The two are tested separately, so one
// stored answer may still leave the question due.
constexpr int secondQuestionSettingA = 67;
constexpr int secondQuestionSettingB = 68;
// For this and the next two settings, false means the operation runs at once without a question.
constexpr int confirmAccountOperationSetting = 34;
constexpr int confirmItemOperationSetting = 35;
constexpr int confirmCallActionSetting = 36;

// Names longer than this are cut in confirmation texts.
constexpr int confirmationNameLength = 30;
// The choice kinds of an address choice: the item's address, its
// alternate text.
constexpr int addressChoiceKind = 34;
// Added to the offered kinds only while the choice flag is set and the item has an alternate text.
constexpr int alternateChoiceKind = 47;
// Target kinds: a multi-selection, and the kinds that start a call.
constexpr int selectionTargetKind = 7;

// Keeps a name of up to 30 characters unchanged. One of 40 is cut to its first 30 and gets the
// translated ending, so the result can be longer than the limit itself. The length counts UTF-16
// units, as QString does.
QString shortenedName(const QString &name)
{
    if (name.size() <= confirmationNameLength)
        return name;
    //: Ends a name that was cut to fit a confirmation text
    return name.left(confirmationNameLength) + UiController::tr("...");
}

QString confirmationTitle()
{
    //: Title of the box that asks before an operation on a contact or an account
    return UiController::tr("Please confirm");
}

QString applicationNameText()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString defaultProgramText()
{
    //: Second part of the start-up questions: what the program would become
    return UiController::tr("the default program for calls from other programs");
}

// Closes a start-up question once its answer was stored from elsewhere.
// Closing a box answers it with No, which must not overwrite the stored
// answer, so the box's answer stops reaching the receivers first.
void closeWhenAnsweredElsewhere(MessageBoxDialog *box, ConfigValueEntry *answer,
                                std::initializer_list<QObject *> receivers)
{
    // Held as guarded pointers because a receiver may be destroyed between this call and the
    // moment the stored answer changes.
    QList<QPointer<QObject>> guarded;
    for (QObject *receiver : receivers)
        guarded.append(receiver);
    // The box is the context object, so nothing runs once the box is gone. The queued delivery
    // lets the code that stored the answer finish before the box is closed.
    CHECKED_CONNECT(
        answer, &ConfigValueEntry::changed, box,
        [box, guarded](bool) {
            // Cuts every connection from the box's finished signal to the listed receivers. A
            // receiver that is left out of the list still gets the No that closing produces, so it
            // must be able to ignore it.
            for (const QPointer<QObject> &receiver : guarded) {
                if (receiver)
                    QObject::disconnect(box, &MessageBoxDialog::finished, receiver.data(), nullptr);
            }
            box->closeBox();
        },
        Qt::QueuedConnection);
}

// The items an action applies to, in the order the target names them.
QList<CoreItemRef> actionItems(QObject *target)
{
    // Entries without an item are left out and duplicates are kept, so the list can be shorter
    // than the selection. A caller that needs one item has to test for a size of exactly one.
    QList<CoreItemRef> items;
    // A multi-selection holds sessions, so each session is replaced by its item. The branch
    // returns even when the cast fails, which gives an empty list.
    if (CoreActionsProvider::kindOf(target) == selectionTargetKind) {
        if (auto *selection = qobject_cast<CoreSelection *>(target)) {
            for (QObject *object : selection->objects()) {
                auto *session = qobject_cast<CommunicationSession *>(object);
                if (session && session->item())
                    items.append(CoreItemRef(session->item()));
            }
        }
        return items;
    }
    // A list may mix items and links to items. A link counts only when its reference is not empty.
    if (auto *list = qobject_cast<CoreObjectList *>(target)) {
        for (QObject *object : list->objects()) {
            if (auto *item = qobject_cast<CoreItem *>(object))
                items.append(CoreItemRef(item));
            else if (auto *link = qobject_cast<CoreItemLink *>(object); link && !link->itemRef().isEmpty())
                items.append(link->itemRef());
        }
        return items;
    }
    // A target that is neither an item nor a filled link gives an empty list, which the callers
    // take as nothing to do.
    if (auto *item = qobject_cast<CoreItem *>(target))
        items.append(CoreItemRef(item));
    else if (auto *entry = qobject_cast<CoreEntryLink *>(target); entry && !entry->itemRef().isEmpty())
        items.append(entry->itemRef());
    return items;
}

} // namespace

// Menu code has to set the ids under exactly this dynamic property name, because senderItemIds()
// reads them back from the sender with it.
const char UiController::itemIdsProperty[] = "coreItemIds";

// Order matters in places: the configuration lambda is needed by the later steps, and the action
// state binder has to exist before the service settings report a change. Helpers whose
// configuration is off are not created, so the accessors and slots that use them test for null.
UiController::UiController(CoreAccount *coreContext, CoreServiceRef coreService,
                           CommunicationsWindowManager *communicationsWindowManager,
                           QObject *spareCoreObject)
    : CommsWindowHost(coreContext, nullptr)
    , m_coreService(coreService)
    , m_spareCoreObject(spareCoreObject)
    , m_communicationsWindowManager(communicationsWindowManager)
{
    m_configXml = new ConfigXML(coreContext, this);
    m_profilePictureHelper = new ProfilePictureHelper(coreContext, this);
    m_commsSessionUiHelper = new CommsSessionUiHelper(coreContext, m_communicationsWindowManager.data(),
                                                      sessionHelperObject(), this);

    // The lambda answers false for each id when there is no account or no configuration, so
    // optional helpers are then skipped without further tests.
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    auto configured = [configuration](int id) { return configuration && configuration->boolValue(id); };
    if ((configured(audioCallsConfiguration) || configured(audioDeviceConfiguration)) && coreContext
        && coreContext->audioDevice())
        m_mediaAudioHelper = new MediaAudioHelper(coreContext->audioDevice(), this);

    if (coreContext)
        CHECKED_CONNECT(coreContext->serviceSettings(), &CoreServiceSettings::changed, this,
                        &UiController::updateServiceActionsVote);

    // Mode 1: every voter must agree before the actions are enabled.
    m_actionStateBinder = new ActionStateBinder(this, true);

    // The presence helper needs three things in turn: the configuration, an own item, which the
    // service returns for id 0, and a presence source of that item with the type CoreOwnPresence.
    // If the last two are not met, only a log line follows and m_presenceHelper is not set.
    if (configured(presenceConfiguration)) {
        CoreService *service = m_coreService.service();
        CoreItem *ownItem = service ? service->item(0).item() : nullptr;
        auto *ownPresence = ownItem ? qobject_cast<CoreOwnPresence *>(ownItem->presenceSource()) : nullptr;
        if (ownPresence) {
            m_presenceHelper = new PresenceHelper(coreContext, ownPresence, this);
            CHECKED_CONNECT(ownItem, &CoreItem::presenceSourceChanged, this, &UiController::updatePresenceVote);
        } else {
            LOG(2) << "The own item has no presence source: no presence helper";
        }
        // The stand-in account has neither a presence service nor a state
        // object of its own, so the presence vote has nothing further to
        // follow.
    }

    if (coreContext) {
        qRegisterMetaType<bool>("bool");
        // Queued, so the notice box opens from the event loop and not in the middle of the
        // registry's own work on its sessions.
        CHECKED_CONNECT(coreContext->sessionRegistry(), &CoreSessionRegistry::countNotice, this,
                        &UiController::showCountNotice, Qt::QueuedConnection);
    }

    // The check runs once, here; a handler installed later is not noticed by this code.
    if (CoreHandlerState *handler = handlerState())
        handler->setHandlerInstalled(hasInstalledHandler(handlerCheckName()));
}

// Lets go of the window manager and the service first. Helpers that have this controller as their
// QObject parent are deleted only afterwards, in the base destructor, when the members of this
// class no longer exist; their destructors must not call back into it.
UiController::~UiController()
{
    m_communicationsWindowManager.clear();
    m_coreService.release();
}

CommunicationsWindowManager *UiController::communicationsWindowManager() const
{
    return m_communicationsWindowManager.data();
}

QObject *UiController::presenceHelperObject() const
{
    return m_presenceHelper;
}

QObject *UiController::configXmlObject() const
{
    return m_configXml;
}

QObject *UiController::profilePictureHelperObject() const
{
    return m_profilePictureHelper;
}

QObject *UiController::mediaAudioHelperObject() const
{
    return m_mediaAudioHelper;
}

// Passed to nearly all boxes of this controller, so that a box does not open hidden behind a
// communications window that is kept on top. Without a manager the answer is false and boxes open
// normally.
bool UiController::isAnyCommunicationsWindowOnTop() const
{
    if (!m_communicationsWindowManager) {
        LOG(4) << "No communications window manager: boxes are not kept on top";
        return false;
    }
    return m_communicationsWindowManager->anyWindowAlwaysOnTop();
}

// The choice is not remembered here: when there is no presence helper it is logged and lost.
void UiController::setPresenceDialogStaysOnTop(bool alwaysOnTop)
{
    if (!m_presenceHelper) {
        LOG(1) << "No presence helper for the always-on-top choice" << alwaysOnTop;
        return;
    }
    m_presenceHelper->setNoteDialogStaysOnTop(alwaysOnTop);
}

void UiController::setShowProfilePictures(bool show)
{
    if (m_profilePictureHelper)
        m_profilePictureHelper->setShowProfilePictures(show);
}

// Works out whether the call-settings actions may be enabled. The vote is true when 236, 237 and
// 395 are all on and at least one id of the second set is on. With the first three and 243 on it
// is true; with 395 off it is false whatever the second set says.
void UiController::updateServiceActionsVote()
{
    CoreAccount *account = coreContext();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    // Stays true without a configuration, but the condition further down tests the configuration
    // again, so the vote is false in that case.
    bool required = true;
    if (configuration) {
        for (const int id : serviceActionsRequired) {
            if (!configuration->boolValue(id)) {
                required = false;
                break;
            }
        }
    }
    auto *aggregator = new VoteAggregator(account, serviceActionsVoteKind, this);
    bool vote = false;
    if (account && account->serviceSettings() && required && configuration) {
        for (const int id : serviceActionsAny) {
            if (configuration->boolValue(id)) {
                vote = true;
                break;
            }
        }
    }
    // The vote is handed over before the aggregator is bound to the binder, so this controller's
    // own vote is already in place when the binding is made.
    m_actionStateBinder->setFirstKindVote(vote, this);
    aggregator->bindTarget(m_actionStateBinder);
}

void UiController::updatePresenceVote()
{
    // Without a presence service of the account there is nothing to vote on.
    LOG(1) << "Presence vote: the account has no presence service";
}

// The flag tells success from failure, and the count picks the wording. With the flag set, 3 gives
// the text with a number, while 0 or less gives the text for a single session. Without the flag
// the failure text is used for any count.
void UiController::showCountNotice(int count, bool flag)
{
    QString text;
    if (flag && count > 0)
        //: Notice after sessions were moved between devices
        text = tr("%n session(s) were moved to this device.", nullptr, count);
    else if (flag)
        //: Notice after sessions were moved between devices
        text = tr("The session was moved to this device.");
    else
        //: Notice after sessions were moved between devices
        text = tr("%n session(s) could not be moved to this device.", nullptr, count);
    //: Title of the notice about sessions moved between devices
    openTimedMessageBox(tr("Sessions moved"), text, isAnyCommunicationsWindowOnTop(), 0,
                        QDialogButtonBox::Ok, false, true);
}

// Works only while a slot runs that was started by a signal, since sender() is null otherwise. An
// invalid QVariant means the sender is neither a QAction nor a MenuBarItem, or carries no data;
// callers test isValid() because 0 can be a real value.
QVariant UiController::senderActionData() const
{
    QObject *origin = sender();
    if (auto *action = qobject_cast<QAction *>(origin))
        return action->data();
    if (auto *item = qobject_cast<MenuBarItem *>(origin))
        return item->userData();
    return QVariant();
}

// Accepts three forms of the property: a list of ints, a single number and a list of variants. The
// value 5 gives {5}, and a variant list of 3 and 4 gives {3, 4}. A property that was never set
// falls through to the last form and gives an empty list.
QList<int> UiController::senderItemIds() const
{
    QObject *origin = sender();
    if (!origin) {
        LOG(4) << "No sender names the items of the command";
        return {};
    }
    const QVariant ids = origin->property(itemIdsProperty);
    // The group entries hand their keys over as a list of ints.
    if (ids.userType() == qMetaTypeId<QList<int>>())
        return ids.value<QList<int>>();
    // The conversion flag is what tells a real id 0 from a value that is no number, since toInt()
    // returns 0 for both.
    bool single = false;
    const int id = ids.toInt(&single);
    if (single)
        return {id};
    QList<int> list;
    // An entry that cannot be converted becomes id 0 and is not dropped, so whoever sets the
    // property should put in numbers only.
    for (const QVariant &entry : ids.toList())
        list.append(entry.toInt());
    return list;
}

// Shared body of the two item slots. It must be called directly from them, because both the value
// and the ids come from sender(), which would be lost in a deferred call. The action's data gives
// the value and the property gives the items.
void UiController::applyToSenderItems(bool flag)
{
    const QVariant data = senderActionData();
    if (!data.isValid()) {
        LOG(4) << "A command without data: nothing applied";
        return;
    }
    const int value = data.toInt();
    CoreService *service = m_coreService.service();
    // An id that no longer leads to an item is skipped and the remaining ones are still handled,
    // because a menu can stay open while items go away.
    for (const int id : senderItemIds()) {
        CoreItem *item = service ? service->item(id).item() : nullptr;
        if (!item)
            continue;
        if (flag)
            item->setItemFlag(value);
        else
            item->setItemValue(value);
    }
}

void UiController::onItemValueAction()
{
    applyToSenderItems(false);
}

void UiController::onItemFlagAction()
{
    applyToSenderItems(true);
}

// Resolves the id in the sender's data at the moment of the command. Null covers missing data, a
// missing service and an account that no longer exists, so callers need only one test.
CoreServiceAccount *UiController::senderAccount() const
{
    const QVariant data = senderActionData();
    if (!data.isValid())
        return nullptr;
    CoreService *service = m_coreService.service();
    return service ? service->account(data.toInt()).account() : nullptr;
}

void UiController::onShowAccountErrorAction()
{
    CoreServiceAccount *account = senderAccount();
    if (!account)
        return;
    auto *dialog = new AccountErrorDialog(account->title(), isAnyCommunicationsWindowOnTop(), nullptr);
    // The account may go while the dialog is open: the answer then reaches
    // no one.
    if (!connect(dialog, &TextEntryDialog::textAccepted, account, &CoreServiceAccount::answerText))
        LOG(4) << "The account text dialog's answer is not connected";
    // The dialog gets no parent, so it would otherwise outlive this controller, for example after
    // a sign-out.
    if (!connect(this, &QObject::destroyed, dialog, &QWidget::close))
        LOG(4) << "The account text dialog does not close with the controller";
    dialog->show();
}

bool UiController::readAccountSetting(int id) const
{
    const CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, coreContext());
    return store.read(store.makeKey(id), true).toBool();
}

// Asks before an account operation, or runs it at once when setting 34 is off. The answer returns
// through onAccountActionConfirmed().
void UiController::onConfirmAccountAction()
{
    CoreServiceAccount *account = senderAccount();
    if (!account)
        return;
    // Not null here: senderAccount() has just found the account through this same service.
    CoreService *service = m_coreService.service();
    const QString title = shortenedName(account->title());
    if (!readAccountSetting(confirmAccountOperationSetting)) {
        service->applyAccountOperation(account->id());
        return;
    }
    //: Asks before an operation on an account; %1 is the account's name
    const QString text = tr("Do you want to continue with %1?").arg(title);
    // Opened with no standard buttons, as the two buttons added below carry their own texts. Their
    // roles decide the answer: the Yes role is what finished reports as accepted.
    MessageBoxDialog *box = openMessageBoxWithCheckBox(confirmationTitle(), text, isAnyCommunicationsWindowOnTop(),
                                                       QDialogButtonBox::NoButton, false, false);
    if (!box) {
        LOG(4) << "No box for the account operation";
        return;
    }
    //: Button that goes on with the operation on an account
    box->addButton(tr("Continue"), QDialogButtonBox::YesRole, true);
    //: Button that leaves an account as it is
    box->addButton(tr("Cancel"), QDialogButtonBox::NoRole, false);
    // The box keeps the id and not the pointer, so an account removed while the question is open
    // leaves no dangling pointer behind.
    box->setUserData(account->id());
    // Only a Yes answer goes on; the box is still the sender here.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
        if (accepted)
            onAccountActionConfirmed();
    });
}

// Reads the account id from the box that sent the signal, so it works only when called from within
// a handler of the box's finished signal. Called in another way it finds no box and does nothing.
void UiController::onAccountActionConfirmed()
{
    auto *box = qobject_cast<MessageBoxDialog *>(sender());
    if (!box)
        return;
    if (CoreService *service = m_coreService.service())
        service->applyAccountOperation(box->userData().toInt());
}

void UiController::askFirstRunQuestion()
{
    // The answer lies in the global scope, so one answer counts for each account that uses these
    // settings. The test is whether the setting exists, not its value: a stored No prevents the
    // question just as a Yes does.
    const CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (store.exists(store.makeKey(firstQuestionSetting)))
        return;
    //: Start-up question; %1 is the program's name, %2 what it would become
    const QString text = tr("Do you want %1 to become %2?").arg(applicationNameText(), defaultProgramText());
    //: Title of the first start-up question
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Default program"), text, isAnyCommunicationsWindowOnTop(),
                                                       QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    CoreAccount *account = coreContext();
    CoreQuestionReceiver *receiver = account ? account->firstQuestionReceiver() : nullptr;
    if (!receiver) {
        LOG(4) << "No receiver for the answer to the first start-up question";
        return;
    }
    if (!box) {
        LOG(4) << "No box for the first start-up question";
        return;
    }
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, receiver,
                    [receiver](bool yes, bool) { receiver->answer(yes); });
    closeWhenAnsweredElsewhere(box, ConfigValueEntry::ConfigValueEntryNoAccount(firstQuestionSetting, false, box),
                               {receiver});
}

// Asks when either of two conditions still lacks its stored answer, and emits
// secondQuestionPassed() straight away when there is nothing to ask. Without an account no
// configuration is on, so the signal is then emitted at once too. After a question, only a Yes
// emits it.
void UiController::askSecondFirstRunQuestion()
{
    CoreAccount *account = coreContext();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    auto configured = [configuration](int id) { return configuration && configuration->boolValue(id); };
    const bool a = configured(secondQuestionConfiguration);
    const bool b = configured(secondQuestionConfigurationB) && configured(presenceConfiguration);
    const CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    // Setting 68 belongs to a and setting 67 to b. If only a holds and 68 is stored, nothing is
    // asked, even when 67 is missing. If both hold and only 68 is stored, the missing 67 still
    // brings up the question.
    const bool ask = (!store.exists(store.makeKey(secondQuestionSettingB)) && a)
        || (!store.exists(store.makeKey(secondQuestionSettingA)) && b);
    if (!ask) {
        emit secondQuestionPassed();
        return;
    }
    //: Start-up question; %1 is the program's name, %2 what it would become
    const QString text = tr("Should %1 be %2?").arg(applicationNameText(), defaultProgramText());
    //: Title of the second start-up question
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Default calling program"), text,
                                                       isAnyCommunicationsWindowOnTop(),
                                                       QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    if (!box) {
        LOG(4) << "No box for the second start-up question";
        return;
    }
    // This controller is not among the receivers that are cut off when the answer is stored
    // elsewhere. It therefore still gets the No from the closing box, and ignores it because only
    // a Yes counts here.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool yes, bool) {
        if (yes)
            emit secondQuestionPassed();
    });
    if (!account) {
        LOG(4) << "No account for the answer to the second start-up question";
        return;
    }
    CoreQuestionReceiver *receiver = account->secondQuestionReceiver();
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, receiver,
                    [receiver](bool yes, bool) { receiver->answer(yes); });
    // Both settings are watched, since a change to either one means the question was answered.
    // Receiver and account are both named each time, because each has its own connection to the
    // box and would otherwise store the No of the closing box.
    closeWhenAnsweredElsewhere(box, new ConfigValueEntry(secondQuestionSettingA, false, account, box),
                               {receiver, account});
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, account, &CoreAccount::answerQuestion);
    closeWhenAnsweredElsewhere(box, new ConfigValueEntry(secondQuestionSettingB, false, account, box),
                               {receiver, account});
}

// Also works without an account: the provider then starts with an empty service reference and no
// presence source. With an account it follows later changes of the presence source. It gets no
// parent here, so the caller has to take it over.
QQuickImageProvider *UiController::createAvatarImageProvider()
{
    CoreAccount *account = coreContext();
    auto *provider = new AvatarImageProvider(account ? account->coreServiceRef() : CoreServiceRef(),
                                             account ? account->presenceSource() : nullptr);
    if (account)
        CHECKED_CONNECT(account, &CoreAccount::presenceSourceChanged, provider, &AvatarImageProvider::setCoreSource);
    return provider;
}

// Unlike the avatar provider this one needs an account and returns null without it, so the caller
// has to test the result before registering it. A missing preview source alone is tolerated.
QQuickImageProvider *UiController::createPreviewImageProvider()
{
    CoreAccount *account = coreContext();
    if (!account)
        return nullptr;
    // The preview object must be the core's: the provider casts it for the
    // share lookups.
    CorePreviewSource *previewSource = qobject_cast<CorePreviewSource *>(account->previewSource());
    if (!previewSource)
        LOG(3) << "The account has no preview source; share previews stay empty";
    return new PreviewImageProvider(previewSource, account->imageSource());
}

// Extends the base version by connecting the new provider to this controller. A provider made in
// another way would not reach onCoreAction() or the confirmation boxes.
CoreActionsProvider *UiController::createActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds)
{
    CoreActionsProvider *provider = CoreUiControllerBase::createActionsProvider(owner, callMenu, actionIds);
    if (!provider)
        return nullptr;
    CHECKED_CONNECT(provider, &CoreActionsProvider::actionTriggered, this, &UiController::onCoreAction);
    CHECKED_CONNECT(provider, &CoreActionsProvider::confirmationRequested, this,
                    &UiController::onActionConfirmationRequest);
    return provider;
}

// Carries out the actions that concern items. Call and session actions are turned away first, and
// ids without a case of their own are ignored.
void UiController::onCoreAction(const CoreActionValue &action, QObject *target)
{
    if (CoreActionsProvider::isCallAction(action.id()) || CoreActionsProvider::isSessionAction(action.id()))
        return;
    const QList<CoreItemRef> items = actionItems(target);
    // Null for no item, for several items, and for a reference whose item is gone. Actions that
    // make sense for one item only test this pointer, while the favourites actions go through the
    // whole list.
    CoreItem *single = items.size() == 1 ? items.first().item() : nullptr;
    CoreService *service = m_coreService.service();

    switch (action.id()) {
    case CoreAction::RemoveFromHistory: {
        if (!single)
            return;
        // The action's parameter names the field whose text is copied to the clipboard. An empty
        // text returns early, so the user's clipboard content is not wiped.
        const QString value = single->field(action.parameter()).toString();
        if (value.isEmpty())
            return;
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(value, QClipboard::Clipboard);
        // Only some platforms, such as X11, have a second clipboard for the mouse selection; it
        // gets the same text so that a middle click pastes it too.
        if (clipboard->supportsSelection())
            clipboard->setText(value, QClipboard::Selection);
        return;
    }
    case CoreAction::AddToFavourites:
        for (const CoreItemRef &ref : items) {
            CoreItem *item = ref.item();
            // Skipping listed items also covers an item that appears twice in the selection, once
            // the first pass has listed it.
            if (!item || item->isListed())
                continue;
            if (service)
                service->addToList(item->id());
            // An added item is also followed, but only while the choice flag is off, the item has
            // an address and it is not followed yet.
            if (!CoreActionsProvider::choiceFlag() && !item->address().isEmpty() && !item->isFollowed()) {
                LOG(2) << "Following the added item" << item->logText() << "with"
                       << LogPrivacy::kindAndLength("an address", item->address());
                item->follow();
            }
        }
        return;
    case CoreAction::RemoveFromFavourites:
        for (const CoreItemRef &ref : items) {
            CoreItem *item = ref.item();
            if (item && item->isListed() && service)
                service->removeFromList(item->id());
        }
        return;
    case CoreAction::AddContact: {
        if (!single)
            return;
        // Read before the item is opened, so the decision further down rests on the item as it was
        // when the action arrived.
        const bool canChoose = single->canOpenWithChoice();
        LOG(2) << "Opening" << single->logText();
        CoreItem *opened = nullptr;
        if (service) {
            service->open(single, 1, 0, 1);
            opened = service->openedObject(single, 1).item();
        }
        // A missing value counts as true. An item that can open with a choice therefore shows it
        // unless the action says false; even then it is shown if the item offers a choice and the
        // choice flag is set.
        const QVariant value = action.value();
        if ((canChoose && (!value.isValid() || value.toBool()))
            || (single->offersChoice() && CoreActionsProvider::choiceFlag()))
            openAddressChoice(opened ? opened : single);
        return;
    }
    case CoreAction::BlockContact:
        if (!single)
            return;
        LOG(0) << "Following" << single->logText();
        single->follow();
        return;
    case CoreAction::UnblockContact:
        if (!single)
            return;
        LOG(0) << "No longer following" << single->logText();
        single->unfollow();
        return;
    case CoreAction::DeleteContact:
        if (single)
            confirmItemOperation(single);
        return;
    case CoreAction::WebPop: {
        const QString address = action.value().toString();
        if (address.isEmpty())
            return;
        // Runs from the event loop after the signal has been handled, and is dropped if the
        // controller is destroyed first. The address is copied into the lambda because the action
        // is only a reference that ends with this call.
        QTimer::singleShot(0, this, [address] {
            const QUrl url = QUrl::fromUserInput(address);
            const QString scheme = url.scheme().toLower();
            // fromUserInput() completes loose input, for example a bare host name to an http URL,
            // so the scheme is tested on the result and not on the text. Other schemes would have
            // the desktop open local files or start programs.
            if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                && scheme != QLatin1String("mailto")) {
                LOG(3) << "A link of another kind than http, https or mailto is not opened";
                return;
            }
            QDesktopServices::openUrl(url);
        });
        return;
    }
    default:
        return;
    }
}

// Offers a choice only if it adds something: an address that differs from the display name in more
// than letter case, an address list, or a usable alternate text. An item whose address is also its
// name, with neither of the others, gets no choice.
void UiController::openAddressChoice(CoreItem *item)
{
    const QString address = item->address();
    const bool alternate = CoreActionsProvider::choiceFlag() && !item->alternateText().isEmpty();
    const QList<CoreItem::AddressEntry> addressList = item->addressList();
    const bool worthChoosing =
        (!address.isEmpty() && address.compare(item->displayName(), Qt::CaseInsensitive) != 0)
        || !addressList.isEmpty() || alternate;
    if (!worthChoosing)
        return;
    CoreAccount *account = coreContext();
    CoreChoiceService *choices = account ? account->choiceService() : nullptr;
    if (!choices)
        return;
    LOG(0) << "Offering the address choice";
    // The item's own address takes precedence over its list. With an address and an alternate text
    // the kinds are 34 and 47; without an address the kinds come from the list entries, followed
    // by 47 if there is an alternate text. kindsFromList tells the service which case it was.
    QList<int> kinds;
    bool kindsFromList = false;
    if (!address.isEmpty()) {
        kinds.append(addressChoiceKind);
    } else {
        for (const CoreItem::AddressEntry &entry : addressList)
            kinds.append(entry.first);
        kindsFromList = true;
    }
    if (alternate)
        kinds.append(alternateChoiceKind);
    if (CoreChoice *choice = choices->createChoice(0, item, 0, kinds, 0, 0, kindsFromList))
        CHECKED_CONNECT(choice, &CoreChoice::chosen, this, &UiController::onAddressChosen);
}

// Takes the choice from sender(), so it must stay connected directly to the chosen signal. A
// cancelled choice, or one whose target is no longer an item, changes nothing.
void UiController::onAddressChosen()
{
    auto *choice = qobject_cast<CoreChoice *>(sender());
    if (!choice)
        return;
    auto *target = qobject_cast<CoreItem *>(choice->target());
    if (!target || choice->isCancelled())
        return;
    target->setText(QString());
    target->apply(choice->chosenValue(), QVariantMap(), 0);
}

// Names the item by display name, or by address when that is empty, and asks only if setting 35 is
// on. With the setting off the operation follows immediately.
void UiController::confirmItemOperation(CoreItem *item)
{
    QString name = item->displayName();
    if (name.isEmpty())
        name = item->address();
    name = shortenedName(name);
    // The item may be removed while the question waits, so only this guarded pointer is used after
    // it, never the parameter.
    QPointer<CoreItem> guarded(item);
    // The question runs its own event loop; a sign-out releases this
    // controller before it returns.
    const QPointer<UiController> self(this);
    if (readAccountSetting(confirmItemOperationSetting)) {
        //: Asks before a contact is deleted; %1 is the contact's name
        const QString text = tr("Do you want to delete %1?").arg(name);
        int pressed = 0;
        const int answer = showMessageBoxWithFocus(confirmationTitle(), text, true, isAnyCommunicationsWindowOnTop(),
                                                   QDialogButtonBox::Yes | QDialogButtonBox::No, &pressed,
                                                   QDialogButtonBox::No);
        // Must come before any use of a member: if the controller is gone, even reading
        // m_coreService would touch freed memory.
        if (!self) {
            LOG(2) << "The controller went away while a deletion was asked about";
            return;
        }
        if (answer != 1)
            return;
    }
    if (!guarded) {
        LOG(4) << "The item went away while its deletion was asked about";
        return;
    }
    if (CoreService *service = m_coreService.service())
        service->applyItemOperation(CoreItemRef(guarded.data()));
}

// Picks the question by the kind of target. A multi-selection is always asked about, kinds 1, 4
// and 5 only if setting 36 is on, and other kinds are dropped without a box.
void UiController::onActionConfirmationRequest(QObject *target, const CoreActionValue &action, QObject *session)
{
    QPointer<QObject> guardedTarget(target);
    const int kind = CoreActionsProvider::kindOf(guardedTarget.data());
    MessageBoxDialog *box = nullptr;
    if (kind == selectionTargetKind) {
        //: Title of the box that asks before an action on several selected entries
        box = openMessageBoxWithCheckBox(tr("Several entries selected"),
                                         //: Asks before an action on several selected entries
                                         tr("Do you want to do this for all selected entries?"),
                                         isAnyCommunicationsWindowOnTop(),
                                         QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    } else if (kind == 1 || kind == 4 || kind == 5) {
        if (!readAccountSetting(confirmCallActionSetting)) {
            CoreActionsProvider::execute(guardedTarget.data(), action);
            return;
        }
        CoreAccount *account = coreContext();
        // Two separate facts choose the wording: whether the session that holds the current media
        // has an active call, and whether the session the action came from has one. The title
        // depends on the second only. If just the first is true, the text warns that the other
        // call will be put on hold.
        CommunicationSession *current = account ? account->sessionRegistry()->sessionFor(account->currentMediaObject())
                                                : nullptr;
        const bool a = current && current->hasActiveCall();
        auto *asking = qobject_cast<CommunicationSession *>(session);
        const bool b = asking && asking->hasActiveCall();
        //: Title of the box that asks before a call action
        const QString title = b ? tr("Call in progress") : tr("New call");
        QString text;
        if (b && a)
            //: Asks before a call action while this session's call runs
            text = tr("This conversation has a call in progress. Do you want to go on?");
        else if (b)
            //: Asks before a call action on a session with a call
            text = tr("This conversation has a call. Do you want to go on?");
        else if (a)
            //: Asks before a call action while another call runs
            text = tr("Another call is in progress and will be put on hold. Do you want to go on?");
        else
            //: Asks before a call action
            text = tr("Do you want to start the call?");
        box = openMessageBoxWithCheckBox(title, text, isAnyCommunicationsWindowOnTop(),
                                         QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    } else {
        return;
    }
    if (!box) {
        LOG(4) << "No box for the confirmation of action" << action.id();
        return;
    }
    // Opening the box may let the target disappear, so it is tested again before the answer is
    // connected. The box is closed because its question no longer has a subject.
    if (!guardedTarget) {
        LOG(4) << "The target of action" << action.id() << "is gone: the action is dropped";
        box->closeBox();
        return;
    }
    // Keeps its own copy of the action and a guarded pointer to the target, since the parameters
    // are no longer valid when the answer arrives. It has no parent; the connection to the box's
    // destroyed signal at the end is what deletes it.
    auto *callback = new CallbackObject(
        [guardedTarget, action] {
            if (!guardedTarget) {
                LOG(4) << "The target of action" << action.id() << "went away while it was asked about: dropped";
                return;
            }
            CoreActionsProvider::execute(guardedTarget.data(), action);
        },
        nullptr);
    // Only a Yes answer runs the action; finish() answers without it.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, callback, [callback](bool accepted, bool) {
        if (accepted)
            callback->invokeStoredCallback();
    });
    CHECKED_CONNECT(box, &QObject::destroyed, callback, &QObject::deleteLater);
}

QMenu *UiController::presenceMenu() const
{
    return m_presenceHelper ? m_presenceHelper->nativeMenu() : nullptr;
}

QObject *UiController::audioHelper() const
{
    return m_mediaAudioHelper;
}

// Null without a manager or a session. The three functions that build on it pass this on as a null
// action, an empty list or type 0, so their callers need no test of the manager.
QObject *UiController::sessionMenuActions(QObject *session) const
{
    CommunicationsWindowManager *manager = communicationsWindowManager();
    return manager && session ? manager->menuActionsForSession(session) : nullptr;
}

QAction *UiController::sessionMenuAction(QObject *session, int actionId) const
{
    auto *actions = qobject_cast<CommunicationsWindowMenuActions *>(sessionMenuActions(session));
    return actions ? actions->action(actionId) : nullptr;
}

// The entries are created by the session's own menu actions and returned in a list. The flag
// arrives as an int, and any value other than 0 counts as true.
QList<QAction *> UiController::sessionMenuEntries(QObject *session, QMenu *menu, int mode, int flag) const
{
    QList<QAction *> entries;
    auto *actions = qobject_cast<CommunicationsWindowMenuActions *>(sessionMenuActions(session));
    auto *communication = qobject_cast<CommunicationSession *>(session);
    if (actions && communication)
        actions->buildNativeMenu(entries, menu, communication, mode, flag != 0);
    return entries;
}

SessionUiDirectory *UiController::sessionUiDirectory() const
{
    return m_communicationsWindowManager.data();
}

int UiController::sessionTabType(QObject *session) const
{
    auto *actions = qobject_cast<CommunicationsWindowMenuActions *>(sessionMenuActions(session));
    CommsSessionUiData *owner = actions ? actions->owner() : nullptr;
    return owner ? owner->type() : 0;
}

// The model gets the caller's parent and not this controller, so its lifetime follows that object.
QObject *UiController::createErrorInfoModel(QObject *parent) const
{
    CoreAccount *account = coreContext();
    return account ? new ErrorInfoModel(account, parent) : nullptr;
}

bool UiController::copyLiveMeetingDetails()
{
    // Made on first use: most accounts never copy a meeting's details.
    if (!m_clipboardHelper)
        m_clipboardHelper = new ClipboardHelper(coreContext(), this);
    return m_clipboardHelper->copyLiveMeetingDetails();
}
