// The main window page in the real standard client over the stand-in core,
// signed in with the demo account of the built-in provider file: the left
// pane follows its buttons model, the contacts show their presence, the
// history shows its filter tabs and voice mails, the keyboard moves through
// the lists, the search field feeds the search manager, the banner shows
// the account's problems, and every list has its empty state. Any QML
// warning fails the test.
//
// With LUMERIS_SCREENSHOT_DIR set, the page is saved there in the light and
// the dark style (run under xvfb-run for real pixels).

#include "app/language/TranslatorSet.h"
#include "app/start/StandardApplication.h"
#include "commscore/account/CoreAccount.h"
#include "models/search/SearchAllResults.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/search/CoreMessageResult.h"
#include "commscore/contacts/ContactReference.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "menus/handler/MenuBarHandler.h"
#include "commscore/account/AccountContext.h"
#include "commscore/search/CoreSearchConsumer.h"
#include "models/search/RecentSearchesModel.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchGroupWatcher.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/selection/SelectionHandlerBase.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "ui/framework/items/PresenceWatcherContext.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/lists/ErrorInfoModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"
#include "ui/mainwindow/presence/OwnPictureChanger.h"
#include "ui/windows/FullScreenVideo.h"
#include "ui/windows/VoicemailVideoWindow.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCursor>
#include <QSet>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QPainter>
#include <QPointer>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The client configuration that offers the add-in switch.
constexpr int addinConfiguration = 364;


// Every visible item below root (root included) with that object name.
QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += visibleItems(child, name);
    return found;
}

QQuickItem *visibleItem(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> items = visibleItems(root, name);
    return items.isEmpty() ? nullptr : items.first();
}

// What a screen reader hears an item called.
QString spokenName(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A contact row as a screen reader hears it: its name, and its presence
// after a comma when it shows one.
QString contactRowSpoken(QQuickItem *row)
{
    const QString name = row->property("name").toString();
    const QString presence = row->property("presenceText").toString();
    return presence.isEmpty() ? name : name + QStringLiteral(", ") + presence;
}

// Every text shown below root, visible ones only.
QStringList visibleTexts(QQuickItem *root)
{
    QStringList texts;
    if (!root || !root->isVisible())
        return texts;
    if (qstrcmp(root->metaObject()->className(), "QQuickText") == 0)
        texts.append(root->property("text").toString());
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        texts += visibleTexts(child);
    return texts;
}

// Every text below root that is cut short.
QStringList elidedTexts(QQuickItem *root)
{
    QStringList texts;
    if (qstrcmp(root->metaObject()->className(), "QQuickText") == 0 && root->property("truncated").toBool())
        texts.append(root->property("text").toString());
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        texts += elidedTexts(child);
    return texts;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The contact a list row shows, as its list hands it to a hover card: the
// row itself holds none.
QObject *contactOfRow(QQuickItem *row)
{
    QObject *list = row ? row->property("list").value<QObject *>() : nullptr;
    QVariant contact;
    if (!list || !QMetaObject::invokeMethod(list, "rowObject", Q_RETURN_ARG(QVariant, contact),
                                            Q_ARG(QVariant, row->property("rowIndex"))))
        return nullptr;
    return contact.value<QObject *>();
}

// The properties of a list row (beyond an item's own) that hold a contact,
// a history entry, a contact group or a found message: in a long list every visited row
// would keep its object, and the object's script wrapper, alive.
QStringList heldObjects(QQuickItem *row)
{
    QStringList held;
    const QMetaObject *type = row->metaObject();
    for (int i = QQuickItem::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QVariant value = type->property(i).read(row);
        auto *object = value.value<QObject *>();
        if (qobject_cast<Contact *>(object) || qobject_cast<TimelineEntry *>(object)
            || qobject_cast<CoreGroupEntry *>(object) || qobject_cast<SearchGroupWatcher *>(object)
            || qobject_cast<CoreMessageResult *>(object))
            held.append(QString::fromLatin1(type->property(i).name()));
    }
    return held;
}

} // namespace

class tst_MainWindowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pageOffersItsFunctions();
    void leftPaneFollowsTheButtonsModel();
    void contactsShowTheirPresence();
    void presenceWatcherReportsTheContactsInView_data();
    void presenceWatcherReportsTheContactsInView();
    void arrowsMoveThroughTheList();
    void searchFieldFeedsTheSearchManager();
    void searchFieldFocusReadiesTheContacts();
    void searchRowsShowTheirRowAfterEachKey();
    void anotherSearchTextStartsAtTheFirstRow();
    void searchShowsMessagesBesideContacts();
    void searchShowsTheHitOfALongMessage();
    void searchPagesAndAChatWithAnAddress();
    void searchGroupHeaderShowsMoreAndLess();
    void emptySearchFieldOffersRecentSearches();
    void recentSearchesAnswerTheKeyboard();
    void everySearchGroupReachesTheCore();
    void historyShowsCallsAndVoicemails();
    void listRowsHoldNoObjects();
    void historyTabsByKeyboard();
    void endedCallsShowInTheHistory_data();
    void endedCallsShowInTheHistory();
    void historyRowsAreNotCut();
    void chatHistoryShowsTheChats();
    void deleteOnAVoicemailAsksFirst();
    void aVideoVoicemailPlaysFullScreen();
    void anAudioVoicemailPlaysAndIsHeard();
    void bannerShowsTheAccountsProblems();
    void bannerFollowsTheCoreSources();
    void badgesFollowTheTimelineCounters();
    void callSettingsButtonShowsWhatIsOn();
    void callSettingsTipStaysAwayWhileItsMenuIsOpen();
    void badgePictureComesFromTheProvider_data();
    void badgePictureComesFromTheProvider();
    void listsWithoutRowsShowTheirEmptyState();
    void lightAndDarkStyles();
    void storedDarkModeSettingTakesEffect();
    void restingOnAContactShowsItsHoverCard();
    void hoverCardWaitsForThePointerAndStaysOffMenus();
    void rightClickSelectsTheRowAndAsksForItsMenu();
    void keyboardMenuOpensAtTheFocusedItem_data();
    void keyboardMenuOpensAtTheFocusedItem();
    void contactGroupsOpenTheirMenuAndMembers();
    void listKeepsItsFocusWhenItsMenuCloses_data();
    void listKeepsItsFocusWhenItsMenuCloses();
    void dialpadTakesANumber();
    void webButtonWithoutAnAddressSaysSo();
    void unreachablePageShowsTheClientsEmptyState();
    void openingAContactCallsIt_data();
    void openingAContactCallsIt();
    void ongoingRowShowsTheCallersPicture_data();
    void ongoingRowShowsTheCallersPicture();
    void callsArrivingAtOnceGetTheirRowsInOrder();
    void menuBarShowsTheWindowsMenus();
    void callAsListsTheDemosIdentities();
    void arrowsMoveBetweenOpenMenuBarMenus();
    void lowScreenHoldsTheWindowAndItsMenus();
    void contactsDropOntoACallUnderWay();
    void presenceMenuFollowsTheLanguage_data();
    void presenceMenuFollowsTheLanguage();
    void ownPictureComesFromItsDialog();

private:
    MainWindowController *window() const { return m_client.application()->mainWindowController(); }
    QQuickItem *page() const { return window() ? window()->rootObject() : nullptr; }
    QObject *contextObject(const char *name) const
    {
        return window()->windowContext()->contextProperty(QString::fromLatin1(name)).value<QObject *>();
    }
    LeftPaneButtonsModel *buttons() const
    {
        return qobject_cast<LeftPaneButtonsModel *>(window()->property("leftpaneButtonsModel").value<QObject *>());
    }
    // Signs in with the demo account, or the account without any data.
    bool signIn(bool emptyAccount = false);
    bool signInAs(const QString &user);
    // Waits for the next frame, by which the page has laid itself out.
    void settle();
    // The signed-in window's search, started from the menu over the
    // contacts with its field focused; each key runs it at once. Null when
    // the field did not take the focus.
    SearchManager *searchFromMenu();
    // The groups of the search's results that show only their first rows.
    static QList<CoreSearchGroupEntry *> expandableSearchGroups(SearchManager *search);
    // Whether the pointer's rest on a list row is still being timed.
    static bool isRestTimed(QQuickItem *row);
    void click(QQuickItem *item);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(const QString &text);
    // The demo account's history records of one kind ("call", "chat"), or
    // its voice mails.
    QJsonArray historyOf(const QString &kind) const;
    QJsonArray voiceMails() const { return m_demoAccount.value(QStringLiteral("voiceMails")).toArray(); }
    // The history list after a click on the filter tab with this text.
    QQuickItem *chooseHistoryTab(const QString &text);
    // Signs in and shows the voice mails; the list once it has them all
    // (null when it does not come).
    QQuickItem *signedInVoicemailList();
    // Moves the pointer (the cursor as well as the window's view of it) to
    // a point of the window.
    void pointAt(const QPoint &point);
    // The first contact row of the contacts view, once it has rows.
    QQuickItem *firstContactRow();
    // Opens a contact row (Enter or a double click), answers "Call" when
    // the call asks first, and gives the new session's id (0 for none).
    int callFromRow(QQuickItem *row, bool byKeyboard);
    // Saves the page with the hover card drawn where it stands.
    bool saveWithHoverCard(const QString &name);

    SignedOutClient<> m_client{QStringLiteral("page@lumeris.test"), QStringLiteral("Paige Turner")};
    QTemporaryDir m_providerFolder;
    QJsonObject m_demoAccount;
    QString m_password;
};

void tst_MainWindowPage::initTestCase()
{
    QVERIFY(m_client.start());

    // The built-in provider file with the demo account's data, under a
    // password of this run.
    QFile builtIn(QStringLiteral(":/commscore/provider.json"));
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    QJsonObject provider = QJsonDocument::fromJson(builtIn.readAll()).object();
    QJsonArray accounts = provider.value(QStringLiteral("accounts")).toArray();
    QVERIFY(!accounts.isEmpty());
    m_demoAccount = accounts.first().toObject();
    m_password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_demoAccount.insert(QStringLiteral("password"), m_password);
    // No web engine in these tests: without their addresses the web buttons'
    // views show their error text instead of loading a page.
    m_demoAccount.remove(QStringLiteral("context"));
    // A second account has nothing yet: no contacts, no history.
    const QJsonObject emptyAccount{{"userName", "empty@lumeris.test"},
                                   {"password", m_password},
                                   {"displayName", "Emery Mpty"},
                                   {"configuration", m_demoAccount.value(QStringLiteral("configuration"))}};
    // A third has more contacts than the list shows at once.
    QJsonArray manyContacts;
    for (int i = 0; i < 80; ++i) {
        const QString number = QString::number(100 + i);
        manyContacts.append(QJsonObject{{"id", "m-" + number},
                                        {"address", "member" + number + "@lumeris.test"},
                                        {"displayName", "Member " + number},
                                        {"presence", int(PresenceState::Available)}});
    }
    QJsonObject crowdedConfiguration = m_demoAccount.value(QStringLiteral("configuration")).toObject();
    crowdedConfiguration.insert(QStringLiteral("19"), true);
    const QJsonObject crowdedAccount{{"userName", "crowded@lumeris.test"},
                                     {"password", m_password},
                                     {"displayName", "Crow Ded"},
                                     {"configuration", crowdedConfiguration},
                                     {"contacts", manyContacts}};
    provider.insert(QStringLiteral("accounts"), QJsonArray{m_demoAccount, emptyAccount, crowdedAccount});
    provider.insert(QStringLiteral("stepDelayMs"), 0);

    QVERIFY(m_providerFolder.isValid());
    const QString path = m_providerFolder.filePath(QStringLiteral("provider.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(provider).toJson());
    file.close();
    QVERIFY(CoreControl::loadProviderFile(path));
    CoreControl::setStepInterval(0);
}

void tst_MainWindowPage::cleanupTestCase()
{
    m_client.stop();
}

void tst_MainWindowPage::cleanup()
{
    CoreControl::setConfigurationValue(addinConfiguration, QVariant());
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    UiStyle::instance()->setDarkMode(false);
    // Opening a contact calls it: a call still running would make signing
    // out ask first.
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    QVERIFY(!m_client.application()->primaryCoreObject() || m_client.signOut());
}

bool tst_MainWindowPage::signIn(bool emptyAccount)
{
    return signInAs(emptyAccount ? QStringLiteral("empty@lumeris.test")
                                 : m_demoAccount.value(QStringLiteral("userName")).toString());
}

bool tst_MainWindowPage::signInAs(const QString &user)
{
    LoginHandler *login = m_client.login();
    if (!QTest::qWaitFor([login] { return login->isReadyForSignIn(); }, 5000))
        return false;
    if (!login->signIn(user, m_password))
        return false;
    if (!QTest::qWaitFor([this] { return window() && window()->isVisible() && page(); }, 5000))
        return false;
    if (!QTest::qWaitForWindowExposed(window()))
        return false;
    // The searches of an earlier case would take the arrow keys of the
    // empty search field: each case starts without any.
    if (auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"))) {
        if (search->recentSearches())
            search->recentSearches()->clear();
    }
    window()->requestActivate();
    return QTest::qWaitForWindowActive(window());
}

SearchManager *tst_MainWindowPage::searchFromMenu()
{
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    if (!search)
        return nullptr;
    search->setTypingDelay(0);
    window()->showContactsView();
    window()->startSearchFromMenu();
    const bool focused = QTest::qWaitFor([this] {
        return window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput";
    }, 5000);
    return focused ? search : nullptr;
}

QList<CoreSearchGroupEntry *> tst_MainWindowPage::expandableSearchGroups(SearchManager *search)
{
    QList<CoreSearchGroupEntry *> groups;
    const QAbstractItemModel *results = search->model();
    for (int row = 0; row < results->rowCount(); ++row) {
        auto *entry = qobject_cast<CoreSearchGroupEntry *>(
            results->index(row, 0).data(CoreSearchGroupEntry::EntryRole).value<QObject *>());
        if (entry && entry->isExpandable())
            groups.append(entry);
    }
    return groups;
}

void tst_MainWindowPage::settle()
{
    // A view that has just come up is laid out before the next frame; what
    // that sets off (a view placing its rows again) is done once the items
    // are at rest.
    QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
    window()->update();
    swapped.wait(2000);
    // The checks that follow fail on their own if the items never rest.
    const bool atRest = QTest::qWaitFor([this] { return QuickItems::isAtRest(window()); }, 5000);
    Q_UNUSED(atRest)
}

bool tst_MainWindowPage::isRestTimed(QQuickItem *row)
{
    // The row's own timer, after which a pointer resting on it asks for the
    // hover card.
    const QList<QObject *> own = row->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QObject *object : own) {
        if (object->inherits("QQmlTimer") && object->property("running").toBool())
            return true;
    }
    return false;
}

void tst_MainWindowPage::click(QQuickItem *item)
{
    QVERIFY(item);
    settle();
    QTest::mouseMove(window(), centreOf(item));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void tst_MainWindowPage::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
}

void tst_MainWindowPage::typeText(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(window(), character.toLatin1());
}

QJsonArray tst_MainWindowPage::historyOf(const QString &kind) const
{
    QJsonArray records;
    for (const QJsonValue &record : m_demoAccount.value(QStringLiteral("history")).toArray()) {
        if (record.toObject().value(QStringLiteral("kind")).toString() == kind)
            records.append(record);
    }
    return records;
}

QQuickItem *tst_MainWindowPage::chooseHistoryTab(const QString &text)
{
    if (!QTest::qWaitFor([this] { return visibleItems(page(), QStringLiteral("historyTab")).size() > 1; }, 5000))
        return nullptr;
    for (QQuickItem *tab : visibleItems(page(), QStringLiteral("historyTab"))) {
        if (tab->property("text").toString() == text)
            click(tab);
    }
    return visibleItem(page(), QStringLiteral("historyList"));
}

QQuickItem *tst_MainWindowPage::signedInVoicemailList()
{
    if (!signIn())
        return nullptr;
    window()->showCallHistory();
    if (!QTest::qWaitFor([this] { return visibleItem(page(), QStringLiteral("historyList")) != nullptr; }, 5000))
        return nullptr;
    QQuickItem *list = chooseHistoryTab(QStringLiteral("Voicemail"));
    const int expected = voiceMails().size();
    if (!list || !QTest::qWaitFor([list, expected] { return list->property("count").toInt() == expected; }, 5000))
        return nullptr;
    return list;
}

void tst_MainWindowPage::pageOffersItsFunctions()
{
    QVERIFY(signIn());
    // The controller calls these by name, without arguments. Opening comes
    // before anything is chosen: it would call the contact, and the call
    // would stay in the history the later cases count.
    for (const char *function : {"openSelection", "clearSearchField", "setSearchFieldFocused", "nextContact",
                                 "prevContact", "windowResized", "activateHubView"}) {
        QVERIFY2(QMetaObject::invokeMethod(page(), function), function);
    }
    // activateHubView made the hub the active view.
    QCOMPARE(buttons()->activeView(), int(LeftPaneButtonsModel::Hub));
    QVERIFY(visibleItem(page(), QStringLiteral("hubView")));

    // The controller hands the voice-mail count over as it comes.
    QVERIFY(page()->property("voiceMailMessagesCount").isValid());
    window()->updateVoiceMailMessagesCount(QVariant(3));
    QCOMPARE(page()->property("voicemailCount").toInt(), 3);
    window()->updateVoiceMailMessagesCount(QVariant(QStringLiteral("not a number")));
    QCOMPARE(page()->property("voicemailCount").toInt(), 0);
    window()->updateVoiceMailMessagesCount(QVariant(-4));
    QCOMPARE(page()->property("voicemailCount").toInt(), 0);
}

void tst_MainWindowPage::leftPaneFollowsTheButtonsModel()
{
    QVERIFY(signIn());
    QAbstractItemModel *sorted = window()->property("leftpaneButtonsSorted").value<QAbstractItemModel *>();
    QVERIFY(sorted);
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("viewButton")).size(), sorted->rowCount());
    QVERIFY(sorted->rowCount() > 0);
    const QList<QQuickItem *> viewButtons = visibleItems(page(), QStringLiteral("viewButton"));

    // Each button in the model's order opens its view, and only its button
    // is marked.
    for (int row = 0; row < sorted->rowCount(); ++row) {
        const int view = sorted->index(row, 0).data(LeftPaneButtonsModel::ButtonTypeRole).toInt();
        click(viewButtons.at(row));
        QTRY_COMPARE(buttons()->activeView(), view);
        for (int other = 0; other < viewButtons.size(); ++other)
            QCOMPARE(viewButtons.at(other)->property("active").toBool(), other == row);
        const bool people = view == LeftPaneButtonsModel::Contacts || view == LeftPaneButtonsModel::Directory;
        const bool history = view == LeftPaneButtonsModel::CallHistory || view == LeftPaneButtonsModel::ChatHistory;
        QCOMPARE(bool(visibleItem(page(), QStringLiteral("peopleList"))), people);
        QCOMPARE(bool(visibleItem(page(), QStringLiteral("historyList"))), history);
        // The history views bring their own filter: the chats, or the
        // calls (or voice mails) whatever the other view had chosen.
        const int filter = window()->property("timelinefilterflag").toInt();
        if (view == LeftPaneButtonsModel::ChatHistory)
            QTRY_COMPARE(window()->property("timelinefilterflag").toInt(), 1);
        else if (view == LeftPaneButtonsModel::CallHistory)
            QTRY_VERIFY2(window()->property("timelinefilterflag").toInt() != 1, qPrintable(QString::number(filter)));
    }

    // The settings button is no row of the model: it opens view 9.
    click(visibleItem(page(), QStringLiteral("settingsButton")));
    QTRY_COMPARE(buttons()->activeView(), int(LeftPaneButtonsModel::Settings));
    QVERIFY(visibleItem(page(), QStringLiteral("settingsButton"))->property("active").toBool());
    // It lists the settings pages of the signed-in account.
    QQuickItem *settingsPages = visibleItem(page(), QStringLiteral("settingsPages"));
    QVERIFY(settingsPages);
    QTRY_VERIFY(settingsPages->property("count").toInt() >= 2);
    QVERIFY(!visibleItem(page(), QStringLiteral("serviceHomeHubNone")));
}

void tst_MainWindowPage::contactsShowTheirPresence()
{
    QVERIFY(signIn());
    window()->showContactsView();
    QQuickItem *list = visibleItem(page(), QStringLiteral("peopleList"));
    QVERIFY(list);
    const QJsonArray contacts = m_demoAccount.value(QStringLiteral("contacts")).toArray();
    QVERIFY(!contacts.isEmpty());
    QTRY_COMPARE(list->property("count").toInt(), contacts.size());
    QVERIFY(!visibleItem(list, QStringLiteral("emptyState")));

    // A row shows the contact's name and presence; the presence follows
    // the core.
    const QJsonObject contact = contacts.first().toObject();
    QVERIFY(visibleTexts(list).contains(contact.value(QStringLiteral("displayName")).toString()));
    QCOMPARE(contact.value(QStringLiteral("presence")).toInt(), int(PresenceState::Available));
    const QString address = contact.value(QStringLiteral("address")).toString();
    const int busy = visibleTexts(list).count(QStringLiteral("Busy"));
    const int available = visibleTexts(list).count(QStringLiteral("Available"));
    QVERIFY(available > 0);
    QCOMPARE(CoreControl::setContactPresence(address, PresenceState::Busy), 1);
    QTRY_COMPARE(visibleTexts(list).count(QStringLiteral("Busy")), busy + 1);
    QCOMPARE(visibleTexts(list).count(QStringLiteral("Available")), available - 1);
    QCOMPARE(CoreControl::setContactPresence(address, PresenceState::Available), 1);
    QTRY_COMPARE(visibleTexts(list).count(QStringLiteral("Busy")), busy);

    // The rows' presence texts follow the language, and come back with it,
    // however many rows have shown them before.
    {
        TranslatorSet german;
        const QString translations = QStringLiteral(":/translations");
        QVERIFY(german.install(0, QStringLiteral("lumeris_de"), translations));
        QVERIFY(german.install(1, QStringLiteral("lumeris_qml_de"), translations));
        QTRY_COMPARE(visibleTexts(list).count(QStringLiteral("Verfügbar")), available);
        QCOMPARE(visibleTexts(list).count(QStringLiteral("Available")), 0);
    }
    QTRY_COMPARE(visibleTexts(list).count(QStringLiteral("Available")), available);

    // Once a screen reader reads the window, it hears each row as its name
    // and presence, in the language shown.
    QAccessible::setActive(true);
    const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
    const QList<QQuickItem *> rows = visibleItems(list, QStringLiteral("contactRow"));
    QVERIFY(!rows.isEmpty());
    const QString firstName = contact.value(QStringLiteral("displayName")).toString();
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [&firstName](QQuickItem *row) {
        return spokenName(row) == firstName + QStringLiteral(", Available");
    }));
    for (QQuickItem *row : rows)
        QCOMPARE(spokenName(row), contactRowSpoken(row));
    {
        TranslatorSet german;
        const QString translations = QStringLiteral(":/translations");
        QVERIFY(german.install(0, QStringLiteral("lumeris_de"), translations));
        QVERIFY(german.install(1, QStringLiteral("lumeris_qml_de"), translations));
        QTRY_COMPARE(visibleTexts(list).count(QStringLiteral("Verfügbar")), available);
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [&firstName](QQuickItem *row) {
            return spokenName(row) == firstName + QStringLiteral(", Verfügbar");
        }));
        for (QQuickItem *row : rows)
            QCOMPARE(spokenName(row), contactRowSpoken(row));
    }
}

void tst_MainWindowPage::presenceWatcherReportsTheContactsInView_data()
{
    QTest::addColumn<bool>("messagingPresence");
    QTest::newRow("messaging-service presence") << true;
    QTest::newRow("telephony presence") << false;
}

void tst_MainWindowPage::presenceWatcherReportsTheContactsInView()
{
    QFETCH(bool, messagingPresence);
    CoreControl::setMessagingPresenceVariant(messagingPresence);
    ContactReference::clearLastVisible();
    const auto restore = qScopeGuard([] { CoreControl::setMessagingPresenceVariant(false); });
    QVERIFY(signInAs(QStringLiteral("crowded@lumeris.test")));
    window()->showContactsView();
    QQuickItem *list = visibleItem(page(), QStringLiteral("peopleList"));
    QVERIFY(list);
    QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 80, 20000);
    auto *view = list->property("view").value<QQuickItem *>();
    QVERIFY(view);

    // The contacts of the rows the view shows now, top to bottom, read from
    // the rows themselves.
    const auto contactsInView = [view] {
        const qreal top = view->property("contentY").toReal();
        const qreal bottom = top + view->height();
        QMap<qreal, QObject *> byPosition;
        for (QQuickItem *row : visibleItems(view, QStringLiteral("contactRow"))) {
            if (row->y() + row->height() > top && row->y() < bottom)
                byPosition.insert(row->y(), contactOfRow(row));
        }
        return byPosition.values();
    };
    const auto reported = [] {
        QList<QObject *> contacts;
        for (const QPointer<Contact> &contact : ContactReference::lastVisible())
            contacts.append(contact.data());
        return contacts;
    };

    if (!messagingPresence) {
        settle();
        QTest::qWait(400);
        QVERIFY(page()->findChildren<PresenceWatcherContext *>().isEmpty());
        QVERIFY(ContactReference::lastVisible().isEmpty());
        return;
    }
    // The first report may come while the list still settles (rows filled,
    // the view sized); the watcher reports again once it rests.
    // Generous waits: on a loaded machine the list may take seconds to rest.
    QTRY_VERIFY_WITH_TIMEOUT(!reported().isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(reported(), contactsInView(), 20000);
    QVERIFY(reported().size() < 80);
    const QList<QObject *> atTheTop = reported();

    // Scrolling to the end reports the rows that came into view, once the
    // view rests.
    QMetaObject::invokeMethod(view, "positionViewAtEnd");
    QTRY_VERIFY_WITH_TIMEOUT(reported() != atTheTop, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(reported(), contactsInView(), 20000);
    QVERIFY(!reported().contains(atTheTop.first()));
}

void tst_MainWindowPage::arrowsMoveThroughTheList()
{
    QVERIFY(signIn());
    window()->showContactsView();
    auto *handler = qobject_cast<SelectionHandlerBase *>(contextObject("contactSelectionHandler"));
    QVERIFY(handler);
    QQuickItem *list = visibleItem(page(), QStringLiteral("peopleList"));
    QTRY_VERIFY(list->property("count").toInt() >= 3);

    // From the search field the down arrow enters the list at its first row.
    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    press(Qt::Key_Down);
    QTRY_COMPARE(handler->currentIndex(), 0);
    press(Qt::Key_Down);
    QCOMPARE(handler->currentIndex(), 1);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(handler->currentIndex(), 1);
    QCOMPARE(handler->selection().size(), 1);
    press(Qt::Key_End);
    QCOMPARE(handler->currentIndex(), list->property("count").toInt() - 1);
    // Past the end the row stays.
    press(Qt::Key_Down);
    QCOMPARE(handler->currentIndex(), list->property("count").toInt() - 1);
    press(Qt::Key_Home);
    QCOMPARE(handler->currentIndex(), 0);

    // The controller's navigation reaches the same list.
    window()->nextContact();
    QCOMPARE(handler->currentIndex(), 1);
    window()->prevContact();
    QCOMPARE(handler->currentIndex(), 0);

    // A printable key goes on in the search field.
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    press(Qt::Key_L);
    QCOMPARE(search->searchText(), QStringLiteral("l"));
    QCOMPARE(window()->activeFocusItem()->objectName(), QStringLiteral("searchInput"));
    QVERIFY(!list->isAncestorOf(window()->activeFocusItem()));
}

void tst_MainWindowPage::searchFieldFeedsTheSearchManager()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    window()->showContactsView();
    // The contacts below the demo's groups.
    QQuickItem *people = visibleItem(page(), QStringLiteral("peopleList"));
    QVERIFY(people);
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("contactGroupsPane")));
    settle();
    const qreal peopleHeight = people->height();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("okafor"));
    QCOMPARE(search->searchText(), QStringLiteral("okafor"));
    QVERIFY(search->isActive());
    QVERIFY(visibleItem(page(), QStringLiteral("searchClearButton")));

    // The results take the view's place: first the contacts that match,
    // then, on its chip, the history with them.
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QVERIFY(!visibleItem(page(), QStringLiteral("peopleList")));
    // The hidden contact list keeps its place below the hidden groups: it
    // makes no rows for room no one sees.
    QCOMPARE(people->height(), peopleHeight);
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchContactRow")).size(), 1);
    QTRY_VERIFY(visibleTexts(results).contains(QStringLiteral("Sam Okafor")));
    for (QQuickItem *chip : visibleItems(page(), QStringLiteral("searchPageChip"))) {
        if (chip->property("text").toString() == QLatin1String("History"))
            click(chip);
    }
    QTRY_COMPARE(search->shownPageKind(), int(SearchPagesModel::History));
    QTRY_VERIFY(results->property("count").toInt() > 0);
    QVERIFY(visibleItem(results, QStringLiteral("entryName")));
    // The calls and the voice mails under headers of their own.
    QTRY_VERIFY(!visibleItems(results, QStringLiteral("searchGroupHeader")).isEmpty());
    for (QQuickItem *header : visibleItems(results, QStringLiteral("searchGroupHeader"))) {
        const QString title = header->property("title").toString();
        QVERIFY2(title == QLatin1String("Calls") || title == QLatin1String("Voicemails"), qPrintable(title));
    }
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search.png")));
    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");

    // Escape clears the text; the clear button and the controller do too.
    press(Qt::Key_Escape);
    QCOMPARE(search->searchText(), QString());
    QVERIFY(!visibleItem(page(), QStringLiteral("searchClearButton")));
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("searchList")));
    QVERIFY(visibleItem(page(), QStringLiteral("peopleList")));
    typeText(QStringLiteral("le"));
    click(visibleItem(page(), QStringLiteral("searchClearButton")));
    QCOMPARE(search->searchText(), QString());
    typeText(QStringLiteral("ra"));
    QSignalSpy dialpadText(window(), &MainWindowController::dialpadText);
    window()->clearSearchField();
    QCOMPARE(search->searchText(), QString());
    QCOMPARE(dialpadText.count(), 1);

    // A pasted tab becomes a blank in the search text.
    QQuickItem *input = visibleItem(page(), QStringLiteral("searchInput"));
    QVERIFY(input);
    QVERIFY(QMetaObject::invokeMethod(input, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("le\tna"))));
    QCOMPARE(input->property("text").toString(), QStringLiteral("le na"));
    window()->clearSearchField();
}

// The focus in the search field readies the account's contacts for the
// search before the first key, without opening the search.
void tst_MainWindowPage::searchFieldFocusReadiesTheContacts()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(search && account && account->searchSource());
    QVERIFY(!search->isActive());
    if (window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput")
        window()->contentItem()->forceActiveFocus();
    QVERIFY(!account->searchSource()->isContactSearchPrepared());
    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    QTRY_VERIFY(account->searchSource()->isContactSearchPrepared());
    QVERIFY(!search->isActive());
}

// The rows of "All" change in place as keys are typed: every row the view
// shows is, after each key and after "More", the row of the results at
// its place; also after a key typed while the history's rows of the one
// before were still being found, and after a call that came meanwhile.
void tst_MainWindowPage::searchRowsShowTheirRowAfterEachKey()
{
    QVERIFY(signIn());
    SearchManager *search = searchFromMenu();
    QVERIFY(search);
    // The text a row of the results shows, and the one its delegate shows.
    const auto expected = [search](int row) {
        const QAbstractItemModel *results = search->model();
        const QModelIndex index = results->index(row, 0);
        const auto value = [&](const char *name) {
            const QList<int> roles = results->roleNames().keys(name);
            return roles.isEmpty() ? QString() : index.data(roles.first()).toString();
        };
        if (index.data(CoreListRoles::ItemTypeRole).toInt() == GroupsModel::Header)
            return QStringLiteral("[%1]").arg(value("groupTitle"));
        if (index.data(SearchAllResults::PageKindRole).toInt() == SearchPagesModel::History)
            return value("name").isEmpty() ? value("address") : value("name");
        return value("displayName").isEmpty() ? value("display") : value("displayName");
    };
    const auto shown = [](QQuickItem *item) {
        if (!item)
            return QString();
        if (item->objectName() == QLatin1String("searchGroupHeader"))
            return QStringLiteral("[%1]").arg(item->property("title").toString());
        return item->property("name").toString();
    };
    const auto stale = [&]() {
        QQuickItem *results = visibleItem(page(), QStringLiteral("searchList"));
        QQuickItem *view = results ? results->property("view").value<QQuickItem *>() : nullptr;
        QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content)
            return QStringLiteral("no list");
        QStringList wrong;
        for (QQuickItem *row : content->childItems()) {
            const QVariant index = row->property("rowIndex");
            if (!row->isVisible() || !index.isValid() || index.toInt() < 0
                || index.toInt() >= search->model()->rowCount())
                continue;
            // Only the rows in view are made: the rows below it would be
            // pushed down by each group that answers.
            if (row->y() >= view->property("contentY").toReal() + view->height()) {
                wrong.append(QStringLiteral("%1: made below the view").arg(index.toInt()));
                continue;
            }
            const QString text = shown(row->property("item").value<QQuickItem *>());
            if (text != expected(index.toInt()))
                wrong.append(QStringLiteral("%1: %2 for %3").arg(index.toInt()).arg(text, expected(index.toInt())));
        }
        return wrong.join(QStringLiteral("; "));
    };
    // Keys one at a time ("<" takes one back, "+" shows the first group
    // that has more rows in full, "call" adds a call to the history). A key
    // that ends in ">" runs its search at once and the next step follows
    // before its answer.
    int calls = 0;
    for (QString key : {"a", "n", "<", "<", "e", "+", "l", "<", "<", "o", "k", "<", "<", "a", "n>", "d", "<>",
                        "call", "+", "d>", "<>", "e>", "call", "<"}) {
        const bool typedOn = key.size() > 1 && key.endsWith(QLatin1Char('>'));
        if (typedOn)
            key.chop(1);
        if (key == QLatin1String("call")) {
            CoreTimelineRecord record;
            record.id = QStringLiteral("search-call-%1").arg(++calls);
            record.kind = 0;
            record.name = QStringLiteral("Andrea Nordin");
            record.address = QStringLiteral("+1 555 0177");
            record.time = QDateTime::currentDateTimeUtc();
            QCOMPARE(CoreControl::addCallHistoryEntry(record), 1);
        } else if (key == QLatin1String("+")) {
            const QList<CoreSearchGroupEntry *> groups = expandableSearchGroups(search);
            if (!groups.isEmpty())
                groups.first()->setExpanded(true);
        } else if (key == QLatin1String("<")) {
            press(Qt::Key_Backspace);
        } else {
            typeText(key);
        }
        if (typedOn) {
            search->runSearch();
            continue;
        }
        QTRY_VERIFY(!search->isSearching());
        if (search->searchText().isEmpty())
            continue;
        QTRY_VERIFY2(stale().isEmpty(), qPrintable(search->searchText() + QLatin1String(": ") + stale()));
    }
    window()->clearSearchField();
    // The calls added go again: the next tests see the history as given.
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account && account->timelineData());
    for (int call = 1; call <= calls; ++call)
        QVERIFY(account->timelineData()->removeEntry(QStringLiteral("search-call-%1").arg(call)));
}

void tst_MainWindowPage::anotherSearchTextStartsAtTheFirstRow()
{
    QVERIFY(signIn());
    SearchManager *search = searchFromMenu();
    QVERIFY(search);
    const auto showEveryRow = [search] {
        for (CoreSearchGroupEntry *group : expandableSearchGroups(search))
            group->setExpanded(true);
    };
    typeText(QStringLiteral("e"));
    QTRY_VERIFY(!search->isSearching());
    showEveryRow();
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    auto *view = results->property("view").value<QQuickItem *>();
    QVERIFY(view);
    // Some rows down through the results.
    constexpr qreal down = 150;
    QTRY_VERIFY(view->property("contentHeight").toReal() > view->height() + 2 * down);
    view->setProperty("contentY", view->property("contentY").toReal() + down);
    QTRY_VERIFY(!view->property("atYBeginning").toBool());
    const qreal scrolled = view->property("contentY").toReal();

    // The same text again (a service that comes back) keeps the place.
    search->runSearch();
    QTRY_VERIFY(!search->isSearching());
    QCOMPARE(view->property("contentY").toReal(), scrolled);

    // Another text shows its first group, not the rows where the last
    // text's results were left.
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("a"));
    QTRY_COMPARE(search->searchText(), QStringLiteral("a"));
    QTRY_VERIFY(!search->isSearching());
    showEveryRow();
    QTRY_VERIFY(view->property("contentHeight").toReal() > view->height() + 2 * down);
    QVERIFY(view->property("atYBeginning").toBool());
    window()->clearSearchField();
}

void tst_MainWindowPage::searchShowsMessagesBesideContacts()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    SearchPage *all = search->pageOfKind(SearchPagesModel::All);
    QVERIFY(all);
    QAbstractItemModelTester tester(all->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");

    // Typed on quickly: the messages found are those of the whole word,
    // never those of a shorter text typed before.
    typeText(QStringLiteral("facilities"));
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 2);
    QTRY_VERIFY(visibleTexts(results).contains(QStringLiteral("Messages")));
    // A shorter text's answer may show until the whole word's arrives.
    const auto firstText = [&results] {
        const QList<QQuickItem *> rows = visibleItems(results, QStringLiteral("searchMessageRow"));
        QQuickItem *text = rows.isEmpty() ? nullptr : visibleItem(rows.first(), QStringLiteral("messageText"));
        return text ? text->property("text").toString() : QString();
    };
    QTRY_COMPARE(firstText(), QStringLiteral("<b>Facilities</b> sent the quote."));
    QQuickItem *first = visibleItems(results, QStringLiteral("searchMessageRow")).first();
    QCOMPARE(visibleItem(first, QStringLiteral("messageParticipants"))->property("text").toString(),
             QStringLiteral("Sam Okafor"));
    for (QQuickItem *row : visibleItems(results, QStringLiteral("searchMessageRow")))
        QCOMPARE(heldObjects(row), QStringList());
    QTest::qWait(300);
    QCOMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 2);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-messages-light.png")));
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    QTest::qWait(100);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-messages-dark.png")));
    UiStyle::instance()->setDarkMode(false);

    // Opening the message opens the conversation it was written in: the
    // chat with its contact.
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(first));
    QTRY_COMPARE(search->searchText(), QString());
    QTRY_COMPARE(CoreControl::communicationSessionIds().size(), 1);
    CoreSessionControl *sessions = m_client.application()->primaryCoreObject()->sessionControl();
    const int chatId = CoreControl::communicationSessionIds().first();
    QVERIFY(sessions->session(chatId) && sessions->session(chatId)->contact());
    QCOMPARE(sessions->session(chatId)->contact()->displayName(), QStringLiteral("Sam Okafor"));
    QVERIFY(sessions->session(chatId)->chat());
    // Its chat page, in a tab or a window of its own, shows the message
    // found, marked; the chat forgets it once shown.
    const auto chatList = [] {
        for (QWindow *shown : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(shown);
            if (QQuickItem *list = quick && quick->isVisible()
                    ? visibleItem(quick->contentItem(), QStringLiteral("chatMessageList")) : nullptr)
                return list;
        }
        return static_cast<QQuickItem *>(nullptr);
    };
    QTRY_VERIFY(chatList());
    QTRY_COMPARE(chatList()->property("foundMessageId").toString(), QStringLiteral("s-9"));
    QTRY_COMPARE(visibleItems(chatList(), QStringLiteral("foundMark")).size(), 1);
    QCOMPARE(sessions->session(chatId)->chat()->chatModel()->messageIdToShow(), QString());
    CoreControl::endCall(chatId);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // The chat may have had a window of its own: the main window takes the
    // keys again once it is active.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    // A surname that no message and no directory entry holds: the contact
    // found and the call with her are counted, and the page does not also
    // say "No matches".
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("Berg"));
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchContactRow")).size(), 1);
    QObject *groups = search->property("model").value<QObject *>();
    QCOMPARE(groups, all->model());
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchHistoryRow")).size(), 1);
    QTRY_COMPARE(groups->property("resultCount").toInt(), 2);
    QVERIFY(!visibleItem(results, QStringLiteral("emptyState")));

    // A name that a contact, a directory entry and a message share: each
    // group lists its own below its header, in the order of the groups.
    window()->clearSearchField();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("lena"));
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchContactRow")).size(), 2);
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 1);
    QTRY_COMPARE(groups->property("resultCount").toInt(), 4);
    // The rows from the top: headers by title, people by name.
    const auto shownRows = [&results] {
        QMap<qreal, QString> shown;
        const auto place = [&shown, &results](const char *name, const char *property) {
            for (QQuickItem *row : visibleItems(results, QString::fromLatin1(name)))
                shown.insert(row->mapToItem(results, QPointF()).y(), row->property(property).toString());
        };
        place("searchGroupHeader", "title");
        place("searchContactRow", "name");
        place("searchHistoryRow", "name");
        place("searchMessageRow", "objectName");
        return shown.values();
    };
    QTRY_COMPARE(shownRows(), (QStringList{"Contacts", "Lena Fischer", "Directory", "Lena Hoffmann", "Calls",
                                           "Lena Fischer", "Messages", "searchMessageRow"}));
    QTRY_COMPARE(firstText(), QStringLiteral("Great, please forward it to <b>Lena</b> as well."));
    QVERIFY(!visibleItem(results, QStringLiteral("emptyState")));

    // The provider deletes the chat of the message found: opening it opens
    // no empty chat, and the search says that the conversation is gone.
    QCOMPARE(ProviderCommands::run(QStringLiteral("chat-delete"), {QStringLiteral("c-1001")}), QString());
    QVERIFY(!visibleItem(page(), QStringLiteral("searchNotice")));
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier,
                       centreOf(visibleItems(results, QStringLiteral("searchMessageRow")).constFirst()));
    QQuickItem *notice = nullptr;
    QTRY_VERIFY((notice = visibleItem(page(), QStringLiteral("searchNotice"))));
    QCOMPARE(notice->property("text").toString(), QStringLiteral("This conversation is no longer available."));
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
    QCOMPARE(search->searchText(), QStringLiteral("lena"));

    // A text that nothing holds: no group shows its header, and the list
    // says that nothing was found for it.
    window()->clearSearchField();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("zqxv"));
    QQuickItem *nothing = nullptr;
    QTRY_VERIFY((nothing = visibleItem(results, QStringLiteral("emptyState"))));
    QCOMPARE(nothing->property("text").toString(), QStringLiteral("No results for “zqxv”"));
    QVERIFY(visibleItems(results, QStringLiteral("searchGroupHeader")).isEmpty());
    QCOMPARE(groups->property("resultCount").toInt(), 0);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-nothing.png")));
}

// The page chips over the results, All first; an e-mail address typed in
// the field offers a chat with it.
// A message whose found word lies far into it: its row shows the part
// around the word, the word whole within the row's width. (On the account
// of many contacts, whose history no other test counts.)
void tst_MainWindowPage::searchShowsTheHitOfALongMessage()
{
    QVERIFY(signInAs(QStringLiteral("crowded@lumeris.test")));
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("agenda item %1, ").arg(i);
    text += QStringLiteral("then the zanzibar offsite and the rest of the plan.");
    QCOMPARE(ProviderCommands::run(QStringLiteral("chat"), {QStringLiteral("m-100"), text}), QString());
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("zanzibar"));
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 1);
    QQuickItem *row = visibleItems(results, QStringLiteral("searchMessageRow")).constFirst();
    QQuickItem *shown = visibleItem(row, QStringLiteral("messageText"));
    QVERIFY(shown);
    const QString mark = QStringLiteral("<b>zanzibar</b>");
    QTRY_VERIFY(shown->property("text").toString().contains(mark));
    const QString marked = shown->property("text").toString();
    QVERIFY2(marked.startsWith(QChar(0x2026)), qPrintable(marked));
    QTextDocument lead;
    lead.setHtml(marked.left(marked.indexOf(mark)));
    const QFontMetricsF metrics(shown->property("font").value<QFont>());
    QVERIFY2(metrics.horizontalAdvance(lead.toPlainText() + QStringLiteral("zanzibar")) <= shown->width(),
             qPrintable(marked));
}

void tst_MainWindowPage::searchPagesAndAChatWithAnAddress()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("facilities"));
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    QCOMPARE(search->shownPageKind(), int(SearchPagesModel::All));
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 2);

    QStringList chips;
    QQuickItem *messagesChip = nullptr;
    for (QQuickItem *chip : visibleItems(page(), QStringLiteral("searchPageChip"))) {
        chips.append(chip->property("text").toString());
        if (chips.last() == QLatin1String("Messages"))
            messagesChip = chip;
        QCOMPARE(chip->property("current").toBool(), chips.size() == 1);
    }
    QCOMPARE(chips, (QStringList{"All", "Messages", "Spaces", "People", "History", "Files"}));
    QVERIFY(messagesChip);
    click(messagesChip);
    QTRY_COMPARE(search->shownPageKind(), int(SearchPagesModel::Messages));
    QTRY_VERIFY(messagesChip->property("current").toBool());
    QTRY_VERIFY(visibleItems(results, QStringLiteral("searchContactRow")).isEmpty());
    QTRY_COMPARE(visibleItems(results, QStringLiteral("searchMessageRow")).size(), 2);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-pages.png")));

    // A name is no address: no chat row.
    window()->clearSearchField();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("new person"));
    QTRY_COMPARE(search->searchText(), QStringLiteral("new person"));
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("searchList")));
    QVERIFY(!visibleItem(page(), QStringLiteral("searchChatRow")));

    // The address shows as typed, as plain text; the row opens the chat.
    window()->clearSearchField();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    const QString address = QStringLiteral("new.person@lumeris.test");
    typeText(address);
    QQuickItem *chatRow = nullptr;
    QTRY_VERIFY((chatRow = visibleItem(page(), QStringLiteral("searchChatRow"))));
    QQuickItem *chatText = visibleItem(chatRow, QStringLiteral("searchChatText"));
    QVERIFY(chatText);
    QCOMPARE(chatText->property("text").toString(), QStringLiteral("Chat with ") + address);
    QCOMPARE(chatText->property("textFormat").toInt(), 0);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-chat-with.png")));
    const QList<int> before = CoreControl::communicationSessionIds();
    click(chatRow);
    QTRY_COMPARE(CoreControl::communicationSessionIds().size(), before.size() + 1);
    CommunicationSession *session =
        CoreSessionControl::signedIn()->session(CoreControl::communicationSessionIds().last());
    QVERIFY(session && session->chat());
    QCOMPARE(session->remoteParty(), address);
}

void tst_MainWindowPage::searchGroupHeaderShowsMoreAndLess()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    SearchGroup *contacts = search->groupOfKind(CoreSearchSource::ContactsKind);
    QVERIFY(contacts);
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");

    // Every contact's address is at lumeris.test: six found, the first five
    // shown, and the header offers the rest.
    typeText(QStringLiteral("lumeris"));
    QQuickItem *results = nullptr;
    QTRY_VERIFY((results = visibleItem(page(), QStringLiteral("searchList"))));
    const auto link = [&results]() -> QQuickItem * {
        for (QQuickItem *header : visibleItems(results, QStringLiteral("searchGroupHeader"))) {
            if (header->property("title").toString() == QLatin1String("Contacts"))
                return visibleItem(header, QStringLiteral("groupMoreLess"));
        }
        return nullptr;
    };
    QTRY_COMPARE(contacts->groupModel()->rowCount(), SearchManager::CollapsedPeopleRows);
    QTRY_VERIFY(link());
    QCOMPARE(link()->property("text").toString(), QStringLiteral("More"));

    click(link());
    // On a loaded machine the list may still be laying out and the click
    // lost: the user clicks again.
    if (!QTest::qWaitFor([&] { return contacts->groupModel()->rowCount() == 6; }, 5000))
        click(link());
    QTRY_COMPARE(contacts->groupModel()->rowCount(), 6);
    QTRY_COMPARE(link()->property("text").toString(), QStringLiteral("Less"));
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-search-group-less.png")));
    UiStyle::instance()->setDarkMode(true);
    QTest::qWait(100);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()),
                              QStringLiteral("main-window-search-group-less-dark.png")));
    UiStyle::instance()->setDarkMode(false);
    click(link());
    QTRY_COMPARE(contacts->groupModel()->rowCount(), SearchManager::CollapsedPeopleRows);
    QTRY_COMPARE(link()->property("text").toString(), QStringLiteral("More"));
}

void tst_MainWindowPage::emptySearchFieldOffersRecentSearches()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search && search->recentSearches());
    search->recentSearches()->clear();
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    QQuickItem *input = window()->activeFocusItem();
    QVERIFY(!visibleItem(page(), QStringLiteral("recentSearches")));

    // Each text is kept once the typing rests on it.
    for (const QString &text : {QStringLiteral("ann"), QStringLiteral("lumeris")}) {
        typeText(text);
        QTRY_COMPARE_WITH_TIMEOUT(search->recentSearches()->texts().value(0), text,
                                  3 * SearchManager::TypingDelayMs);
        press(Qt::Key_Escape);
        QTRY_COMPARE(input->property("text").toString(), QString());
    }
    QQuickItem *recent = nullptr;
    QTRY_VERIFY((recent = visibleItem(page(), QStringLiteral("recentSearches"))));
    const QList<QQuickItem *> entries = visibleItems(recent, QStringLiteral("recentSearch"));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first()->property("text").toString(), QStringLiteral("lumeris"));
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-recent-searches.png")));

    // A click searches again; typing hides the list.
    click(entries.at(1));
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("ann"));
    QTRY_COMPARE(search->searchText(), QStringLiteral("ann"));
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("recentSearches")));

    press(Qt::Key_Escape);
    QTRY_VERIFY((recent = visibleItem(page(), QStringLiteral("recentSearches"))));
    click(visibleItem(recent, QStringLiteral("clearRecentSearches")));
    QTRY_COMPARE(search->recentSearches()->rowCount(), 0);
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("recentSearches")));
}

// The arrows walk the recent searches and "Clear recent searches" while
// the keyboard stays in the field; Return chooses. Down never reaches the
// contact list below, where Return would start a call.
void tst_MainWindowPage::recentSearchesAnswerTheKeyboard()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search && search->recentSearches());
    search->recentSearches()->clear();
    search->recentSearches()->addSearch(QStringLiteral("ann"));
    search->recentSearches()->addSearch(QStringLiteral("lumeris"));
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    QQuickItem *input = window()->activeFocusItem();
    QQuickItem *recent = nullptr;
    QTRY_VERIFY((recent = visibleItem(page(), QStringLiteral("recentSearches"))));
    QCOMPARE(visibleItems(recent, QStringLiteral("recentSearch")).size(), 2);
    // Read afresh each time: the rows are made anew when the list changes.
    const auto current = [recent]() {
        QStringList marked;
        QList<QQuickItem *> rows = visibleItems(recent, QStringLiteral("recentSearch"));
        rows.append(visibleItems(recent, QStringLiteral("clearRecentSearches")));
        for (QQuickItem *item : qAsConst(rows)) {
            if (item->property("keyboardCurrent").toBool())
                marked.append(item->objectName() + QLatin1Char(':') + item->property("text").toString());
        }
        return marked.join(QLatin1Char(' '));
    };

    press(Qt::Key_Down);
    QTRY_COMPARE(current(), QStringLiteral("recentSearch:lumeris"));
    QCOMPARE(window()->activeFocusItem(), input);
    press(Qt::Key_Down);
    QTRY_COMPARE(current(), QStringLiteral("recentSearch:ann"));
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    QTRY_COMPARE(current(), QStringLiteral("recentSearch:ann"));
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-recent-searches-keyboard.png")));
    press(Qt::Key_Return);
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("ann"));
    QTRY_COMPARE(search->searchText(), QStringLiteral("ann"));
    QCOMPARE(window()->activeFocusItem(), input);

    // Back to the empty field: past the last search lies the clear link;
    // further Downs stay on it.
    press(Qt::Key_Escape);
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("recentSearches")));
    QCOMPARE(current(), QString());
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    QTRY_COMPARE(current(), QStringLiteral("clearRecentSearches:"));
    QCOMPARE(window()->activeFocusItem(), input);
    press(Qt::Key_Return);
    QTRY_COMPARE(search->recentSearches()->rowCount(), 0);
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("recentSearches")));
    QCOMPARE(window()->activeFocusItem(), input);
}

void tst_MainWindowPage::everySearchGroupReachesTheCore()
{
    QVERIFY(signIn());
    auto *search = qobject_cast<SearchManager *>(contextObject("mainWindowSearchManager"));
    QVERIFY(search);
    int queries = search->defaultGroup() && search->defaultGroup()->coreQuery() ? 1 : 0;
    for (SearchGroup *group : search->groups())
        queries += group->coreQuery() ? 1 : 0;
    QVERIFY(queries > 1);
    window()->showContactsView();
    window()->startSearchFromMenu();
    QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == "searchInput");
    typeText(QStringLiteral("lumeris"));

    // The search runs once the typing rests.
    QTRY_COMPARE(search->searchText(), QStringLiteral("lumeris"));
    QTRY_VERIFY(search->isShowingResults() && !search->isSearching());

    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account && account->searchConsumer());
    account->searchConsumer()->clear();
    // Any change of the account's values hands every group's query on;
    // each group that searched hands on its kind and the text it searched
    // for: the contacts (1), the directory (7) and the messages (12); the
    // groups the provider does not offer searched nothing.
    account->contextHandle()->setValue(9999, account->contextHandle()->value(9999).toInt() + 1);
    QCOMPARE(account->searchConsumer()->consumed().size(), queries);
    QSet<int> searched;
    for (const QVariant &data : account->searchConsumer()->consumed()) {
        const QVariantMap map = data.toMap();
        if (map.value(QStringLiteral("text")).toString() == QLatin1String("lumeris"))
            searched.insert(map.value(QStringLiteral("kind")).toInt());
    }
    QCOMPARE(searched, (QSet<int>{1, 7, 12}));
}

// The rows of the contacts and the history read plain values: a row that
// held its contact, or had its history entry made for its picture, would
// keep a script wrapper for every row a long list ever showed. The hover
// card still finds the contact (hoverCardWaitsForThePointerAndStaysOffMenus).
void tst_MainWindowPage::listRowsHoldNoObjects()
{
    QVERIFY(signIn());
    QVERIFY(firstContactRow());
    const QList<QQuickItem *> contactRows = visibleItems(page(), QStringLiteral("contactRow"));
    QVERIFY(!contactRows.isEmpty());
    for (QQuickItem *row : contactRows) {
        QVERIFY(contactOfRow(row));
        QCOMPARE(heldObjects(row), QStringList());
    }

    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account && account->timelineData());
    QVERIFY(QMetaObject::invokeMethod(contextObject("activeSelectionHandler"), "clearSelection"));
    window()->showCallHistory();
    QQuickItem *list = chooseHistoryTab(QStringLiteral("Recents"));
    QVERIFY(list);
    QTRY_VERIFY(!visibleItems(list, QStringLiteral("historyRow")).isEmpty());
    settle();
    // The picture still follows the call's kind (missed, incoming, outgoing).
    QSet<QString> kinds;
    for (QQuickItem *row : visibleItems(list, QStringLiteral("historyRow"))) {
        const QString kind = row->property("kind").toString();
        const QString picture = row->property("iconSource").toString();
        kinds.insert(kind);
        QVERIFY2(picture.contains(QStringLiteral("/history_") + kind), qPrintable(kind + QLatin1Char(' ') + picture));
        QCOMPARE(heldObjects(row), QStringList());
    }
    QVERIFY2(kinds.contains(QStringLiteral("missed")) && kinds.contains(QStringLiteral("outgoing")),
             qPrintable(kinds.values().join(QLatin1Char(','))));
    QCOMPARE(account->timelineData()->findChildren<TimelineEntry *>(), QList<TimelineEntry *>());
}

void tst_MainWindowPage::historyShowsCallsAndVoicemails()
{
    QVERIFY(signIn());
    const QJsonArray calls = historyOf(QStringLiteral("call"));
    QVERIFY(!calls.isEmpty());
    QVERIFY(!voiceMails().isEmpty());
    window()->showCallHistory();
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("historyList")));

    // The filter tabs: the calls, and the voice mails with their count.
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("historyTab")).size(), 2);
    QQuickItem *list = chooseHistoryTab(QStringLiteral("Recents"));
    QTRY_COMPARE(window()->property("timelinefilterflag").toInt(), 0);
    QTRY_COMPARE(list->property("count").toInt(), calls.size());

    // A missed call reads in Medium weight and the missed-call colour; an
    // answered one does not.
    QStringList missedNames;
    QStringList answeredNames;
    for (const QJsonValue &call : calls) {
        const QJsonObject record = call.toObject();
        const QString address = record.value(QStringLiteral("address")).toString();
        if (address.isEmpty() || record.contains(QStringLiteral("name")))
            continue;
        (record.value(QStringLiteral("missed")).toBool() ? missedNames : answeredNames).append(address);
    }
    QVERIFY(!missedNames.isEmpty());
    QVERIFY(!answeredNames.isEmpty());
    const QColor missedColour = UiStyle::instance()->getColor(QStringLiteral("AccentMissedCalls"));
    for (QQuickItem *name : visibleItems(list, QStringLiteral("entryName"))) {
        const QString text = name->property("text").toString();
        if (!missedNames.contains(text) && !answeredNames.contains(text))
            continue;
        const bool missed = missedNames.contains(text);
        QCOMPARE(name->property("color").value<QColor>() == missedColour, missed);
        QCOMPARE(name->property("font").value<QFont>().weight() == QFont::Medium, missed);
    }
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-history.png")));

    // A screen reader, once it reads the window, hears each row as its
    // name, the line below it and its time.
    {
        QAccessible::setActive(true);
        const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
        const QList<QQuickItem *> rows = visibleItems(list, QStringLiteral("historyRow"));
        QVERIFY(!rows.isEmpty());
        for (QQuickItem *row : rows) {
            QStringList parts{row->property("name").toString(), row->property("detail").toString(),
                              row->property("timeText").toString()};
            parts.removeAll(QString());
            QVERIFY(parts.size() >= 2);
            QCOMPARE(spokenName(row), parts.join(QStringLiteral(", ")));
        }
    }

    window()->updateVoiceMailMessagesCount(QVariant(2));
    QQuickItem *count = visibleItem(page(), QStringLiteral("chipCountBadge"));
    QVERIFY(count);
    QVERIFY(visibleTexts(count).contains(QStringLiteral("2")));

    list = chooseHistoryTab(QStringLiteral("Voicemail"));
    QTRY_COMPARE(window()->property("timelinefilterflag").toInt(), 2);
    QTRY_COMPARE(list->property("count").toInt(), voiceMails().size());
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-voicemail.png")));

    // Back to the calls.
    list = chooseHistoryTab(QStringLiteral("Recents"));
    QTRY_COMPARE(window()->property("timelinefilterflag").toInt(), 0);
    QTRY_COMPARE(list->property("count").toInt(), calls.size());
}

void tst_MainWindowPage::historyTabsByKeyboard()
{
    QVERIFY(signIn());
    window()->showCallHistory();
    QQuickItem *list = chooseHistoryTab(QStringLiteral("Recents"));
    QVERIFY(list);
    const QList<QQuickItem *> tabs = visibleItems(page(), QStringLiteral("historyTab"));
    QCOMPARE(tabs.size(), 2);
    QTRY_VERIFY(tabs.first()->hasActiveFocus());

    // Right moves to the next tab and stops at the last; Enter chooses it.
    press(Qt::Key_Right);
    QVERIFY(tabs.last()->hasActiveFocus());
    press(Qt::Key_Right);
    QVERIFY(tabs.last()->hasActiveFocus());
    press(Qt::Key_Return);
    QTRY_COMPARE(window()->property("timelinefilterflag").toInt(), 2);
    press(Qt::Key_Left);
    QVERIFY(tabs.first()->hasActiveFocus());

    // Down goes on to the list, at its first row.
    QTRY_COMPARE(list->property("count").toInt(), voiceMails().size());
    auto *handler = qobject_cast<SelectionHandlerBase *>(contextObject("timelineSelectionHandler"));
    QVERIFY(handler);
    press(Qt::Key_Down);
    QTRY_COMPARE(handler->currentIndex(), 0);
    QVERIFY(list->isAncestorOf(window()->activeFocusItem()));
}

void tst_MainWindowPage::endedCallsShowInTheHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("detail");
    QTest::newRow("answered") << "answer" << "Incoming call";
    QTest::newRow("declined") << "decline" << "Declined call";
    QTest::newRow("missed") << "farEnd" << "Missed call";
}

void tst_MainWindowPage::endedCallsShowInTheHistory()
{
    QFETCH(QString, how);
    QFETCH(QString, detail);
    QVERIFY(signIn());
    window()->showCallHistory();
    QQuickItem *list = chooseHistoryTab(QStringLiteral("Recents"));
    QVERIFY(list);
    const int rows = list->property("count").toInt();
    const int shown = visibleTexts(list).count(detail);

    const QString party = QStringLiteral("+1 555 0142");
    const int id = CoreControl::startCall(party, true);
    QVERIFY(id);
    CoreSessionControl *control = CoreSessionControl::signedIn();
    if (how == QLatin1String("answer")) {
        QVERIFY(control->answerCall(id));
        QVERIFY(control->closeSession(id));
    } else if (how == QLatin1String("decline")) {
        QVERIFY(control->declineCall(id));
    } else {
        QVERIFY(CoreControl::endCall(id));
    }
    QTRY_COMPARE(list->property("count").toInt(), rows + 1);
    QTRY_COMPARE(visibleTexts(list).count(detail), shown + 1);
    QVERIFY(visibleTexts(list).contains(party));
}

// A detail too long for the row (German ones are) goes on to a second line
// instead of losing its end, the call's length; the time beside it keeps
// its whole width, and the row grows to hold both lines.
void tst_MainWindowPage::historyRowsAreNotCut()
{
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    QQmlComponent component(engine);
    component.setData(R"(
        import QtQuick 2.15
        Item {
            id: frame
            width: 300
            height: 100
            property string fontFamily: "Roboto"
            function styleColor(name) { return "black" }
            TimelineRow {
                objectName: "row"
                width: frame.width
                frame: frame
                kind: "incoming"
                name: "Hannah Berg"
                detail: "Auf einem anderen Ger\u00e4t angenommen, 1:27"
                timeText: "So. 16:20"
            }
        })", QUrl(QStringLiteral("qrc:/windows/MainWindow/HistoryRowProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QQuickItem *row = probe->findChild<QQuickItem *>(QStringLiteral("row"));
    QVERIFY(row);
    QQuickItem *detail = row->findChild<QQuickItem *>(QStringLiteral("entryDetail"));
    QVERIFY(detail);
    QTRY_COMPARE(detail->property("lineCount").toInt(), 2);
    QVERIFY(!detail->property("truncated").toBool());
    QVERIFY(row->height() >= detail->mapToItem(row, QPointF(0, detail->height())).y());
    for (QQuickItem *text : row->findChildren<QQuickItem *>()) {
        if (text->inherits("QQuickText") && text != detail)
            QVERIFY2(text->width() + 0.5 >= text->implicitWidth(), qPrintable(text->property("text").toString()));
    }
}

void tst_MainWindowPage::chatHistoryShowsTheChats()
{
    QVERIFY(signIn());
    const QJsonArray chats = historyOf(QStringLiteral("chat"));
    QVERIFY(!chats.isEmpty());
    window()->showMessages();
    QTRY_COMPARE(buttons()->activeView(), int(LeftPaneButtonsModel::ChatHistory));
    QQuickItem *list = visibleItem(page(), QStringLiteral("historyList"));
    QVERIFY(list);
    // The chat history has no filter tabs.
    QVERIFY(!visibleItem(page(), QStringLiteral("historyTabs")));
    QTRY_COMPARE(list->property("count").toInt(), chats.size());
    // A chat shows its last message below the name.
    const QString text = chats.first().toObject().value(QStringLiteral("text")).toString();
    QTRY_VERIFY(visibleTexts(list).contains(text));
}

// A video voice mail's player shows its picture; a double click on it
// shows it full screen, and Escape brings it back to the player, which goes
// on from where the full screen left it.
void tst_MainWindowPage::aVideoVoicemailPlaysFullScreen()
{
    QQuickItem *list = signedInVoicemailList();
    QVERIFY(list);
    int videos = 0;
    for (const QJsonValue &mail : voiceMails())
        videos += mail.toObject().value(QStringLiteral("subtype")).toString() == QLatin1String("video") ? 1 : 0;
    QVERIFY(videos > 0);

    // An audio voice mail's player also takes room below the list, so the
    // rows are found again after each click: the list may have made new ones.
    QQuickItem *player = nullptr;
    const int rows = visibleItems(list, QStringLiteral("historyRow")).size();
    for (int i = 0; i < rows && !player; ++i) {
        const QList<QQuickItem *> current = visibleItems(list, QStringLiteral("historyRow"));
        if (i >= current.size())
            break;
        click(current.at(i));
        settle();
        QQuickItem *shown = visibleItem(page(), QStringLiteral("voiceMailPlayer"));
        if (shown && shown->property("isVideo").toBool())
            player = shown;
    }
    QVERIFY(player);
    auto *handle = qobject_cast<FullScreenVideo *>(QuickItems::findItem(player, QStringLiteral("fullScreenVideo")));
    QVERIFY(handle && handle->entry());
    VoicemailVideoWindow *fullScreen = handle->videoWindow();
    QVERIFY(fullScreen && !fullScreen->isVisible());
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-video-voicemail.png")));

    // Play in the player, then full screen from there.
    click(visibleItem(player, QStringLiteral("playButton")));
    QQuickItem *video = visibleItem(player, QStringLiteral("video"));
    QVERIFY(video);
    QTRY_VERIFY(video->property("position").toLongLong() > 0);
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(video));
    QTRY_VERIFY(fullScreen->isVisible());
    QCOMPARE(fullScreen->windowStates() & Qt::WindowFullScreen, Qt::WindowFullScreen);
    QQuickItem *fullVideo = QuickItems::findItem(fullScreen->rootObject(), QStringLiteral("video"));
    QVERIFY(fullVideo);
    QTRY_VERIFY(fullVideo->property("playing").toBool());
    QTRY_VERIFY(fullVideo->property("position").toLongLong() > video->property("position").toLongLong());
    QVERIFY(Screenshots::save(Screenshots::grabItem(fullScreen->rootObject()), QStringLiteral("video-voicemail-full-screen.png")));

    fullScreen->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(fullScreen));
    QTest::keyClick(fullScreen, Qt::Key_Escape);
    QTRY_VERIFY(!fullScreen->isVisible());
    QTRY_VERIFY(video->isVisible());
    QVERIFY(video->property("playing").toBool());
    QVERIFY(video->property("position").toLongLong() >= fullVideo->property("position").toLongLong());
}

// An audio voice mail plays in the player below the list: a double click
// plays it instead of calling back, and once played it is no longer new.
void tst_MainWindowPage::anAudioVoicemailPlaysAndIsHeard()
{
    QQuickItem *list = signedInVoicemailList();
    QVERIFY(list);
    auto *timeline = qobject_cast<CoreTimelineModel *>(contextObject("timelineModel"));
    QVERIFY(timeline);
    QQuickItem *audioRow = nullptr;
    for (QQuickItem *row : visibleItems(list, QStringLiteral("historyRow"))) {
        if (row->property("unread").toBool() && row->property("kind").toString() == QLatin1String("voicemail")) {
            click(row);
            settle();
            QQuickItem *shown = visibleItem(page(), QStringLiteral("voiceMailPlayer"));
            if (shown && !shown->property("isVideo").toBool()) {
                audioRow = row;
                break;
            }
        }
    }
    QVERIFY2(audioRow, "a new audio voice mail brings the player");
    QQuickItem *player = visibleItem(page(), QStringLiteral("voiceMailPlayer"));
    QVERIFY(!visibleItem(player, QStringLiteral("fullScreenButton")));
    QQuickItem *time = visibleItem(player, QStringLiteral("audioTime"));
    QVERIFY(time);
    QVERIFY(time->property("text").toString().endsWith(QLatin1String("/ 0:38")));
    const int newBefore = timeline->voicemailCount();
    QVERIFY(newBefore > 0);
    const QList<int> sessions = CoreControl::communicationSessionIds();

    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(audioRow));
    QQuickItem *video = QuickItems::findItem(player, QStringLiteral("video"));
    QVERIFY(video);
    QTRY_VERIFY(video->property("position").toLongLong() > 0);
    QTRY_VERIFY(!audioRow->property("unread").toBool());
    QTRY_COMPARE(timeline->voicemailCount(), newBefore - 1);
    QCOMPARE(CoreControl::communicationSessionIds(), sessions);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-audio-voicemail.png")));
}

void tst_MainWindowPage::deleteOnAVoicemailAsksFirst()
{
    QQuickItem *list = signedInVoicemailList();
    QVERIFY(list);
    const int before = list->property("count").toInt();
    // The timeline selection takes the rows' entry objects.
    auto *rows = window()->windowContext()->contextProperty(QStringLiteral("proxyTimelineModel")).value<QAbstractItemModel *>();
    QVERIFY(rows);
    QVERIFY(rows->index(0, 0).data(350).value<QObject *>());

    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    press(Qt::Key_Down);
    auto *handler = qobject_cast<SelectionHandlerBase *>(contextObject("timelineSelectionHandler"));
    QVERIFY(handler);
    QTRY_COMPARE(handler->selection().size(), 1);

    // Backspace is no delete key.
    press(Qt::Key_Backspace);
    QCoreApplication::processEvents();
    QVERIFY(messageBoxes().isEmpty());

    // Delete asks; No keeps the voice mail.
    press(Qt::Key_Delete);
    QTRY_COMPARE(messageBoxes().size(), 1);
    auto *buttonBox = messageBoxes().first()->findChild<QDialogButtonBox *>();
    QVERIFY(buttonBox && buttonBox->button(QDialogButtonBox::No));
    buttonBox->button(QDialogButtonBox::No)->click();
    QTRY_VERIFY(messageBoxes().isEmpty());
    QCOMPARE(list->property("count").toInt(), before);

    // Yes deletes it. The box was a window of its own: the main window
    // takes the keys again once it is active.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTRY_COMPARE(handler->selection().size(), 1);
    press(Qt::Key_Delete);
    QTRY_COMPARE(messageBoxes().size(), 1);
    buttonBox = messageBoxes().first()->findChild<QDialogButtonBox *>();
    QVERIFY(buttonBox && buttonBox->button(QDialogButtonBox::Yes));
    buttonBox->button(QDialogButtonBox::Yes)->click();
    QTRY_COMPARE(list->property("count").toInt(), before - 1);

    // In the call list, Delete deletes nothing.
    list = chooseHistoryTab(QStringLiteral("Recents"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("count").toInt() > 0);
    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    QCoreApplication::processEvents();
    QVERIFY(messageBoxes().isEmpty());
}

void tst_MainWindowPage::bannerShowsTheAccountsProblems()
{
    // The demo offers the add-in switch, whose missing add-in has a banner
    // line of its own: here only the problems raised below count.
    CoreControl::setConfigurationValue(addinConfiguration, false);
    QVERIFY(signIn());
    auto *errors = qobject_cast<ErrorInfoModel *>(contextObject("errorInfoModel"));
    QVERIFY(errors);
    QVERIFY(!visibleItem(page(), QStringLiteral("errorBanner")));

    errors->raiseKind(ErrorInfoModel::CredentialsRefused, true);
    QCOMPARE(errors->rowCount(), 1);
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("errorBanner")));
    QQuickItem *line = visibleItem(page(), QStringLiteral("errorLine"));
    QVERIFY(line);
    QVERIFY(visibleTexts(line).contains(errors->index(0).data().toString()));
    QVERIFY(visibleItem(line, QStringLiteral("errorMore")));
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-banner.png")));

    // "More" opens the line's message box; "Close" dismisses the line.
    click(visibleItem(line, QStringLiteral("errorMore")));
    QTRY_VERIFY(errors->messageBoxAt(0));
    closeMessageBoxes();
    click(visibleItem(line, QStringLiteral("errorClose")));
    QTRY_COMPARE(errors->rowCount(), 0);
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("errorBanner")));
}

// The core's sources raise and clear their lines through the control API,
// the main window's own connections (item source, credentials state)
// included.
void tst_MainWindowPage::bannerFollowsTheCoreSources()
{
    CoreControl::setConfigurationValue(addinConfiguration, false);
    QVERIFY(signIn());
    auto *errors = qobject_cast<ErrorInfoModel *>(contextObject("errorInfoModel"));
    QVERIFY(errors);
    struct Source
    {
        int kind;
        std::function<int()> raise;
        std::function<int()> clear;
    };
    const QList<Source> sources{
        {ErrorInfoModel::ContactsUnavailable, [] { return CoreControl::setItemSourceReady(4, false); },
         [] { return CoreControl::setItemSourceReady(4, true); }},
        {ErrorInfoModel::CredentialsRefused, [] { return CoreControl::reportCredentialsState(false); },
         [] { return CoreControl::clearCredentialsState(); }},
        {ErrorInfoModel::SetupIncomplete, [] { return CoreControl::setAccountSetupComplete(false); },
         [] { return CoreControl::setAccountSetupComplete(true); }},
        {ErrorInfoModel::CallForwardingOn, [] { return CoreControl::setCallForwarding(true); },
         [] { return CoreControl::setCallForwarding(false); }},
    };
    for (const Source &source : sources) {
        QCOMPARE(source.raise(), 1);
        QCOMPARE(errors->rowCount(), 1);
        QCOMPARE(errors->kindAt(0), source.kind);
        QTRY_VERIFY(visibleItem(page(), QStringLiteral("errorBanner")));
        QQuickItem *line = visibleItem(page(), QStringLiteral("errorLine"));
        QVERIFY(line);
        QVERIFY(visibleTexts(line).contains(errors->index(0).data().toString()));
        QVERIFY(visibleItem(line, QStringLiteral("errorMore")));
        if (source.kind == ErrorInfoModel::CallForwardingOn)
            QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-banner-forwarding.png")));
        QCOMPARE(source.clear(), 1);
        QCOMPARE(errors->rowCount(), 0);
        QTRY_VERIFY(!visibleItem(page(), QStringLiteral("errorBanner")));
    }
}

void tst_MainWindowPage::callSettingsButtonShowsWhatIsOn()
{
    QVERIFY(signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account);
    CallServiceManager *services = account->callServiceManager();
    QTRY_VERIFY(services->isReady());
    QQuickItem *button = visibleItem(page(), QStringLiteral("settingsButton"));
    QVERIFY(button);
    const QString ownTip = button->property("toolTipText").toString();
    QVERIFY(!visibleItem(button, QStringLiteral("navBadge")));

    // Switched on from the other side: the button is marked and says why.
    QVERIFY(services->setProviderActive(CallService::DoNotDisturb, true));
    QTRY_VERIFY(visibleItem(button, QStringLiteral("navBadge")));
    QTRY_VERIFY(button->property("toolTipText").toString().contains(QStringLiteral("Do not disturb is on")));
    // The button's own tip stays first.
    QVERIFY(button->property("toolTipText").toString().startsWith(ownTip.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')));

    // Switched off from the menu: the mark goes with it.
    auto *menu = qobject_cast<MenuNodeController *>(window()->callSettingsToolbarHelper());
    QVERIFY(menu && menu->dndItem() && menu->dndItem()->isChecked());
    menu->dndItem()->trigger();
    QTRY_VERIFY(!services->service(CallService::DoNotDisturb)->isActive());
    QTRY_VERIFY(!visibleItem(button, QStringLiteral("navBadge")));
    QTRY_COMPARE(button->property("toolTipText").toString(), ownTip);
}

void tst_MainWindowPage::callSettingsTipStaysAwayWhileItsMenuIsOpen()
{
    QVERIFY(signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QTRY_VERIFY(account && account->callServiceManager()->isReady());
    QQuickItem *button = visibleItem(page(), QStringLiteral("settingsButton"));
    QVERIFY(button);
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(window(), centre);
    QTRY_VERIFY(button->property("toolTipShown").toBool());

    // Its menu opens under the pointer: the tip goes while the menu shows.
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centre);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    QVERIFY(button->property("hovered").toBool());
    QVERIFY(!button->property("toolTipShown").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
}

void tst_MainWindowPage::badgesFollowTheTimelineCounters()
{
    QVERIFY(signIn());
    auto *timeline = qobject_cast<CoreTimelineModel *>(contextObject("timelineModel"));
    QVERIFY(timeline);
    QQuickItem *callHistory = nullptr;
    for (QQuickItem *button : visibleItems(page(), QStringLiteral("viewButton"))) {
        if (button->property("iconPath").toString().endsWith(QLatin1String("history_call")))
            callHistory = button;
    }
    QVERIFY(callHistory);

    // The call history counts missed calls and new voice mails.
    timeline->setMissedCallCount(2);
    timeline->setVoicemailCount(1);
    QTRY_COMPARE(callHistory->property("badgeCount").toInt(), 3);
    QQuickItem *badge = visibleItem(callHistory, QStringLiteral("navBadge"));
    QVERIFY(badge);
    QVERIFY(visibleTexts(badge).contains(QStringLiteral("3")));
    // The page's own voice mail count, which the filter tab shows, follows
    // the core's through the application.
    QTRY_COMPARE(page()->property("voiceMailMessagesCount").toInt(), 1);
    timeline->setMissedCallCount(0);
    timeline->setVoicemailCount(0);
    QTRY_VERIFY(!visibleItem(callHistory, QStringLiteral("navBadge")));
    QTRY_COMPARE(page()->property("voiceMailMessagesCount").toInt(), 0);
}

void tst_MainWindowPage::badgePictureComesFromTheProvider_data()
{
    QTest::addColumn<int>("badgeSize");
    QTest::addColumn<int>("pixels");
    QTest::newRow("standard") << 0 << 18;
    QTest::newRow("sized") << 24 << 24;
}

void tst_MainWindowPage::badgePictureComesFromTheProvider()
{
    QFETCH(int, badgeSize);
    QFETCH(int, pixels);
    QVERIFY(signIn());
    // A badge without a number draws the window's "infoBadge" picture.
    QQmlComponent component(window()->engine());
    component.setData(QByteArrayLiteral("import QtQuick 2.15\n"
                                        "import \"qrc:/windows/MainWindow\"\n"
                                        "Badge { drawFromImage: true }\n"),
                      QUrl(QStringLiteral("qrc:/windows/MainWindow/BadgeProbe.qml")));
    QScopedPointer<QObject> created(component.beginCreate(window()->windowContext()));
    QVERIFY2(created, qPrintable(component.errorString()));
    auto *badge = qobject_cast<QQuickItem *>(created.data());
    badge->setProperty("frame", QVariant::fromValue(page()));
    badge->setProperty("badgeSize", badgeSize);
    component.completeCreate();
    badge->setParentItem(page());
    auto *picture = badge->findChild<QQuickItem *>();
    QVERIFY(picture);
    QCOMPARE(picture->property("source").toUrl(), QUrl(QStringLiteral("image://badge/infoBadge")));
    QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(picture->property("sourceSize").toSize(), QSize(pixels, pixels));
    QCOMPARE(badge->width(), qreal(pixels));
    QVERIFY(visibleTexts(badge).contains(QStringLiteral("-")));
}

void tst_MainWindowPage::listsWithoutRowsShowTheirEmptyState()
{
    QVERIFY(signIn(true));
    window()->showContactsView();
    QQuickItem *people = visibleItem(page(), QStringLiteral("peopleList"));
    QVERIFY(people);
    QCOMPARE(people->property("count").toInt(), 0);
    QQuickItem *empty = visibleItem(people, QStringLiteral("emptyState"));
    QVERIFY(empty);
    QVERIFY(visibleTexts(empty).contains(QStringLiteral("No contacts yet")));

    window()->showCallHistory();
    QQuickItem *history = visibleItem(page(), QStringLiteral("historyList"));
    QVERIFY(history);
    QCOMPARE(history->property("count").toInt(), 0);
    // The history is filed once the window has drawn: until then the list
    // does not say it is empty.
    QTRY_VERIFY((empty = visibleItem(history, QStringLiteral("emptyState"))));
    QVERIFY(visibleTexts(empty).contains(QStringLiteral("No calls yet")));

    // The keyboard finds nothing to move to and does no harm.
    QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
    press(Qt::Key_Down);
    window()->nextContact();
    window()->openSelection();
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-empty.png")));
}

void tst_MainWindowPage::lightAndDarkStyles()
{
    QVERIFY(signIn());
    window()->showContactsView();
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("peopleList"))->property("count").toInt() > 0);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-contacts-light.png")));
    const QColor light = page()->property("backgroundColor").value<QColor>();

    // The style's own colours, so that the dark mode's rules apply.
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    QTRY_VERIFY(page()->property("backgroundColor").value<QColor>() != light);
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-contacts-dark.png")));
    window()->showCallHistory();
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-history-dark.png")));
}

// Account setting 43 turns the dark style on, at sign-in and while the
// client runs, without any other change of the style.
void tst_MainWindowPage::storedDarkModeSettingTakesEffect()
{
    QVERIFY(signIn());
    window()->showContactsView();
    const QColor light = page()->property("backgroundColor").value<QColor>();
    const QColor dark = UiStyle::instance()->colorEntry(QStringLiteral("Gray90")).color;
    QVERIFY(light != dark);
    QVERIFY(!window()->isDarkModeEnabled());

    ConfigValueEntry setting(43, false, m_client.application()->primaryCoreObject());
    setting.setBoolValue(true);
    QTRY_VERIFY(window()->isDarkModeEnabled());
    QTRY_COMPARE(page()->property("backgroundColor").value<QColor>().name(), dark.name());
    // The menu bar follows as the rest of the page does.
    QQuickItem *menuBar = visibleItem(page(), QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    QTRY_COMPARE(menuBar->property("color").value<QColor>().name(), dark.name());

    // Kept for the next sign-in, which starts dark.
    QVERIFY(m_client.signOut());
    QVERIFY(!UiStyle::instance()->darkMode());
    QVERIFY(signIn());
    QVERIFY(window()->isDarkModeEnabled());
    QTRY_COMPARE(page()->property("backgroundColor").value<QColor>().name(), dark.name());
    window()->showCallHistory();
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-stored-dark.png")));

    ConfigValueEntry again(43, false, m_client.application()->primaryCoreObject());
    again.setBoolValue(false);
    QTRY_COMPARE(page()->property("backgroundColor").value<QColor>().name(), light.name());
}

void tst_MainWindowPage::pointAt(const QPoint &point)
{
    QCursor::setPos(window()->mapToGlobal(point));
    QTest::mouseMove(window(), point);
}

QQuickItem *tst_MainWindowPage::firstContactRow()
{
    window()->showContactsView();
    if (!QTest::qWaitFor([this] { return !visibleItems(page(), QStringLiteral("contactRow")).isEmpty(); }, 5000))
        return nullptr;
    settle();
    QQuickItem *first = nullptr;
    for (QQuickItem *row : visibleItems(page(), QStringLiteral("contactRow"))) {
        if (row->property("rowIndex").toInt() == 0)
            first = row;
    }
    return first;
}

bool tst_MainWindowPage::saveWithHoverCard(const QString &name)
{
    ContactMouseOverWindow *card = window()->contactHoverCard();
    QImage picture = Screenshots::grabItem(page());
    if (picture.isNull() || !card || !card->isVisible())
        return Screenshots::save(picture, name);
    const QImage cardPicture = Screenshots::grabItem(card->rootObject());
    // A canvas that holds the window and the card beside it.
    const QPoint offset = card->position() - window()->position();
    QImage canvas(qMax(picture.width(), offset.x() + cardPicture.width()),
                  qMax(picture.height(), offset.y() + cardPicture.height()), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    painter.drawImage(offset, cardPicture);
    painter.end();
    return Screenshots::save(canvas, name);
}

void tst_MainWindowPage::restingOnAContactShowsItsHoverCard()
{
    QVERIFY(signIn());
    ContactMouseOverWindow *card = window()->contactHoverCard();
    QVERIFY(card);
    QVERIFY(!card->isVisible());
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    const QString name = row->property("name").toString();
    QVERIFY(!name.isEmpty());

    // Passing over a row shows nothing (no card while the pointer's rest is
    // still timed); resting on it shows its card.
    pointAt(centreOf(row));
    QVERIFY(!card->isVisible() || !isRestTimed(row));
    QTRY_VERIFY(card->isVisible());
    QVERIFY(card->contact());
    QCOMPARE(card->contact()->property("displayName").toString(), name);
    QVERIFY(visibleTexts(card->rootObject()).contains(name));
    // The card beside the pointer, never over it.
    QVERIFY(!card->geometry().contains(QCursor::pos()));
    QCOMPARE(QGuiApplication::focusWindow(), window());
    QVERIFY(saveWithHoverCard(QStringLiteral("main-window-hover-card-light.png")));

    // Leaving the rows lets the card go.
    pointAt(centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    QTRY_VERIFY(!card->isVisible());

    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    pointAt(centreOf(row));
    QTRY_VERIFY(card->isVisible());
    settle();
    QVERIFY(saveWithHoverCard(QStringLiteral("main-window-hover-card-dark.png")));
    pointAt(centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    QTRY_VERIFY(!card->isVisible());
}

// The pointer can travel from the row onto the card and use it; an open
// menu is never covered by a card; Space shows the current row's card.
void tst_MainWindowPage::hoverCardWaitsForThePointerAndStaysOffMenus()
{
    QVERIFY(signIn());
    ContactMouseOverWindow *card = window()->contactHoverCard();
    QVERIFY(card);
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    pointAt(centreOf(row));
    QTRY_VERIFY(card->isVisible());

    // Out of the row through the gap between the two, then onto the card.
    const QRect cardArea = card->geometry();
    const QPoint pointer = QCursor::pos();
    const int gapX = cardArea.left() > pointer.x() ? cardArea.left() - 4 : cardArea.right() + 4;
    QCursor::setPos(QPoint(gapX, pointer.y()));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window(), &leave);
    QVERIFY(card->isVisible());
    QCursor::setPos(cardArea.center());
    QTest::mouseMove(card, card->mapFromGlobal(cardArea.center()));
    QTRY_VERIFY(!card->isTravelPending());
    QVERIFY(card->isVisible());
    QVERIFY(saveWithHoverCard(QStringLiteral("main-window-hover-card-reached.png")));

    // Off the card, wherever to: it goes, well before its own time is up.
    const QPoint away = window()->mapToGlobal(centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    QCursor::setPos(away);
    QEvent leaveCard(QEvent::Leave);
    QCoreApplication::sendEvent(card, &leaveCard);
    QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), ContactMouseOverWindow::TravelDelayMs + 1000);

    // With the row's menu open, resting on the row shows no card.
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(row));
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    pointAt(centreOf(row) + QPoint(1, 0));
    QTRY_VERIFY(!isRestTimed(row));
    QVERIFY(!card->isVisible());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());

    // Space shows the current row's card beside the row; Escape puts it away.
    pointAt(centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    click(row);
    pointAt(centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    QTRY_VERIFY(!card->isVisible());
    press(Qt::Key_Space);
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->contact()->property("displayName").toString(), row->property("name").toString());
    const QPoint rowEdge = window()->mapToGlobal(row->mapToScene(QPointF(row->width(), row->height() / 2)).toPoint());
    // Level with the row, not with the pointer far above it.
    QVERIFY(card->geometry().top() <= rowEdge.y() && card->geometry().bottom() + 1 >= rowEdge.y());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!card->isVisible());
}

void tst_MainWindowPage::rightClickSelectsTheRowAndAsksForItsMenu()
{
    QVERIFY(signIn());
    auto *menuHandler = qobject_cast<ContextMenuHandler *>(contextObject("menuHandler"));
    QVERIFY(menuHandler);
    auto *handler = qobject_cast<SelectionHandlerBase *>(contextObject("contactSelectionHandler"));
    QVERIFY(handler);
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    QSignalSpy menus(menuHandler, &ContextMenuHandler::popupRequested);

    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(row));
    QTRY_COMPARE(menus.count(), 1);
    QCOMPARE(handler->currentIndex(), 0);
    // The window shows the menu; Escape closes it.
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
    // Back in the list by the mouse, on to the next row by the keyboard.
    click(row);
    // The keyboard's menu key opens the menu of the current row.
    press(Qt::Key_Down);
    QCOMPARE(handler->currentIndex(), 1);
    press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(menus.count(), 2);
    QCOMPARE(handler->currentIndex(), 1);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
}

// The Menu key or Shift+F10 opens an item's menu at the item, not under the
// mouse pointer: one row per kind of item that asks for a menu itself.
void tst_MainWindowPage::keyboardMenuOpensAtTheFocusedItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("search field") << QStringLiteral("searchInput") << false;
    QTest::newRow("view button") << QStringLiteral("viewButton") << false;
    QTest::newRow("list row") << QStringLiteral("contactRow") << true;
    QTest::newRow("own presence") << QStringLiteral("presenceButton") << true;
}

void tst_MainWindowPage::keyboardMenuOpensAtTheFocusedItem()
{
    QFETCH(QString, item);
    QFETCH(bool, menuKey);
    QVERIFY(signIn());
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    // The pointer rests away from every item asked for.
    pointAt(QPoint(window()->width() - 2, window()->height() - 2));

    QQuickItem *target = nullptr;
    if (item == QLatin1String("searchInput")) {
        QVERIFY(QMetaObject::invokeMethod(page(), "setSearchFieldFocused"));
        QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem()->objectName() == item);
        target = window()->activeFocusItem();
    } else if (item == QLatin1String("contactRow")) {
        QVERIFY(QMetaObject::invokeMethod(visibleItem(page(), QStringLiteral("peopleList")), "takeFocus"));
        target = row;
    } else {
        // The contacts' button, the active one.
        for (QQuickItem *each : visibleItems(page(), item)) {
            if (item != QLatin1String("viewButton") || each->property("active").toBool())
                target = each;
        }
        QVERIFY(target);
        target->forceActiveFocus();
    }
    QVERIFY(target);

    QSignalSpy menus(window(), &QmlWindow::openQmlMenu);
    if (menuKey)
        press(Qt::Key_Menu);
    else
        press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(menus.count(), 1);
    const QPoint at = menus.first().at(0).toPoint();
    QVERIFY(!at.isNull());
    const QRect itemArea(window()->mapToGlobal(target->mapToScene(QPointF(0, 0)).toPoint()),
                         QSize(qRound(target->width()), qRound(target->height())));
    QVERIFY2(itemArea.contains(window()->mapToGlobal(at)),
             qPrintable(QStringLiteral("%1,%2 outside the item").arg(at.x()).arg(at.y())));
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());

    // The next menu without a position opens at the pointer again.
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(row));
    QTRY_COMPARE(menus.count(), 2);
    QCOMPARE(menus.last().at(0).toPoint(), QPoint());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
}

void tst_MainWindowPage::contactGroupsOpenTheirMenuAndMembers()
{
    QVERIFY(signIn());
    auto *menuHandler = qobject_cast<ContextMenuHandler *>(contextObject("menuHandler"));
    QVERIFY(menuHandler);
    auto *handler = qobject_cast<SelectionHandlerBase *>(contextObject("contactSelectionHandler"));
    QVERIFY(handler);
    window()->showContactsView();
    // The demo account's groups: the favourites first, then by name.
    auto groupRows = [this] {
        QList<QQuickItem *> rows = visibleItems(page(), QStringLiteral("groupRow"));
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->property("rowIndex").toInt() < b->property("rowIndex").toInt();
        });
        return rows;
    };
    QTRY_COMPARE(groupRows().size(), 4);
    settle();
    QStringList titles;
    for (QQuickItem *row : groupRows())
        titles << row->property("title").toString();
    QCOMPARE(titles, (QStringList{"Favourites", "Family", "Suppliers", "Team"}));
    for (QQuickItem *row : groupRows())
        QCOMPARE(heldObjects(row), QStringList());
    // Collapsed, with their counts.
    QVERIFY(visibleItems(page(), QStringLiteral("groupMemberRow")).isEmpty());
    QTRY_VERIFY(visibleTexts(groupRows().at(3)).contains(QStringLiteral("2")));

    // The group's menu by a right click, then by the Menu key.
    QSignalSpy menus(menuHandler, &ContextMenuHandler::popupRequested);
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(groupRows().at(1)));
    QTRY_COMPARE(menus.count(), 1);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Menu);
    QTRY_COMPARE(menus.count(), 2);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());

    // Down to Team, Enter expands it: its members by name.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("groupMemberRow")).size(), 2);
    settle();
    QList<QQuickItem *> members = visibleItems(page(), QStringLiteral("groupMemberRow"));
    std::sort(members.begin(), members.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("rowIndex").toInt() < b->property("rowIndex").toInt();
    });
    QCOMPARE(members.at(0)->property("title").toString(), QStringLiteral("Lena Fischer"));
    for (QQuickItem *row : qAsConst(members))
        QCOMPARE(heldObjects(row), QStringList());
    // Down to Sam (the rows scroll to show him); his right click selects
    // him and opens the contact menu.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    settle();
    QCOMPARE(members.at(1)->property("title").toString(), QStringLiteral("Sam Okafor"));
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(members.at(1)));
    QTRY_COMPARE(menus.count(), 3);
    QCOMPARE(handler->selection().size(), 1);
    QCOMPARE(handler->selection().first()->property("displayName").toString(), QStringLiteral("Sam Okafor"));
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
    // Space on the group row folds it again.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    QTRY_VERIFY(visibleItems(page(), QStringLiteral("groupMemberRow")).isEmpty());
}

void tst_MainWindowPage::listKeepsItsFocusWhenItsMenuCloses_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("closeByClick");
    QTest::newRow("contacts, right click, Escape") << false << false << false;
    QTest::newRow("contacts, Shift+F10, click elsewhere") << false << true << true;
    QTest::newRow("history, right click, click elsewhere") << true << false << true;
    QTest::newRow("history, menu key, Escape") << true << true << false;
}

void tst_MainWindowPage::listKeepsItsFocusWhenItsMenuCloses()
{
    QFETCH(bool, history);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, closeByClick);
    QVERIFY(signIn());
    if (history)
        window()->showCallHistory();
    else
        window()->showContactsView();
    const QString rowName = history ? QStringLiteral("historyRow") : QStringLiteral("contactRow");
    QTRY_VERIFY(visibleItems(page(), rowName).size() >= 2);
    settle();
    QQuickItem *list = visibleItem(page(), history ? QStringLiteral("historyList") : QStringLiteral("peopleList"));
    QVERIFY(list);
    auto *handler = qobject_cast<SelectionHandlerBase *>(
        contextObject(history ? "timelineSelectionHandler" : "contactSelectionHandler"));
    QVERIFY(handler);

    if (byKeyboard) {
        QVERIFY(QMetaObject::invokeMethod(list, "takeFocus"));
        QTRY_COMPARE(handler->currentIndex(), 0);
        if (history)
            press(Qt::Key_Menu);
        else
            press(Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QQuickItem *first = nullptr;
        for (QQuickItem *row : visibleItems(page(), rowName)) {
            if (row->property("rowIndex").toInt() == 0)
                first = row;
        }
        QVERIFY(first);
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(first));
    }
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    QCOMPARE(handler->currentIndex(), 0);
    if (closeByClick)
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(visibleItem(page(), QStringLiteral("ownName"))));
    else
        press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());

    // The arrows go on where they were.
    QTRY_VERIFY(list->isAncestorOf(window()->activeFocusItem()));
    press(Qt::Key_Down);
    QCOMPARE(handler->currentIndex(), 1);
}

void tst_MainWindowPage::dialpadTakesANumber()
{
    QVERIFY(signIn());
    window()->showDialpad();
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("dialpadView")));
    QQuickItem *field = visibleItem(page(), QStringLiteral("dialpadNumber"));
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    const QString start = field->property("text").toString();
    QCOMPARE(start, window()->lastDialedNumber());
    // The offered number can be called at once.
    QVERIFY(!start.isEmpty());
    const QList<QQuickItem *> callButtons = visibleItems(page(), QStringLiteral("dialpadCallButton"));
    QVERIFY(!callButtons.isEmpty());
    for (QQuickItem *button : callButtons)
        QTRY_VERIFY(button->isEnabled());

    // Typed, by the keypad, and from the window.
    field->setProperty("text", QString());
    typeText(QStringLiteral("555"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("555"));
    for (QQuickItem *key : visibleItems(page(), QStringLiteral("dialpadKey"))) {
        if (key->property("text").toString() == QLatin1String("7"))
            click(key);
    }
    QCOMPARE(field->property("text").toString(), QStringLiteral("5557"));
    click(visibleItem(page(), QStringLiteral("dialpadBackspace")));
    QCOMPARE(field->property("text").toString(), QStringLiteral("555"));
    emit window()->dialpadText(QStringLiteral("+4420 7946 0000"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("+4420 7946 0000"));

    // A call button for the number.
    QVERIFY(!visibleItems(page(), QStringLiteral("dialpadCallButton")).isEmpty());
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-dialpad-light.png")));
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    settle();
    QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("main-window-dialpad-dark.png")));
}

void tst_MainWindowPage::webButtonWithoutAnAddressSaysSo()
{
    QVERIFY(signIn());
    // No web engine until a web page is shown.
    QVERIFY(!page()->findChild<QObject *>(QStringLiteral("webEngineView")));
    QAbstractItemModel *sorted = window()->property("leftpaneButtonsSorted").value<QAbstractItemModel *>();
    QVERIFY(sorted);
    int buttonIndex = -1;
    for (int row = 0; row < sorted->rowCount(); ++row) {
        const QModelIndex index = sorted->index(row, 0);
        if (index.data(LeftPaneButtonsModel::ButtonTypeRole).toInt() == LeftPaneButtonsModel::Web)
            buttonIndex = index.data(LeftPaneButtonsModel::ButtonIndexRole).toInt();
    }
    QVERIFY2(buttonIndex >= 0, "the demo account has a web button");
    QVERIFY(window()->getWebButtonHandler(buttonIndex));
    QVERIFY(window()->getWebButtonHandler(buttonIndex)->property("configUrl").toString().isEmpty());

    window()->showWebView(buttonIndex);
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("webView")));
    QQuickItem *error = visibleItem(page(), QStringLiteral("webError"));
    QVERIFY(error);
    QVERIFY(!error->property("text").toString().isEmpty());
    QVERIFY(!page()->findChild<QObject *>(QStringLiteral("webEngineView")));
}

// A page the engine cannot load shows the client's empty state in place of
// the engine's own error page, until the address changes. The engine is
// not made here: the view's state is driven as the engine reports.
void tst_MainWindowPage::unreachablePageShowsTheClientsEmptyState()
{
    QVERIFY(signIn());
    window()->showContactsView();
    QQuickItem *view = QuickItems::findItem(page(), QStringLiteral("webView"));
    QVERIFY(view);
    QTRY_VERIFY(!view->property("shown").toBool());
    view->setProperty("address", QStringLiteral("https://unreachable.lumeris.test/"));
    QCOMPARE(view->property("errorText").toString(), QString());

    const auto report = [view](int status, int errorCode) {
        return QMetaObject::invokeMethod(view, "loadReported", Q_ARG(QVariant, status), Q_ARG(QVariant, errorCode));
    };
    // Started, given up for another load, succeeded: nothing to say.
    QVERIFY(report(0, 0));
    QVERIFY(report(3, -3));
    QVERIFY(report(2, 0));
    QCOMPARE(view->property("errorText").toString(), QString());
    QVERIFY(!view->property("unreachable").toBool());

    // The host is not found: the client's words, and no engine page.
    QVERIFY(report(3, -105));
    QCOMPARE(view->property("errorText").toString(), QStringLiteral("This page cannot be reached right now."));
    // The engine's page is hidden under the empty state.
    QVERIFY(view->property("unreachable").toBool());

    // Another address tries again.
    view->setProperty("address", QStringLiteral("https://other.lumeris.test/"));
    QCOMPARE(view->property("errorText").toString(), QString());
    QVERIFY(!view->property("unreachable").toBool());
}

void tst_MainWindowPage::openingAContactCallsIt_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("double click") << false;
    QTest::newRow("Enter") << true;
}

void tst_MainWindowPage::openingAContactCallsIt()
{
    QFETCH(bool, byKeyboard);
    QVERIFY(signIn());
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    const int sessionId = callFromRow(row, byKeyboard);
    QVERIFY(sessionId > 0);
    // The call shows above the list until it ends, its line following the
    // call: ringing, on hold (session states 1 and 3).
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("ongoingRow")));
    QQuickItem *ongoing = visibleItem(page(), QStringLiteral("ongoingRow"));
    QVERIFY(CoreControl::setCommunicationSessionState(sessionId, 1));
    QTRY_COMPARE(ongoing->property("presenceText").toString(), QStringLiteral("Ringing"));
    QVERIFY(CoreControl::setCommunicationSessionState(sessionId, 3));
    QTRY_COMPARE(ongoing->property("presenceText").toString(), QStringLiteral("On hold"));
    QVERIFY(CoreControl::endCall(sessionId));
    QTRY_VERIFY(!visibleItem(page(), QStringLiteral("ongoingList")));
}

// The row of a call under way shows the other party as the contact rows
// do: a contact's own picture, else the initials of the name found for the
// caller, else (a bare number) the default picture.
void tst_MainWindowPage::ongoingRowShowsTheCallersPicture_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("initials");
    QTest::addColumn<QString>("avatarKey");
    QTest::newRow("a contact") << QString() << QString() << QStringLiteral("<contact>");
    QTest::newRow("a named caller") << QStringLiteral("Ada King-Lovelace") << QStringLiteral("AK") << QString();
    QTest::newRow("a number") << QStringLiteral("+1 555 0142") << QString() << QStringLiteral("default");
}

void tst_MainWindowPage::ongoingRowShowsTheCallersPicture()
{
    QFETCH(QString, party);
    QFETCH(QString, initials);
    QFETCH(QString, avatarKey);
    QVERIFY(signIn());
    QQuickItem *row = firstContactRow();
    QVERIFY(row);
    int sessionId = 0;
    if (party.isEmpty()) {
        auto *contact = qobject_cast<Contact *>(contactOfRow(row));
        QVERIFY(contact);
        avatarKey = contact->address();
        QVERIFY(!avatarKey.isEmpty());
        sessionId = callFromRow(row, false);
    } else {
        sessionId = CoreControl::startCall(party, true);
    }
    QVERIFY(sessionId > 0);
    auto endCall = qScopeGuard([sessionId] { CoreControl::endCall(sessionId); });

    QTRY_VERIFY(visibleItem(page(), QStringLiteral("ongoingRow")));
    QQuickItem *avatar = visibleItem(visibleItem(page(), QStringLiteral("ongoingRow")), QStringLiteral("rowAvatar"));
    QVERIFY(avatar);
    QCOMPARE(avatar->property("initials").toString(), initials);
    QCOMPARE(avatar->property("avatarKey").toString(), avatarKey);
    // A contact's picture is the one its row in the contacts shows.
    if (party.isEmpty())
        QCOMPARE(avatarKey, visibleItem(row, QStringLiteral("rowAvatar"))->property("avatarKey").toString());
}

// Calls that arrive at once each get their row, the latest on top,
// though the list (of no height until it has rows) makes in the frame that
// shows it only the rows it has room for and the others after it.
void tst_MainWindowPage::callsArrivingAtOnceGetTheirRowsInOrder()
{
    QVERIFY(signIn());
    QVERIFY(!visibleItem(page(), QStringLiteral("ongoingList")));
    QStringList parties;
    QList<int> sessionIds;
    auto endCalls = qScopeGuard([&sessionIds] {
        for (int sessionId : qAsConst(sessionIds))
            CoreControl::endCall(sessionId);
    });
    QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
    for (int i = 0; i < 10; ++i) {
        parties.append(QStringLiteral("+1 555 02%1").arg(i, 2, 10, QLatin1Char('0')));
        sessionIds.append(CoreControl::startCall(parties.last(), true));
        QVERIFY(sessionIds.last() > 0);
    }
    QVERIFY(frames.wait());
    QQuickItem *list = visibleItem(page(), QStringLiteral("ongoingList"));
    QVERIFY(list);
    auto *view = qobject_cast<QQuickItem *>(list->property("view").value<QObject *>());
    QVERIFY(view);
    QTRY_COMPARE(view->property("count").toInt(), parties.size());
    const auto rowAt = [view](int index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    };
    for (int i = 0; i < parties.size(); ++i) {
        const int contain = 4;
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, contain));
        QTRY_VERIFY(rowAt(i));
        QCOMPARE(rowAt(i)->property("name").toString(), parties.at(parties.size() - 1 - i));
    }
}

int tst_MainWindowPage::callFromRow(QQuickItem *row, bool byKeyboard)
{
    const QList<int> before = CoreControl::communicationSessionIds();
    if (byKeyboard) {
        click(row);
        press(Qt::Key_Return);
    } else {
        QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(row));
    }
    // The call starts, at once or once the user confirms it.
    const auto started = [&before] { return CoreControl::communicationSessionIds().size() > before.size(); };
    if (!QTest::qWaitFor([&] { return started() || window()->callConfirmationBox(); }, 5000))
        return 0;
    if (MessageBoxDialog *box = started() ? nullptr : window()->callConfirmationBox()) {
        QPushButton *call = buttonWithText(box, QStringLiteral("Call"));
        if (!QTest::qWaitFor([box] { return box->isVisible(); }, 5000) || !call)
            return 0;
        call->click();
    }
    if (!QTest::qWaitFor(started, 5000))
        return 0;
    for (int id : CoreControl::communicationSessionIds()) {
        if (!before.contains(id))
            return id;
    }
    return 0;
}

void tst_MainWindowPage::contactsDropOntoACallUnderWay()
{
    const QString contactFormat = QStringLiteral("application/lmrs.contact");
    const QString activeFormat = QStringLiteral("application/lmrs.activecomm.contact");
    QVERIFY(signIn());
    QQuickItem *first = firstContactRow();
    QVERIFY(first);
    const int sessionId = callFromRow(first, false);
    QVERIFY(sessionId > 0);
    CommunicationSession *session = CoreSessionControl::signedIn()->session(sessionId);
    QVERIFY(session && session->contact());
    QTRY_VERIFY(visibleItem(page(), QStringLiteral("ongoingRow")));

    // Contact rows and the rows of the calls under way are drag sources,
    // each of its own format; the calls take drops.
    QCOMPARE(first->property("dragFormat").toString(), contactFormat);
    QCOMPARE(visibleItem(page(), QStringLiteral("ongoingRow"))->property("dragFormat").toString(), activeFormat);
    QVERIFY(visibleItem(page(), QStringLiteral("ongoingDropArea")));

    // The second contact, alone selected, is what a drag carries.
    QQuickItem *second = nullptr;
    for (QQuickItem *row : visibleItems(page(), QStringLiteral("contactRow"))) {
        if (row->property("rowIndex").toInt() == 1)
            second = row;
    }
    QVERIFY(second);
    QVERIFY(QMetaObject::invokeMethod(contextObject("activeSelectionHandler"), "clearSelection"));
    // The rows show the selection cleared, and then the one made.
    QTRY_VERIFY(!first->property("selected").toBool());
    click(second);
    QTRY_VERIFY(second->property("selected").toBool());
    QVERIFY(!first->property("selected").toBool());
    auto *dropped = qobject_cast<Contact *>(contactOfRow(second));
    QVERIFY(dropped);
    const QString key = QString::number(dropped->contactKey());
    QVariant data;
    QVERIFY(QMetaObject::invokeMethod(page(), "dragData", Q_RETURN_ARG(QVariant, data),
                                      Q_ARG(QVariant, contactFormat)));
    QCOMPARE(data.toMap(), (QVariantMap{{contactFormat, key}}));

    const auto dropAllowed = [this, session](const QVariantMap &offered) {
        QVariant allowed;
        QMetaObject::invokeMethod(page(), "sessionDropAllowed", Q_RETURN_ARG(QVariant, allowed),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(session)),
                                  Q_ARG(QVariant, offered));
        return allowed.toBool();
    };
    QVERIFY(dropAllowed(data.toMap()));
    // A call dragged onto itself (with no contact selected: the drag is
    // then one of communications), and a payload that is not contact keys.
    const QString ownKey = QString::number(session->contact()->contactKey());
    QVERIFY(QMetaObject::invokeMethod(contextObject("contactSelectionHandler"), "clearSelection"));
    QVERIFY(!dropAllowed({{activeFormat, ownKey}}));
    QVERIFY(!dropAllowed({{contactFormat, key + QStringLiteral(";") + ownKey}}));
    QVERIFY(!dropAllowed({{QStringLiteral("text/plain"), key}}));

    // The drop asks what to do; "Merge" invites the contact into the call.
    QVariant handled;
    QVERIFY(QMetaObject::invokeMethod(page(), "dropOnSession", Q_RETURN_ARG(QVariant, handled),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(session)),
                                      Q_ARG(QVariant, data)));
    QVERIFY(handled.toBool());
    QTRY_COMPARE(messageBoxes().size(), 1);
    MessageBoxDialog *box = messageBoxes().first();
    QTRY_VERIFY(box->isVisible());
    QPushButton *merge = buttonWithText(box, QStringLiteral("Merge"));
    QVERIFY(merge);
    QVERIFY(session->addedParticipants().isEmpty());
    merge->click();
    QTRY_VERIFY(messageBoxes().isEmpty());
    QCOMPARE(session->addedParticipants(), QStringList{ownKey + QLatin1Char(',') + key});
    QVERIFY(CoreControl::endCall(sessionId));
}

void tst_MainWindowPage::menuBarShowsTheWindowsMenus()
{
    QVERIFY(signIn());
    window()->showContactsView();
    QQuickItem *bar = visibleItem(page(), QStringLiteral("menuBar"));
    QVERIFY(bar);
    const QList<QQuickItem *> entries = visibleItems(bar, QStringLiteral("menuBarEntry"));
    QVERIFY(!entries.isEmpty());
    QVERIFY(!entries.first()->property("text").toString().contains(QLatin1Char('&')));

    // A click opens the entry's menu; Escape closes it.
    click(entries.first());
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    settle();
    // The window with its menu, which lies above the page.
    QVERIFY(Screenshots::save(window()->grabWindow(), QStringLiteral("main-window-menu-bar-light.png")));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());

    // By the keyboard: focus on an entry, Down opens its menu.
    entries.last()->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Left);
    QVERIFY(entries.size() < 2 || entries.at(entries.size() - 2)->hasActiveFocus());
    press(Qt::Key_Down);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    settle();
    QVERIFY(Screenshots::save(window()->grabWindow(), QStringLiteral("main-window-menu-bar-dark.png")));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
}

// The demo account may call as either of two identities: Call As shows
// them, none ticked while the user calls as themselves, and the one chosen
// becomes the one in use, ticked alone.
void tst_MainWindowPage::callAsListsTheDemosIdentities()
{
    QVERIFY(signIn());
    MenuBarItem *callAs = window()->menuBarHandler()->findItemByKey(MenuBarMenuId::ECallAs);
    QVERIFY(callAs);
    QTRY_VERIFY(callAs->isVisible());
    QList<MenuBarItem *> identities;
    QStringList names;
    for (int row = 0; row < callAs->menuModel()->count(); ++row) {
        MenuBarItem *item = callAs->menuModel()->itemAt(row);
        if (item->isCheckable()) {
            identities << item;
            names << item->text();
            QVERIFY(!item->isChecked());
        }
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Tomáš Novák"), QStringLiteral("Hannah Berg")}));

    identities.last()->deferredTrigger();
    QTRY_VERIFY(identities.last()->isChecked());
    QVERIFY(!identities.first()->isChecked());
    auto *chosen = qobject_cast<Contact *>(window()->executiveCallContact());
    QVERIFY(chosen);
    QCOMPARE(chosen->displayName(), QStringLiteral("Hannah Berg"));
}

// With a menu of the bar open, Right opens the next menu and Left the one
// before, round the bar's ends.
void tst_MainWindowPage::arrowsMoveBetweenOpenMenuBarMenus()
{
    QVERIFY(signIn());
    window()->showContactsView();
    QQuickItem *bar = visibleItem(page(), QStringLiteral("menuBar"));
    QVERIFY(bar);
    const QList<QQuickItem *> entries = visibleItems(bar, QStringLiteral("menuBarEntry"));
    QVERIFY(entries.size() >= 3);
    const auto menuOf = [](QQuickItem *entry) {
        return entry->property("item").value<QObject *>()->property("menuModel").value<QObject *>();
    };
    const auto menuShown = [this] { return page()->property("contextMenuOpen").toBool(); };

    entries.first()->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    QTRY_VERIFY(menuShown());
    QCOMPARE(window()->menuModel(), menuOf(entries.at(0)));

    press(Qt::Key_Right);
    QTRY_COMPARE(window()->menuModel(), menuOf(entries.at(1)));
    QTRY_VERIFY(menuShown());
    press(Qt::Key_Right);
    QTRY_COMPARE(window()->menuModel(), menuOf(entries.at(2)));
    QTRY_VERIFY(menuShown());

    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QTRY_COMPARE(window()->menuModel(), menuOf(entries.at(0)));
    press(Qt::Key_Left);
    QTRY_COMPARE(window()->menuModel(), menuOf(entries.last()));
    QTRY_VERIFY(menuShown());

    press(Qt::Key_Escape);
    QTRY_VERIFY(!menuShown());
    // A context menu not opened from the bar leaves the arrows alone.
    window()->openContextMenu(nullptr, QPoint(20, 200), false, qobject_cast<MenuModel *>(menuOf(entries.at(0))));
    QTRY_VERIFY(menuShown());
    press(Qt::Key_Right);
    settle();
    QCOMPARE(window()->menuModel(), menuOf(entries.at(0)));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!menuShown());
}

// The test screen is lower than the height the page is laid out for: the
// window fits its available area whole, the view buttons scroll to the
// last one, and a long menu opened near the bottom stays on the screen.
void tst_MainWindowPage::lowScreenHoldsTheWindowAndItsMenus()
{
    QVERIFY(signIn());
    const QRect area = window()->screen()->availableGeometry();
    QVERIFY2(area.height() < window()->getMinimumHeight(), "the test needs a screen lower than the page");
    QVERIFY(window()->minimumSize().height() <= area.height());
    QCOMPARE(window()->QWindow::minimumSize(), window()->minimumSize());
    QTRY_VERIFY(area.contains(window()->frameGeometry()));

    // The lowest window still shows every view button, by scrolling.
    window()->resize(window()->width(), window()->minimumSize().height());
    settle();
    QQuickItem *settings = visibleItem(page(), QStringLiteral("settingsButton"));
    QVERIFY(settings);
    settings->forceActiveFocus(Qt::TabFocusReason);
    settle();
    const QRectF shown = settings->mapRectToScene(QRectF(0, 0, settings->width(), settings->height()));
    QVERIFY(QRectF(0, 0, window()->width(), window()->height()).contains(shown));

    QMenu menu;
    for (int i = 0; i < 60; ++i)
        menu.addAction(QStringLiteral("Entry %1").arg(i));
    window()->openContextMenu(&menu, QPoint(40, window()->height() - 10), false, nullptr);
    QTRY_VERIFY(page()->property("contextMenuOpen").toBool());
    settle();
    auto *contextMenu = page()->property("contextMenu").value<QObject *>();
    QVERIFY(contextMenu);
    const QRectF local(contextMenu->property("x").toReal(), contextMenu->property("y").toReal(),
                       contextMenu->property("width").toReal(), contextMenu->property("height").toReal());
    const QRect onScreen(window()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    QVERIFY2(area.contains(onScreen), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(onScreen.x()).arg(onScreen.y())
                                                     .arg(onScreen.width()).arg(onScreen.height())));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("contextMenuOpen").toBool());
}

void tst_MainWindowPage::presenceMenuFollowsTheLanguage_data()
{
    QTest::addColumn<bool>("openWhileSwitching");
    QTest::newRow("menu closed") << false;
    QTest::newRow("menu open") << true;
}

// Every entry of the presence menu changes its text at once in a language
// switch: the menu takes the width of its widest entry again, cuts none of
// them short, and lays itself out without a binding loop.
void tst_MainWindowPage::presenceMenuFollowsTheLanguage()
{
    QFETCH(bool, openWhileSwitching);
    QVERIFY(signIn());
    auto *menu = page()->findChild<QObject *>(QStringLiteral("presenceMenu"));
    QVERIFY(menu);
    const auto entries = [menu] {
        QList<QQuickItem *> all;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
            if (entry)
                all.append(entry);
        }
        return all;
    };
    const auto texts = [&entries] {
        QStringList all;
        for (QQuickItem *entry : entries())
            all.append(entry->property("text").toString());
        return all;
    };
    const auto setOpen = [this, menu](bool open) {
        if (open)
            QMetaObject::invokeMethod(page(), "openPresenceMenu");
        else
            QMetaObject::invokeMethod(menu, "close");
        return QTest::qWaitFor([menu, open] { return menu->property("opened").toBool() == open
                                                      && menu->property("visible").toBool() == open; }, 5000);
    };
    // The texts of the open menu's entries that are cut short.
    const auto elidedEntries = [&] {
        settle();
        QStringList elided;
        for (QQuickItem *entry : entries()) {
            if (entry->isVisible())
                elided += elidedTexts(entry);
        }
        return elided.join(QLatin1Char(','));
    };

    QVERIFY(setOpen(true));
    const QStringList english = texts();
    QVERIFY(english.contains(QStringLiteral("Away")));
    QVERIFY2(elidedEntries().isEmpty(), qPrintable(elidedEntries()));
    const qreal englishWidth = menu->property("width").toReal();
    QVERIFY(setOpen(false));

    if (openWhileSwitching)
        QVERIFY(setOpen(true));
    {
        TranslatorSet german;
        const QString translations = QStringLiteral(":/translations");
        QVERIFY(german.install(0, QStringLiteral("lumeris_de"), translations));
        QVERIFY(german.install(1, QStringLiteral("lumeris_qml_de"), translations));
        QTRY_VERIFY(texts().contains(QStringLiteral("Abwesend")));
        QTRY_VERIFY(texts().contains(QStringLiteral("Standort teilen...")));
        QVERIFY(openWhileSwitching || setOpen(true));
        QVERIFY2(elidedEntries().isEmpty(), qPrintable(elidedEntries()));
        if (openWhileSwitching)
            QVERIFY(Screenshots::save(window()->grabWindow(), QStringLiteral("main-window-presence-menu-de.png")));
        QVERIFY(openWhileSwitching || setOpen(false));
    }
    // Back in English the menu has its first width again.
    QTRY_COMPARE(texts(), english);
    QVERIFY(openWhileSwitching || setOpen(true));
    QVERIFY2(elidedEntries().isEmpty(), qPrintable(elidedEntries()));
    QTRY_COMPARE(menu->property("width").toReal(), englishWidth);
    QVERIFY(setOpen(false));
    QTest::qWait(100);
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
}

// The own contact's "Change Picture...": the page opens the picture dialog
// (modal to the main window, picture files only). Cancel changes nothing, a
// chosen picture becomes the own avatar at once, and a file that is no
// picture says so in a box and changes nothing.
void tst_MainWindowPage::ownPictureComesFromItsDialog()
{
    QVERIFY(signIn());
    auto *own = qobject_cast<OwnPictureChanger *>(window()->property("ownPicture").value<QObject *>());
    QVERIFY(own);
    QQuickItem *avatar = visibleItem(page(), QStringLiteral("ownAvatar"));
    QVERIFY(avatar);
    QQuickItem *picture = nullptr;
    for (QQuickItem *child : avatar->childItems()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickImage") == 0)
            picture = child;
    }
    QVERIFY(picture);
    const auto openDialog = [this, own]() -> QFileDialog * {
        emit window()->changeAvatar();
        QFileDialog *dialog = own->fileDialog();
        if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 5000))
            return nullptr;
        return dialog;
    };

    // Cancel.
    const int before = own->revision();
    QPointer<QFileDialog> dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->windowHandle());
    QCOMPARE(dialog->windowHandle()->transientParent(), static_cast<QWindow *>(window()));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString filter = dialog->nameFilters().value(0);
    for (const char *pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        QVERIFY2(filter.contains(QLatin1String(pattern)), pattern);
    // A second request keeps to the one dialog.
    emit window()->changeAvatar();
    QCOMPARE(own->fileDialog(), dialog.data());
    dialog->reject();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(own->revision(), before);
    QVERIFY(!visibleMessageBox());

    // A picture: the avatar shows it at once.
    QTemporaryDir files;
    QImage chosen(300, 200, QImage::Format_ARGB32);
    chosen.fill(QColor(0x2e, 0x7d, 0x32));
    const QString path = files.filePath(QStringLiteral("me.png"));
    QVERIFY(chosen.save(path));
    dialog = openDialog();
    QVERIFY(dialog);
    if (!Screenshots::folder().isEmpty()) {
        QVERIFY(Screenshots::save(dialog->grab().toImage(), QStringLiteral("own-picture-dialog-light.png")));
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(true);
        dialog->reject();
        QTRY_VERIFY(dialog.isNull());
        dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(Screenshots::save(dialog->grab().toImage(), QStringLiteral("own-picture-dialog-dark.png")));
    }
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog.data())->accept();
    QTRY_VERIFY(own->revision() != before);
    const int revision = own->revision();
    const QString key = m_client.application()->primaryCoreObject()->userName();
    QCOMPARE(own->avatarKey(), key);
    QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
    QVERIFY(picture->isVisible());
    QVERIFY(picture->property("source").toString().contains(QStringLiteral("/%1/").arg(revision)));
    AvatarImageProvider *avatars = AvatarImageProvider::instance();
    QVERIFY(avatars);
    QSize size;
    const QImage shown = avatars->requestPixmap(key + QStringLiteral("/_small/avatar"), &size, QSize(40, 40)).toImage();
    QCOMPARE(QColor(shown.pixel(20, 20)).name(), chosen.pixelColor(0, 0).name());
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("own-picture-dark.png")));

    // A file that is no picture.
    const QString notes = files.filePath(QStringLiteral("notes.png"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Lunch at one.\n");
    text.close();
    dialog = openDialog();
    QVERIFY(dialog);
    dialog->selectFile(notes);
    static_cast<QDialog *>(dialog.data())->accept();
    QTRY_VERIFY(visibleMessageBox());
    QCOMPARE(visibleMessageBox()->windowTitle(), QStringLiteral("Change Picture"));
    QVERIFY(boxText(visibleMessageBox()).contains(QStringLiteral("not a picture")));
    QCOMPARE(own->revision(), revision);
    QCOMPARE(picture->property("status").toInt(), 1);
}

QTEST_APPLESS_MAIN(tst_MainWindowPage)
#include "tst_mainwindowpage.moc"
