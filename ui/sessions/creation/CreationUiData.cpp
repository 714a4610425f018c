/*
 * Drives a creation tab, in which the user picks people or types a new contact and then starts a
 * chat, a space, a group or an invitation. The mode, fixed at construction, decides the page, the
 * kind of search and whether people are chosen at all. Search text goes to the search manager,
 * whose results come back through registerSearchQueries without the people already chosen; each
 * change of the selection also renews the chat preview. The request methods check the input and
 * then either emit a signal or call the core and hand its code to finishRequest, which closes the
 * tab or shows the error.
 */
#include "ui/sessions/creation/CreationUiData.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreSmileyListModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactSelection.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreVariant.h"
#include "models/chat/ChatMessageModel.h"
#include "models/chat/ChatMessageProxy.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/SelectionHandlerBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/style/PresenceColors.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/text/TextSelectionHelper.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QMetaMethod>
#include <QWindow>

namespace {
// The pages of the modes, by mode (CreationUiModes::Mode).
const char *const pageOfMode[] = {
    "qrc:/windows/CommunicationsWindow/Creation/CreateChatUi.qml",
    "qrc:/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml",
    "qrc:/windows/CommunicationsWindow/ContactCard.qml",
    "qrc:/windows/CommunicationsWindow/Creation/CreateGroupUi.qml",
    "qrc:/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml",
};

// The contact search of a mode (a SearchManager search mode): a chat and a
// space look for everyone the chat service can reach, the others for people.
int searchModeOf(int mode)
{
    switch (mode) {
    case CreationUiModes::NewChat:
    case CreationUiModes::NewConferaSpace:
        return CoreVariant::isConferaVariant() ? 2 : 3;
    default:
        return 4;
    }
}
} // namespace

CreationUiData::CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent)
    : TabData(parent)
    , m_uiController(uiController)
    , m_coreContext(coreContext)
    , m_mode(mode)
    , m_textSelectionHelper(new TextSelectionHelper(this))
    , m_textFieldActions(new TextFieldActionsHandler(this))
    , m_contactSelection(new CoreContactSelection(this))
{
    // An unknown mode does not stop construction: the tab then has no page, no search and an empty
    // title.
    if (modeName().isEmpty())
        LOG(2) << "A creation tab of unknown mode" << mode;
    // Needs the contact selection made in the initializer list, because the search manager is
    // given that same object and the people chosen in it are shared.
    makeSearchManager();
    makeContactCard();
    // Connected after makeSearchManager has made its own connection to this signal, so on each
    // change the results are filtered first and the preview follows.
    CHECKED_CONNECT(m_contactSelection, &CoreContactSelection::selectionChanged, this,
                    &CreationUiData::onContactSelectionChanged);
    followSingleClickMode();
    // The title is the mode's name in the language shown now.
    LanguageChangeNotifier::addCallback([this] {
        // The title is a stored string and has to be set again after a language change, while
        // modeName is worked out at each read and needs only the signal.
        setTitle(modeName());
        emit modeNameChanged();
    }, this);
}

void CreationUiData::makeContactCard()
{
    CoreAccount *account = m_coreContext.data();
    // The card is made even without an account, with null or empty sources, so contactCardObject
    // has something to return in every mode.
    m_contactCardData = new ContactCardData(account, account ? account->coreServiceRef() : CoreServiceRef(), nullptr,
                                            account ? account->configuration() : nullptr, m_uiController.data(),
                                            account ? account->searchSource() : nullptr, this);
    m_contactCardData->setMode(ContactCardModes::AddMode);
    // A contact added (or a card that has nothing left to show) ends the tab.
    CHECKED_CONNECT(m_contactCardData, &ContactCardData::close, this, &QObject::deleteLater);
    // The main window is reached by the name of its slot, so its class need not be known here. The
    // slot is looked up first, because connecting to a missing one would only fail with a warning
    // at run time.
    QWindow *main = WindowServices::mainWindow();
    if (!main || main->metaObject()->indexOfSlot("showContactsView()") < 0
        || !connect(m_contactCardData, SIGNAL(addContactTriggered()), main, SLOT(showContactsView()))) {
        LOG(4) << "No main window: a contact added in a creation tab is not shown in the contacts view";
    }
}

void CreationUiData::followSingleClickMode()
{
    QWindow *main = WindowServices::mainWindow();
    // A main window without this signal is accepted quietly, and the tab keeps the single-click
    // value it has.
    if (!main || main->metaObject()->indexOfSignal("singleClickModeChanged(bool)") < 0)
        return;
    if (!connect(main, SIGNAL(singleClickModeChanged(bool)), this, SLOT(setSingleClickMode(bool)))) {
        LOG(4) << "A creation tab does not follow the main window's single-click mode";
        return;
    }
    // The signal reports later changes only, so the present value is read once after connecting.
    m_singleClickMode = main->property("singleClickMode").toBool();
}

void CreationUiData::setSingleClickMode(bool singleClickMode)
{
    m_singleClickMode = singleClickMode;
}

QObject *CreationUiData::smileyModel() const
{
    CoreAccount *account = m_coreContext.data();
    if (!account) {
        LOG(4) << "A creation tab without an account has no smileys";
        return nullptr;
    }
    return account->smileyModel();
}

QObject *CreationUiData::profilePictureHelper() const
{
    return m_uiController ? m_uiController->profilePictureHelperObject() : nullptr;
}

QObject *CreationUiData::configXml() const
{
    return m_uiController ? m_uiController->configXmlObject() : nullptr;
}

QObject *CreationUiData::textSelectionHelperObject() const
{
    return m_textSelectionHelper;
}

QObject *CreationUiData::contactCardObject() const
{
    return m_contactCardData;
}

QObject *CreationUiData::contactSelectionObject() const
{
    return m_contactSelection;
}

bool CreationUiData::choosesPeople() const
{
    // A new contact is typed into its card; every other mode chooses people.
    return m_mode != CreationUiModes::NewContact && !modeName().isEmpty();
}

void CreationUiData::makeSearchManager()
{
    CoreAccount *account = m_coreContext.data();
    // No manager is made without an account, for a new contact or for an unknown mode. The methods
    // that use m_searchManager must therefore check it for null.
    if (!account || !choosesPeople())
        return;
    m_searchManager = new SearchManager(account, account->searchSource(), nullptr, searchModeOf(m_mode),
                                        m_contactSelection, this);
    CHECKED_CONNECT(m_searchManager, &SearchManager::resultsChanged, this, &CreationUiData::registerSearchQueries);
    CHECKED_CONNECT(m_searchManager, &SearchManager::modelChanged, this, &CreationUiData::contactModelChanged);
    CHECKED_CONNECT(m_searchManager, &SearchManager::selectionHandlerChanged, this,
                    &CreationUiData::selectionHandlerChanged);
    // The people chosen leave the results at once, not with the next search.
    CHECKED_CONNECT(m_contactSelection, &CoreContactSelection::selectionChanged, this,
                    &CreationUiData::registerSearchQueries);
}

QObject *CreationUiData::contactModel() const
{
    if (!m_searchManager) {
        LOG(4) << "A creation tab without a search has no contact model";
        return nullptr;
    }
    return m_searchManager->model();
}

QObject *CreationUiData::selectionHandler() const
{
    if (!m_searchManager) {
        LOG(4) << "A creation tab without a search has no selection handler";
        return nullptr;
    }
    return m_searchManager->selectionHandler();
}

void CreationUiData::registerSearchQueries()
{
    if (!m_searchManager) {
        LOG(4) << "A creation tab without a search has no results";
        return;
    }
    QVariantList results;
    // The people's own list, whatever other groups the page shows beside it.
    const SearchPage *page = m_searchManager->pageOfKind(SearchPagesModel::Contacts);
    // When there is no contacts page, the embedded page supplies the results; with neither, the
    // list comes out empty.
    if (!page)
        page = m_searchManager->pageOfKind(SearchPage::EmbeddedPageKind);
    const QAbstractItemModel *found = page ? page->results() : nullptr;
    const QStringList chosen = m_contactSelection->selectedIds();
    // Without a model the loop ends before its first row. With rows A, B and C and B already
    // chosen, the results are A and C, in the model's order.
    for (int row = 0; found && row < found->rowCount(); ++row) {
        auto *contact = qobject_cast<Contact *>(
            found->index(row, 0).data(CoreContactsModel::ContactRole).value<QObject *>());
        // Rows that hold something other than a contact are left out too, since the page needs a
        // name, an address and a presence for each entry.
        if (!contact || chosen.contains(contact->value(Contact::IdentifierValue).toString()))
            continue;
        results.append(QVariantMap{{QStringLiteral("contact"), QVariant::fromValue<QObject *>(contact)},
                                   {QStringLiteral("name"), contact->displayName()},
                                   {QStringLiteral("address"), contact->address()},
                                   {QStringLiteral("presenceColor"), PresenceColors::nameOf(contact->presenceState())}});
    }
    // This runs after every search result and every selection change; comparing first spares the
    // page from rebuilding an unchanged list.
    if (results == m_searchResults)
        return;
    m_searchResults = results;
    emit searchResultsChanged();
}

QString CreationUiData::getSource() const
{
    // The limit comes from the size of the table: its five pages serve modes 0 to 4, while -1 or 5
    // gives an empty address. A new mode needs its page at the matching position.
    if (m_mode < 0 || m_mode >= int(sizeof(pageOfMode) / sizeof(pageOfMode[0]))) {
        LOG(2) << "No page for a creation tab of mode" << m_mode;
        return QString();
    }
    return QString::fromLatin1(pageOfMode[m_mode]);
}

void CreationUiData::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    // What the user types may be a person's name, so the log gets only its kind and length.
    LOG(2) << "A creation tab searches" << LogPrivacy::kindAndLength("a text", text);
    m_searchText = text;
    // The text is stored and announced in every mode, but only modes that choose people pass it on
    // to a search.
    emit searchTextChanged(text);
    if (!choosesPeople())
        return;
    if (!m_searchManager) {
        LOG(4) << "A creation tab without a search cannot search";
        return;
    }
    m_searchManager->setSearchText(text);
}

void CreationUiData::setSpaceName(const QString &name)
{
    if (name == m_spaceName)
        return;
    m_spaceName = name;
    emit spaceNameChanged(name);
}

void CreationUiData::setInitialText(const QString &text)
{
    // Whatever hands the text over (a drop, another window), the page shows
    // it as plain text and keeps only what a message can hold.
    const QString bounded = text.left(MaxInitialTextLength);
    // The comparison uses the shortened text, so two long texts that differ only beyond the limit
    // count as the same.
    if (bounded == m_initialText)
        return;
    m_initialText = bounded;
    emit initialTextChanged();
    // For a space the text handed over also becomes its suggested name.
    if (m_mode == CreationUiModes::NewConferaSpace)
        setSpaceName(bounded);
}

void CreationUiData::preselectContacts(const QList<QObject *> &contacts)
{
    QList<Contact *> found;
    found.reserve(contacts.size());
    for (QObject *object : contacts) {
        if (auto *contact = qobject_cast<Contact *>(object))
            found.append(contact);
    }
    // Other objects are dropped and counted, and the contacts are still added: five objects with
    // three contacts among them log 2 and preselect three.
    if (found.size() != contacts.size())
        LOG(3) << contacts.size() - found.size() << "objects handed to a creation tab are no contacts";
    addInitialContacts(found);
}

void CreationUiData::addInitialContacts(const QList<Contact *> &contacts)
{
    const int added = m_contactSelection->addContacts(contacts);
    LOG(2) << "A creation tab starts with" << added << "people";
}

bool CreationUiData::hasInvalidNames() const
{
    return m_contactSelection->hasInvalidEntries();
}

ChatConversation *CreationUiData::previewConversation() const
{
    return m_previewConversation.data();
}

QObject *CreationUiData::messageModel() const
{
    // Null until the first selection that can be previewed; after that the same proxy stays and
    // only its source changes.
    return m_messageProxy;
}

void CreationUiData::onContactSelectionChanged()
{
    // The selection's signal does not say what changed, so the last known answer is kept and the
    // page is told only when it turns.
    if (m_hadInvalidNames != hasInvalidNames()) {
        m_hadInvalidNames = hasInvalidNames();
        emit hasInvalidNamesChanged();
    }
    // An error shown so far belongs to the earlier selection, so any change removes it.
    setErrorText(QString());
    if (m_mode != CreationUiModes::NewChat || CoreVariant::isConferaVariant())
        return;
    // The proxy lets go of the old messages before they are deleted, and the pointers are cleared
    // because the return below may leave the tab without a new preview.
    if (m_messageProxy)
        m_messageProxy->setSourceModel(nullptr);
    delete m_previewMessages;
    m_previewMessages = nullptr;
    m_previewConversation.clear();
    CoreAccount *account = m_coreContext.data();
    const QStringList ids = m_contactSelection->selectedIds();
    // Nobody chosen or an invalid entry means no chat can be looked up. An existing proxy is
    // announced without a source, so the page shows an empty preview instead of the former chat.
    if (!account || ids.isEmpty() || hasInvalidNames()) {
        if (m_messageProxy)
            emit messageModelChanged(m_messageProxy);
        return;
    }
    // Only a chat that exists is previewed: choosing people makes none.
    ChatConversation *chat = ids.size() == 1 ? account->chats()->conversation(ids.first())
                                             : account->chats()->groupConversation(ids);
    // Made once and then kept, so the page can stay bound to one object while the previewed chats
    // change behind it.
    if (!m_messageProxy) {
        m_messageProxy = new ChatMessageProxy(this);
    }
    // When no chat exists for these people, the proxy stays without a source and the signal below
    // still goes out, leaving the preview empty.
    if (chat) {
        m_previewConversation = chat;
        m_previewMessages =
            new ChatMessageModel(chat->chatModel(), chat->transfers(), nullptr, account->contextHandle(), this);
        m_previewMessages->setConversation(chat);
        m_previewMessages->loadRecentMessages();
        // Attached only after the conversation is set and its recent messages are asked for, so
        // the proxy is not connected to a model that has no conversation yet.
        m_messageProxy->setSourceModel(m_previewMessages);
        m_messageProxy->sort(0, Qt::AscendingOrder);
    }
    emit messageModelChanged(m_messageProxy);
}

void CreationUiData::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

bool CreationUiData::checkPeople()
{
    // An empty selection is tested first, so the user gets the message that helps most. With
    // nothing wrong, the error text is left as it is.
    if (m_contactSelection->rowCount() == 0) {
        setErrorText(tr("Choose at least one person."));
        return false;
    }
    if (hasInvalidNames()) {
        setErrorText(tr("Some of the addresses are not valid."));
        return false;
    }
    return true;
}

void CreationUiData::finishRequest(int resultCode)
{
    // Code 0 means the request was accepted. Other codes keep the tab and its input, so the user
    // can try again; this class passes -1 itself when there is nobody to take the request.
    if (resultCode == 0) {
        setErrorText(QString());
        // Deletion waits for the event loop, because the call usually comes from the tab's own
        // page, whose handler must be able to return first.
        deleteLater();
        return;
    }
    LOG(4) << "A creation tab's request of mode" << m_mode << "was refused with code" << resultCode;
    setErrorText(trErrorMessage(resultCode));
}

void CreationUiData::startChatAndCloseUi(const QString &text)
{
    if (!checkPeople())
        return;
    // Trimmed for the test only: a message of blanks is refused, while any other text is sent
    // exactly as written.
    if (text.trimmed().isEmpty()) {
        setErrorText(tr("Write a first message."));
        return;
    }
    // Nobody to start the chat would lose what the user wrote.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CreationUiData::startChatRequested))) {
        finishRequest(-1);
        return;
    }
    // The signal does not close the tab by itself, unlike the group and invitation requests, which
    // go on to finishRequest with a result.
    emit startChatRequested(text);
}

void CreationUiData::startConferaConversationAndCloseUi(const QString &name)
{
    if (!checkPeople())
        return;
    // The trimmed name is stored before the request is tried, so the page shows the name as it is
    // sent, even when nobody takes the request.
    setSpaceName(name.trimmed());
    if (!isSignalConnected(QMetaMethod::fromSignal(&CreationUiData::startConferaConversationRequested))) {
        finishRequest(-1);
        return;
    }
    emit startConferaConversationRequested(name.trimmed());
}

void CreationUiData::createGroupAndCloseUi(const QString &name)
{
    const QString trimmed = name.trimmed();
    // Length is measured after trimming, so a name of four letters with blanks around it counts as
    // 4. The limit also appears in the message, so both stay in step.
    if (trimmed.isEmpty() || trimmed.size() > MaxGroupNameLength) {
        setErrorText(tr("Enter a group name of at most %1 characters.").arg(MaxGroupNameLength));
        return;
    }
    CoreAccount *account = m_coreContext.data();
    if (!account) {
        finishRequest(-1);
        return;
    }
    CoreGroupList *groups = CoreGroupList::forContext(account->contextHandle());
    // The selection is passed on without checkPeople, so this request, unlike the others, can also
    // go out with nobody chosen. The returned code decides whether the tab closes.
    finishRequest(groups->createGroup(trimmed, m_contactSelection->selectedContacts(), -1, 0));
}

void CreationUiData::sendMyRoomInviteAndCloseUi()
{
    if (!checkPeople())
        return;
    CoreAccount *account = m_coreContext.data();
    // A missing account and an account without session control end in the same null, so one check
    // covers both.
    CoreSessionControl *sessions = account ? account->sessionControl() : nullptr;
    if (!sessions) {
        finishRequest(-1);
        return;
    }
    // The invitation goes to addresses rather than contacts, and the code the core returns closes
    // the tab or shows the error.
    finishRequest(sessions->sendRoomInvitation(m_contactSelection->selectedAddresses()));
}

CreationUiData::~CreationUiData()
{
    // An open question would otherwise act on a tab that is gone.
    if (m_discardQuestion)
        m_discardQuestion->deleteLater();
}

QString CreationUiData::modeName() const
{
    return CreationUiModes::modeText(static_cast<CreationUiModes::Mode>(m_mode));
}

void CreationUiData::setHasInputData(bool hasInput)
{
    // Only a real change is announced; closeIfDone reads this flag to decide whether the user must
    // be asked.
    if (hasInput == m_hasInputData)
        return;
    m_hasInputData = hasInput;
    emit hasInputDataChanged();
}

bool CreationUiData::closeIfDone()
{
    // All paths of this method return false, also when the tab is about to go: the tab ends
    // through deleteLater, so the result does not tell whether it closes.
    if (!m_hasInputData) {
        deleteLater();
        return false;
    }
    // At most one question is open per tab. A second attempt to close brings the existing box to
    // the front instead of adding another.
    if (MessageBoxDialog *open = m_discardQuestion.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return false;
    }
    const QString title = tr("Discard");
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        title, tr("What you entered here will be lost. Discard it and close?"), true,
        QDialogButtonBox::Cancel, false, false);
    // If the user cannot be asked, the input is kept rather than lost without a word.
    if (!box) {
        LOG(4) << "The discard question could not be made; the creation tab stays";
        return false;
    }
    // Remembered so that the next attempt finds this box and the destructor can remove it together
    // with the tab.
    m_discardQuestion = box;
    box->addButton(title, QDialogButtonBox::AcceptRole, true);
    // Only an accepted answer lets the tab go.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
        // Any other answer leaves the tab and its input untouched, and a later attempt to close
        // asks again.
        if (accepted)
            deleteLater();
    });
    return false;
}

MessageBoxDialog *CreationUiData::discardQuestion() const
{
    return m_discardQuestion.data();
}
