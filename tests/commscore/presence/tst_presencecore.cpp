// The stand-in core's presence side: contacts with presence and pending
// presence requests from the provider file, the control API that changes a
// contact's presence and adds a request, the request list that drops
// answered rows at once, later or never, and publishing the own presence.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/session/CoreSession.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// The account every test signs in to. %1 is filled with a password made for the run. One contact
// has no id and one request has no display name, so that both gaps in the data are covered.
const char provider[] = R"({
  "accounts": [ {
    "userName": "people@lumeris.test", "password": "%1", "displayName": "People",
    "contacts": [
      { "id": "c-1", "address": "ana@lumeris.test", "displayName": "Ana", "presence": 7 },
      { "address": "no-id@lumeris.test" }
    ],
    "presenceRequests": [
      { "id": "r-1", "address": "ben@lumeris.test", "displayName": "Ben" },
      { "id": "r-2", "address": "cleo@lumeris.test" }
    ]
  } ]
})";

} // namespace

// One session, signed in by initTestCase(), serves all tests, and Qt Test runs the slots in the
// order they are declared. Presences and request rows therefore carry over from test to test:
// providerPeople() counts on the untouched provider data and has to stay first, while the later
// tests compare with the row count they find or clear the list.
class TestPresenceCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void providerPeople();
    void contactPresenceFromTheControlApi();
    void requestsFromTheControlApi();
    void answeredRowsDrop_data();
    void answeredRowsDrop();
    void acceptNeedsItsSteps();
    void publishingTheOwnPresence_data();
    void publishingTheOwnPresence();
    void namesFiledApartJoinAsOneByOne();
    void registeredKeysKeepWhatTheyHave();

private:
    CoreAccount *account() const { return m_session->account(); }
    // The account hands out its lists by id as a general model, so the cast gives the tests
    // contactAt() and the model's own roles.
    CorePresenceRequestModel *requests() const
    {
        return qobject_cast<CorePresenceRequestModel *>(account()->listModel(CorePresenceRequestModel::ModelId));
    }

    // Declared first and so destroyed last: the owner, with the session it holds, goes before the
    // core does.
    std::unique_ptr<CoreProcessGuard> m_core;
    QTemporaryDir m_folder;
    QObject m_owner;
    // Owned by m_owner through QObject parenthood, so it is never deleted here.
    CoreSession *m_session = nullptr;
};

void TestPresenceCore::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // A fresh password for each run, used both in the provider file and for signing in, so none is
    // written in the source.
    const QString password = QUuid::createUuid().toString();
    QFile file(m_folder.filePath(QStringLiteral("provider.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString::fromLatin1(provider).arg(password).toUtf8());
    // Closing writes out what is still buffered, which has to happen before the file is loaded by
    // name.
    file.close();
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));
    CoreControl::setStepInterval(0);

    m_session = new CoreSession(&m_owner);
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(m_session->start(data.filePath("session"), data.filePath("cache")));
    QVERIFY(m_session->loginHandler()->signIn(QStringLiteral("people@lumeris.test"), password));
    // signIn() returning true only means that the attempt was accepted. The account appears later,
    // while the event loop runs.
    QTRY_VERIFY(m_session->account());
}

void TestPresenceCore::cleanup()
{
    // The dropping mode is set for the whole core and not for one model, so a row that chose
    // another mode must not pass it on to the next test.
    CoreControl::setPresenceRequestDropping(CorePresenceRequestModel::DropAtOnce);
}

void TestPresenceCore::providerPeople()
{
    Contact *ana = account()->contextHandle()->findContact(QStringLiteral("c-1"));
    QVERIFY(ana);
    QCOMPARE(ana->displayName(), QStringLiteral("Ana"));
    // The provider file gives the number 7, which is the value of Away.
    QCOMPARE(ana->presenceState(), int(PresenceState::Away));
    // An entry without an id is left out.
    QVERIFY(!account()->contextHandle()->findContact(QStringLiteral("no-id@lumeris.test")));

    QCOMPARE(requests()->rowCount(), 2);
    const QModelIndex second = requests()->index(1);
    // The second request has no display name, so its address is shown in its place.
    QCOMPARE(second.data(CorePresenceRequestModel::DisplayNameRole).toString(),
             QStringLiteral("cleo@lumeris.test"));
    // Role 333 carries the contact object itself, and it must be the same object that contactAt()
    // returns.
    QCOMPARE(qobject_cast<Contact *>(second.data(333).value<QObject *>()), requests()->contactAt(1));
    // An id that the account has no list for gives null.
    QVERIFY(!account()->listModel(131));
}

void TestPresenceCore::contactPresenceFromTheControlApi()
{
    Contact *ana = account()->contextHandle()->findContact(QStringLiteral("c-1"));
    QSignalSpy changed(ana, &Contact::stateChanged);
    // The contact is named by its address here and by its id further down; the control call takes
    // both. It returns how many it changed, and 0 when the state or the contact is unknown.
    QCOMPARE(CoreControl::setContactPresence(QStringLiteral("ana@lumeris.test"), PresenceState::Busy), 1);
    QCOMPARE(ana->presenceState(), int(PresenceState::Busy));
    QCOMPARE(changed.count(), 1);
    // 99 is no presence state, so the call changes nothing, and the last check of this test still
    // finds Busy.
    QCOMPARE(CoreControl::setContactPresence(QStringLiteral("c-1"), 99), 0);
    QCOMPARE(CoreControl::setContactPresence(QStringLiteral("nobody"), PresenceState::Busy), 0);
    QCOMPARE(ana->presenceState(), int(PresenceState::Busy));
}

void TestPresenceCore::requestsFromTheControlApi()
{
    // The tester follows the model's signals while rows come and go, and reports any break of the
    // item model rules as a test failure.
    QAbstractItemModelTester tester(requests(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The count is taken first because earlier tests decide how many rows there are. A new request
    // goes to the end, so the old count is also its index.
    const int before = requests()->rowCount();
    QCOMPARE(CoreControl::addPresenceRequest(QStringLiteral("r-9"), QStringLiteral("dev@lumeris.test"),
                                             QStringLiteral("Dev")),
             1);
    QCOMPARE(requests()->rowCount(), before + 1);
    QCOMPARE(requests()->contactAt(before)->address(), QStringLiteral("dev@lumeris.test"));
}

// Each row gives the dropping mode, the row count right after the answer and the count expected in
// the end. Only "later" has two different numbers: the row is still there at first and gone once
// the event loop has run.
void TestPresenceCore::answeredRowsDrop_data()
{
    QTest::addColumn<int>("dropping");
    QTest::addColumn<int>("rightAfter");
    QTest::addColumn<int>("later");
    QTest::newRow("at once") << int(CorePresenceRequestModel::DropAtOnce) << 0 << 0;
    QTest::newRow("later") << int(CorePresenceRequestModel::DropLater) << 1 << 0;
    QTest::newRow("never") << int(CorePresenceRequestModel::DropNever) << 1 << 1;
}

void TestPresenceCore::answeredRowsDrop()
{
    QFETCH(int, dropping);
    QFETCH(int, rightAfter);
    QFETCH(int, later);
    // The result is not the number of rows removed. With r-1, r-2 and r-9 listed before the first
    // data row it is 1, and it is 1 again when the list is already empty.
    QCOMPARE(CoreControl::clearPresenceRequests(), 1);
    QAbstractItemModelTester tester(requests(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    CoreControl::addPresenceRequest(QStringLiteral("r-5"), QStringLiteral("eve@lumeris.test"), QString());
    CoreControl::setPresenceRequestDropping(dropping);
    // The contact is still used after it has been answered, when its row may already be gone. The
    // guarded pointer turns null if the contact is ever deleted with its row.
    QPointer<Contact> eve = requests()->contactAt(0);
    QSignalSpy answered(eve.data(), &Contact::requestAnswered);
    eve->declinePresenceRequest();
    // Setting the contact aside follows the answer and must not count as a second one; the spy is
    // read after both calls.
    eve->setOption(Contact::SetAsideOption, true);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(eve->requestAnswer(), Contact::RequestDeclined);
    QCOMPARE(requests()->rowCount(), rightAfter);
    // Runs the event loop until the count fits, which gives a row that drops later the time to go.
    QTRY_COMPARE(requests()->rowCount(), later);
}

void TestPresenceCore::acceptNeedsItsSteps()
{
    CoreControl::addPresenceRequest(QStringLiteral("r-6"), QStringLiteral("fay@lumeris.test"), QString());
    // Earlier rows may still be listed, such as the one "never" leaves behind, so the new contact
    // is taken from the end.
    Contact *fay = requests()->contactAt(requests()->rowCount() - 1);
    // Accepting before a policy is set and the contact is on the list has no effect, and the
    // request stays pending. The same call counts once both steps below are done.
    fay->acceptPresenceRequest();
    QCOMPARE(fay->requestAnswer(), Contact::RequestPending);
    fay->setPresencePolicy(0);
    fay->addToContactList();
    fay->acceptPresenceRequest();
    QCOMPARE(fay->requestAnswer(), Contact::RequestAccepted);
}

// "taken" is what publish() should return, and "shown" is the state the account should have
// afterwards. The two states can differ: 33 is accepted, yet the account shows 12.
void TestPresenceCore::publishingTheOwnPresence_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("shown");
    QTest::newRow("busy") << 19 << -1 << true << 19;
    QTest::newRow("automatic") << 33 << -1 << true << 12;
    QTest::newRow("do not disturb for an hour") << 21 << 3600 << true << 21;
    // A duration of 0 is over at once. The account shows 12, as with automatic, although 21 is
    // still recorded as the last published state.
    QTest::newRow("do not disturb for no time") << 21 << 0 << true << 12;
    // A refused state leaves the account as it was, which is 7, the Away published at the start of
    // each row.
    QTest::newRow("no presence state") << 99 << -1 << false << 7;
}

void TestPresenceCore::publishingTheOwnPresence()
{
    QFETCH(int, state);
    QFETCH(int, duration);
    QFETCH(bool, taken);
    QFETCH(int, shown);
    CoreOwnPresence *own = account()->ownPresence();
    // Gives every row the same starting state, whatever the row before it published.
    QVERIFY(own->publish(PresenceState::Away, 1, -1));
    QCOMPARE(own->publish(state, 1, duration), taken);
    QCOMPARE(account()->presenceState(), shown);
    // What was last published is compared only when the state was accepted; for a refused one the
    // shown state is the check.
    if (taken) {
        QCOMPARE(own->lastPublishedState(), state);
        QCOMPARE(own->lastPublishedDuration(), duration);
    }
}

// Names filed apart (as a large directory's reader files them) join the
// book as the same registrations one by one would: the first name of a key
// stays, and keys the book has or a presence holds keep what they have.
void TestPresenceCore::namesFiledApartJoinAsOneByOne()
{
    const QString ana = QStringLiteral("ana@lumeris.test");
    const QString ben = QStringLiteral("ben@lumeris.test");
    // Ana and Ben are known to both sources beforehand, Carl comes twice with different names, and
    // the last two are new keys, one a phone number and one with capitals.
    const QVector<QPair<QString, QString>> registrations = {
        {ana, QStringLiteral("Other")},          {QStringLiteral("carl@lumeris.test"), QStringLiteral("Carl")},
        {ben, QStringLiteral("Other")},          {QStringLiteral("carl@lumeris.test"), QStringLiteral("Carl 2")},
        {QStringLiteral("+15550100"), QStringLiteral("Dora")}, {QStringLiteral("Eve@Lumeris.test"), QStringLiteral("Eve")},
    };
    CorePresenceSource oneByOne;
    CorePresenceSource together;
    // Both sources start alike, with one key that is only registered and one that has a presence,
    // because these are two different ways for a key to be taken.
    for (CorePresenceSource *source : {&oneByOne, &together}) {
        source->registerPresence(ana, QStringLiteral("Ana"));
        source->addPresence(ben, QStringLiteral("Ben"));
    }
    CoreAvatarBook::Names names;
    for (const auto &registration : registrations) {
        oneByOne.registerPresence(registration.first, registration.second);
        // The hash is worked out here and handed over with the key. It is qHash of the same text,
        // the value a CoreTextView of that text gives as well.
        names.add(CoreTextRef(registration.first), registration.second, qHash(registration.first));
    }
    // Six registrations hold five different keys, since Carl's second name is not added. The size
    // is read here because the names are moved away on the next line.
    QCOMPARE(names.size(), registrations.size() - 1);
    together.registerPresences(std::move(names));

    // Answers "(none)" for a key that is not in the book, so a missing entry cannot pass for an
    // empty name.
    const auto nameOf = [](const CorePresenceSource &source, const QString &key) {
        CoreAvatarBook::Entry entry;
        return source.avatarBook()->find(key, &entry) ? entry.displayName : QStringLiteral("(none)");
    };
    QCOMPARE(nameOf(together, ana), QStringLiteral("Ana"));
    QCOMPARE(nameOf(together, ben), QStringLiteral("Ben"));
    QCOMPARE(nameOf(together, QStringLiteral("carl@lumeris.test")), QStringLiteral("Carl"));
    // Checks every key against the source that was filled one by one, including those without an
    // expected name above.
    for (const auto &registration : registrations)
        QCOMPARE(nameOf(together, registration.first), nameOf(oneByOne, registration.first));
    // A registered key's presence is made when asked for, with its name.
    QCOMPARE(together.presenceFor(QStringLiteral("+15550100"))->displayName(), QStringLiteral("Dora"));
}

void TestPresenceCore::registeredKeysKeepWhatTheyHave()
{
    CorePresenceSource source;
    // Fetched once, before anything is registered. The checks below rely on this one book showing
    // later changes, so it must not be a snapshot.
    const QSharedPointer<const CoreAvatarBook> book = source.avatarBook();
    const auto nameOf = [&book](const QString &key) {
        CoreAvatarBook::Entry entry;
        return book->find(key, &entry) ? entry.displayName : QStringLiteral("(none)");
    };
    const QString ana = QStringLiteral("ana@lumeris.test");
    const QString ben = QStringLiteral("ben@lumeris.test");
    source.reservePresences(3);
    source.registerPresence(ana, QStringLiteral("Ana"));
    source.registerPresence(ana, QStringLiteral("Other"));
    // A null key is not filed, so looking it up finds nothing.
    source.registerPresence(QString(), QStringLiteral("Nobody"));
    QCOMPARE(nameOf(ana), QStringLiteral("Ana"));
    QCOMPARE(nameOf(QString()), QStringLiteral("(none)"));

    // A made presence, with its photo, outlasts a later registration.
    CorePresence *made = source.addPresence(ben, QStringLiteral("Ben"));
    QPixmap photo(4, 4);
    photo.fill(Qt::red);
    made->setAvatarPixmap(photo);
    source.registerPresence(ben, QStringLiteral("Other"));
    // The later registration must neither replace the presence object nor touch its name and
    // photo.
    QCOMPARE(source.presenceFor(ben), made);
    CoreAvatarBook::Entry entry;
    QVERIFY(book->find(ben, &entry));
    QCOMPARE(entry.displayName, QStringLiteral("Ben"));
    QVERIFY(!entry.photo.isNull());

    // Once it is gone the key may be registered afresh, without a photo.
    delete made;
    QCOMPARE(nameOf(ben), QStringLiteral("(none)"));
    source.registerPresence(ben, QStringLiteral("Ben Again"));
    // The entry is the one filled before and still holds the old photo. The null photo checked
    // below therefore shows that find() overwrites the whole entry.
    QVERIFY(book->find(ben, &entry));
    QCOMPARE(entry.displayName, QStringLiteral("Ben Again"));
    QVERIFY(entry.photo.isNull());
    QCOMPARE(source.presenceFor(ben)->displayName(), QStringLiteral("Ben Again"));
}

// The full main is needed because the test draws a QPixmap, which requires a GUI application.
QTEST_MAIN(TestPresenceCore)
#include "tst_presencecore.moc"
