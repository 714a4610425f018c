// The rows of a contact's core menu do what their entries say when the
// client's action for them is triggered: calls and the chat start
// sessions, the address reaches the clipboard, an e-mail opens the mail
// program (for a plain address only) and the details reach the client.

#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/calls/Call.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/UrlRecorder.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The contact keeps three kinds of address apart: this one for calls and chat, one for mail and
// two phone numbers. All differ, so a row that takes the wrong one fails its comparison.
const QString contactAddress = QStringLiteral("kim@lumeris.test");
const QString contactMail = QStringLiteral("kim.berg@lumeris.test");
const QString contactPhone = QStringLiteral("+1 555 0199");
const QString contactMobile = QStringLiteral("+1 555 0177");
// Put on the clipboard before each data row. It equals no address used here, so finding it
// afterwards shows that nothing was copied.
const QString untouched = QStringLiteral("clipboard untouched");
// Neither of the contact's two numbers, so a call entry with it stands for a caller who is no
// contact.
const QString historyNumber = QStringLiteral("+1 555 0142");

} // namespace

// One signed-in core and one contact serve the whole run, while menus, entries and actions are
// made anew for each data row. State that a row can change on the shared objects, such as the mail
// address, the clipboard and open sessions, has to be put back in init() or cleanup().
class TestCoreMenuRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test; init() and cleanup() run around every single
    // data row, not just around each test function.
    void initTestCase();
    void init();
    void cleanup();

    void contactRowsDoWhatTheySay_data();
    void contactRowsDoWhatTheySay();
    void onlyPlainMailAddressesOpen_data();
    void onlyPlainMailAddressesOpen();

private:
    // Returns null when the model offers no menu, so callers check the result before using it.
    CoreMenuModel *contactMenu();
    // Triggers a widget action registered with the row, carrying the
    // target position when there is one.
    void run(CoreMenuRow *row, int targetPosition);
    CoreSessionControl *control() const { return m_core.account()->sessionControl(); }

    SignedInCore m_core{QStringLiteral("rows@lumeris.test"), QStringLiteral("Rosa Lind")};
    Contact *m_contact = nullptr;
    // Parent of the menus, actions, history entries and selections made during a data row.
    // Resetting it deletes them all, so the tests delete nothing themselves.
    std::unique_ptr<QObject> m_owner;
    // Receives the mailto addresses in place of the desktop's mail program and keeps them in order
    // for comparison.
    UrlRecorder m_desktop;
};

void TestCoreMenuRows::initTestCase()
{
    // The account and its session control are used from here on, so nothing else is set up unless
    // the start succeeded.
    QVERIFY(m_core.start());
    // Every way of calling is offered: computer, desk phone, video.
    for (const int id : {124, 412, 131})
        CoreControl::setConfigurationValue(id, true);
    m_contact = m_core.account()->contextHandle()->addContact(QStringLiteral("c-rows"), contactAddress,
                                                              QStringLiteral("Kim Berg"));
    QVERIFY(m_contact);
    // With two numbers on the contact, the target positions 0 and 1 in the data rows both have
    // something to point at.
    m_contact->setValue(ContactProperties::WorkPhone, contactPhone);
    m_contact->setValue(ContactProperties::MobilePhone, contactMobile);
    // QSignalSpy can record an argument only if its type is known to the meta-type system. Without
    // this, the contact carried by contactDetailsRequested could not be read back.
    qRegisterMetaType<Contact *>();
}

void TestCoreMenuRows::init()
{
    m_owner = std::make_unique<QObject>();
    // onlyPlainMailAddressesOpen() overwrites the mail address on the shared contact, so each data
    // row starts by restoring it.
    m_contact->setValue(ContactProperties::Email, contactMail);
    m_desktop.urls.clear();
    // QDesktopServices::openUrl() now calls the "open" slot of the recorder for this scheme, so
    // running the tests starts no mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_desktop, "open");
    QGuiApplication::clipboard()->setText(untouched);
}

// Qt Test runs this after a failed row as well, so sessions left open by a failure don't reach the
// next row's counts.
void TestCoreMenuRows::cleanup()
{
    // Qt keeps the handler registered until it is removed, and the recorder must not be destroyed
    // while it is still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    m_owner.reset();
    for (CommunicationSession *session : control()->sessions())
        control()->closeSession(session->sessionId());
    // The sessions may take a turn of the event loop to go, so this waits for them rather than
    // checking once.
    QTRY_VERIFY(control()->sessions().isEmpty());
}

// Builds the contact's menu under m_owner. The model tester is a child of the menu, so it watches
// the model for exactly as long as the menu lives and reports an inconsistent model as a test
// failure.
CoreMenuModel *TestCoreMenuRows::contactMenu()
{
    CoreMenuModel *menu = CoreMenuModel::forContact(m_contact, m_core.account(), m_owner.get());
    if (menu)
        new QAbstractItemModelTester(menu, QAbstractItemModelTester::FailureReportingMode::QtTest, menu);
    return menu;
}

// Stands in for the client's side: it makes an action, hands it to the row and triggers it. A
// negative position means that the action names no target.
void TestCoreMenuRows::run(CoreMenuRow *row, int targetPosition)
{
    auto *action = new QAction(m_owner.get());
    // The property must be absent, not -1, when no target is meant. Position 0 is a real one, the
    // first target, hence the comparison with >= 0.
    if (targetPosition >= 0)
        action->setProperty(CoreMenuRow::TargetPositionProperty, targetPosition);
    row->registerAction(action, true);
    // Sessions are waited for after this call, but the clipboard, mail and details are compared
    // without waiting, so those effects must be complete when trigger() returns.
    action->trigger();
}

// Each row names the menu's object, the entry to trigger, an optional target and the one effect
// expected. The effect is a keyword that the test interprets: an empty one means that the menu
// must not contain the entry at all.
void TestCoreMenuRows::contactRowsDoWhatTheySay_data()
{
    // subject: the menu's object: the contact, the history entry of a call
    // with the contact, or of a call with a number that is no contact.
    QTest::addColumn<QString>("subject");
    // The CoreAction value by which the test looks the entry up in the menu.
    QTest::addColumn<int>("actionType");
    // An index into the row's targets, or -1 to trigger the entry without choosing one.
    QTest::addColumn<int>("targetPosition");
    QTest::addColumn<QString>("effect");

    QTest::newRow("call from the computer") << "contact" << int(CoreAction::Call) << -1 << "call";
    // The expected number isn't written here: the test reads it from the row's own target list at
    // this position, so these rows don't depend on which number comes first.
    QTest::newRow("call the first number") << "contact" << int(CoreAction::Call) << 0 << "call";
    QTest::newRow("call the second number") << "contact" << int(CoreAction::Call) << 1 << "call";
    QTest::newRow("video call the second number") << "contact" << int(CoreAction::VideoCall) << 1 << "video call";
    QTest::newRow("call from the desk phone") << "contact" << int(CoreAction::OcpCall) << -1 << "call";
    QTest::newRow("video call") << "contact" << int(CoreAction::VideoCall) << -1 << "video call";
    QTest::newRow("chat") << "contact" << int(CoreAction::Chat) << -1 << "chat";
    QTest::newRow("copy address") << "contact" << int(CoreAction::CopyAddress) << -1 << "clipboard";
    // Both mail rows expect the same address, so naming the target and leaving it out must lead to
    // the same mail.
    QTest::newRow("send email to the row's target") << "contact" << int(CoreAction::SendEmail) << 0 << "mail";
    QTest::newRow("send email to the contact") << "contact" << int(CoreAction::SendEmail) << -1 << "mail";
    QTest::newRow("contact details") << "contact" << int(CoreAction::ContactDetails) << -1 << "details";

    // The history entry names the contact by id and gives no number, so the call has to go to the
    // contact's own call address.
    QTest::newRow("history: call the contact back") << "contact's call" << int(CoreAction::Call) << -1 << "call";
    QTest::newRow("history: the contact's details")
        << "contact's call" << int(CoreAction::ContactDetails) << -1 << "details";
    // Calling a number back through the selection's menu:
    // tst_contextmenuselection's unknownCallerIsCalledBack.
    QTest::newRow("history: call a number from the desk phone")
        << "number's call" << int(CoreAction::OcpCall) << -1 << "call";
    QTest::newRow("history: video call a number") << "number's call" << int(CoreAction::VideoCall) << -1
                                                  << "video call";
    QTest::newRow("history: copy a number") << "number's call" << int(CoreAction::CopyAddress) << -1
                                            << "clipboard";
    // A number has no chat, mail or card of a contact.
    QTest::newRow("history: no chat with a number") << "number's call" << int(CoreAction::Chat) << -1 << "";
    QTest::newRow("history: no mail to a number") << "number's call" << int(CoreAction::SendEmail) << -1 << "";
    QTest::newRow("history: no details of a number")
        << "number's call" << int(CoreAction::ContactDetails) << -1 << "";
}

// Finds the entry, triggers it and then checks every kind of effect, not just the expected one. A
// copy row that also started a call would fail, as would a call row that also changed the
// clipboard.
void TestCoreMenuRows::contactRowsDoWhatTheySay()
{
    QFETCH(QString, subject);
    QFETCH(int, actionType);
    QFETCH(int, targetPosition);
    QFETCH(QString, effect);

    // True when the caller is no contact; it decides the expected contact, number and clipboard
    // text below.
    const bool ofNumber = subject == QLatin1String("number's call");
    CoreMenuModel *menu = nullptr;
    if (subject == QLatin1String("contact")) {
        menu = contactMenu();
    } else {
        // A missed call with either an address or a contact id, never both, so the menu can tell
        // who called from that one field alone.
        CoreTimelineRecord record;
        record.id = QStringLiteral("h-rows");
        record.kind = TimelineEntry::Call;
        record.missed = true;
        if (ofNumber)
            record.address = historyNumber;
        else
            record.contactId = QStringLiteral("c-rows");
        auto *entry = new CoreHistoryEntry(record, m_owner.get());
        auto *selection = new CoreSecondSelectionTracker(nullptr, m_owner.get());
        selection->addList({entry});
        // The menu is built from the tracker's objects, so this first makes sure that the tracker
        // holds exactly this entry.
        QCOMPARE(selection->objects(), QList<QObject *>{entry});
        menu = CoreMenuModel::forSelection(selection, m_core.account(), m_owner.get());
        if (menu)
            new QAbstractItemModelTester(menu, QAbstractItemModelTester::FailureReportingMode::QtTest, menu);
    }
    QVERIFY(menu);
    CoreMenuRow *row = menu->rowForCoreId(actionType);
    if (effect.isEmpty()) {
        // For a number, the chat, mail and details entries must be missing altogether; being
        // present but unavailable is not enough.
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    QVERIFY(row->isAvailable());
    // Both spies must exist before the action is triggered, since the signals may be emitted
    // during the trigger itself.
    QSignalSpy details(m_core.account(), &CoreAccount::contactDetailsRequested);
    QSignalSpy started(control(), &CoreSessionControl::sessionStarted);

    run(row, targetPosition);

    // "video call" contains "call", so this one test covers both kinds of call; the chat is
    // compared as a whole word.
    const bool session = effect.contains(QLatin1String("call")) || effect == QLatin1String("chat");
    if (session) {
        QTRY_COMPARE(started.count(), 1);
        auto *call = started.first().first().value<CommunicationSession *>();
        QVERIFY(call);
        // A call to a number must carry no contact, even though the menu was made within an
        // account that has one.
        QCOMPARE(call->contact(), ofNumber ? nullptr : m_contact);
        if (effect == QLatin1String("chat")) {
            QVERIFY(call->chat());
            QVERIFY(!call->call());
        } else {
            QVERIFY(call->call());
            // Checked in both directions: a video call must have video, and a plain call must not
            // have gained it.
            QCOMPARE(call->hasVideoCall(), effect == QLatin1String("video call"));
        }
        // Where the call goes: the number of the entry, the number chosen,
        // else the contact's own call address.
        if (call->call()) {
            // For "call the second number", position 1 gives the second target's value. For
            // "history: video call a number" the history number wins, whatever the position.
            // "video call" on the contact has position -1 and falls through to callAddress().
            const QString dialled = ofNumber              ? historyNumber
                                    : targetPosition >= 0 ? row->targets().at(targetPosition).value()
                                                          : m_contact->callAddress();
            QCOMPARE(call->call()->identity(), dialled);
        }
    } else {
        QCOMPARE(started.count(), 0);
    }
    const QString copied = ofNumber ? historyNumber : contactAddress;
    // For a video call the text must still be the marker from init(); for "history: copy a number"
    // it must be +1 555 0142, and for the contact the address, not a phone number.
    QCOMPARE(QGuiApplication::clipboard()->text(), effect == QLatin1String("clipboard") ? copied : untouched);
    QCOMPARE(m_desktop.urls, effect == QLatin1String("mail")
                                 ? QList<QUrl>{QUrl(QStringLiteral("mailto:") + contactMail)}
                                 : QList<QUrl>());
    QCOMPARE(details.count(), effect == QLatin1String("details") ? 1 : 0);
    if (!details.isEmpty())
        QCOMPARE(details.first().first().value<Contact *>(), m_contact);
}

void TestCoreMenuRows::onlyPlainMailAddressesOpen_data()
{
    // What the contact has as its mail address, right or wrong.
    QTest::addColumn<QString>("address");
    // The address the mail program gets; empty: it opens nothing.
    QTest::addColumn<QByteArray>("opened");

    // The plus sign is legal in the part before the at and must arrive as it is, not
    // percent-encoded.
    QTest::newRow("plain") << "ana.lind+work@lumeris.test" << QByteArray("mailto:ana.lind+work@lumeris.test");
    // The accented i is the bytes C3 AD in UTF-8, which gives %C3%AD in the encoded address.
    QTest::newRow("non-ASCII, encoded") << QStringLiteral("maría@lumeris.test")
                                        << QByteArray("mailto:mar%C3%ADa@lumeris.test");
    // In a mailto address a question mark starts the header fields, so the mail would get a copy
    // recipient that isn't part of the address.
    QTest::newRow("header injection") << "a@b.test?cc=x@y.test" << QByteArray();
    QTest::newRow("header after an ampersand") << "a@b.test&bcc=x" << QByteArray();
    // A comma separates recipients in a mailto address, so this would write to two people.
    QTest::newRow("second recipient, comma") << "a@b.test,c@d.test" << QByteArray();
    QTest::newRow("second recipient, semicolon") << "a@b.test;c@d.test" << QByteArray();
    QTest::newRow("fragment") << "a@b.test#x" << QByteArray();
    // Contains no line break itself, but %0A becomes one once the mail program decodes the
    // address.
    QTest::newRow("percent escape") << "a%0Abcc@b.test" << QByteArray();
    QTest::newRow("space") << "a b@c.test" << QByteArray();
    QTest::newRow("line break") << "a@b.test\r\nBcc: x@y.test" << QByteArray();
    QTest::newRow("tab") << "a@b.\ttest" << QByteArray();
    // The length is passed because fromUtf16() would otherwise stop at the NUL: eight characters
    // of address, the NUL and the x make 10.
    QTest::newRow("NUL") << QString::fromUtf16(u"a@b.test\u0000x", 10) << QByteArray();
    // U+202E turns the direction of the text after it, so the address would be shown differently
    // from what it holds.
    QTest::newRow("bidi override") << QStringLiteral("a@b.test\u202Etxt") << QByteArray();
    QTest::newRow("no at") << "lumeris.test" << QByteArray();
    QTest::newRow("two ats") << "a@b@c.test" << QByteArray();
    QTest::newRow("nothing before the at") << "@b.test" << QByteArray();
    QTest::newRow("nothing after the at") << "a@" << QByteArray();
}

// Triggers the mail entry of a contact with the given address, once by target and once without.
// Both ways must agree: either both open the same encoded address or neither opens anything.
void TestCoreMenuRows::onlyPlainMailAddressesOpen()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, opened);

    // Set before the menu is built, so the menu sees this address from the start. The entry must
    // exist even for an address that will be refused.
    m_contact->setValue(ContactProperties::Email, address);
    CoreMenuModel *menu = contactMenu();
    QVERIFY(menu);
    CoreMenuRow *row = menu->rowForCoreId(CoreAction::SendEmail);
    QVERIFY(row);
    // Created before the rows run, so that what they log can be searched afterwards.
    MemoryLogAppender log;
    run(row, 0);
    run(row, -1);

    if (opened.isEmpty()) {
        QVERIFY(m_desktop.urls.isEmpty());
        // A refused address is logged by its length only.
        QVERIFY(!log.contains(address));
        QVERIFY(!log.contains(QStringLiteral("b.test")));
    } else {
        // One address from each of the two runs.
        QCOMPARE(m_desktop.urls.size(), 2);
        // Compared in encoded form, so that the percent-encoding itself is tested.
        QCOMPARE(m_desktop.urls.first().toEncoded(), opened);
        QCOMPARE(m_desktop.urls.last(), m_desktop.urls.first());
    }
}

// Clipboard and desktop services need a GUI application object, which this macro creates.
QTEST_MAIN(TestCoreMenuRows)
#include "tst_coremenurows.moc"
