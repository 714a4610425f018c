// Drops of contacts and active communications onto sessions and onto
// busy-lamp-field contacts, over the stand-in core: the payload check
// (payloads may come from other programs), the drop rules, and the drop
// dialogs, which act only on the button the user chose.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/selection/BlfDragDropHandler.h"
#include "ui/sessions/manager/CommsDragDropHandler.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Gives the decimal text of a contact's key. The payloads in these tests are such keys, joined
// with commas when there are several.
QString keyOf(const Contact *contact)
{
    return QString::number(contact->contactKey());
}

} // namespace

// Drives both drop handlers against one signed-in core that lives for the whole run. The usual
// pattern is to build contacts and calls, put their keys into a payload, ask checkDropAllowed(),
// and then perform the drop and read what the sessions recorded. Sessions and message boxes are
// removed after each data row, but contacts are not, so a test must set the contact properties it
// depends on.
class TestDragDropHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every test function and, for data-driven tests, after every row,
    // also when the row failed.
    void cleanup();
    void mergeSelections_data();
    void mergeSelections();
    void hostilePayloadsAreRefused_data();
    void hostilePayloadsAreRefused();
    void communicationDrops_data();
    void communicationDrops();
    void contactsOntoAConference_data();
    void contactsOntoAConference();
    void addressRule_data();
    void addressRule();
    void communicationsFromTheActiveList();
    void transferDialog_data();
    void transferDialog();
    void transferAfterTheSessionsEndedDoesNothing();
    void blfDropAllowed_data();
    void blfDropAllowed();
    void blfTransferActsOnlyOnTheTransferButton_data();
    void blfTransferActsOnlyOnTheTransferButton();

private:
    // Reads through the session of m_core, so it is for use after initTestCase() has started the
    // core.
    CoreAccount *account() const { return m_core.session()->account(); }
    Contact *addContact(const QString &name, const QString &address = QString());
    // By default the call is connected and of type 1, one of the two types that
    // communicationDrops_data() names audio.
    CommunicationSession *callWith(Contact *contact, Call::State state = Call::Active, int type = 1);

    SignedInCore m_core;
    // Created once in initTestCase() and lent to each handler. Nothing in this class deletes it;
    // it is handed m_core.owner() when it is made.
    CommsSessionUiHelper *m_titles = nullptr;
};

void TestDragDropHandlers::initTestCase()
{
    // If the core does not start, this check fails initTestCase(), and Qt Test then runs none of
    // the test functions, which would all lack an account.
    QVERIFY(m_core.start(setUpPageEngine));
    m_titles = new CommsSessionUiHelper(account(), nullptr, nullptr, m_core.owner());
}

void TestDragDropHandlers::cleanup()
{
    // The list of ids is obtained once, before the first session ends, so ending sessions in the
    // body does not ask for a new list.
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCommunicationSession(id);
    // A test that fails halfway can leave its box open, and the next row would then find that box
    // instead of its own. Deleting removes a box at once, without waiting for the event loop, and
    // the loop asks again until none is visible.
    while (MessageBoxDialog *box = visibleMessageBox())
        delete box;
    // This is a static switch and so outlives the sessions; without the reset a value set by one
    // test would carry over to the next.
    CommunicationSession::setEscalationEnabled(false);
}

Contact *TestDragDropHandlers::addContact(const QString &name, const QString &address)
{
    // The test is for null, not for empty. The default QString() is null and gets the generated
    // address, while an empty string that is not null is kept and gives a contact without an
    // address. Using isEmpty() here would break the rows that need such a contact.
    const QString used = address.isNull() ? name.toLower() + QStringLiteral("@lumeris.test") : address;
    Contact *contact = account()->contextHandle()->addContact(QStringLiteral("id-") + name, used, name);
    // Offline contacts are refused by the conference rule, so a contact starts out reachable and a
    // test that wants it offline says so afterwards.
    contact->setPresenceState(PresenceState::Available);
    return contact;
}

// Starts a call through the session control, looks the session up by the id that comes back, and
// then forces the state and type on its call. The test thus gets a ringing, held or ended call
// without playing through the steps that lead to it.
CommunicationSession *TestDragDropHandlers::callWith(Contact *contact, Call::State state, int type)
{
    const int id = account()->sessionControl()->startCall(contact, QString(), false);
    CommunicationSession *session = account()->sessionControl()->session(id);
    session->call()->setState(state);
    session->call()->setCallType(type);
    return session;
}

void TestDragDropHandlers::mergeSelections_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("merged");
    // An empty side must add no comma: the result is "7", not ",7", which the payload check would
    // refuse as a leading comma.
    QTest::newRow("first empty") << "" << "7" << "7";
    QTest::newRow("both") << "3,4" << "7" << "3,4,7";
    QTest::newRow("second empty") << "5" << "" << "5";
    QTest::newRow("both empty") << "" << "" << "";
}

void TestDragDropHandlers::mergeSelections()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, merged);
    CommsDragDropHandler handler(account(), true, m_titles);
    QCOMPARE(handler.mergeSelections(first, second), merged);
}

// %1 and %2 are replaced by the keys of two existing contacts when the test runs. Rows without a
// placeholder reach the handler exactly as written here.
void TestDragDropHandlers::hostilePayloadsAreRefused_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("two keys") << "%1,%2" << true;
    // Accepted as a number, but it must not travel on in this form: the test expects the key
    // without the zeros among the added participants.
    QTest::newRow("leading zeros") << "00%1" << true;
    QTest::newRow("letters") << "%1,abc" << false;
    QTest::newRow("negative") << "-%1" << false;
    QTest::newRow("sign") << "+%1" << false;
    // The key between the two commas is missing. The payload is refused as a whole; the two good
    // keys are not picked out of it.
    QTest::newRow("empty part") << "%1,,%2" << false;
    QTest::newRow("trailing comma") << "%1," << false;
    QTest::newRow("leading comma") << ",%1" << false;
    QTest::newRow("blank") << "%1, %2" << false;
    QTest::newRow("line break") << "%1\n" << false;
    // Digits other than 0 to 9, which a check built on QChar::isDigit() would let through.
    QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa1\xd9\xa2") << false;
    // Eleven digits that form a number too big for 32 bits, so a conversion to a 32-bit integer
    // has to fail rather than wrap round to some other key.
    QTest::newRow("too large") << "99999999999" << false;
    QTest::newRow("empty") << "" << false;
    // One repetition fewer than the limit plus the final key makes exactly maxPayloadKeys keys,
    // the largest count that passes. The repeated key shows that duplicates are no reason for
    // refusal.
    QTest::newRow("the most keys") << QStringLiteral("%1,").repeated(DragDropHandlerBase::maxPayloadKeys - 1) + "%2"
                                   << true;
    // The same payload with one more repetition, so maxPayloadKeys + 1 keys, the smallest count
    // that is refused.
    QTest::newRow("one key too many") << QStringLiteral("%1,").repeated(DragDropHandlerBase::maxPayloadKeys) + "%2"
                                      << false;
    // A single run of 1,048,576 digits without a comma. It counts as one key, so the limit on the
    // number of keys does not catch it.
    QTest::newRow("huge") << QStringLiteral("1").repeated(1 << 20) << false;
}

// Sends each payload through the check and the drop of the session handler, then through the check
// of the busy-lamp-field handler, which takes one key only.
void TestDragDropHandlers::hostilePayloadsAreRefused()
{
    QFETCH(QString, payload);
    QFETCH(bool, accepted);
    // A conference takes any contacts that are not offline: only the
    // payload decides here.
    CommunicationSession *conference = callWith(addContact(QStringLiteral("Host")));
    conference->setConference(true);
    Contact *first = addContact(QStringLiteral("Ann"));
    Contact *second = addContact(QStringLiteral("Bo"));
    // The test for %2 has to come first, because those payloads contain %1 as well. The
    // two-argument arg() replaces all occurrences of both in one pass, and payloads without a
    // placeholder skip arg(), which would warn about a missing place for its argument.
    if (payload.contains(QLatin1String("%2")))
        payload = payload.arg(keyOf(first), keyOf(second));
    else if (payload.contains(QLatin1String("%1")))
        payload = payload.arg(keyOf(first));

    CommsDragDropHandler handler(account(), true, m_titles);
    // The last argument tells where the keys come from: true for a contact list, false for the
    // list of active communications.
    QCOMPARE(handler.checkDropAllowed(conference, payload, true), accepted);
    // The drop is made even when the check has just refused it, so handleDropOnCommunication() has
    // to validate the payload itself and cannot lean on its caller.
    handler.handleDropOnCommunication(conference, payload, true);
    // One drop adds one entry however many keys it carries, since the keys are stored as a single
    // comma-joined string.
    QCOMPARE(conference->addedParticipants().size(), accepted ? 1 : 0);
    if (accepted) {
        // What goes on is the checked keys in their plain form.
        const QStringList keys = conference->addedParticipants().first().split(QLatin1Char(','));
        QVERIFY(keys.first() == keyOf(first));
        // With a one-key payload the last key is also the first; with %2 at the end it is the
        // second contact's key.
        QVERIFY(keys.last() == keyOf(first) || keys.last() == keyOf(second));
    }
    // Contacts dropped on a conference are added without a question, and a refused payload does
    // not bring up a box either.
    QVERIFY(!visibleMessageBox());

    BlfDragDropHandler blf(account(), true, m_titles);
    // The dragged contact needs a connected call before anything can be transferred. With that in
    // place, and an address on the lamp contact, only the payload can cause a refusal.
    callWith(first);
    Contact *lamp = addContact(QStringLiteral("Lamp"));
    // "%1,%2" passes for the conference but not here: a payload with a comma names several calls,
    // and this handler accepts one.
    QCOMPARE(blf.checkDropAllowed(lamp, payload), accepted && !payload.contains(QLatin1Char(',')));
}

// The type numbers fall into two kinds: 1 and 3 go together, and so do 2 and 5. A drop is allowed
// within a kind and refused across kinds.
void TestDragDropHandlers::communicationDrops_data()
{
    QTest::addColumn<int>("draggedType");
    QTest::addColumn<int>("targetType");
    QTest::addColumn<int>("draggedState");
    QTest::addColumn<bool>("conference");
    QTest::addColumn<bool>("ontoItself");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("audio onto audio") << 1 << 1 << int(Call::Active) << false << false << true;
    QTest::newRow("held audio onto audio") << 1 << 3 << int(Call::OnHold) << false << false << true;
    // The numbers differ although both calls are video, so comparing the raw types for equality
    // would wrongly refuse this drop.
    QTest::newRow("video onto video") << 2 << 5 << int(Call::Active) << false << false << true;
    QTest::newRow("video onto audio") << 2 << 1 << int(Call::Active) << false << false << false;
    QTest::newRow("audio onto video") << 1 << 5 << int(Call::Active) << false << false << false;
    // The target type is not used in this row, because the target is the dragged session itself.
    QTest::newRow("a call onto itself") << 1 << 1 << int(Call::Active) << false << true << false;
    QTest::newRow("a ringing call") << 1 << 1 << int(Call::Ringing) << false << false << false;
    // Types and state are those of the first, allowed row, which leaves the conference flag as the
    // only cause of the refusal.
    QTest::newRow("onto a conference") << 1 << 1 << int(Call::Active) << true << false << false;
}

void TestDragDropHandlers::communicationDrops()
{
    QFETCH(int, draggedType);
    QFETCH(int, targetType);
    QFETCH(int, draggedState);
    QFETCH(bool, conference);
    QFETCH(bool, ontoItself);
    QFETCH(bool, allowed);
    Contact *draggedContact = addContact(QStringLiteral("Ann"));
    CommunicationSession *dragged = callWith(draggedContact, Call::State(draggedState), draggedType);
    // For a drop onto itself no second contact or call is made; both pointers refer to the same
    // session.
    CommunicationSession *target = ontoItself ? dragged : callWith(addContact(QStringLiteral("Bo")), Call::Active, targetType);
    target->setConference(conference);
    CommsDragDropHandler handler(account(), true, m_titles);
    // The payload names the contact, not the session, so the handler has to find the dragged call
    // through the contact's key.
    QCOMPARE(handler.checkDropAllowed(target, keyOf(draggedContact), false), allowed);
}

void TestDragDropHandlers::contactsOntoAConference_data()
{
    QTest::addColumn<bool>("firstOffline");
    QTest::addColumn<bool>("secondOffline");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("both reachable") << false << false << true;
    QTest::newRow("first offline") << true << false << false;
    QTest::newRow("second offline") << false << true << false;
}

// One offline contact is enough to refuse the whole payload, wherever in the list it stands.
void TestDragDropHandlers::contactsOntoAConference()
{
    QFETCH(bool, firstOffline);
    QFETCH(bool, secondOffline);
    QFETCH(bool, allowed);
    CommunicationSession *conference = callWith(addContact(QStringLiteral("Host")));
    conference->setConference(true);
    // A conference takes contacts whatever addresses it asks for.
    conference->setRequirementFlags(3);
    // The empty string is not null, so addContact() keeps it and the contact has no address.
    Contact *first = addContact(QStringLiteral("Ann"), QStringLiteral(""));
    Contact *second = addContact(QStringLiteral("Bo"));
    // This has to follow addContact(), which sets the contact to available.
    if (firstOffline)
        first->setPresenceState(PresenceState::Offline);
    if (secondOffline)
        second->setPresenceState(PresenceState::Offline);
    const QString payload = keyOf(first) + QLatin1Char(',') + keyOf(second);
    CommsDragDropHandler handler(account(), true, m_titles);
    QCOMPARE(handler.isAnyContactOffline(payload), !allowed);
    QCOMPARE(handler.checkDropAllowed(conference, payload, true), allowed);
    // On its own the first contact is judged by its own presence. In the row "second offline" the
    // pair is refused while this single key is allowed.
    QCOMPARE(handler.checkDropAllowed(conference, keyOf(first), true), !firstOffline);
}

// The requirements are bits: 1 asks for a chat address, 2 for a call address, and 3 for both. The
// rows also give a contact the other kind of address, which must not count.
void TestDragDropHandlers::addressRule_data()
{
    QTest::addColumn<int>("requirements");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("chatAddress");
    QTest::addColumn<bool>("canAdd");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("needs nothing") << 0 << "" << "" << true << true;
    QTest::newRow("needs a call address, has one") << 2 << "ann@lumeris.test" << "" << true << true;
    QTest::newRow("needs a call address, has none") << 2 << "" << "ann@chat.test" << true << false;
    QTest::newRow("needs a chat address, has one") << 1 << "" << "ann@chat.test" << true << true;
    QTest::newRow("needs a chat address, has none") << 1 << "ann@lumeris.test" << "" << true << false;
    QTest::newRow("needs both, has both") << 3 << "ann@lumeris.test" << "ann@chat.test" << true << true;
    // Nothing is required and both addresses exist, yet the drop is refused: a session that takes
    // no participants overrules the address rule.
    QTest::newRow("no one may join") << 0 << "ann@lumeris.test" << "ann@chat.test" << false << false;
}

void TestDragDropHandlers::addressRule()
{
    QFETCH(int, requirements);
    QFETCH(QString, address);
    QFETCH(QString, chatAddress);
    QFETCH(bool, canAdd);
    QFETCH(bool, allowed);
    // A chat: several contacts are refused by a session with a call under way.
    CommunicationSession *target = m_core.startChat(CommunicationSession::Idle);
    target->setRequirementFlags(requirements);
    target->setCanAddParticipants(canAdd);
    Contact *contact = addContact(QStringLiteral("Ann"), address);
    // The chat address is kept as a contact property apart from the address given to addContact(),
    // so each can be empty on its own.
    contact->setValue(ContactProperties::Jid, chatAddress);
    // A key the store does not know ends the check.
    const QString unknownFirst = QStringLiteral("99999,") + keyOf(contact);
    CommsDragDropHandler handler(account(), true, m_titles);
    QCOMPARE(handler.checkDropAllowed(target, keyOf(contact), true), allowed);
    // The same key twice takes the path for several contacts and must give the same answer as the
    // single key.
    QCOMPARE(handler.checkDropAllowed(target, keyOf(contact) + QStringLiteral(",") + keyOf(contact), true), allowed);
    // The expected value is canAdd, not allowed. In the row "needs a call address, has none" the
    // contact alone is refused, but with the unknown key in front the check ends before reaching
    // it and the answer is true.
    QCOMPARE(handler.checkDropAllowed(target, unknownFirst, true), canAdd);
}

void TestDragDropHandlers::communicationsFromTheActiveList()
{
    // Several communications onto a chat: their own chats end and their
    // parties join the target; onto a session with a call under way they
    // are refused.
    Contact *ann = addContact(QStringLiteral("Ann"));
    Contact *bo = addContact(QStringLiteral("Bo"));
    CommunicationSession *first = callWith(ann);
    CommunicationSession *second = callWith(bo);
    // Only the first of the two sessions has a chat to end, which is why the end counts below are
    // expected to differ, 1 against 0.
    first->setChatActive(true);
    CommunicationSession *chat = m_core.startChat(CommunicationSession::Idle);
    const QString payload = keyOf(ann) + QLatin1Char(',') + keyOf(bo);
    CommsDragDropHandler handler(account(), true, m_titles);
    QVERIFY(!handler.checkDropAllowed(second, payload, false));
    QVERIFY(handler.checkDropAllowed(chat, payload, false));
    handler.handleDropOnCommunication(chat, payload, false);
    // Both keys arrive in one entry and in the order of the payload.
    QCOMPARE(chat->addedParticipants(), QStringList{payload});
    QCOMPARE(first->endChatCount(), 1);
    QCOMPARE(second->endChatCount(), 0);
    // The same keys from a contact list end no chats.
    first->setChatActive(true);
    handler.handleDropOnCommunication(chat, payload, true);
    QCOMPARE(first->endChatCount(), 1);
}

void TestDragDropHandlers::transferDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("transferred");
    QTest::addColumn<bool>("merged");
    QTest::newRow("transfer") << "Transfer" << true << false;
    QTest::newRow("merge") << "Merge" << false << true;
    // The ampersand is part of the button's text, where it marks the keyboard shortcut.
    QTest::newRow("cancel") << "&Cancel" << false << false;
    // An empty text means that the box is closed without pressing any button, which must have the
    // same effect as cancelling.
    QTest::newRow("closed") << "" << false << false;
}

// Drops one active call onto another, picks a button in the box that appears, and reads from both
// sessions what was done.
void TestDragDropHandlers::transferDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, transferred);
    QFETCH(bool, merged);
    Contact *ann = addContact(QStringLiteral("Ann"));
    Contact *bo = addContact(QStringLiteral("Bo"));
    CommunicationSession *dragged = callWith(ann);
    CommunicationSession *target = callWith(bo);
    // Both sessions permit merging, because the merge row expects a Merge button in the box.
    target->setCanMerge(true);
    dragged->setCanMerge(true);
    CommsDragDropHandler handler(account(), true, m_titles);
    QVERIFY(handler.checkDropAllowed(target, keyOf(ann), false));
    handler.handleDropOnCommunication(target, keyOf(ann), false);
    // handleDropOnCommunication() returns before the user has chosen. The macro runs the event
    // loop until the box shows or its time limit passes.
    QTRY_VERIFY(visibleMessageBox());
    MessageBoxDialog *box = visibleMessageBox();
    QVERIFY(box->windowTitle().contains(QLatin1String("Transfer")));
    QPushButton *cancel = box->buttonBox()->button(QDialogButtonBox::Cancel);
    QVERIFY(cancel);
    // Enter triggers the default button, so a stray key press cancels and does not transfer a live
    // call.
    QVERIFY(cancel->isDefault());
    for (QAbstractButton *each : box->buttonBox()->buttons())
        QVERIFY(each == cancel || !qobject_cast<QPushButton *>(each)->isDefault());

    if (button.isEmpty()) {
        box->closeBox();
    } else {
        QPushButton *chosen = buttonWithText(box, button);
        // Stops the test here if the box lacks the button, before the pointer is used.
        QVERIFY(chosen);
        chosen->click();
    }
    // The choice may take effect only as the box goes away, so the sessions are read after it has
    // gone.
    QTRY_VERIFY(!visibleMessageBox());
    QCOMPARE(dragged->transfers().size(), transferred ? 1 : 0);
    if (transferred) {
        // The number is empty because the call goes to another session, not to a number; the
        // target is found in transferPartner(). A busy-lamp-field transfer records the number
        // instead.
        QCOMPARE(dragged->transfers().first(), QString());
        QCOMPARE(dragged->transferPartner(), target);
        // Each session points to the other as partner, but only the dragged one is marked as the
        // side being transferred.
        QVERIFY(dragged->isTransferredSide());
        QCOMPARE(target->transferPartner(), dragged);
        QVERIFY(!target->isTransferredSide());
    }
    // The counts of both sessions are added: a merge gives 2, and the other choices give 0, so a
    // transfer does not merge as well.
    QCOMPARE(target->mergeCount() + dragged->mergeCount(), merged ? 2 : 0);
}

// Checks two ways of arriving too late: a box still open when the call ends, and a transfer
// requested when the dragged session no longer exists.
void TestDragDropHandlers::transferAfterTheSessionsEndedDoesNothing()
{
    Contact *ann = addContact(QStringLiteral("Ann"));
    Contact *bo = addContact(QStringLiteral("Bo"));
    CommunicationSession *dragged = callWith(ann);
    CommunicationSession *target = callWith(bo);
    CommsDragDropHandler handler(account(), true, m_titles);
    handler.handleDropOnCommunication(target, keyOf(ann), false);
    QTRY_VERIFY(visibleMessageBox());
    // The dragged call ends: the box goes with it.
    dragged->call()->setState(Call::Ended);
    QTRY_VERIFY(!visibleMessageBox());
    // From here on only the target is examined; the dragged session has been ended and its pointer
    // is not used again.
    QVERIFY(CoreControl::endCommunicationSession(dragged->sessionId()));
    // The keys still belong to known contacts, but Ann no longer has a session, so there is no
    // pair of calls to connect.
    handler.transferBetweenCommunications(keyOf(bo) + QLatin1Char(',') + keyOf(ann));
    QVERIFY(target->transfers().isEmpty());
    QVERIFY(!target->transferPartner());
}

void TestDragDropHandlers::blfDropAllowed_data()
{
    QTest::addColumn<bool>("transferEnabled");
    QTest::addColumn<int>("callState");
    QTest::addColumn<QString>("transferNumber");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("twoCalls");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("a connected call") << true << int(Call::Active) << "2001" << "" << false << true;
    QTest::newRow("a held call") << true << int(Call::OnHold) << "2001" << "" << false << true;
    // The contact's address takes the place of the missing number, so one of the two is enough.
    QTest::newRow("the address when no number") << true << int(Call::Active) << "" << "lamp@lumeris.test" << false << true;
    // Both calls are connected and would each be allowed alone; naming two in one payload is what
    // refuses the drop.
    QTest::newRow("two calls") << true << int(Call::Active) << "2001" << "" << true << false;
    QTest::newRow("transfer disabled") << false << int(Call::Active) << "2001" << "" << false << false;
    QTest::newRow("no number at all") << true << int(Call::Active) << "" << "" << false << false;
    QTest::newRow("a ringing call") << true << int(Call::Ringing) << "2001" << "" << false << false;
}

void TestDragDropHandlers::blfDropAllowed()
{
    QFETCH(bool, transferEnabled);
    QFETCH(int, callState);
    QFETCH(QString, transferNumber);
    QFETCH(QString, address);
    QFETCH(bool, twoCalls);
    QFETCH(bool, allowed);
    Contact *ann = addContact(QStringLiteral("Ann"));
    Contact *bo = addContact(QStringLiteral("Bo"));
    callWith(ann, Call::State(callState));
    // This call exists in all rows but is named in the payload only for "two calls", so the others
    // also show that an unrelated call does not interfere.
    callWith(bo);
    // An empty address from the data row is not null, so addContact() does not generate one.
    // Otherwise the row "no number at all" would have an address to fall back on.
    Contact *lamp = addContact(QStringLiteral("Lamp"), address);
    lamp->setValue(ContactProperties::TransferNumber, transferNumber);
    const QString text = twoCalls ? keyOf(ann) + QLatin1Char(',') + keyOf(bo) : keyOf(ann);
    BlfDragDropHandler handler(account(), transferEnabled, m_titles);
    QCOMPARE(handler.checkDropAllowed(lamp, text), allowed);
}

void TestDragDropHandlers::blfTransferActsOnlyOnTheTransferButton_data()
{
    QTest::addColumn<bool>("transfer");
    QTest::newRow("transfer") << true;
    QTest::newRow("cancel") << false;
}

void TestDragDropHandlers::blfTransferActsOnlyOnTheTransferButton()
{
    QFETCH(bool, transfer);
    Contact *ann = addContact(QStringLiteral("Ann"));
    CommunicationSession *call = callWith(ann);
    Contact *lamp = addContact(QStringLiteral("Lamp"));
    // The contact also has the address generated from its name. The transfer is expected to go to
    // 2001, so the number takes precedence over the address.
    lamp->setValue(ContactProperties::TransferNumber, QStringLiteral("2001"));
    BlfDragDropHandler handler(account(), true, m_titles);
    handler.handleDrop(lamp, keyOf(ann));
    QTRY_VERIFY(visibleMessageBox());
    MessageBoxDialog *box = visibleMessageBox();
    QVERIFY(box->buttonBox()->button(QDialogButtonBox::Cancel)->isDefault());
    if (transfer)
        buttonWithText(box, QStringLiteral("Transfer"))->click();
    else
        box->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(!visibleMessageBox());
    // Cancelling leaves the list of transfers empty; the drop alone records nothing.
    QCOMPARE(call->transfers(), transfer ? QStringList{QStringLiteral("2001")} : QStringList());
}

// Supplies main() with the application object that the message boxes need. The moc include below
// is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDragDropHandlers)
#include "tst_dragdrophandlers.moc"
