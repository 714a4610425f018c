// The session lists of the menu bars: the main window's Communications
// menu (one submenu per session's UI data, titled with the session's title
// and showing that session's Session menu, under a header that says whether
// any session is open), and a call window's Transfer to and Join with lists
// (the user's other sessions, shown while the pair can be combined, and
// combined when picked).

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/calls/Call.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/OtherSessionListProvider.h"
#include "platform/MemoryLogAppender.h"
#include "menus/providers/SessionListProvider.h"
#include "menus/providers/SessionUiDirectory.h"
#include "tests/support/SignedInCore.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// What the session menus see of a session's UI data: a title, the session,
// the session's own menus.
class SessionUiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QObject *session READ session CONSTANT)
    Q_PROPERTY(QObject *menuBarHandler READ menuBarHandler CONSTANT)

public:
    // Without menus m_handler stays null, and so do menuBarHandler() and sessionMenu() until
    // buildMenus() runs.
    SessionUiData(const QString &title, QObject *session, bool withMenus)
        : m_title(title), m_session(session)
    {
        if (withMenus)
            buildMenus();
    }

    // Passes this object to the factory as the last argument; entriesFollowTheUiData() relies on
    // the menus going away with the UI data.
    void buildMenus()
    {
        m_handler = MenuBarHandler::MenuBarHandlerForSession(
            MenuDefinitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet), nullptr,
            nullptr, nullptr, this);
        m_handler->initialise();
    }

    QString title() const { return m_title; }
    void setTitle(const QString &title)
    {
        // The new value is stored before the signal, so a listener that reads the property instead
        // of the argument gets the same title.
        m_title = title;
        emit titleChanged(title);
    }
    QObject *session() const { return m_session; }
    QObject *menuBarHandler() const { return m_handler; }
    // Gives null while no menus are built or the handler has no Session menu. Tests compare the
    // result with an entry's menu by pointer, to show that the entry uses this very model.
    MenuModel *sessionMenu() const
    {
        MenuBarItem *menu = m_handler ? m_handler->findItemByKey(MenuBarMenuId::ESession) : nullptr;
        return menu ? menu->menuModel() : nullptr;
    }

signals:
    void titleChanged(const QString &title);

private:
    QString m_title;
    // Guarded because tests close sessions while their UI data lives on; session() then gives
    // null.
    QPointer<QObject> m_session;
    MenuBarHandler *m_handler = nullptr;
};

// UI data that builds its menus when told to, and says so.
class LaterSessionUiData : public SessionUiData
{
    Q_OBJECT
    Q_PROPERTY(bool hasMenuBar READ hasMenuBar NOTIFY menuBarBuilt)

public:
    explicit LaterSessionUiData(const QString &title)
        : SessionUiData(title, nullptr, false)
    {
    }
    // Derived from the handler and not kept as a flag, so it is already true when menuBarBuilt is
    // emitted.
    bool hasMenuBar() const { return menuBarHandler() != nullptr; }
    void build()
    {
        // The menus have to exist before the signal, since a listener is expected to fetch them at
        // once.
        buildMenus();
        emit menuBarBuilt();
    }

signals:
    void menuBarBuilt();
};

// The window manager: lists the UI data and announces new ones.
class SessionUiDataDirectory : public SessionUiDirectory
{
public:
    QList<QObject *> sessionUiDataObjects() const override
    {
        QList<QObject *> all;
        // Deleted UI data leaves a null pointer behind in the list, so the nulls are skipped here
        // and not handed out.
        for (const QPointer<SessionUiData> &data : m_data) {
            if (data)
                all << data;
        }
        return all;
    }
    QObject *sessionUiDataObject(QObject *coreSession) const override
    {
        for (const QPointer<SessionUiData> &data : m_data) {
            // The test of coreSession matters: UI data made without a session returns null from
            // session() and would otherwise match a null argument.
            if (data && coreSession && data->session() == coreSession)
                return data;
        }
        return nullptr;
    }
    QObject *actionsSource() const override { return nullptr; }

    // New UI data, announced.
    SessionUiData *add(const QString &title, QObject *session = nullptr, bool withMenus = true)
    {
        return announce(new SessionUiData(title, session, withMenus));
    }
    // UI data made this way has no session, so sessionUiDataObject() cannot find it; it appears
    // only in the full list.
    LaterSessionUiData *addLater(const QString &title) { return announce(new LaterSessionUiData(title)); }

private:
    // A template so that addLater() gets its own type back and a test can call build() without a
    // cast.
    template<typename Data>
    Data *announce(Data *data)
    {
        // The directory becomes the parent, so resetting it in cleanup() deletes the UI data that
        // a test has not deleted itself.
        data->setParent(this);
        // Listed before it is announced: a listener that asks the directory from within the signal
        // already finds the new object.
        m_data << data;
        emit sessionUiDataAdded(data);
        return data;
    }

    // Guarded pointers, because tests delete single UI data objects directly.
    QList<QPointer<SessionUiData>> m_data;
};

// One signed-in core serves both lists' tests; main makes it.
SignedInCore *&sharedCore()
{
    // Null until main() assigns it through the returned reference. Both test classes dereference
    // it while they are constructed, so that assignment has to come first.
    static SignedInCore *core = nullptr;
    return core;
}

} // namespace

// Tests the main window's list. The entries go into m_model, which the provider fills from the
// directory's UI data, whereas the header belongs to the menus of m_handler and follows the
// communications manager. The two can therefore be tested apart: UI data without a session, or
// sessions without UI data.
class TestSessionListProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sessionsPresentAtTheStartAreListed();
    void headerFollowsTheSessions();
    void titlesArePlainShortTexts_data();
    void titlesArePlainShortTexts();
    void entriesFollowTheUiData();
    void entriesWaitForMenusBuiltLater();

private:
    void makeProvider();
    QStringList rows() const;
    QString header() const;

    SignedInCore &m_core = *sharedCore();

    std::unique_ptr<SessionUiDataDirectory> m_directory;
    std::unique_ptr<QObject> m_uiController;
    std::unique_ptr<ContextMenuHandler> m_menus;
    std::unique_ptr<QWindow> m_window;
    MenuBarHandler *m_handler = nullptr;
    std::unique_ptr<MenuModel> m_model;
};

void TestSessionListProvider::initTestCase()
{
    // main() has already started the core, so this only checks that there is an account to work
    // with.
    QVERIFY(m_core.account());
}

// Builds everything but the provider. Each test calls makeProvider() itself and so decides what
// exists before the provider does and what arrives later.
void TestSessionListProvider::init()
{
    m_directory = std::make_unique<SessionUiDataDirectory>();
    m_uiController = std::make_unique<QObject>();
    m_menus = std::make_unique<ContextMenuHandler>(m_core.account(), m_uiController.get(), nullptr, nullptr,
                                                   nullptr, nullptr, nullptr);
    m_window = std::make_unique<QWindow>();
    m_handler = MenuBarHandler::MenuBarHandlerForMainWindow(
        MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), m_menus.get(),
        m_window.get());
    m_handler->initialise();
}

void TestSessionListProvider::cleanup()
{
    // The model is the provider's parent, so the provider goes before the handler, the menus and
    // the directory it was given.
    m_model.reset();
    m_window.reset();
    m_menus.reset();
    m_directory.reset();
    // The core is shared with the other tests, so sessions left open here would reach the next
    // test and spoil its expected header.
    CoreSessionControl *control = m_core.account()->sessionControl();
    for (CommunicationSession *session : m_core.account()->communicationsManager()->communications())
        control->closeSession(session->sessionId());
    // Waits until the manager really lists no session, since the next test may expect "No open
    // communications" from the start.
    QTRY_VERIFY(m_core.account()->communicationsManager()->communications().isEmpty());
}

// The model is both the menu to fill and the provider's parent, so the new object needs no member
// of its own and ends with m_model.
void TestSessionListProvider::makeProvider()
{
    m_model = std::make_unique<MenuModel>(nullptr, MenuBarWindowType::EMainWindow);
    new SessionListProvider(m_model.get(), m_handler, m_directory.get(), m_core.account()->communicationsManager(),
                            m_model.get());
}

QStringList TestSessionListProvider::rows() const
{
    QStringList texts;
    for (int row = 0; row < m_model->count(); ++row)
        texts << m_model->itemAt(row)->text();
    return texts;
}

QString TestSessionListProvider::header() const
{
    // Searched in the main window's handler, not in m_model. If the item is not found, the
    // replacement text makes the comparison fail readably where a null pointer would crash.
    MenuBarItem *item = m_handler->findItemByKey(209);
    return item ? item->text() : QStringLiteral("(no header)");
}

void TestSessionListProvider::sessionsPresentAtTheStartAreListed()
{
    // This session has no link to the UI data added next, so the header checked at the end must
    // come from the communications manager and not from the listed entries.
    QVERIFY(m_core.startChat());
    SessionUiData *first = m_directory->add(QStringLiteral("Lena Fischer"));
    SessionUiData *second = m_directory->add(QStringLiteral("Sam Okafor"));
    makeProvider();
    QCOMPARE(rows(), (QStringList{"Lena Fischer", "Sam Okafor"}));
    // Each entry is the session's own Session menu.
    QVERIFY(first->sessionMenu());
    // Compares pointers: the entry must use the session's own menu model and not a copy of it.
    QCOMPARE(m_model->itemAt(0)->menuModel(), first->sessionMenu());
    QCOMPARE(m_model->itemAt(1)->menuModel(), second->sessionMenu());
    // The session open before the provider counts.
    QCOMPARE(header(), QStringLiteral("Open communications"));
}

void TestSessionListProvider::headerFollowsTheSessions()
{
    // No UI data is added in this test, so the list stays empty while the header changes.
    makeProvider();
    QCOMPARE(header(), QStringLiteral("No open communications"));
    // The header shows once its list has a provider.
    QVERIFY(m_handler->findItemByKey(209)->isVisible());
    CommunicationSession *chat = m_core.startChat();
    QVERIFY(chat);
    // Polled, so the test also passes if the header changes only once the event loop runs.
    QTRY_COMPARE(header(), QStringLiteral("Open communications"));
    CommunicationSession *call = m_core.startCall(QStringLiteral("+1 555 0100"));
    QVERIFY(call);
    // Closes the first of two sessions; the header may change back only when the last one goes.
    m_core.account()->sessionControl()->closeSession(chat->sessionId());
    // One is still open.
    QTRY_COMPARE(m_core.account()->communicationsManager()->communications().size(), 1);
    QCOMPARE(header(), QStringLiteral("Open communications"));
    m_core.account()->sessionControl()->closeSession(call->sessionId());
    QTRY_COMPARE(header(), QStringLiteral("No open communications"));
}

void TestSessionListProvider::titlesArePlainShortTexts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Lena Fischer" << "Lena Fischer";
    // In menu texts a single ampersand marks the shortcut letter, so a literal one has to be
    // doubled.
    QTest::newRow("ampersand") << "R&D call" << "R&&D call";
    QTest::newRow("markup") << "<b>Team</b>" << "<b>Team</b>";
    // 70 characters are cut to 59 and an ellipsis, 60 in all.
    QTest::newRow("long") << QString(70, QLatin1Char('x')) << QString(59, QLatin1Char('x')) + QChar(0x2026);
}

void TestSessionListProvider::titlesArePlainShortTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);

    SessionUiData *data = m_directory->add(QStringLiteral("Before"));
    makeProvider();
    // Set after the provider has listed "Before", so the shortening and the doubling are checked
    // on a changed title.
    data->setTitle(title);
    QCOMPARE(rows(), QStringList{shown});
}

void TestSessionListProvider::entriesFollowTheUiData()
{
    makeProvider();
    QVERIFY(rows().isEmpty());
    SessionUiData *first = m_directory->add(QStringLiteral("First"));
    // Announced between two others, to show that skipping it neither leaves a gap nor disturbs the
    // order.
    m_directory->add(QStringLiteral("No menus"), nullptr, false);
    SessionUiData *third = m_directory->add(QStringLiteral("Third"));
    // UI data without menus has nothing to show.
    QCOMPARE(rows(), (QStringList{"First", "Third"}));
    // Told twice, listed once.
    emit m_directory->sessionUiDataAdded(first);
    QCOMPARE(rows(), (QStringList{"First", "Third"}));

    // Guarded before the deletion, to observe that the menu model really ends with its UI data.
    QPointer<MenuModel> firstMenu = first->sessionMenu();
    delete first;
    // The entry has to be gone at once, while the menu model behind it may take until the event
    // loop runs.
    QCOMPARE(rows(), QStringList{"Third"});
    QTRY_VERIFY(!firstMenu);
    third->setTitle(QStringLiteral("Third, renamed"));
    QCOMPARE(rows(), QStringList{"Third, renamed"});
}

void TestSessionListProvider::entriesWaitForMenusBuiltLater()
{
    makeProvider();
    // Two objects wait for their menus. One is deleted while it waits, which must neither add an
    // entry nor keep the other from being listed.
    LaterSessionUiData *gone = m_directory->addLater(QStringLiteral("Gone"));
    LaterSessionUiData *later = m_directory->addLater(QStringLiteral("Later"));
    // Listing them asks for no menus.
    QVERIFY(!later->hasMenuBar());
    QVERIFY(rows().isEmpty());
    delete gone;
    // The entry is expected directly after this call, without an event loop in between, so it has
    // to come from menuBarBuilt itself.
    later->build();
    QCOMPARE(rows(), QStringList{"Later"});
    QCOMPARE(m_model->itemAt(0)->menuModel(), later->sessionMenu());
    // Told again, listed once.
    emit m_directory->sessionUiDataAdded(later);
    QCOMPARE(rows(), QStringList{"Later"});
}

// Tests the Transfer to and Join with lists of one call window. init() connects the window's own
// call and gives it UI data; tests add other calls, build a provider for one of the two lists,
// then change sessions, titles or the pending operation and read rows(). The control comes from
// the shared core, so cleanup() has to leave it without sessions and without a pending operation.
class TestOtherSessionListProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyTheOwnSessionListsNothing();
    void entriesShowWhileTheCombinationIsPossible_data();
    void entriesShowWhileTheCombinationIsPossible();
    void entriesFollowTheSessions();
    void pickingAnEntryCombinesTheSessions_data();
    void pickingAnEntryCombinesTheSessions();

private:
    CommunicationSession *connectedCall(const QString &party);
    OtherSessionListProvider *makeProvider(bool transferList);
    // The entries' texts, "-" before a hidden one; separators as "|".
    QStringList rows() const;

    SignedInCore &m_core = *sharedCore();
    CoreSessionControl *m_control = nullptr;
    std::unique_ptr<SessionUiDataDirectory> m_directory;
    std::unique_ptr<MenuModel> m_model;
    // Guarded because picking a transfer entry ends this session in the middle of a test.
    QPointer<CommunicationSession> m_own;
};

void TestOtherSessionListProvider::initTestCase()
{
    QVERIFY(m_core.account());
    // Can be kept for all tests, since main() holds the core until both classes have run.
    m_control = m_core.account()->sessionControl();
}

void TestOtherSessionListProvider::init()
{
    m_directory = std::make_unique<SessionUiDataDirectory>();
    m_model = std::make_unique<MenuModel>(nullptr, MenuBarWindowType::ECommunicationsWindow);
    m_own = connectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(m_own);
    // The own session is in the directory like any other, so the provider itself has to leave it
    // out of its list.
    m_directory->add(QStringLiteral("Own"), m_own);
}

void TestOtherSessionListProvider::cleanup()
{
    // Ends the providers before the directory and the sessions they were given.
    m_model.reset();
    m_directory.reset();
    // Tests with a pending operation leave it set; it is cleared before the sessions that are its
    // members are closed.
    m_control->setPendingOperation({});
    for (CommunicationSession *session : m_control->sessions())
        m_control->closeSession(session->sessionId());
    QTRY_VERIFY(m_control->sessions().isEmpty());
}

// Starts a call and answers it; a call that was only started this way still rings. Returns null if
// either step fails.
CommunicationSession *TestOtherSessionListProvider::connectedCall(const QString &party)
{
    CommunicationSession *session = m_core.startCall(party, true);
    if (!session || !m_control->answerCall(session->sessionId()))
        return nullptr;
    return session;
}

OtherSessionListProvider *TestOtherSessionListProvider::makeProvider(bool transferList)
{
    // The model is the parent, so the returned pointer holds until cleanup(), and several
    // providers can fill the same menu.
    return new OtherSessionListProvider(m_model.get(), transferList, QString(), m_directory.get(), m_control, m_own,
                                        m_model.get());
}

QStringList TestOtherSessionListProvider::rows() const
{
    QStringList texts;
    for (int row = 0; row < m_model->count(); ++row) {
        const MenuBarItem *item = m_model->itemAt(row);
        texts << (item->isSeparator() ? QStringLiteral("|")
                                      : (item->isVisible() ? QString() : QStringLiteral("-")) + item->text());
    }
    return texts;
}

void TestOtherSessionListProvider::onlyTheOwnSessionListsNothing()
{
    // Both lists share one menu here: neither may add an entry for the own session, nor a
    // separator for an empty list.
    makeProvider(true);
    makeProvider(false);
    QVERIFY(rows().isEmpty());
}

void TestOtherSessionListProvider::entriesShowWhileTheCombinationIsPossible_data()
{
    QTest::addColumn<bool>("transferList");
    // Of the three other sessions: the one that still rings (-1: none), and
    // the one marked for a pending operation with the own session (-1:
    // none).
    QTest::addColumn<int>("ringing");
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("executive");
    // Whether the call becomes (or stops being) an executive's only after
    // the list is built.
    QTest::addColumn<bool>("executiveLater");
    QTest::addColumn<QStringList>("shown");

    const QStringList all{"Anna", "Ben", "Cleo"};
    // Builds the rows that have a counterpart in both lists; the rows after the loop are those
    // where transfer and join differ.
    for (bool transfer : {true, false}) {
        const char *list = transfer ? "transfer" : "join";
        QTest::addRow("%s, all connected", list) << transfer << -1 << -1 << false << false << all;
        // A call that still rings can be neither.
        QTest::addRow("%s, one ringing", list)
            << transfer << 1 << -1 << false << false << QStringList{"Anna", "-Ben", "Cleo"};
    }
    // An executive's call goes to the assistants instead; joining stays.
    QTest::newRow("transfer, executive call")
        << true << -1 << -1 << true << false << QStringList{"-Anna", "-Ben", "-Cleo"};
    QTest::newRow("join, executive call") << false << -1 << -1 << true << false << all;
    QTest::newRow("transfer, call becomes an executive's")
        << true << -1 << -1 << true << true << QStringList{"-Anna", "-Ben", "-Cleo"};
    QTest::newRow("transfer, call stops being an executive's") << true << -1 << -1 << false << true << all;
    QTest::newRow("join, call becomes an executive's") << false << -1 << -1 << true << true << all;
    // While an operation is put together nothing is handed over, and only
    // its member joins.
    QTest::newRow("transfer, pending")
        << true << -1 << 2 << false << false << QStringList{"-Anna", "-Ben", "-Cleo"};
    // Index 2 is Cleo, the other member of the pending operation and so the one entry left to
    // join.
    QTest::newRow("join, pending") << false << -1 << 2 << false << false << QStringList{"-Anna", "-Ben", "Cleo"};
}

void TestOtherSessionListProvider::entriesShowWhileTheCombinationIsPossible()
{
    QFETCH(bool, transferList);
    QFETCH(int, ringing);
    QFETCH(int, pending);
    QFETCH(bool, executive);
    QFETCH(bool, executiveLater);
    QFETCH(QStringList, shown);

    const QStringList names{"Anna", "Ben", "Cleo"};
    QList<CommunicationSession *> others;
    for (int index = 0; index < names.size(); ++index) {
        // The call at the ringing index is started but not answered; with -1 no index matches and
        // all three are connected.
        CommunicationSession *other = index == ringing
            ? m_core.startCall(QStringLiteral("+1 555 011%1").arg(index), true)
            : connectedCall(QStringLiteral("+1 555 011%1").arg(index));
        QVERIFY(other);
        m_directory->add(names.at(index), other);
        others << other;
    }
    // With executiveLater the flag starts out reversed, the list is built on that, and the real
    // value follows. For executive = true the call is false at first and becomes true below, so
    // the entries have to follow the change.
    m_own->call()->setExecutiveCall(executiveLater ? !executive : executive);
    makeProvider(transferList);
    if (executiveLater)
        m_own->call()->setExecutiveCall(executive);
    if (pending >= 0) {
        // The flag comes after the entries: they follow it.
        m_own->setMarked(true);
        // The pair is the own call and the chosen one: with pending = 2 that is Cleo, so Join with
        // shows her alone and Transfer to shows nobody.
        m_control->setPendingOperation({m_own.data(), others.at(pending)});
    }
    QCOMPARE(rows(), shown);
}

void TestOtherSessionListProvider::entriesFollowTheSessions()
{
    // Transfer to's own section ends at its third separator.
    for (int i = 0; i < 4; ++i)
        m_model->insertSeparator(-1);
    CommunicationSession *anna = connectedCall(QStringLiteral("+1 555 0111"));
    SessionUiData *annaUi = m_directory->add(QStringLiteral("Anna"), anna);
    makeProvider(true);
    // The entry goes before the third of the four separators, and the fourth shows that what
    // follows the section stays in place.
    QCOMPARE(rows(), (QStringList{"|", "|", "Anna", "|", "|"}));

    // The UI data comes after the session: the title follows it.
    CommunicationSession *ben = connectedCall(QStringLiteral("+1 555 0112"));
    QVERIFY(ben);
    // The session is already running when its UI data arrives, and its entry is expected behind
    // Anna's, inside the same section.
    m_directory->add(QStringLiteral("Ben & Co"), ben);
    QCOMPARE(rows(), (QStringList{"|", "|", "Anna", "Ben && Co", "|", "|"}));
    // Changes the text in place: Anna's entry keeps its position ahead of Ben's.
    annaUi->setTitle(QStringLiteral("Anna Berg"));
    QCOMPARE(rows(), (QStringList{"|", "|", "Anna Berg", "Ben && Co", "|", "|"}));

    m_control->closeSession(anna->sessionId());
    // Compared without waiting, so the entry must go as soon as the session is closed.
    QCOMPARE(rows(), (QStringList{"|", "|", "Ben && Co", "|", "|"}));
}

void TestOtherSessionListProvider::pickingAnEntryCombinesTheSessions_data()
{
    QTest::addColumn<bool>("transferList");
    QTest::addColumn<bool>("pending");
    // A transfer ends both sessions; a join only the other one.
    QTest::addColumn<bool>("ownEnds");

    QTest::newRow("transfer") << true << false << true;
    QTest::newRow("join") << false << false << false;
    QTest::newRow("join the pending operation") << false << true << false;
}

void TestOtherSessionListProvider::pickingAnEntryCombinesTheSessions()
{
    QFETCH(bool, transferList);
    QFETCH(bool, pending);
    QFETCH(bool, ownEnds);

    // Guarded because both a transfer and a join end this session; the wait further down ends when
    // the pointer turns null.
    QPointer<CommunicationSession> other = connectedCall(QStringLiteral("+1 555 0111"));
    QVERIFY(other);
    m_directory->add(QStringLiteral("Anna"), other);
    // Puts the other call on hold and takes the own one off hold, so the pair is in a known state
    // before the list is built.
    QVERIFY(m_control->holdCall(other->sessionId(), true));
    QVERIFY(m_control->holdCall(m_own->sessionId(), false));
    OtherSessionListProvider *provider = makeProvider(transferList);
    if (pending) {
        // Marks the session and names the pair, after which the provider must see this session as
        // a case for joining.
        other->setMarked(true);
        m_control->setPendingOperation({m_own.data(), other.data()});
        QVERIFY(provider->isJoinCase(other));
    }
    MenuBarItem *entry = provider->itemFor(other);
    QVERIFY(entry && entry->isVisible());
    // Stands right before the pick, as only what the combination writes is of interest. The file
    // name searched for below is also the end of OtherSessionListProvider, so the check covers
    // both lists.
    MemoryLogAppender log;
    entry->trigger();
    QTRY_VERIFY(!other);
    // A transfer must have removed the own session by the time the other one is gone; a join must
    // have kept it.
    QCOMPARE(m_control->sessions().contains(m_own.data()), !ownEnds);
    // The sessions ending is routine: the lists write no failure.
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 4 || !record.file.contains(QLatin1String("SessionListProvider")),
                 qPrintable(record.message));
}

// Written out in place of QTEST_MAIN because two test classes run in one program on one core. The
// core is declared before the test objects and so outlives them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    SignedInCore core{QStringLiteral("sessions@lumeris.test"), QStringLiteral("Sam Sessions")};
    // Has to come before the test objects below, whose m_core members are bound to this core as
    // they are constructed.
    sharedCore() = &core;
    // Without a started core no test could run, so the program ends with a failure at once.
    if (!core.start())
        return 1;
    TestSessionListProvider sessionList;
    TestOtherSessionListProvider otherSessions;
    // The single bar evaluates both sides, so the second class runs even if the first one fails,
    // and the exit code is zero only if both return zero. A double bar would skip the second class
    // after a failure.
    return QTest::qExec(&sessionList, argc, argv) | QTest::qExec(&otherSessions, argc, argv);
}
#include "tst_sessionlistproviders.moc"
