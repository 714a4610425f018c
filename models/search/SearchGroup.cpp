/*
 * Runs one kind of core search for a text and turns its answers into the rows a page shows. search
 * checks and completes the text, runQuery replaces the running operation, and the operation's
 * signals come back to onResults, onFinished or onFailed. Answers pass through takeAnswer, which
 * either appends to the rows or rebuilds them, and addResult makes a contact of each directory
 * result it keeps. m_running, m_answerFrom and m_answered tie the rows to one operation and must
 * change together with them. setupModels belongs before attachToPage, because the page's entry
 * takes the model that groupModel returns at that moment.
 */
#include "models/search/SearchGroup.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/search/CoreDirectoryResult.h"
#include "commscore/search/CoreRowLimiter.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/search/SearchGroupKind1.h"
#include "models/search/SearchGroupKind10.h"
#include "models/search/SearchGroupKind2.h"
#include "models/search/SearchGroupKind6.h"
#include "models/search/SearchGroupKind7.h"
#include "models/search/SearchGroupKind9.h"
#include "models/search/SearchGroupKinds11to13.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <algorithm>

SearchGroup::SearchGroup(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                         CoreSearchResultGroups *groupsModel, bool initialLoad, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_source(source)
    , m_configuration(configuration)
    , m_query(new CoreSearchQuery(configuration, context, this))
    , m_groupsModel(groupsModel)
    , m_initialLoad(initialLoad)
{
    // The static makes the registration happen once, however many groups are made. Qt needs it to
    // carry the pointer of contactCreated through a queued connection.
    static const int contactType = qRegisterMetaType<Contact *>();
    Q_UNUSED(contactType)
    // The people found show the presence of the account's contacts as it
    // changes, where the core follows those changes.
    if (CommsCore::searchFollowsContacts()) {
        // The account is optional: without it the group still searches, but contactChanged never
        // reaches its query.
        AccountContext *contacts = context ? context->contextHandle() : nullptr;
        if (!contacts)
            LOG(4) << "Search group without the account's contacts: found people do not follow them";
        else
            CHECKED_CONNECT(contacts, &AccountContext::contactChanged, m_query.data(),
                            &CoreSearchQuery::onContactChanged);
    }
    // The title is otherwise set only when attachToPage makes the entry, so a change of language
    // has to set it again. name() is virtual and runs here only when the callback does, after
    // construction, so the derived group's name is used.
    LanguageChangeNotifier::addCallback(
        [this] {
            if (m_entry)
                m_entry->setTitle(name());
        },
        this);
}

SearchGroup::~SearchGroup()
{
    // stop() would be wrong here: it emits searchingChanged and calls the virtual afterStop, and
    // overrides in derived classes no longer run once this destructor does.
    dropRunning();
    // The result-groups model must not keep rows that are going.
    if (m_groupsModel && m_entry)
        m_groupsModel->removeGroup(m_entry);
}

CoreSearchQuery *SearchGroup::coreQuery() const
{
    return m_query.data();
}

CoreSearchGroupEntry *SearchGroup::groupEntry() const
{
    return m_entry.data();
}

CoreAccount *SearchGroup::context() const
{
    return m_context.data();
}

CoreSearchSource *SearchGroup::source() const
{
    return m_source.data();
}

CoreConfiguration *SearchGroup::configuration() const
{
    return m_configuration.data();
}

bool SearchGroup::isSearching() const
{
    return m_searching;
}

// This and the three questions below answer false once the source is gone, which the QPointer
// shows as null. attachToPage and runQuery rely on that instead of testing the source themselves.
bool SearchGroup::isReadyA() const
{
    return m_source && m_source->supportsKind(kind());
}

bool SearchGroup::isEnabled() const
{
    return m_source && m_source->isKindEnabled(kind());
}

bool SearchGroup::isReadyB() const
{
    return m_source && m_source->isKindReady(kind());
}

bool SearchGroup::isReadyC() const
{
    return m_source && m_source->isKindAnswering(kind());
}

// Decides both whether setupModels adds a sort proxy and what attachToPage tells the result-groups
// model, so the two agree as long as both ask here.
bool SearchGroup::isSortedKind() const
{
    switch (kind()) {
    case CoreSearchSource::SpaceMessagesKind:
    case CoreSearchSource::SpacesKind:
    case CoreSearchSource::MessagesKind:
    case CoreSearchSource::FilesKind:
        // Answered newest first: the order is the answer's.
        return false;
    // Kinds not named above are sorted, the base class's -1 among them.
    default:
        return true;
    }
}

// Decides whether a stop empties the rows and whether takeAnswer may append to them. For other
// kinds afterStop does nothing here, and each answer goes through setResults.
bool SearchGroup::isContactKind() const
{
    switch (kind()) {
    case CoreSearchSource::ContactsKind:
    case CoreSearchSource::DefaultContactsKind:
    case CoreSearchSource::SourceContactsKind:
    case CoreSearchSource::DirectoryKind:
    case CoreSearchSource::MoreContactsKind:
        return true;
    default:
        return false;
    }
}

QAbstractItemModel *SearchGroup::groupModel() const
{
    // The fallback also serves a group whose rows are neither sorted nor limited, for which
    // setupModels makes no model.
    return m_groupModel ? m_groupModel : defaultModel();
}

QAbstractItemModel *SearchGroup::defaultModel() const
{
    return m_query ? m_query->model() : nullptr;
}

// Stacks the models from the inside out: the default model, then the sort proxy, then the limiter.
// The limiter has to be outermost so that it cuts the sorted rows; below the proxy, only the first
// few rows of the answer would be sorted. Both models are children of the group.
void SearchGroup::setupModels(CoreAccount *context, bool limited, int rowLimit)
{
    if (m_groupModel) {
        LOG(4) << "The models of search group kind" << kind() << "are set up already";
        return;
    }
    QAbstractItemModel *model = nullptr;
    if (isSortedKind()) {
        auto *proxy = new CoreSortProxy(context, this);
        proxy->setSourceModel(defaultModel());
        proxy->sort(0, Qt::AscendingOrder);
        model = proxy;
    }
    if (limited) {
        auto *limiter = new CoreRowLimiter(model ? model : defaultModel(), rowLimit, this);
        // Every new search starts collapsed.
        CHECKED_CONNECT(this, &SearchGroup::searchingChanged, limiter, [limiter](bool searching) {
            // The end of a search reports false and leaves the limiter alone, so rows expanded
            // during the search stay expanded.
            if (searching)
                limiter->reset();
        });
        model = limiter;
    }
    // Stays null when neither model was needed, and groupModel then gives the default model.
    m_groupModel = model;
}

// A null source is refused and leaves the source before in place.
void SearchGroup::setDuplicateSource(SearchGroup *source)
{
    if (!source) {
        LOG(4) << "Search group kind" << kind() << "got no duplicate source";
        return;
    }
    // Without this, the finish of a replaced source would still start a removal. It also keeps a
    // source given twice from being connected twice.
    if (m_duplicateSource)
        disconnect(m_duplicateSource.data(), &SearchGroup::searchFinished, this, &SearchGroup::removeDuplicates);
    m_duplicateSource = source;
    CHECKED_CONNECT(source, &SearchGroup::searchFinished, this, &SearchGroup::removeDuplicates);
}

void SearchGroup::setRequiredFields(const QList<int> &fields)
{
    if (fields == m_requiredFields)
        return;
    // Rows already made are not checked again; the new fields count from the next result that
    // addResult sees.
    m_requiredFields = fields;
}

int SearchGroup::capability() const
{
    if (!m_query) {
        LOG(4) << "Search group kind" << kind() << "has no core query to ask";
        return 0;
    }
    // Only the presence of an answer counts: one that is not null gives 1, whatever it holds.
    return m_query->capability(CoreSearchQuery::DirectoryQuestion).isNull() ? 0 : 1;
}

// Called from this group's onFinished and by the duplicate source's searchFinished, because either
// may end first. If this group ends first, its own call returns while the source still searches,
// and the source's signal later does the work; in the other order, the call from onFinished does.
void SearchGroup::removeDuplicates()
{
    if (m_searching || !m_duplicateSource || m_duplicateSource->isSearching() || !m_query)
        return;
    const CoreSearchQuery *other = m_duplicateSource->coreQuery();
    if (!other)
        return;
    const QVector<Contact *> theirs = other->contacts();
    for (const Contact *contact : theirs) {
        const QString key = CoreSearchQuery::keyOf(contact);
        // A contact without a key cannot be told apart from others without one, so it takes part
        // in no comparison.
        if (key.isEmpty())
            continue;
        if (Contact *mine = m_query->contactByKey(key))
            m_query->removeContact(mine);
    }
}

void SearchGroup::clearResults()
{
    // Forgetting the answer along with the rows matters: otherwise the next page of the same
    // operation would count as growth, and only its new results would join an emptied list.
    m_answerFrom = nullptr;
    m_answered.clear();
    if (m_query)
        m_query->clearContacts();
}

void SearchGroup::afterStop()
{
    // A stopped group shows no answer to an older text.
    if (isContactKind())
        clearResults();
}

void SearchGroup::setResults(const CoreSearchResultList &results)
{
    m_answerFrom = nullptr;
    m_answered.clear();
    if (!m_query)
        return;
    clearResults();
    if (m_entry)
        m_entry->setResultsReplaced(true);
    // The contacts join the rows in one insertion.
    m_query->holdRows();
    // Results of another type make the cast null and are skipped, so this builds rows from
    // directory results only.
    for (const CoreSearchResultRef &result : results) {
        if (const auto *found = qobject_cast<const CoreDirectoryResult *>(result.get()))
            addResult(found);
    }
    // Has to be reached after every holdRows; a dropped result therefore only makes addResult
    // return null and does not leave the loop.
    m_query->releaseRows();
}

// Compares the new answer with the one shown. If 50 results are shown and the same operation now
// hands out 100 that begin with those 50, appendResults starts at index 50. If any of the first 50
// differs, or the operation is another one, setResults rebuilds the rows.
void SearchGroup::takeAnswer(const CoreSearchResultList &results, CoreSearchOperation *operation)
{
    const int shown = m_answered.size();
    const auto same = [](const CoreSearchResultRef &a, const CoreSearchResultRef &b) { return a.get() == b.get(); };
    // A direct call has a null operation, which would equal an empty m_answerFrom, so null is
    // ruled out first. The size test has to precede std::equal, which would otherwise read past
    // the end of a shorter answer.
    const bool grows = operation && operation == m_answerFrom && isContactKind() && m_query && shown > 0
                       && shown <= results.size()
                       && std::equal(m_answered.cbegin(), m_answered.cend(), results.cbegin(), same);
    // An answer that only repeats the one shown also counts as growth and adds no rows, as when
    // the finished answer equals the last page.
    if (grows)
        appendResults(results, shown);
    else
        setResults(results);
    // Recorded last, since setResults and clearResults empty both members.
    m_answerFrom = operation;
    m_answered = results;
}

void SearchGroup::appendResults(const CoreSearchResultList &results, int first)
{
    // The new contacts join the rows in one insertion.
    m_query->holdRows();
    for (int i = first; i < results.size(); ++i) {
        if (const auto *found = qobject_cast<const CoreDirectoryResult *>(results.at(i).get()))
            addResult(found);
    }
    m_query->releaseRows();
}

// Builds a list of field and text pairs in which a later text replaces an earlier one, so the
// order of the statements decides which wins. set records even an empty text, while setFilled
// leaves the field as it was.
CoreSearchQuery::FieldTexts SearchGroup::fieldTexts(const CoreDirectoryResult *result) const
{
    CoreSearchQuery::FieldTexts map;
    const auto set = [&map](int field, const QString &text) {
        for (auto &given : map) {
            if (given.first == field) {
                given.second = text;
                return;
            }
        }
        map.append({field, text});
    };
    const auto setFilled = [&set](int field, const QString &text) {
        if (!text.isEmpty())
            set(field, text);
    };
    setFilled(CoreSearchQuery::IdentifierField, result->identifier());
    const QString displayName = result->displayName();
    bool withDisplayName = true;
    if (kind() == CoreSearchSource::DirectoryKind) {
        // A directory name that only repeats the first and last name is
        // left for the contact to make from them.
        const QString joined = QStringLiteral("%1 %2").arg(result->firstName(), result->lastName());
        // With the names "Ada" and "Byron", the display name "Ada Byron" is left out and "Byron,
        // Ada" is kept. The joined text is not trimmed: without a first name it is " Byron", so
        // the display name "Byron" is kept.
        withDisplayName = !displayName.isEmpty() && displayName != joined;
    }
    if (withDisplayName)
        set(CoreSearchQuery::DisplayNameField, displayName);
    set(CoreSearchQuery::FirstNameField, result->firstName());
    set(CoreSearchQuery::LastNameField, result->lastName());
    set(CoreSearchQuery::TitleField, result->title());
    set(CoreSearchQuery::DepartmentField, result->department());
    set(CoreSearchQuery::EmailField, result->email().toString());
    set(CoreSearchQuery::ChatAddressField, result->chatAddress().toString());
    set(CoreSearchQuery::NicknameField, result->nickname());
    set(CoreSearchQuery::WorkPhoneField, result->workPhone());
    set(CoreSearchQuery::LocationField, result->location());
    // Each pair is a contact field and the number of the result's attribute that fills it. An
    // empty attribute adds no entry for its field.
    static const QVector<QPair<int, int>> attributes{
        {CoreSearchQuery::OfficeField, 4},         {CoreSearchQuery::ConferencePhoneField, 5},
        {CoreSearchQuery::CountryField, 6},        {CoreSearchQuery::CityField, 8},
        {CoreSearchQuery::PostalCodeField, 7},     {CoreSearchQuery::ExtraPhoneField, 15},
        {CoreSearchQuery::ManagerField, 9},        {CoreSearchQuery::HomePageField, 11},
        {CoreSearchQuery::MobilePhoneField, 0},    {CoreSearchQuery::PersonalPhoneField, 1},
        {CoreSearchQuery::PagerField, 3},          {CoreSearchQuery::CompanyField, 20},
        {CoreSearchQuery::StreetField, 19},        {CoreSearchQuery::AssistantField, 10},
        {CoreSearchQuery::RegionField, 21},        {CoreSearchQuery::Custom1Field, 16},
        {CoreSearchQuery::Custom2Field, 17},       {CoreSearchQuery::Custom3Field, 18}};
    for (const auto &attribute : attributes)
        setFilled(attribute.first, result->attribute(attribute.second));
    // A street given in two parts replaces the one given whole.
    const QString street = (result->attribute(CoreDirectoryResult::StreetAttribute) + QLatin1Char(' ')
                            + result->attribute(CoreDirectoryResult::StreetNumberAttribute))
                               .trimmed();
    // "Main Road" and "5" give "Main Road 5". When both parts are empty, trimming the lone space
    // leaves nothing, and the street from the table above stands.
    if (!street.isEmpty())
        set(CoreSearchQuery::StreetField, street);
    set(CoreSearchQuery::ExtensionField, result->attribute(CoreDirectoryResult::ExtensionAttribute));
    set(CoreSearchQuery::FaxField, result->attribute(12));
    set(CoreSearchQuery::OtherPhoneField, result->attribute(13));
    return map;
}

// Returns null without leaving a contact behind when a required field is empty or the query
// refuses the contact; otherwise the contact is in the query's list.
Contact *SearchGroup::addResult(const CoreDirectoryResult *result)
{
    if (!result || !m_query)
        return nullptr;
    const CoreSearchQuery::FieldTexts fields = fieldTexts(result);
    const auto text = [&fields](int field) {
        for (const auto &given : fields) {
            if (given.first == field)
                return given.second;
        }
        return QString();
    };
    // Checked before a contact exists, so there is nothing to undo. A field that is absent and one
    // with an empty text fail alike.
    for (const int required : qAsConst(m_requiredFields)) {
        if (text(required).isEmpty())
            return nullptr;
    }
    Contact *contact = m_query->createContact(-1);
    const QString chatAddress = text(CoreSearchQuery::ChatAddressField);
    const QString email = text(CoreSearchQuery::EmailField);
    // The chat address takes precedence and the email only stands in for it. With neither, the
    // address stays open until the key is known below.
    if (!chatAddress.isEmpty())
        CoreSearchQuery::prepareAddress(contact, chatAddress);
    else if (!email.isEmpty())
        CoreSearchQuery::prepareAddress(contact, email);
    // A second result of the same person in one answer is dropped.
    if (!m_query->applyFields(contact, fields) || !m_query->addContact(contact, 0, true, true)) {
        // The query has not taken the contact at this point, so it has to be deleted here. When
        // applyFields refuses, addContact is not tried.
        delete contact;
        return nullptr;
    }
    const QString key = CoreSearchQuery::keyOf(contact);
    if (!key.isEmpty() && contact->address().isEmpty())
        CoreSearchQuery::prepareAddress(contact, key);
    CoreSearchQuery::markFound(contact, true);
    // Emitted once the contact is listed and marked, so a listener gets it complete; within
    // setResults or appendResults its row is still held back.
    emit contactCreated(contact);
    return contact;
}

// Does nothing while the source does not support the kind or is not ready for it, so the owner has
// to call it again when that changes.
void SearchGroup::attachToPage()
{
    if (!m_groupsModel || !isReadyA() || !isReadyB())
        return;
    // An entry from an earlier attachment is put back as it is; its title and its connection to
    // searchingChanged were set up when it was made.
    if (m_entry) {
        if (!m_groupsModel->contains(m_entry))
            m_groupsModel->insertGroup(m_entry, isSortedKind());
        return;
    }
    m_entry = m_groupsModel->addGroup(groupModel(), isSortedKind());
    if (!m_entry) {
        LOG(4) << "The result-groups model made no entry for group kind" << kind();
        return;
    }
    m_entry->setTitle(name());
    // The connection below passes on changes only, so a search already started through runQuery
    // has to be told to the entry here.
    m_entry->setSearching(m_searching);
    CHECKED_CONNECT(this, &SearchGroup::searchingChanged, m_entry.data(), &CoreSearchGroupEntry::setSearching);
}

void SearchGroup::detachFromPage()
{
    if (!isAttached())
        return;
    // A group off the page has no use for the answer it waits for.
    stop();
    // m_entry is not reset, which lets attachToPage insert the same entry again while it lives.
    m_groupsModel->removeGroup(m_entry);
}

bool SearchGroup::isAttached() const
{
    return m_groupsModel && m_entry && m_groupsModel->contains(m_entry);
}

void SearchGroup::search(const QString &text)
{
    // Asterisks do not count towards the length: with a minimum of 2, "a*" counts as 1 and stops
    // the group, while "ab" searches. With the default of 1, a text of asterisks alone stops it
    // too.
    if (text.size() - text.count(QLatin1Char('*')) < m_minimumSearchLength) {
        stop();
        return;
    }
    // Only a group that has a page's model must be attached to search; one made without a model
    // searches regardless.
    if (m_groupsModel && !isAttached()) {
        stop();
        return;
    }
    if (!m_source) {
        stop();
        return;
    }
    QString query = text;
    // "ann" becomes "ann*", and a text that already ends in an asterisk is left alone, so the mark
    // is not doubled.
    if (!query.endsWith(QLatin1Char('*')))
        query.append(QLatin1Char('*'));
    // Logs the length only, which keeps what the user typed out of the log.
    LOG(1) << "Group kind" << kind() << "searches a text of" << text.size() << "characters";
    if (m_query)
        m_query->noteGroupSearch(kind(), text);
    runQuery(CoreSearchRequest(query, -1, -1));
}

void SearchGroup::runQuery(const CoreSearchRequest &request)
{
    // Returns before the running search is touched. It also guards the unchecked use of m_source
    // below, so an override of isEnabled must answer false without a source.
    if (!isEnabled())
        return;
    // The search before is superseded: its answer must never arrive.
    dropRunning();
    m_running = m_source->startSearch(kind(), request);
    // No operation means that nothing will answer, so the searching state has to end here; the
    // rows shown before stay.
    if (!m_running) {
        setSearching(false);
        return;
    }
    m_showsLoad = request.isEmpty();
    // When this replaces a running search the state is true already, and searchingChanged is not
    // emitted again.
    setSearching(true);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::results, this, &SearchGroup::onResults);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::finished, this, &SearchGroup::onFinished);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::failed, this, &SearchGroup::onFailed);
}

// The operation is dropped before the state changes, so none of its answers can refill the rows
// that afterStop then empties.
void SearchGroup::stop()
{
    m_showsLoad = false;
    dropRunning();
    setSearching(false);
    afterStop();
}

void SearchGroup::dropRunning()
{
    // The rows themselves stay, but without this record the next answer replaces them instead of
    // adding to them.
    m_answerFrom = nullptr;
    m_answered.clear();
    if (!m_running)
        return;
    // Disconnected before the cancel, so that nothing the operation emits while it is cancelled
    // reaches this group's slots. m_searching is left to the callers.
    disconnect(m_running.data(), nullptr, this, nullptr);
    if (m_source)
        m_source->cancelSearch(m_running);
    m_running = nullptr;
}

// sender() holds only while a slot runs, so this has to be asked from within the slots, before
// they act on the answer.
bool SearchGroup::isFromRunning() const
{
    const QObject *from = sender();
    if (!from || from == m_running.data())
        return true;
    LOG(2) << "An answer of a superseded search of group kind" << kind() << "is dropped";
    return false;
}

void SearchGroup::onResults(const CoreSearchResultList &results)
{
    if (!isFromRunning())
        return;
    // The operation stays in m_running, as more pages or its finish may follow.
    takeAnswer(results, m_running.data());
}

void SearchGroup::onFinished(const CoreSearchResultList &results)
{
    if (!isFromRunning())
        return;
    // m_running is emptied so that a later dropRunning does not cancel a finished operation; the
    // local copy lets takeAnswer still see the last answer as growth of the same operation.
    CoreSearchOperation *operation = std::exchange(m_running, nullptr);
    // Must come before removeDuplicates, which returns at once while this group counts as
    // searching.
    setSearching(false);
    takeAnswer(results, operation);
    removeDuplicates();
    // Emitted last, so that groups with this one as their duplicate source compare with its
    // complete contacts.
    emit searchFinished();
}

// Empties the group and emits no searchFinished: no contacts are left here that another group
// would have to remove as duplicates.
void SearchGroup::onFailed(int errorType, const QString &message)
{
    if (!isFromRunning())
        return;
    LOG(3) << "A search of group kind" << kind() << "failed with error type" << errorType
           << "and a message of" << message.size() << "characters";
    m_running = nullptr;
    setSearching(false);
    clearResults();
}

void SearchGroup::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    // Stored before the signal, so that a listener asking isSearching gets the new state.
    m_searching = searching;
    emit searchingChanged(searching);
}


// Picks the class for a kind; the caller has to expect null, which an unknown kind gives after a
// log entry.
SearchGroup *createSearchGroup(CoreAccount *context, CoreSearchSource *source, int kind,
                               CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                               QObject *parent)
{
    switch (kind) {
    case CoreSearchSource::ContactsKind:
        return new SearchGroupKind1(context, source, configuration, groupsModel, false, parent);
    case CoreSearchSource::DefaultContactsKind:
        return new SearchGroupKind2(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::SourceContactsKind:
        return new SearchGroupKind6(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::DirectoryKind:
        return new SearchGroupKind7(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::MoreContactsKind:
        return new SearchGroupKind10(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::SpaceMessagesKind:
        return new SearchGroupKind9(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::SpacesKind:
    case CoreSearchSource::MessagesKind:
    case CoreSearchSource::FilesKind:
        // One class serves these three kinds, so unlike the others it is told its kind.
        return new SearchGroupKinds11to13(kind, context, source, configuration, groupsModel, parent);
    default:
        LOG(2) << "No search group of kind" << kind;
        return nullptr;
    }
}
