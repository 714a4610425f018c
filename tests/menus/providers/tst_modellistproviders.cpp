// The contact lists of the menu bars: the identities the user can call as
// (checkable, the one in use ticked, the submenu shown only when there is a
// choice) and the people an executive's call can be handed to (shown only
// for an executive's call, never its own party).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/FilteredModelListProvider.h"
#include "menus/providers/ModelListProvider.h"
#include "tests/support/SignedInCore.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A main window as the calling-identity list sees it: the identity in use,
// and the choices the list reports.
class CallAsWindow : public QWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *executiveCallContact READ executiveCallContact NOTIFY executiveCallContactChanged)

public:
    QObject *executiveCallContact() const { return m_current; }
    // Emits on each call, with no check for an unchanged contact, so setting the same contact
    // twice still notifies listeners.
    void setExecutiveCallContact(QObject *contact)
    {
        m_current = contact;
        emit executiveCallContactChanged();
    }
    // Picks in the order they arrive. They are guarded pointers, so an entry deleted after its
    // pick reads as null.
    QList<QPointer<QObject>> chosen;

public slots:
    // Receives the menu entry that was picked, not its contact, and just records it. The identity
    // in use stays as it was until a test calls setExecutiveCallContact().
    void onCallAsExecutiveChosen(QObject *item) { chosen << item; }

signals:
    void executiveCallContactChanged();

private:
    QPointer<QObject> m_current;
};

// Contacts by name; an empty name stands for a row without a contact.
class ContactRows
{
public:
    // Gives a new item that belongs to the caller until a model takes it. Rows of the same name
    // share one contact, which lets a test rebuild its rows after a reset and still have the same
    // identities in them.
    QStandardItem *row(const QString &name)
    {
        auto *item = new QStandardItem(name);
        if (!name.isEmpty()) {
            if (!contacts.contains(name)) {
                auto *contact = new Contact(name, name + QStringLiteral("@lumeris.test"), name, nullptr);
                contact->setContactKey(++m_nextKey);
                contacts.insert(name, std::shared_ptr<Contact>(contact));
            }
            // The row holds a plain pointer and does not keep the contact alive. The contacts hash
            // does that, so it must not be cleared while a model still has the rows.
            item->setData(QVariant::fromValue<QObject *>(contacts.value(name).get()), CoreListRoles::ContactRole);
        }
        return item;
    }
    // Null for a name that no row has used yet, because the hash then gives an empty shared
    // pointer.
    Contact *contact(const QString &name) const { return contacts.value(name).get(); }
    QHash<QString, std::shared_ptr<Contact>> contacts;

private:
    // Raised before use, so the first contact gets 101 and the next 102. Clearing the contacts
    // does not set it back, so keys run on from test to test and are not reused.
    int m_nextKey = 100;
};

// Returns a reference to the pointer itself, so main() can assign through it. The pointer is null
// until then.
SignedInCore *&sharedCore()
{
    static SignedInCore *core = nullptr;
    return core;
}

} // namespace

// Each test starts with an empty model, a new window and a new handler from init(), fills them
// through makeProvider(), then changes the model, a contact or the window and reads the submenu
// back. The account test goes another way: it builds its own window and handler and takes the rows
// from the signed-in account.
class TestModelListProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesFollowTheRows_data();
    void entriesFollowTheRows();
    void submenuShowsOnlyWithAChoice();
    void identityInUseIsTicked();
    void entriesFollowTheContacts_data();
    void entriesFollowTheContacts();
    void headingIsTranslatedText();
    void accountIdentitiesAreListedAndChosen();

private:
    void makeProvider(const QStringList &names);
    QStringList shown() const;
    MenuModel *menu() const;
    MenuBarItem *submenu() const { return m_handler->findItemByKey(MenuBarMenuId::ECallAs); }

    // Dereferenced while the test object is constructed, so sharedCore() must be set before that.
    SignedInCore &m_core = *sharedCore();
    ContactRows m_rows;
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<CallAsWindow> m_window;
    MenuBarHandler *m_handler = nullptr;
    CorePropertyCondition *m_selection = nullptr;
};

void TestModelListProvider::init()
{
    m_model = std::make_unique<QStandardItemModel>();
    // Attached while the model is still empty, so it watches the first rows too. A breach of the
    // model rules by the test's own model then counts as a test failure.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_window = std::make_unique<CallAsWindow>();
    // Without an account the handler leaves the list to the test.
    m_handler = MenuBarHandler::MenuBarHandlerForMainWindow(
        MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), nullptr, m_window.get());
    m_handler->initialise();
}

void TestModelListProvider::cleanup()
{
    // The window goes first, then the tester before the model it watches. The contacts go last,
    // since the model's rows point to them without owning them.
    m_window.reset();
    m_tester.reset();
    m_model.reset();
    m_rows.contacts.clear();
}

// Null when the handler has no such submenu. makeProvider() checks for this before it builds on
// the menu.
MenuModel *TestModelListProvider::menu() const
{
    return submenu() ? submenu()->menuModel() : nullptr;
}

void TestModelListProvider::makeProvider(const QStringList &names)
{
    // The rows are in the model before the provider exists, so the first fill has to read what is
    // already there and cannot rely on insert signals.
    for (const QString &name : names)
        m_model->appendRow(m_rows.row(name));
    QVERIFY(menu());
    m_selection = new CorePropertyCondition(m_window.get(), "executiveCallContact", QMetaType::QObjectStar, menu());
    auto *provider = new ModelListProvider(m_handler, m_model.get(), m_selection, menu(), menu());
    // The first fill comes on the next turn; it decides whether the submenu
    // shows.
    QTRY_VERIFY(submenu()->stateBinder()->hasVoter(provider));
    // Rows with an empty name give no entry: "A", "", "B", "C" are four rows but three items.
    QCOMPARE(provider->items().size(), int(names.size() - names.count(QString())));
}

QStringList TestModelListProvider::shown() const
{
    QStringList texts;
    // The menu is looked up again on each turn of the loop, and a missing one gives an empty list
    // instead of a crash.
    for (int row = 0; menu() && row < menu()->count(); ++row) {
        MenuBarItem *item = menu()->itemAt(row);
        // Leaves out the heading in row 0, so the expected lists hold nothing but contact names.
        if (item->kind() != MenuBarItem::SpecialKind)
            texts << item->text();
    }
    return texts;
}

// "first" and "last" are model rows counted from 0, both included. They matter for "insert" and
// "remove"; "reset" and "sort" ignore them. Inserted rows are named after the row they go to, such
// as "New1" for row 1.
void TestModelListProvider::entriesFollowTheRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("expected");

    const QStringList six{"A", "B", "C", "D", "E", "F"};
    QTest::newRow("insert in the middle") << QStringList{"A", "C"} << "insert" << 1 << 1
                                          << QStringList{"A", "New1", "C"};
    // The rows go in one at a time: New0 at row 0 gives New0, A, C, then New1 at row 1 gives New0,
    // New1, A, C.
    QTest::newRow("insert at the front") << QStringList{"A", "C"} << "insert" << 0 << 1
                                         << QStringList{"New0", "New1", "A", "C"};
    QTest::newRow("insert into an empty list") << QStringList() << "insert" << 0 << 0 << QStringList{"New0"};
    // Rows 2, 3 and 4 are C, D and E, removed in one step of 4 - 2 + 1 = 3 rows.
    QTest::newRow("remove rows 2 to 4 of 6") << six << "remove" << 2 << 4 << QStringList{"A", "B", "F"};
    QTest::newRow("remove everything") << QStringList{"A", "B"} << "remove" << 0 << 1 << QStringList();
    QTest::newRow("reset with the same rows") << QStringList{"A", "B"} << "reset" << 0 << 0
                                              << QStringList{"A", "B"};
    QTest::newRow("rows sorted anew") << QStringList{"C", "A", "B"} << "sort" << 0 << 0
                                      << QStringList{"A", "B", "C"};
    // A row without a contact keeps its place: the rows after it are still
    // found where they are.
    QTest::newRow("remove after a row without contact") << QStringList{"A", "", "B", "C"} << "remove" << 2 << 2
                                                        << QStringList{"A", "C"};
    // The removed row has no entry, so the menu must stay as it is. Taking the model row for an
    // entry number would remove B instead.
    QTest::newRow("remove a row without contact") << QStringList{"A", "", "B"} << "remove" << 1 << 1
                                                  << QStringList{"A", "B"};
    // Model row 2 is the second entry here, because row 1 has none. The new entry must therefore
    // land directly after A, before B.
    QTest::newRow("insert after a row without contact") << QStringList{"A", "", "B"} << "insert" << 2 << 2
                                                        << QStringList{"A", "New2", "B"};
    QTest::newRow("insert before a row without contact") << QStringList{"", "B"} << "insert" << 0 << 0
                                                         << QStringList{"New0", "B"};
}

void TestModelListProvider::entriesFollowTheRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, change);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, expected);

    // The provider is filled before the change is made, so what follows tests its reaction to the
    // model's signals and not another first fill.
    makeProvider(rows);
    if (change == QLatin1String("insert")) {
        for (int row = first; row <= last; ++row)
            m_model->insertRow(row, m_rows.row(QStringLiteral("New%1").arg(row)));
    } else if (change == QLatin1String("remove")) {
        // One call for the whole range, so the provider gets a single removal that covers several
        // rows, whereas the inserts above arrive one by one.
        m_model->removeRows(first, last - first + 1);
    } else if (change == QLatin1String("reset")) {
        QList<QStandardItem *> items;
        for (const QString &name : rows)
            items << m_rows.row(name);
        // Clearing resets the model and deletes its old items. The provider then sees an empty
        // list, followed by one insertion for each row appended again.
        m_model->clear();
        for (QStandardItem *item : items)
            m_model->appendRow(item);
    } else {
        // Sorting a QStandardItemModel announces a changed layout, with no rows inserted or
        // removed, so the provider has to react to that signal as well.
        m_model->sort(0);
    }
    // Compared without waiting: after the first fill, a change in the model must be in the menu by
    // the time the model call returns.
    QCOMPARE(shown(), expected);
    // The heading stays first.
    QCOMPARE(menu()->itemAt(0), m_handler->findItemByKey(211));
}

// Walks the number of entries through 0, 1, 2, 1 and expects the submenu to show at 2 alone. The
// last step brings the model back to two rows but leaves one contact, so the count has to be of
// entries and not of rows.
void TestModelListProvider::submenuShowsOnlyWithAChoice()
{
    makeProvider(QStringList());
    ActionStateBinder *binder = submenu()->stateBinder();
    QVERIFY(!binder->isVisible());
    m_model->appendRow(m_rows.row(QStringLiteral("A")));
    QVERIFY(!binder->isVisible());
    m_model->appendRow(m_rows.row(QStringLiteral("B")));
    QVERIFY(binder->isVisible());
    m_model->removeRow(1);
    QVERIFY(!binder->isVisible());
    // A row without a contact is no choice.
    m_model->appendRow(m_rows.row(QString()));
    QVERIFY(!binder->isVisible());
}

void TestModelListProvider::identityInUseIsTicked()
{
    makeProvider(QStringList{"A", "B", "C"});
    // Looks at row 0 as well, so a ticked heading would make the comparisons fail.
    auto ticked = [this] {
        QStringList names;
        for (int row = 0; row < menu()->count(); ++row) {
            if (menu()->itemAt(row)->isChecked())
                names << menu()->itemAt(row)->text();
        }
        return names;
    };
    // Starts at 1 because row 0 is the heading.
    for (int row = 1; row < menu()->count(); ++row)
        QVERIFY(menu()->itemAt(row)->isCheckable());
    // The window starts without an identity, so nothing may be ticked yet.
    QCOMPARE(ticked(), QStringList());
    m_window->setExecutiveCallContact(m_rows.contact(QStringLiteral("B")));
    QCOMPARE(ticked(), QStringList{"B"});
    // Moving on to C must also take the tick off B, as the list compared next holds one name.
    m_window->setExecutiveCallContact(m_rows.contact(QStringLiteral("C")));
    QCOMPARE(ticked(), QStringList{"C"});

    // Picking the identity in use again leaves it ticked.
    MenuBarItem *inUse = menu()->itemAt(3);
    // Row 3 is C, after the heading, A and B. The window does not change its identity on a pick,
    // so no change signal comes to restore a tick that the trigger itself might have taken away.
    inUse->trigger();
    QCOMPARE(ticked(), QStringList{"C"});

    // A reset makes new entries and ticks the identity in use again.
    m_model->sort(0, Qt::DescendingOrder);
    QCOMPARE(shown(), (QStringList{"C", "B", "A"}));
    // The old pointer is compared and not followed, because the entry may be gone by now.
    QCOMPARE(menu()->indexOf(inUse), -1);
    // The window has sent no signal since the sort, so the new entry must have read the current
    // identity when it was made.
    QCOMPARE(ticked(), QStringList{"C"});

    // An identity the list does not hold ticks nothing.
    Contact outsider(QStringLiteral("X"), QStringLiteral("x@lumeris.test"), QStringLiteral("X"), nullptr);
    m_window->setExecutiveCallContact(&outsider);
    QCOMPARE(ticked(), QStringList());
    // Null is a valid value and means no identity. It also lets go of the local contact before
    // that goes out of scope.
    m_window->setExecutiveCallContact(nullptr);
    QCOMPARE(ticked(), QStringList());
}

void TestModelListProvider::entriesFollowTheContacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Hannah Berg" << "Hannah Berg";
    // In a menu text a single ampersand marks the shortcut letter, so it is doubled to be shown as
    // a character.
    QTest::newRow("ampersand") << "Sales & Support" << "Sales && Support";
    QTest::newRow("markup") << "<b>Boss</b>" << "<b>Boss</b>";
    // The direction mark at the start must survive, since the name needs it to be laid out
    // properly next to other text.
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200fدانا") << QStringLiteral("\u200fدانا");
    // The longest name that is shown whole.
    QTest::newRow("exactly 60") << QString(60, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
    // One character over the limit: 59 are kept and an ellipsis is added, which makes 60 again.
    QTest::newRow("61") << QString(61, QLatin1Char('x')) << QString(59, QLatin1Char('x')) + QChar(0x2026);
}

void TestModelListProvider::entriesFollowTheContacts()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    makeProvider(QStringList{"A", "B"});
    Contact *a = m_rows.contact(QStringLiteral("A"));
    Contact *b = m_rows.contact(QStringLiteral("B"));
    // The entry already exists at this point, so the new name has to reach it through the
    // contact's own change, without any change in the model.
    a->setValue(ContactProperties::DisplayName, name);
    // The fetched column "shown" hides the method of the same name, hence "this->". B is compared
    // too, to prove that its text is left alone.
    QCOMPARE(this->shown(), (QStringList{shown, "B"}));

    // A new contact id reaches that entry only.
    const QVariant otherId = menu()->itemAt(2)->userData();
    QCOMPARE(otherId, QVariant(b->contactKey()));
    // Differs from the keys ContactRows has given out, so the entry cannot match by chance.
    a->setContactKey(4242);
    QCOMPARE(menu()->itemAt(1)->userData(), QVariant(4242));
    QCOMPARE(menu()->itemAt(2)->userData(), otherId);
}

void TestModelListProvider::headingIsTranslatedText()
{
    makeProvider(QStringList{"A"});
    // One identity is too few for the submenu to show, yet the heading inside it is already
    // visible.
    QVERIFY(m_handler->findItemByKey(211)->stateBinder()->isVisible());
    QCOMPARE(m_handler->findItemByKey(211)->text(), ModelListProvider::headingText());
    // Emptied first, so the text compared at the end can only come from the language change.
    m_handler->findItemByKey(211)->setText(QString());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the result can be checked on the next line. The provider is
    // found through the menu, which works because it is a child of it.
    QCoreApplication::sendEvent(menu()->findChild<ModelListProvider *>(), &change);
    QCOMPARE(m_handler->findItemByKey(211)->text(), ModelListProvider::headingText());
}

void TestModelListProvider::accountIdentitiesAreListedAndChosen()
{
    QAbstractItemModel *identities = m_core.account()->coreService()->itemModel(CoreService::AssistantsKind);
    QVERIFY(identities);
    // The test needs exactly two: the menu count of 3 further down is the heading plus these, and
    // one alone would leave the submenu hidden.
    QCOMPARE(identities->rowCount(), 2);
    QObject uiController;
    ContextMenuHandler menus(m_core.account(), &uiController, nullptr, nullptr, nullptr, nullptr, nullptr);
    CallAsWindow window;
    // Gets the context menus of a signed-in account where init() passes null, so here the handler
    // fills the list itself and the test creates no provider.
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForMainWindow(
        MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), &menus, &window);
    handler->initialise();
    MenuBarItem *callAs = handler->findItemByKey(MenuBarMenuId::ECallAs);
    QVERIFY(callAs);
    // The fill comes on a later turn of the event loop, so the count is waited for. The menu rows
    // may be read only after this.
    QTRY_COMPARE(callAs->menuModel()->count(), 3);
    QVERIFY(callAs->stateBinder()->isVisible());
    // Model row 1 matches menu row 2, because the heading takes menu row 0.
    auto *second = qobject_cast<Contact *>(identities->index(1, 0).data(CoreListRoles::ContactRole).value<QObject *>());
    QVERIFY(second);
    MenuBarItem *entry = callAs->menuModel()->itemAt(2);
    QCOMPARE(entry->text(), second->displayName());
    QCOMPARE(entry->userData(), QVariant(second->contactKey()));
    // The pick goes to the main window, which makes it the identity in use.
    entry->trigger();
    QCOMPARE(window.chosen.size(), 1);
    // The window is handed the entry itself. The contact behind it is known by the entry's user
    // data, which was compared with the contact key above.
    QCOMPARE(window.chosen.first().data(), entry);
    // The test does the main window's part here, as CallAsWindow only notes the pick. The tick
    // follows this property and not the trigger.
    window.setExecutiveCallContact(second);
    QVERIFY(entry->isChecked());
    QVERIFY(!callAs->menuModel()->itemAt(1)->isChecked());
}


// A call window's menus over its session.
class SessionOwner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *session READ session CONSTANT)

public:
    // The session is set once and its property has no change signal, so another session needs a
    // new owner, which makeProvider() creates for each test.
    explicit SessionOwner(QObject *session) : m_session(session) {}
    QObject *session() const { return m_session; }

private:
    QPointer<QObject> m_session;
};

// Each test starts a call on the shared core and puts a filtered list over it with makeProvider().
// Contacts come from the account's directory, so the ids used here must be among those main() sets
// up. cleanup() closes the calls again.
class TestFilteredModelListProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesShowForAnExecutivesCallOnly_data();
    void entriesShowForAnExecutivesCallOnly();
    void entriesStandAfterTheCommandAndFollowTheRows();
    void pickingAnEntryTransfersTheCall();

private:
    void makeProvider(CommunicationSession *session, const QStringList &ids);
    // The transfer submenu's rows: texts, "-" before a hidden one, "|" for
    // a separator.
    QStringList rows() const;
    MenuModel *menu() const;

    SignedInCore &m_core = *sharedCore();
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<SessionOwner> m_owner;
    MenuBarHandler *m_handler = nullptr;
    // Contacts that are not in the directory. They are held here because the rows only point to
    // them, so they are cleared after the model.
    QHash<QString, std::shared_ptr<Contact>> m_extra;
};

void TestFilteredModelListProvider::init()
{
    m_model = std::make_unique<QStandardItemModel>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestFilteredModelListProvider::cleanup()
{
    m_owner.reset();
    m_tester.reset();
    m_model.reset();
    m_extra.clear();
    CoreSessionControl *control = m_core.account()->sessionControl();
    for (CommunicationSession *session : control->sessions())
        control->closeSession(session->sessionId());
    // Waits until the sessions are really gone, so that a call of one test cannot be met by the
    // next one.
    QTRY_VERIFY(control->sessions().isEmpty());
}

MenuModel *TestFilteredModelListProvider::menu() const
{
    MenuBarItem *submenu = m_handler ? m_handler->findItemByKey(MenuBarMenuId::ETransferTo) : nullptr;
    return submenu ? submenu->menuModel() : nullptr;
}

// ids: the directory's contacts by id; "zero" a contact without an id,
// "" a row without a contact.
void TestFilteredModelListProvider::makeProvider(CommunicationSession *session, const QStringList &ids)
{
    m_owner = std::make_unique<SessionOwner>(session);
    // Without an account the handler leaves the list to the test.
    m_handler = MenuBarHandler::MenuBarHandlerForSession(
        MenuDefinitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet), nullptr, nullptr,
        nullptr, m_owner.get());
    m_handler->initialise();
    // The handler's own rules for the command above the list (its text
    // comes from the page) are not the list's.
    if (MenuBarItem *command = m_handler->findItemByKey(MenuBarActionId::ETransferToMeeting))
        command->stateBinder()->forgetVoter(m_handler);
    AccountContext *directory = m_core.account()->contextHandle();
    int withContact = 0;
    for (const QString &id : ids) {
        auto *row = new QStandardItem(id);
        QObject *contact = nullptr;
        if (id == QLatin1String("zero")) {
            // Made here and never given a contact key, so it stands for a person who cannot be
            // identified. The tests expect its entry to exist but stay hidden.
            m_extra.insert(id, std::make_shared<Contact>(id, QStringLiteral("zero@lumeris.test"), QStringLiteral("Zero"), nullptr));
            contact = m_extra.value(id).get();
        } else if (!id.isEmpty()) {
            contact = directory->findContact(id);
            // Names the id in the failure message, which points to an entry missing from the
            // contacts in main().
            QVERIFY2(contact, qPrintable(id));
        }
        if (contact) {
            row->setData(QVariant::fromValue(contact), CoreListRoles::ContactRole);
            ++withContact;
        }
        m_model->appendRow(row);
    }
    QVERIFY(menu());
    // The session is passed in as well as the directory: the list's vote on the command above it
    // is cast in the session's name, and that is what the wait below looks for.
    auto *provider = new FilteredModelListProvider(m_handler, m_model.get(), directory, session, menu(), menu());
    // The first fill comes on the next turn; it decides what shows.
    QTRY_VERIFY(m_handler->findItemByKey(MenuBarActionId::ETransferToMeeting)->stateBinder()->hasVoter(session));
    // Hidden entries count too: "c-ana", "c-bo" and "zero" make three items although at most two
    // of them show.
    QCOMPARE(provider->items().size(), withContact);
}

// Covers the whole submenu, with the command and other rows around the list. It needs a menu, so
// makeProvider() must have run.
QStringList TestFilteredModelListProvider::rows() const
{
    QStringList texts;
    for (int row = 0; row < menu()->count(); ++row) {
        MenuBarItem *item = menu()->itemAt(row);
        if (item->isSeparator())
            texts << QStringLiteral("|");
        else
            texts << (item->stateBinder()->isVisible() ? QString() : QStringLiteral("-")) + item->text();
    }
    return texts;
}

void TestFilteredModelListProvider::entriesShowForAnExecutivesCallOnly_data()
{
    QTest::addColumn<bool>("executiveAtFirst");
    QTest::addColumn<bool>("executive");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QStringList>("shown");

    const QStringList hidden{"-Ana Assistant", "-Bo Assistant", "-Zero"};
    const QStringList assistants{"Ana Assistant", "Bo Assistant", "-Zero"};
    QTest::newRow("plain call") << false << false << "+1 555 0100" << hidden;
    QTest::newRow("executive call") << true << true << "+1 555 0100" << assistants;
    // The party's address is the one main() gives to Bo, so Bo is on the call already and must not
    // be offered as a target.
    QTest::newRow("executive call from an assistant")
        << true << true << "bo.assist@lumeris.test" << QStringList{"Ana Assistant", "-Bo Assistant", "-Zero"};
    // The running call changes; the session reports no change of its call.
    QTest::newRow("becomes an executive call") << false << true << "+1 555 0100" << assistants;
    QTest::newRow("is no executive call any more") << true << false << "+1 555 0100" << hidden;
}

void TestFilteredModelListProvider::entriesShowForAnExecutivesCallOnly()
{
    QFETCH(bool, executiveAtFirst);
    QFETCH(bool, executive);
    QFETCH(QString, party);
    QFETCH(QStringList, shown);

    CommunicationSession *session = m_core.startCall(party);
    QVERIFY(session && session->call());
    // Set before the list is built, so the first fill sees this value. Where the second value
    // differs, the list must follow the call's own change; where it is the same, the first fill
    // alone is tested.
    session->call()->setExecutiveCall(executiveAtFirst);
    makeProvider(session, QStringList{"c-ana", "c-bo", "zero"});
    session->call()->setExecutiveCall(executive);
    QStringList entries;
    for (const QString &row : rows()) {
        // Picks the list's own rows by their names and leaves out the command, separators and
        // other rows of the submenu.
        if (row.contains(QLatin1String("Assistant")) || row.contains(QLatin1String("Zero")))
            entries << row;
    }
    QCOMPARE(entries, shown);
    MenuBarItem *command = m_handler->findItemByKey(MenuBarActionId::ETransferToMeeting);
    QVERIFY(command);
    // In the call from Bo the command still shows, because Ana is left to transfer to.
    QCOMPARE(command->stateBinder()->isVisible(), executive);
}

void TestFilteredModelListProvider::entriesStandAfterTheCommandAndFollowTheRows()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session && session->call());
    session->call()->setExecutiveCall(true);
    // The list starts empty: the command above it hides too.
    makeProvider(session, QStringList{""});
    MenuBarItem *command = m_handler->findItemByKey(MenuBarActionId::ETransferToMeeting);
    QVERIFY(!command->stateBinder()->isVisible());
    // With the command in row 0, the entries must start in row 1, and a separator closes the list.
    const int commandRow = menu()->indexOf(command);
    QCOMPARE(commandRow, 0);

    AccountContext *directory = m_core.account()->contextHandle();
    auto rowOf = [directory](const char *id) {
        auto *row = new QStandardItem(id);
        row->setData(QVariant::fromValue<QObject *>(directory->findContact(QString::fromLatin1(id))),
                     CoreListRoles::ContactRole);
        return row;
    };
    // The model now holds the empty row and Bo, so Bo is model row 1 but the first entry.
    m_model->appendRow(rowOf("c-bo"));
    QCOMPARE(menu()->itemAt(1)->text(), QStringLiteral("Bo Assistant"));
    QCOMPARE(menu()->itemAt(2)->isSeparator(), true);
    QVERIFY(command->stateBinder()->isVisible());
    // Before the row without a contact.
    m_model->insertRow(0, rowOf("c-ana"));
    // The model is now Ana, the empty row, Bo, while the menu has the two entries side by side.
    QCOMPARE(menu()->itemAt(1)->text(), QStringLiteral("Ana Assistant"));
    QCOMPARE(menu()->itemAt(2)->text(), QStringLiteral("Bo Assistant"));
    // The row after the one without a contact goes, not its neighbour.
    m_model->removeRow(2);
    QCOMPARE(menu()->itemAt(1)->text(), QStringLiteral("Ana Assistant"));
    QVERIFY(menu()->itemAt(2)->isSeparator());
    // Takes Ana away and leaves just the row without a contact. With no entry left, the command
    // must hide again.
    m_model->removeRow(0);
    QVERIFY(!command->stateBinder()->isVisible());
}

void TestFilteredModelListProvider::pickingAnEntryTransfersTheCall()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session && session->call());
    session->call()->setExecutiveCall(true);
    makeProvider(session, QStringList{"c-ana", "c-bo"});
    // Row 0 is the command and row 1 is Ana, so this picks Bo.
    menu()->itemAt(2)->trigger();
    // The transfer goes to the contact's address, not its id, and happens once.
    QCOMPARE(session->transfers(), QStringList{"bo.assist@lumeris.test"});
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SignedInCore core{QStringLiteral("identities@lumeris.test"), QStringLiteral("Ida Identities")};
    // Must come before the two test objects below, whose m_core members follow this pointer as
    // they are constructed.
    sharedCore() = &core;
    // Two people of the executive-assistant group.
    const bool started = core.start([&core](QObject *) {
        const auto person = [](const char *id, const char *address, const char *name) {
            return QJsonObject{{"id", id}, {"address", address}, {"displayName", name}};
        };
        // The assistants are named by id and refer to the contacts listed just before them, so an
        // id has to be the same in both lists.
        return core.provider()->changeAccount(
            {{"contacts", QJsonArray{person("c-ana", "ana.assist@lumeris.test", "Ana Assistant"),
                                     person("c-bo", "bo.assist@lumeris.test", "Bo Assistant")}},
             {"assistants", QJsonArray{"c-ana", "c-bo"}}});
    });
    // Without a signed-in core the tests have nothing to work on, so the program ends with a
    // failure code before any of them runs.
    if (!started)
        return 1;
    TestModelListProvider modelList;
    TestFilteredModelListProvider filteredList;
    // The single bar runs both classes even if one fails, where a double bar would stop early. The
    // result is zero only if both pass. C++ leaves open which side runs first, so neither class
    // may rely on the other.
    return QTest::qExec(&modelList, argc, argv) | QTest::qExec(&filteredList, argc, argv);
}

#include "tst_modellistproviders.moc"
