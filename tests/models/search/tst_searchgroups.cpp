// The message groups of a search over the account's chats: when a text is
// searched, that only the newest search's answer is ever shown, what a
// failed or stopped search leaves, the rows and how they open their
// conversation, the participants' names, the result-groups model that
// lists the groups under their headers, and the main window's search that
// lists the people and messages found.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreMessageResult.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchGroupItemsModel.h"
#include "models/search/SearchGroupWatcher.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "translations/LumerisTranslations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Makes a one-to-one thread whose messages all come from the contact. Their times lie one second
// apart and end a second before now: two texts get now - 2 s and now - 1 s. Later texts are thus
// newer, which the tests rely on when they expect the newest message first.
ProviderChatThreads::Thread chatThread(const QString &contact, const QStringList &texts)
{
    ProviderChatThreads::Thread thread;
    thread.contactId = contact;
    thread.members = QStringList{contact};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < texts.size(); ++i) {
        CoreChatMessage message;
        message.id = QStringLiteral("%1-%2").arg(contact).arg(i);
        message.senderId = contact;
        message.text = texts.at(i);
        message.time = now.addSecs(i - texts.size());
        thread.messages.append(message);
    }
    return thread;
}

// The type is a plain int so that a test can pass one that no kind of conversation has. Text and
// conversation id are fixed; openingARowAsksTheOpener looks for that same id in the request.
CoreSearchResultRef messageResult(int type, const QStringList &participants, const QString &contact = QString())
{
    CoreMessageResult::Data data;
    data.type = type;
    data.text = QStringLiteral("text");
    data.conversationId = QStringLiteral("conversation");
    data.participantIds = participants;
    data.contactId = contact;
    return CoreSearchResultRef(new CoreMessageResult(data));
}

// The texts of a group's rows.
QStringList rowTexts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

} // namespace

class TestSearchGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void minimumSearchLength_data();
    void minimumSearchLength();
    void olderAnswerIsNeverShownAfterANewerOne();
    void failedOrStoppedSearchLeavesNoRows_data();
    void failedOrStoppedSearchLeavesNoRows();
    void openingARowAsksTheOpener_data();
    void openingARowAsksTheOpener();
    void participantsText_data();
    void participantsText();
    void rowsGivePlainValues();
    void groupsListRowsUnderTheirHeaders();
    void emptyGroupsShowNoHeader();
    void headerOffersMoreUntilExpanded();
    void mainSearchListsMessagesWithContacts_data();
    void mainSearchListsMessagesWithContacts();
    void titlesFollowTheLanguage();

private:
    std::unique_ptr<SearchGroup> makeGroup(int kind);

    // Members are destroyed in reverse order, so the groups go before the account and the core
    // guard goes last, having been made first.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
    std::unique_ptr<CoreSearchResultGroups> m_groups;
    // Borrowed from the account in initTestCase() and valid as long as the account is.
    CoreSearchSource *m_source = nullptr;
    // Whether every answer the source started has come or been dropped.
    bool noAnswerUnderWay() const { return m_source->findChildren<CoreSearchOperation *>().isEmpty(); }
};

// Runs once: the account, its chats and the directory are shared by all tests here. A test that
// changes them has to put them back, and counters kept by the source run on from one test to the
// next.
void TestSearchGroups::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // The provider switches the core's search groups on.
    m_account = std::make_unique<CoreAccount>(QStringLiteral("groups@lumeris.test"),
                                              QStringLiteral("Group Tester"),
                                              QHash<int, QVariant>{{SearchManager::CoreSearchId, true}},
                                              QHash<int, QVariant>());
    AccountContext *context = m_account->contextHandle();
    // The four addresses hold the word "lumeris", which the tests for the header and the titles
    // search for. Names and ids are also expected literally elsewhere, so a contact added or
    // renamed here changes those results.
    context->addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"), QStringLiteral("Ann Berg"));
    context->addContact(QStringLiteral("c-2"), QStringLiteral("bo@lumeris.test"), QStringLiteral("Bo Nilsson"));
    context->addContact(QStringLiteral("c-3"), QStringLiteral("jo@lumeris.test"), QStringLiteral("Jo Lind"));
    context->addContact(QStringLiteral("c-4"), QStringLiteral("kim@lumeris.test"), QStringLiteral("Kim Ek"));
    // Known, but with nothing to show.
    context->addContact(QStringLiteral("c-9"), QString(), QString());
    // "floor" finds one message in each chat and "plan" finds both of the first chat, as
    // "Planning" begins with it. The expected rows and counts below follow from these three texts.
    m_account->chats()->load({chatThread(QStringLiteral("c-1"), {QStringLiteral("The floor plan is ready"),
                                                             QStringLiteral("Planning starts Monday")}),
                              chatThread(QStringLiteral("c-2"), {QStringLiteral("Floor tiles ordered")})});
    m_source = m_account->searchSource();
    // The directory is filled through static calls, so entries are cleared before the two known
    // ones are added. "Flora Lund" answers to "flo" but not to "floor", which lets a test tell a
    // late answer from the last one.
    CoreDirectoryLookup::clearEntries();
    CoreDirectoryLookup::addEntry(QStringLiteral("d-1"), QStringLiteral("flora@lumeris.test"),
                                  QStringLiteral("Flora Lund"));
    CoreDirectoryLookup::addEntry(QStringLiteral("d-2"), QStringLiteral("nils@lumeris.test"),
                                  QStringLiteral("Nils Dahl"));
}

void TestSearchGroups::init()
{
    // The delay stays on the shared source, so one left by an earlier test is set back here.
    m_source->setResponseDelayMs(0);
    m_groups = std::make_unique<CoreSearchResultGroups>();
}

void TestSearchGroups::cleanup()
{
    // Search groups made by a test are its locals and are gone by now, so none outlives the result
    // groups it puts its rows in.
    m_groups.reset();
    // The kinds a test switched on are off again, as the provider has them.
    for (int kind : {CoreSearchSource::SourceContactsKind, CoreSearchSource::SpaceMessagesKind,
                     CoreSearchSource::SpacesKind, CoreSearchSource::FilesKind})
        m_source->setKindEnabled(kind, false);
}

// The caller owns the group, already attached to the page so that its rows can show in m_groups.
// The result is null if none was created for the kind, which callers that enable a kind themselves
// check.
std::unique_ptr<SearchGroup> TestSearchGroups::makeGroup(int kind)
{
    std::unique_ptr<SearchGroup> group(
        createSearchGroup(m_account.get(), m_source, kind, m_account->configuration(), m_groups.get()));
    if (group)
        group->attachToPage();
    return group;
}

// The shortest text is two letters for messages and three for spaces' messages. A star doesn't
// count as a letter: "pl*" has three characters but two letters, so it is too short for the second
// kind.
void TestSearchGroups::minimumSearchLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("queried");

    // The column is declared as int, and QTest wants exactly that type from each value, hence the
    // casts of the enumerators.
    QTest::newRow("messages, one letter") << int(CoreSearchSource::MessagesKind) << "p" << false;
    QTest::newRow("messages, one letter and star") << int(CoreSearchSource::MessagesKind) << "p*" << false;
    QTest::newRow("messages, two letters") << int(CoreSearchSource::MessagesKind) << "pl" << true;
    QTest::newRow("spaces' messages, two letters and star") << int(CoreSearchSource::SpaceMessagesKind) << "pl*"
                                                            << false;
    QTest::newRow("spaces' messages, three letters") << int(CoreSearchSource::SpaceMessagesKind) << "pla" << true;
}

void TestSearchGroups::minimumSearchLength()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, queried);

    m_source->setKindEnabled(kind, true);
    std::unique_ptr<SearchGroup> group = makeGroup(kind);
    QVERIFY(group);
    // The source is shared and goes on counting across tests, so the check is on the difference:
    // one more start if the text is long enough, none if it isn't.
    const int before = m_source->startCount(kind);
    group->search(text);
    QCOMPARE(m_source->startCount(kind), before + (queried ? 1 : 0));
    // Read before the event loop turns, so a search that was started can't have been answered yet,
    // even without a delay.
    QCOMPARE(group->isSearching(), queried);
}

void TestSearchGroups::olderAnswerIsNeverShownAfterANewerOne()
{
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::MessagesKind);
    QAbstractItemModel *rows = group->groupModel();
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The first search answers late, the second at once.
    m_source->setResponseDelayMs(100);
    // "pla" finds "Planning starts Monday", which "floor" doesn't, so rows of the first search
    // would be noticed if they came through.
    group->search(QStringLiteral("pla"));
    m_source->setResponseDelayMs(0);
    const int cancelled = m_source->cancelCount();
    group->search(QStringLiteral("floor"));
    // The older search is cancelled within the call that starts the newer one, not when its answer
    // arrives.
    QCOMPARE(m_source->cancelCount(), cancelled + 1);

    // Made after both calls, yet in time: the answer comes through the event loop, which first
    // turns in the wait below.
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    QVERIFY(finished.wait(5000));
    // Newest first: the tiles message is the last of its chat, a second before now, while the plan
    // message is the first of two and so a second older.
    const QStringList floor{QStringLiteral("Floor tiles ordered"), QStringLiteral("The floor plan is ready")};
    QCOMPARE(rowTexts(rows), floor);
    // Once no answer is on its way (the first search's came or was
    // dropped): still the second's rows.
    QTRY_VERIFY(noAnswerUnderWay());
    QCOMPARE(rowTexts(rows), floor);
    // Just the newer search reports its end here; the dropped one must not add a second signal.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!group->isSearching());
}

// Both cases start from a search that left two rows. In the second, "f" is below the two letters
// messages need, so no search starts, and the old rows must still go.
void TestSearchGroups::failedOrStoppedSearchLeavesNoRows_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("failed") << true;
    QTest::newRow("text too short") << false;
}

void TestSearchGroups::failedOrStoppedSearchLeavesNoRows()
{
    QFETCH(bool, fail);

    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::MessagesKind);
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("floor"));
    QVERIFY(finished.wait(5000));
    // Makes sure there are rows to lose; without them the empty model checked at the end would
    // prove nothing.
    QCOMPARE(group->groupModel()->rowCount(), 2);

    if (fail) {
        m_source->failNextSearch(CoreSearchSource::MessagesKind, 1, QStringLiteral("offline"));
        QSignalSpy searching(group.get(), &SearchGroup::searchingChanged);
        // "floo" would find the same two messages if it were answered, so the rows can be missing
        // afterwards only because of the failure.
        group->search(QStringLiteral("floo"));
        // Two changes mean the search went on and then off again. Waiting for both makes sure that
        // the failure has arrived before the rows are counted.
        QTRY_COMPARE(searching.count(), 2);
    } else {
        // No wait follows: a text that is too short has to empty the rows within the call.
        group->search(QStringLiteral("f"));
    }
    QCOMPARE(group->groupModel()->rowCount(), 0);
    QVERIFY(!group->isSearching());
    // The group's entry in the result groups keeps a searching state of its own, which must end
    // together with the group's.
    QVERIFY(!group->groupEntry()->isSearching());
}

// The contacts column is the number of contacts expected in the request, and is zero where the
// request doesn't carry participants. An empty request stands for a type that must ask for
// nothing.
void TestSearchGroups::openingARowAsksTheOpener_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("contacts");

    QTest::newRow("one-to-one: its contact") << 0 << "participants" << 1;
    QTest::newRow("group: every participant, unknown ones too") << 4 << "participants" << 3;
    QTest::newRow("space: by type") << 1 << "type" << 0;
    QTest::newRow("file: by reference") << 5 << "reference" << 0;
    QTest::newRow("unknown type: nothing") << 7 << "" << 0;
}

void TestSearchGroups::openingARowAsksTheOpener()
{
    QFETCH(int, type);
    QFETCH(QString, request);
    QFETCH(int, contacts);

    SearchGroupItemsModel model(CoreHandle(m_account->contextHandle()), nullptr);
    QSignalSpy byType(&model, &SearchGroupItemsModel::openByTypeRequested);
    QSignalSpy withParticipants(&model, &SearchGroupItemsModel::openWithParticipantsRequested);
    QSignalSpy byReference(&model, &SearchGroupItemsModel::openByReferenceRequested);
    // Participants and contact are the same for each data row, so the type alone decides the
    // request. Type 0 takes just the contact c-1, giving one entry; type 4 takes all three
    // participants.
    model.setResults({messageResult(type, {QStringLiteral("c-1"), QStringLiteral("c-x"), QStringLiteral("c-2")},
                                    QStringLiteral("c-1"))});
    // The signal is sent on the row's watcher, and the model has to turn it into at most one of
    // its three requests.
    emit model.watcherAt(0)->openConversation();

    // All three signals are counted each time, so a request of the wrong sort fails as well as a
    // missing one. For the unknown type all three stay at zero.
    QCOMPARE(byType.count(), request == QLatin1String("type") ? 1 : 0);
    QCOMPARE(byReference.count(), request == QLatin1String("reference") ? 1 : 0);
    QCOMPARE(withParticipants.count(), request == QLatin1String("participants") ? 1 : 0);
    if (request == QLatin1String("participants")) {
        const auto list = withParticipants.first().first().value<CoreContactRefList>();
        QCOMPARE(list.size(), contacts);
        // Compares pointers: the request must carry the account's own contact object, not another
        // one with the same id.
        QCOMPARE(list.first().data(), m_account->contextHandle()->findContact(QStringLiteral("c-1")));
        QCOMPARE(withParticipants.first().at(2).toString(), QStringLiteral("conversation"));
        // The unknown c-x is second among the participants and keeps its place as a null entry, so
        // whoever handles the request has to expect nulls in the list.
        if (contacts == 3)
            QVERIFY(list.at(1).isNull());
    }
}

// At most three names are written out and the rest is given as a number. Five participants give
// three names and "+2"; an id that the account doesn't know counts as a name.
void TestSearchGroups::participantsText_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("text");

    QTest::newRow("one") << QStringList{"c-1"} << "Ann Berg";
    QTest::newRow("unknown id shows the id, three names and the rest counted")
        << QStringList{"c-1", "c-x", "c-2", "c-3", "c-4"} << "Ann Berg, c-x, Bo Nilsson +2";
    // c-9 is known but has neither name nor address. Leaving it out makes room for the third of
    // the other names, and no "+1" is added for it.
    QTest::newRow("a contact with nothing to show is skipped, uncounted")
        << QStringList{"c-1", "c-9", "c-2", "c-3"} << "Ann Berg, Bo Nilsson, Jo Lind";
}

void TestSearchGroups::participantsText()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, text);

    SearchGroupItemsModel model(CoreHandle(m_account->contextHandle()), nullptr);
    model.setResults({messageResult(CoreMessageResult::GroupMessage, ids)});
    // The row's watcher and the model's role must give the same text, whichever of them a view
    // reads.
    QCOMPARE(model.watcherAt(0)->participantsText(), text);
    QCOMPARE(model.index(0).data(SearchGroupItemsModel::ParticipantsTextRole).toString(), text);
}

// What a row's delegate shows, without the row's object; a renamed
// participant changes the text of that row alone.
void TestSearchGroups::rowsGivePlainValues()
{
    SearchGroupItemsModel model(CoreHandle(m_account->contextHandle()), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CoreMessageResult::Data data;
    data.type = CoreMessageResult::GroupMessage;
    data.text = QStringLiteral("The plan is ready");
    data.time = QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC);
    // Start and length are counted in characters from zero: in "The plan is ready" the hit covers
    // 4 to 7, the word "plan".
    data.hitStart = 4;
    data.hitLength = 4;
    data.participantIds = QStringList{QStringLiteral("c-3")};
    // The rows have different participants, c-2 and c-3, so that renaming c-3 can be seen to touch
    // the second row and leave the first alone.
    model.setResults({messageResult(CoreMessageResult::GroupMessage, {QStringLiteral("c-2")}),
                      CoreSearchResultRef(new CoreMessageResult(data))});
    const QHash<int, QByteArray> names = model.roleNames();
    // Delegates reach the values by these names, so a name changed in the model breaks them
    // without a compiler error.
    QCOMPARE(names.value(SearchGroupItemsModel::ParticipantsTextRole), QByteArray("participantsText"));
    QCOMPARE(names.value(SearchGroupItemsModel::MessageTimeRole), QByteArray("messageTime"));
    QCOMPARE(names.value(SearchGroupItemsModel::HitStartRole), QByteArray("hitStart"));
    QCOMPARE(names.value(SearchGroupItemsModel::HitLengthRole), QByteArray("hitLength"));
    const QModelIndex second = model.index(1);
    QCOMPARE(second.data().toString(), QStringLiteral("The plan is ready"));
    QCOMPARE(second.data(SearchGroupItemsModel::ParticipantsTextRole).toString(), QStringLiteral("Jo Lind"));
    QCOMPARE(second.data(SearchGroupItemsModel::MessageTimeRole).toDateTime(), data.time);
    QCOMPARE(second.data(SearchGroupItemsModel::HitStartRole).toInt(), 4);
    QCOMPARE(second.data(SearchGroupItemsModel::HitLengthRole).toInt(), 4);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    m_account->contextHandle()->findContact(QStringLiteral("c-3"))->setValue(ContactProperties::DisplayName,
                                                                            QStringLiteral("Jo Berg"));
    // Checked without waiting: the rename has to reach the model's views within setValue, as one
    // signal that names the row and the one role that changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), second);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{SearchGroupItemsModel::ParticipantsTextRole});
    QCOMPARE(second.data(SearchGroupItemsModel::ParticipantsTextRole).toString(), QStringLiteral("Jo Berg"));
    // The account is shared, and other tests expect "Jo Lind", so the name is put back.
    m_account->contextHandle()->findContact(QStringLiteral("c-3"))->setValue(ContactProperties::DisplayName,
                                                                            QStringLiteral("Jo Lind"));
}

// Follows one search from the group to the combined list. A plain string list is added first as a
// second group, so its header and row come before the messages.
void TestSearchGroups::groupsListRowsUnderTheirHeaders()
{
    QAbstractItemModelTester tester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringListModel contacts({QStringLiteral("Ann Berg")});
    CoreSearchGroupEntry *contactsEntry = m_groups->addGroup(&contacts, true);
    contactsEntry->setTitle(QStringLiteral("Contacts"));
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::MessagesKind);
    QVERIFY(group->isAttached());
    QSignalSpy count(m_groups.get(), &CoreSearchResultGroups::resultCountChanged);

    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("plan"));
    // The result groups count as searching while a group among them is, from the call to search()
    // until its answer.
    QVERIFY(m_groups->isSearching());
    QVERIFY(finished.wait(5000));
    QVERIFY(!m_groups->isSearching());

    // Five rows: two headers, one contact and two messages.
    QTRY_COMPARE(m_groups->rowCount(), 5);
    QStringList rows;
    QList<int> types;
    for (int row = 0; row < m_groups->rowCount(); ++row) {
        const QModelIndex index = m_groups->index(row, 0);
        rows.append(index.data().toString());
        types.append(index.data(CoreListRoles::ItemTypeRole).toInt());
    }
    QCOMPARE(rows, (QStringList{"Contacts", "Ann Berg", "Messages", "Planning starts Monday",
                                "The floor plan is ready"}));
    QCOMPARE(types.at(2), int(GroupsModel::Header));
    QCOMPARE(types.at(3), int(GroupsModel::Message));
    QCOMPARE(m_groups->index(2, 0).data(CoreSearchGroupEntry::ResultCountRole).toInt(), 2);
    // The total leaves headers out: one contact and two messages make 3 of the 5 rows. The
    // header's own count, checked above, covers its group alone.
    QCOMPARE(m_groups->resultCount(), 3);
    QVERIFY(m_groups->roleNames().contains(CoreListRoles::ModelItemRole));

    // Off the page the group stops and empties; back on, it shows nothing
    // until it finds rows again.
    group->detachFromPage();
    // Down from five rows to two at once: the messages and their header are gone, the contact and
    // its header stay.
    QCOMPARE(m_groups->rowCount(), 2);
    group->attachToPage();
    // Attaching puts the entry back among the groups, yet without rows it adds nothing to the
    // list, not even a header.
    QVERIFY(m_groups->contains(group->groupEntry()));
    QTRY_COMPARE(m_groups->rowCount(), 2);
    // A group that goes takes its rows along.
    group.reset();
    QCOMPARE(m_groups->rowCount(), 2);
    QCOMPARE(m_groups->resultCount(), 1);
}

// A group whose results have no rows shows no header: it comes with the
// first row and goes with the last; the count leaves the headers out.
void TestSearchGroups::emptyGroupsShowNoHeader()
{
    QAbstractItemModelTester tester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringListModel contacts({QStringLiteral("Ann Berg")});
    QStringListModel directory;
    CoreSearchGroupEntry *contactsEntry = m_groups->addGroup(&contacts, true);
    contactsEntry->setTitle(QStringLiteral("Contacts"));
    CoreSearchGroupEntry *directoryEntry = m_groups->addGroup(&directory, true);
    directoryEntry->setTitle(QStringLiteral("Directory"));
    // Reads the whole list, headers included, so one comparison covers which headers show, their
    // place and the rows below them.
    const auto rows = [this] {
        QStringList texts;
        for (int row = 0; row < m_groups->rowCount(); ++row)
            texts.append(m_groups->index(row, 0).data().toString());
        return texts;
    };
    QCOMPARE(rows(), (QStringList{"Contacts", "Ann Berg"}));
    QVERIFY(contactsEntry->showsHeader());
    QVERIFY(!directoryEntry->showsHeader());
    QCOMPARE(m_groups->resultCount(), 1);

    directory.setStringList({QStringLiteral("Bo Nilsson"), QStringLiteral("Jo Lind")});
    // Three rows come for two names, as the first brings the header along. The comparison is
    // retried until the list has taken up the change.
    QTRY_COMPARE(rows(), (QStringList{"Contacts", "Ann Berg", "Directory", "Bo Nilsson", "Jo Lind"}));
    QCOMPARE(m_groups->index(2, 0).data(CoreListRoles::ItemTypeRole).toInt(), int(GroupsModel::Header));
    QCOMPARE(m_groups->resultCount(), 3);

    contacts.removeRows(0, 1);
    // Removing the last row of the first group takes its header too, so the directory's header
    // moves up to the top row.
    QTRY_COMPARE(rows(), (QStringList{"Directory", "Bo Nilsson", "Jo Lind"}));
    QCOMPARE(m_groups->resultCount(), 2);
    // The hidden header's title changes without a row to announce.
    contactsEntry->setTitle(QStringLiteral("People"));
    directory.setStringList({});
    QTRY_COMPARE(m_groups->rowCount(), 0);
    QCOMPARE(m_groups->resultCount(), 0);
    contacts.setStringList({QStringLiteral("Ann Berg")});
    // The title set while the header was hidden must have been kept: the header returns as
    // "People", not "Contacts".
    QTRY_COMPARE(rows(), (QStringList{"People", "Ann Berg"}));
}

// The group isn't made through makeGroup(), because setupModels() with its limit of two rows has
// to run before the group is attached.
void TestSearchGroups::headerOffersMoreUntilExpanded()
{
    QAbstractItemModelTester tester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::unique_ptr<SearchGroup> group(
        createSearchGroup(m_account.get(), m_source, CoreSearchSource::ContactsKind, m_account->configuration(),
                          m_groups.get()));
    group->setupModels(m_account.get(), true, 2);
    group->attachToPage();
    CoreSearchGroupEntry *entry = group->groupEntry();
    QVERIFY(entry);
    // Fetches a new index on each call, since a plain QModelIndex mustn't be kept while rows come
    // and go. With a single group its header is row 0.
    const auto header = [this] { return m_groups->index(0, 0); };
    // The spy is made before the search starts, so no end is missed. The result is false if no
    // answer comes within five seconds.
    const auto search = [&group](const QString &text) {
        QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
        group->search(text);
        return finished.wait(5000);
    };

    // Every contact's address has a word that begins with "lum": four found,
    // two shown under the header, which counts all four and offers "More".
    QVERIFY(search(QStringLiteral("lum")));
    // c-1 to c-4 are found; c-9 has no address and isn't. The count covers all that was found, not
    // just the rows shown, so it stays at 4 while two are listed.
    QTRY_COMPARE(header().data(CoreSearchGroupEntry::ResultCountRole).toInt(), 4);
    QTRY_VERIFY(header().data(CoreSearchGroupEntry::ExpandableRole).toBool());
    QVERIFY(!header().data(CoreSearchGroupEntry::ExpandedRole).toBool());
    QCOMPARE(m_groups->rowCount(), 1 + 2);
    QCOMPARE(header().data(CoreSearchGroupEntry::EntryRole).value<QObject *>(), entry);

    QSignalSpy expansion(entry, &CoreSearchGroupEntry::expansionChanged);
    entry->setExpanded(true);
    // The rows have to follow within setExpanded(), while the signal checked below may come on a
    // later turn.
    QCOMPARE(m_groups->rowCount(), 1 + 4);
    QVERIFY(header().data(CoreSearchGroupEntry::ExpandedRole).toBool());
    QTRY_COMPARE(expansion.count(), 1);
    entry->setExpanded(false);
    QCOMPARE(m_groups->rowCount(), 1 + 2);
    QTRY_VERIFY(!header().data(CoreSearchGroupEntry::ExpandedRole).toBool());

    // A new search starts collapsed again.
    entry->setExpanded(true);
    // "lume" finds the same four contacts as "lum", so the list is back at two rows because a new
    // search ran, not because it found fewer.
    QVERIFY(search(QStringLiteral("lume")));
    QCOMPARE(m_groups->rowCount(), 1 + 2);
    QTRY_VERIFY(!entry->isExpanded());

    // With no more rows than it shows, nothing expands.
    QVERIFY(search(QStringLiteral("ann")));
    QTRY_COMPARE(header().data(CoreSearchGroupEntry::ResultCountRole).toInt(), 1);
    QTRY_VERIFY(!header().data(CoreSearchGroupEntry::ExpandableRole).toBool());
    // One contact is within the limit of two, so the request to expand must be ignored and the
    // entry has to stay collapsed.
    entry->setExpanded(true);
    QVERIFY(!entry->isExpanded());
    QCOMPARE(m_groups->rowCount(), 1 + 1);
}

// The typed texts are searched one after another, and the rows are what the last one finds. The
// headers column says how many of those rows are headers, so that the test can work out the result
// count.
void TestSearchGroups::mainSearchListsMessagesWithContacts_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("headers");

    const int messages = SearchPagesModel::Messages;
    const int people = SearchPagesModel::Contacts;
    const QStringList floor{"Messages", "Floor tiles ordered", "The floor plan is ready"};
    const QStringList nils{"Contacts", "Bo Nilsson", "Directory", "Nils Dahl"};
    // Each shorter text finds more (Flora Lund in the directory, Ann's
    // planning message) than the last one typed.
    QTest::newRow("messages, answered at once") << QStringList{"f", "fl", "flo", "floor"} << 0 << messages << floor
                                                << 1;
    QTest::newRow("messages, answered late") << QStringList{"f", "fl", "flo", "floor"} << 40 << messages << floor
                                             << 1;
    QTest::newRow("people, answered at once") << QStringList{"n", "ni", "nil", "nils"} << 0 << people << nils << 2;
    QTest::newRow("people, answered late") << QStringList{"n", "ni", "nil", "nils"} << 40 << people << nils << 2;
    // Eight texts without a pause, each answered 40 ms late, so many searches overlap. The
    // people's texts come first to give the last one other answers to push aside.
    QTest::newRow("shorter again") << QStringList{"nils", "nil", "ni", "n", "f", "fl", "flo", "floor"} << 40
                                   << messages << floor << 1;
}

// The people and the messages found each list on their page; the page runs
// every text it is given, and only the last text's answers show.
void TestSearchGroups::mainSearchListsMessagesWithContacts()
{
    QFETCH(QStringList, typed);
    QFETCH(int, delayMs);
    QFETCH(int, pageKind);
    QFETCH(QStringList, rows);
    QFETCH(int, headers);
    m_source->setResponseDelayMs(delayMs);
    // No history is given, as the pages looked at here list people and messages. The pages have
    // result groups of their own, so m_groups isn't used.
    SearchManager manager(m_account.get(), m_source, nullptr, SearchManager::FullSearchMode, nullptr);
    SearchPage *page = manager.pageOfKind(pageKind);
    QVERIFY(page);
    CoreSearchResultGroups *groups = page->groupsModel();
    QAbstractItemModelTester tester(groups, QAbstractItemModelTester::FailureReportingMode::Fatal);
    manager.setActive(true);
    manager.setPageIndex(manager.pages()->indexOfKind(pageKind, -1));

    // Each text searched while the last one's answer may still be on its
    // way.
    for (const QString &text : qAsConst(typed)) {
        // The event loop doesn't turn between the texts, so no answer can arrive before the last
        // one is searched, even without a delay.
        manager.setSearchText(text);
        manager.runSearch();
    }
    QCOMPARE(manager.model(), groups);
    QTRY_COMPARE(rowTexts(groups), rows);
    QTRY_VERIFY(!groups->isSearching());
    // No older answer arrives late.
    QTRY_VERIFY(noAnswerUnderWay());
    // Read again once no answer is on its way: a late one that got through would show only now,
    // after the first comparison had passed.
    QCOMPARE(rowTexts(groups), rows);
    // Headers don't count as results: three rows with one header, or four with two, give 2 each.
    QCOMPARE(groups->resultCount(), rows.size() - headers);

    // An empty text has to clear the results within the call. The count is read again after the
    // source has come to rest, as an answer still under way mustn't bring rows back.
    manager.setSearchText(QString());
    manager.runSearch();
    QCOMPARE(groups->resultCount(), 0);
    QTRY_VERIFY(noAnswerUnderWay());
    QCOMPARE(groups->resultCount(), 0);
}

void TestSearchGroups::titlesFollowTheLanguage()
{
    // A call and a voice mail that the text finds in the history.
    QStandardItemModel history;
    // One entry of each kind, both with "Floor" in their text, so that the calls and the voice
    // mails each get a header. The model is declared before the manager that uses it and so
    // outlives it.
    for (const auto &entry : {qMakePair(QStringLiteral("Floor warden"), int(TimelineEntry::Call)),
                              qMakePair(QStringLiteral("Floor plan message"), int(TimelineEntry::VoiceMail))}) {
        auto *item = new QStandardItem(entry.first);
        item->setData(entry.second, CoreTimelineModel::KindRole);
        item->setData(entry.second == TimelineEntry::VoiceMail ? 6 : 4, CoreListRoles::ItemTypeRole);
        history.appendRow(item);
    }
    SearchManager manager(m_account.get(), m_source, &history, SearchManager::FullSearchMode, nullptr);
    manager.setActive(true);
    SearchPage *people = manager.pageOfKind(SearchPagesModel::Contacts);
    SearchPage *messages = manager.pageOfKind(SearchPagesModel::Messages);
    SearchPage *calls = manager.pageOfKind(SearchPagesModel::History);
    QVERIFY(people && messages && calls);
    // Only a group that finds something shows its header.
    people->setSearchText(QStringLiteral("lumeris"));
    messages->setSearchText(QStringLiteral("floor"));
    calls->setSearchText(QStringLiteral("floor"));
    // Collects the header rows of the three pages in a fixed order: people, messages, history.
    // Other rows are left out, as their texts don't depend on the language.
    const auto titles = [people, messages, calls] {
        QStringList texts;
        for (QAbstractItemModel *groups : {people->model(), messages->model(), calls->model()}) {
            for (int row = 0; row < groups->rowCount(); ++row) {
                const QModelIndex index = groups->index(row, 0);
                if (index.data(CoreListRoles::ItemTypeRole).toInt() == GroupsModel::Header)
                    texts.append(index.data().toString());
            }
        }
        return texts;
    };
    // Covers all pages, also those for which nothing was searched, since a page has its tooltip
    // whether or not it has rows.
    const auto tooltips = [&manager] {
        QStringList texts;
        for (int row = 0; row < manager.pages()->rowCount(); ++row)
            texts.append(manager.pages()->pageAt(row)->tooltip());
        return texts;
    };
    // "lumeris" is in the addresses of the contacts and of the directory entries, so the people's
    // page shows two headers. The retry waits for the answers of all three searches.
    QTRY_COMPARE(titles(), (QStringList{"Contacts", "Directory", "Messages", "Calls", "Voicemails"}));
    QCOMPARE(tooltips(), (QStringList{"All", "Messages", "Spaces", "People", "History", "Files"}));

    // The translation is loaded from the program's resources, so this call comes before load().
    initialiseLumerisTranslations();
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/lumeris_de.qm")));
    // Watches one page, to make sure a changed tooltip is announced and not merely returned when
    // somebody asks again.
    QSignalSpy tooltipChanged(people, &SearchPage::tooltipChanged);
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The language change reaches the pages and groups on the next turn.
    QTRY_COMPARE(titles(), (QStringList{"Kontakte", "Verzeichnis", "Nachrichten", "Anrufe", "Voicemails"}));
    // Needs no retry, as the titles above have waited for the language change. "Spaces" is the
    // same in both languages, so that page can't show whether its tooltip changed.
    QCOMPARE(tooltips(), (QStringList{"Alle", "Nachrichten", "Spaces", "Personen", "Verlauf", "Dateien"}));
    QVERIFY(!tooltipChanged.isEmpty());
    // The translator is a local, so it is taken out before it goes. The titles must return to
    // English as well, which shows that they follow each change and not just the first.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(titles(), (QStringList{"Contacts", "Directory", "Messages", "Calls", "Voicemails"}));
}

// The class with Q_OBJECT is defined in this source file, so the moc output included below has to
// be compiled along with it.
QTEST_MAIN(TestSearchGroups)
#include "tst_searchgroups.moc"
