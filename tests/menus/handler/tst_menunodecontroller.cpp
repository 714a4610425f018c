// The call-settings menu over an account's scripted call services: which
// entries the configuration offers, the states the button shows and its
// tooltip, each entry's switch as the provider grants or leaves it, changes
// from the other side, the settings links, the whole menu locked by the
// provider, and a second ready signal that must not double the entries.

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/ProviderCallServices.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using S = CallService;
using C = MenuNodeController;

// Tests that are not about the configuration itself start from this full list, so that the item
// getters they dereference, such as dndItem() and locationsItem(), have an entry to return.
const QList<int> everyEntry{C::CallSettingsMenu, C::SettingsLinks,    C::RemoteLocations, C::SimultaneousRing,
                            C::RemoteOffice,     C::CallForwarding,   C::ForwardAlways,   C::ForwardBusy,
                            C::ForwardNoAnswer,  C::ForwardNotReachable, C::DoNotDisturb, C::OutgoingService,
                            C::VoiceMessaging};

// Turns a list of ids into the form an account takes. An id that is left out has no key at all,
// rather than a value of false, so the cases also cover how an absent setting is read. The order
// of the list is lost in the hash and cannot influence the menu.
QHash<int, QVariant> configurationOf(const QList<int> &ids)
{
    QHash<int, QVariant> values;
    for (const int id : ids)
        values.insert(id, true);
    return values;
}

// The shown entries' texts of a model, separators as "-".
QStringList shownTexts(const MenuModel *model)
{
    // A null model gives the same empty list as a model that shows nothing, so a test that must
    // tell the two apart has to check the pointer itself.
    QStringList texts;
    if (!model)
        return texts;
    for (const MenuBarItem *item : model->itemList()) {
        if (item->isVisible())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

// Finds an entry of a submenu by the start of its text, because a location's entry goes on after
// its description: "Desk" finds "Desk (+1 555 0188)". The first match in menu order wins, hidden
// and disabled entries included, so callers check visibility themselves. The result is null for a
// null parent, a parent without a submenu, or no match.
MenuBarItem *childNamed(const MenuBarItem *parent, const QString &text)
{
    if (!parent || !parent->menuModel())
        return nullptr;
    for (MenuBarItem *item : parent->menuModel()->itemList()) {
        if (item->text().startsWith(text))
            return item;
    }
    return nullptr;
}

// Being in an unnamed namespace, this type cannot be named by the controller's own sources. They
// can reach its members only by name through the meta-object, so the names and signatures here are
// a contract that the compiler does not check.
class AudioHelper : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool isHeadsetConnected() const { return true; }
    // Nothing is stored: the signal goes out on each call, also when the value is the same as
    // before.
    Q_INVOKABLE void setIsUsingHeadset(bool headset) { emit usingHeadsetChanged(headset); }

signals:
    void usingHeadsetChanged(bool headset);
};

} // namespace

// Qt Test runs the private slots as tests, once per row of the slot of the same name ending in
// _data where there is one. Tests over an account call makeAccount() first and then put their
// controllers on the stack, so the controllers are gone before the next test replaces the account.
class TestMenuNodeController : public QObject
{
    Q_OBJECT

private slots:
    void entriesByConfiguration_data();
    void entriesByConfiguration();
    void statesAndTooltip_data();
    void statesAndTooltip();
    void ringsOfVoiceMail_data();
    void ringsOfVoiceMail();
    void entrySwitchesItsService_data();
    void entrySwitchesItsService();
    void otherSideTicksTheEntries();
    void settingsLinks_data();
    void settingsLinks();
    void lockedByTheProvider();
    void servicesReadyTwice();
    void providerTextsArePlainLines();
    void manyLocationsBuildTheMenuOnce();
    void sessionControllerHoldsTheAudioDevices();

private:
    // An account offering `ids` and every call service (all off, with
    // numbers where `numbers`), simultaneous ring with one number and one
    // remote location; the provider answers at once.
    void makeAccount(const QList<int> &ids, bool numbers = true);
    // Borrowed from the account, so it may be used only after makeAccount(), and a pointer kept
    // from it does not outlive the next call of makeAccount().
    CallServiceManager *manager() const { return m_account->callServiceManager(); }

    // Stays alive after a test has ended, until the next makeAccount() replaces it or the test
    // object goes.
    std::unique_ptr<CoreAccount> m_account;
};

// Builds the complete provider state first and hands it over in one load() at the end. Controllers
// are made after this returns, so they meet services that are already there. With `numbers` false
// the forwardings and the remote office are still offered, but have no number to go to.
void TestMenuNodeController::makeAccount(const QList<int> &ids, bool numbers)
{
    m_account = std::make_unique<CoreAccount>(QStringLiteral("menu@lumeris.test"), QStringLiteral("Menu Tester"),
                                              configurationOf(ids), QHash<int, QVariant>{});
    ProviderCallServices data = ProviderCallServices::allOff();
    if (numbers) {
        // Multiplying by 11 gives every forwarding its own number from its kind: a kind of 2 gets
        // "+1 555 0122", a kind of 3 gets "+1 555 0133".
        for (const int kind : {S::ForwardAlways, S::ForwardBusy, S::ForwardNoAnswer, S::ForwardNotReachable})
            data.services[kind].forwardNumber = QStringLiteral("+1 555 01%1").arg(kind * 11);
        data.services[S::RemoteOffice].remoteOfficeNumber = QStringLiteral("+1 555 0160");
    }
    // A service is offered by having a key in this hash, even with a default state. allOff() does
    // not bring these two along, which servicesReadyTwice() uses: loading a plain allOff() there
    // hides the simultaneous ring entry.
    data.services.insert(S::SimultaneousRing, {});
    data.services.insert(S::RemoteLocations, {});
    data.simultaneousRing.numbers = {{QStringLiteral("+1 555 0123"), false}};
    RemoteLocation::Values home;
    home.number = QStringLiteral("+1 555 0166");
    home.description = QStringLiteral("Home office");
    data.remoteLocations.locations = {home};
    // Even without a delay the answer comes through the event loop, not inside the call, so a test
    // can still see a service busy right after a click.
    manager()->setAnswerDelayMs(0);
    // Cases in which the provider stays silent have to wait this timeout out. It is kept far below
    // the five seconds that the QTRY macros wait by default.
    manager()->setRequestTimeoutMs(20);
    manager()->load(data);
}

// Each row gives a configuration and the exact result: the visible top-level texts in order, the
// forwarding kinds in menu order, and whether there are call settings at all.
void TestMenuNodeController::entriesByConfiguration_data()
{
    QTest::addColumn<QList<int>>("configuration");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("forwardingKinds");
    QTest::addColumn<bool>("hasCallSettings");

    const QStringList all{QStringLiteral("Do not disturb"),
                          QStringLiteral("Call forwarding"),
                          QStringLiteral("Remote office"),
                          QStringLiteral("Remote locations"),
                          QStringLiteral("Simultaneous ring"),
                          QStringLiteral("Hide my number"),
                          QStringLiteral("-"),
                          QStringLiteral("Incoming call settings…"),
                          QStringLiteral("Outgoing call settings…")};
    // The menu's order of the forwardings is not their kinds' order.
    QTest::newRow("everything") << everyEntry << all << QList<int>{2, 3, 5, 4} << true;
    // The forwarding entry needs at least one kind below it. With none it is not shown, and as
    // nothing else is configured the menu counts as having no call settings.
    QTest::newRow("forwarding without a kind")
        << QList<int>{C::CallSettingsMenu, C::CallForwarding} << QStringList() << QList<int>() << false;
    // The kinds are configured in the opposite order to show that the menu's own order decides.
    QTest::newRow("two kinds") << QList<int>{C::CallSettingsMenu, C::CallForwarding, C::ForwardNotReachable,
                                             C::ForwardBusy}
                               << QStringList{QStringLiteral("Call forwarding")} << QList<int>{3, 4} << true;
    // Do not disturb does not depend on the call settings menu being configured: its entry is in
    // the model although hasCallSettings() is false.
    QTest::newRow("menu switched off") << QList<int>{C::DoNotDisturb} << QStringList{QStringLiteral("Do not disturb")}
                                       << QList<int>() << false;
    // The separator belongs to the links and is shown with them even when no service entry stands
    // above it.
    QTest::newRow("links alone") << QList<int>{C::CallSettingsMenu, C::SettingsLinks}
                                 << QStringList{QStringLiteral("-"), QStringLiteral("Incoming call settings…"),
                                                QStringLiteral("Outgoing call settings…")}
                                 << QList<int>() << true;
}

void TestMenuNodeController::entriesByConfiguration()
{
    QFETCH(QList<int>, configuration);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, forwardingKinds);
    QFETCH(bool, hasCallSettings);

    makeAccount(configuration);
    // The controller reads the account's configuration while it is constructed, and the checks
    // below follow without running the event loop.
    MenuNodeController controller(m_account.get(), nullptr);
    QCOMPARE(shownTexts(controller.model()), entries);
    QCOMPARE(controller.forwardingKinds(), forwardingKinds);
    QCOMPARE(controller.hasCallSettings(), hasCallSettings);
    // Not every row configures do not disturb, so the item may be null here. Where it exists it
    // must have a shortcut.
    if (controller.dndItem())
        QVERIFY(!controller.dndItem()->keySequence().isEmpty());
}

// `property` names the one flag that must be on, and an empty name means that none may be. The
// flag and the tooltip are given separately because they do not always agree.
void TestMenuNodeController::statesAndTooltip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withNumbers");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("do not disturb") << int(S::DoNotDisturb) << true << QByteArray("doNotDisturbActive")
                                    << QStringLiteral("Do not disturb is on");
    QTest::newRow("forward always") << int(S::ForwardAlways) << true << QByteArray("callForwardAlwaysActive")
                                    << QStringLiteral("Call forwarding is on");
    // Forwarding always without a number forwards nothing: no badge, while
    // the entry still tells it is switched on.
    QTest::newRow("forward always without a number")
        << int(S::ForwardAlways) << false << QByteArray() << QStringLiteral("Call forwarding is on");
    // The reverse of forwarding without a number: here the flag is on while the tooltip stays
    // silent.
    QTest::newRow("remote office without a number")
        << int(S::RemoteOffice) << false << QByteArray("remoteOfficeActive") << QString();
    // A conditional forwarding is told in the tooltip but has no flag among those checked, unlike
    // forwarding always.
    QTest::newRow("forward when busy") << int(S::ForwardBusy) << true << QByteArray()
                                       << QStringLiteral("Call forwarding is on");
    QTest::newRow("remote office") << int(S::RemoteOffice) << true << QByteArray("remoteOfficeActive")
                                   << QStringLiteral("Remote office is on");
    QTest::newRow("outgoing service") << int(S::HideNumber) << true << QByteArray("outgoingCallServiceActive")
                                      << QStringLiteral("Hide my number is on");
    // Kind 0 stands for no service: the test then switches nothing and expects the state it
    // started with.
    QTest::newRow("nothing on") << 0 << true << QByteArray() << QString();
}

void TestMenuNodeController::statesAndTooltip()
{
    QFETCH(int, kind);
    QFETCH(bool, withNumbers);
    QFETCH(QByteArray, property);
    QFETCH(QString, tooltip);

    makeAccount(everyEntry, withNumbers);
    // The ring number and the remote location that makeAccount() sets up are taken away before the
    // controller is made, so that the tooltip starts empty and holds only what the row switches
    // on.
    m_account->simultaneousRingService()->takeProviderState({});
    manager()->remoteLocationService()->resetProvider({});
    MenuNodeController controller(m_account.get(), nullptr);
    QCOMPARE(controller.getCallSettingsTooltip(), QString());
    const QByteArrayList flags{"doNotDisturbActive", "callForwardAlwaysActive", "remoteOfficeActive",
                               "outgoingCallServiceActive"};
    // The spy is attached after construction, so it counts what the switch below causes and not
    // the initial set-up.
    QSignalSpy tooltipChanged(&controller, &MenuNodeController::callSettingsTooltipChanged);
    if (kind)
        QVERIFY(manager()->setProviderActive(kind, true));
    // All four flags are checked against the one expected, so a switch that also raised a second
    // flag would fail. With an empty `property` no name matches and all four must be false.
    for (const QByteArray &flag : flags)
        QCOMPARE(controller.property(flag).toBool(), flag == property);
    QCOMPARE(controller.getCallSettingsTooltip(), tooltip);
    // This holds for the remote office without a number as well: the signal is sent although the
    // text is empty before and after.
    if (kind)
        QVERIFY(!tooltipChanged.isEmpty());
}

// `invalid` and `tooltip` differ in the last row: with voice mail off, 3 and 0 rings are still an
// invalid pair, but there is nobody to warn, so the tooltip stays empty.
void TestMenuNodeController::ringsOfVoiceMail_data()
{
    QTest::addColumn<int>("forwardingRings");
    QTest::addColumn<int>("voiceMailRings");
    QTest::addColumn<bool>("voiceMail");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<QString>("tooltip");

    const QString warning = QStringLiteral("Voice mail needs a number of rings of one or more");
    QTest::newRow("forwarding without rings") << 0 << 4 << true << true << warning;
    QTest::newRow("voice mail without rings") << 3 << 0 << true << true << warning;
    QTest::newRow("both with rings") << 3 << 4 << true << false << QString();
    QTest::newRow("voice mail off") << 3 << 0 << false << true << QString();
}

void TestMenuNodeController::ringsOfVoiceMail()
{
    QFETCH(int, forwardingRings);
    QFETCH(int, voiceMailRings);
    QFETCH(bool, voiceMail);
    QFETCH(bool, invalid);
    QFETCH(QString, tooltip);

    makeAccount(everyEntry);
    m_account->simultaneousRingService()->takeProviderState({});
    manager()->remoteLocationService()->resetProvider({});
    // The forwarding starts at 3 rings before the controller exists. That makes the later step a
    // known change: a row with 3 rings alters nothing, a row with 0 does.
    CallService::State start = manager()->providerState(S::ForwardNoAnswer);
    start.numberOfRings = 3;
    QVERIFY(manager()->setProviderState(S::ForwardNoAnswer, start));
    MenuNodeController controller(m_account.get(), nullptr);
    QSignalSpy ringsChanged(&controller, &MenuNodeController::noAnswerNumberOfRingsAreInvalidChanged);
    QSignalSpy voiceMailChanged(&controller, &MenuNodeController::voiceMessagingActiveChanged);
    // The state is read, altered in one field and written back, so that the forward number and the
    // other fields stay as they were.
    CallService::State noAnswer = manager()->providerState(S::ForwardNoAnswer);
    noAnswer.numberOfRings = forwardingRings;
    QVERIFY(manager()->setProviderState(S::ForwardNoAnswer, noAnswer));
    // Setting 3 over 3 must be silent; going from 3 to 0 must signal.
    QCOMPARE(ringsChanged.isEmpty(), forwardingRings == 3);
    ringsChanged.clear();
    VoiceMailService *mail = m_account->voiceMailService();
    // Compared before the new value is set, so the test does not depend on the number of rings
    // voice mail starts with.
    const bool mailRingsChange = mail->rings() != voiceMailRings;
    mail->setProviderValue(VoiceMailService::Rings, voiceMailRings);
    QCOMPARE(ringsChanged.isEmpty(), !mailRingsChange);
    mail->setProviderEnabled(voiceMail);
    QCOMPARE(controller.noAnswerNumberOfRingsAreInvalid(), invalid);
    QCOMPARE(controller.voiceMessagingActive(), voiceMail);
    QCOMPARE(controller.getCallSettingsTooltip(), tooltip);
    // Voice mail starts switched on, so the signal is expected only from the row that switches it
    // off. In the other rows it is enabled again without a change and must stay silent.
    QCOMPARE(voiceMailChanged.isEmpty(), voiceMail);
}

// An empty `child` means that the top-level entry is itself the switch; otherwise the switch is
// the submenu entry whose text starts with `child`.
void TestMenuNodeController::entrySwitchesItsService_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answering");

    // Four switches with two outcomes each make eight rows.
    for (const bool answering : {true, false}) {
        const char *outcome = answering ? "granted" : "left unanswered";
        QTest::addRow("do not disturb %s", outcome) << "Do not disturb" << "" << int(S::DoNotDisturb) << answering;
        QTest::addRow("forwarding %s", outcome) << "Call forwarding" << "When busy" << int(S::ForwardBusy)
                                                << answering;
        QTest::addRow("remote office %s", outcome)
            << "Remote office" << "Switch remote office on" << int(S::RemoteOffice) << answering;
        QTest::addRow("outgoing service %s", outcome) << "Hide my number" << "" << int(S::HideNumber) << answering;
    }
}

void TestMenuNodeController::entrySwitchesItsService()
{
    QFETCH(QString, entry);
    QFETCH(QString, child);
    QFETCH(int, kind);
    QFETCH(bool, answering);

    makeAccount(everyEntry);
    manager()->setAnswering(answering);
    MenuNodeController controller(m_account.get(), nullptr);
    MenuBarItem *item = nullptr;
    // The top level is searched by exact text; childNamed() looks only at the submenu of an item
    // and has no item to start from here.
    for (MenuBarItem *candidate : controller.model()->itemList()) {
        if (candidate->text() == entry)
            item = candidate;
    }
    QVERIFY(item);
    MenuBarItem *target = child.isEmpty() ? item : childNamed(item, child);
    QVERIFY(target);
    QVERIFY(target->isEnabled());
    target->trigger();
    CallService *service = manager()->service(kind);
    // The request must be open as soon as trigger() returns, before any answer can arrive. Without
    // this check, a click that sent nothing would pass the wait below at once.
    QVERIFY(!service->isIdle());
    // Ends with the provider's grant, or with the 20 ms timeout when it does not answer.
    QTRY_VERIFY(service->isIdle());
    QCOMPARE(service->isActive(), answering);
    // A request that timed out counts too, and it must not have been sent again.
    QCOMPARE(manager()->requests(kind).size(), 1);
    // The entry shows what the provider holds, also after a request it let
    // time out.
    QCOMPARE(item->isChecked(), answering);
    // The first entry of this submenu names the action it would take, so its text has to turn
    // round with the service and stay as it was after a timeout.
    if (kind == S::RemoteOffice)
        QCOMPARE(item->menuModel()->itemAt(0)->text(),
                 answering ? QStringLiteral("Switch remote office off") : QStringLiteral("Switch remote office on"));
}

void TestMenuNodeController::otherSideTicksTheEntries()
{
    makeAccount(everyEntry);
    MenuNodeController controller(m_account.get(), nullptr);
    QSignalSpy dnd(&controller, &MenuNodeController::doNotDisturbActiveChanged);
    // Nobody clicks here. The change starts at the provider, and the entry must follow without a
    // turn of the event loop and with exactly one signal.
    QVERIFY(manager()->setProviderActive(S::DoNotDisturb, true));
    QVERIFY(controller.dndItem()->isChecked());
    QCOMPARE(dnd.count(), 1);

    // A forwarding without a number is shown but cannot be chosen.
    CallService::State always = manager()->providerState(S::ForwardAlways);
    // Only the number goes, and the entry must react to that alone: it stays visible but is
    // disabled.
    always.forwardNumber.clear();
    QVERIFY(manager()->setProviderState(S::ForwardAlways, always));
    MenuBarItem *alwaysEntry = childNamed(controller.callForwardingItem(), QStringLiteral("Always"));
    QVERIFY(alwaysEntry && alwaysEntry->isVisible());
    QVERIFY(!alwaysEntry->isEnabled());

    // A location added and switched on by the other side.
    RemoteLocationService *locations = m_account->remoteLocationService();
    RemoteLocation::Values desk;
    desk.number = QStringLiteral("+1 555 0188");
    desk.description = QStringLiteral("Desk");
    QVERIFY(locations->providerAdd(desk));
    MenuBarItem *deskEntry = childNamed(controller.locationsItem(), QStringLiteral("Desk"));
    // Location changes reach the menu later, through the event loop, so the search is repeated
    // until the entry appears. The extra parentheses mark the assignment inside the condition as
    // intended.
    QTRY_VERIFY((deskEntry = childNamed(controller.locationsItem(), QStringLiteral("Desk"))));
    QCOMPARE(deskEntry->text(), QStringLiteral("Desk (+1 555 0188)"));
    QVERIFY(!deskEntry->isChecked());
    QVERIFY(locations->providerSetActive(desk.number, true));
    // The entry is looked up afresh on every try instead of using `deskEntry`, so the check does
    // not rest on the menu having kept the same item object over the update.
    QTRY_VERIFY(childNamed(controller.locationsItem(), QStringLiteral("Desk"))->isChecked());
    // One active location is enough to tick the parent entry; "Home office" is still off, as the
    // next step checks.
    QVERIFY(controller.locationsItem()->isChecked());

    // Ticking a location in the menu switches it at the provider.
    MenuBarItem *home = childNamed(controller.locationsItem(), QStringLiteral("Home office"));
    QVERIFY(home && !home->isChecked());
    home->trigger();
    // Locations are found by their number, not by their description. This one comes from
    // makeAccount().
    QTRY_VERIFY(locations->findLocation(QStringLiteral("+1 555 0166"))->isActive());
    QTRY_VERIFY(childNamed(controller.locationsItem(), QStringLiteral("Home office"))->isChecked());
}

// `place` holds the three arguments of openSettingsRequested() in order. The two top-level links
// send -1 as the third; the links in the submenus share their first two numbers with the incoming
// link and differ in the third.
void TestMenuNodeController::settingsLinks_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QList<int>>("place");

    QTest::newRow("incoming calls") << "Incoming call settings…" << "" << QList<int>{2, 11, -1};
    QTest::newRow("outgoing calls") << "Outgoing call settings…" << "" << QList<int>{3, 12, -1};
    QTest::newRow("call forwarding") << "Call forwarding" << "Settings…" << QList<int>{2, 11, 51};
    QTest::newRow("simultaneous ring") << "Simultaneous ring" << "Settings…" << QList<int>{2, 11, 56};
    QTest::newRow("remote office") << "Remote office" << "Settings…" << QList<int>{2, 11, 61};
    QTest::newRow("remote locations") << "Remote locations" << "Settings…" << QList<int>{2, 11, 65};
}

void TestMenuNodeController::settingsLinks()
{
    QFETCH(QString, entry);
    QFETCH(QString, child);
    QFETCH(QList<int>, place);

    makeAccount(everyEntry);
    MenuNodeController controller(m_account.get(), nullptr);
    QSignalSpy opened(&controller, &MenuNodeController::openSettingsRequested);
    MenuBarItem *item = nullptr;
    for (MenuBarItem *candidate : controller.model()->itemList()) {
        if (candidate->text() == entry)
            item = candidate;
    }
    QVERIFY(item);
    MenuBarItem *link = child.isEmpty() ? item : childNamed(item, child);
    QVERIFY(link && link->isVisible());
    link->trigger();
    QCOMPARE(opened.count(), 1);
    // The outer parentheses are needed because the preprocessor does not treat braces as grouping:
    // the commas of the list would otherwise split it into several macro arguments.
    QCOMPARE((QList<int>{opened.at(0).at(0).toInt(), opened.at(0).at(1).toInt(), opened.at(0).at(2).toInt()}),
             place);
}

void TestMenuNodeController::lockedByTheProvider()
{
    makeAccount(everyEntry);
    AudioHelper audio;
    // An audio helper is passed so that there is an audio device entry, the one entry that the
    // lock has to leave alone.
    MenuNodeController controller(m_account.get(), &audio);
    QVERIFY(controller.dndItem()->isEnabled());
    manager()->setCallSettingsLocked(true);
    QVERIFY(controller.disabledByCore());
    for (MenuBarItem *item : controller.model()->itemList()) {
        // Compares each entry's state with whether it is the audio device entry, so one line
        // checks both that all others are disabled and that this one is not.
        if (!item->isSeparator())
            QCOMPARE(item->isEnabled(), item == controller.audioDeviceMenu()->menuItem());
    }
    // Submenu entries are locked themselves and not merely out of reach behind a disabled parent.
    QVERIFY(!childNamed(controller.callForwardingItem(), QStringLiteral("When busy"))->isEnabled());
    manager()->setCallSettingsLocked(false);
    QVERIFY(controller.dndItem()->isEnabled());

    // Locked before the menu is made.
    manager()->setCallSettingsLocked(true);
    // A second controller on the same account gets no change signal for a lock that is already
    // set, so it has to read the lock while it is being made.
    MenuNodeController later(m_account.get(), nullptr);
    QVERIFY(!later.dndItem()->isEnabled());
}

void TestMenuNodeController::servicesReadyTwice()
{
    makeAccount(everyEntry);
    MenuNodeController controller(m_account.get(), nullptr);
    // The texts are recorded before the second round, so the comparison holds whatever the first
    // round put in.
    const QStringList forwardings = shownTexts(controller.callForwardingItem()->menuModel());
    const QStringList ring = shownTexts(controller.simultaneousRingItem()->menuModel());
    // The services were already connected when the controller was made, so this call repeats the
    // work on menus that are filled.
    controller.connectServices();
    QCOMPARE(shownTexts(controller.callForwardingItem()->menuModel()), forwardings);
    QCOMPARE(shownTexts(controller.simultaneousRingItem()->menuModel()), ring);

    controller.dndItem()->trigger();
    QTRY_VERIFY(manager()->service(S::DoNotDisturb)->isIdle());
    // Equal texts do not show whether the signals were connected twice. Two connections would make
    // one click ask the provider twice, hence the count of requests.
    QCOMPARE(manager()->requests(S::DoNotDisturb).size(), 1);
    childNamed(controller.callForwardingItem(), QStringLiteral("When busy"))->trigger();
    QTRY_VERIFY(manager()->service(S::ForwardBusy)->isIdle());
    QCOMPARE(manager()->requests(S::ForwardBusy).size(), 1);

    // The provider offers the services anew without do not disturb.
    ProviderCallServices data = ProviderCallServices::allOff();
    data.services.remove(S::DoNotDisturb);
    manager()->load(data);
    // The entry is hidden and not deleted: dndItem() still returns an item after the services are
    // loaded again without it.
    QVERIFY(!controller.dndItem()->isVisible());
    QVERIFY(!controller.simultaneousRingItem()->isVisible());
    QVERIFY(controller.callForwardingItem()->isVisible());
}

void TestMenuNodeController::providerTextsArePlainLines()
{
    makeAccount(everyEntry);
    RemoteLocation::Values odd;
    odd.number = QStringLiteral("+1 555 0190");
    // Markup, a line break and far too much text in one description. The markup must come out as
    // plain characters and the line break as a space.
    odd.description = QStringLiteral("<b>Lab</b>\nsecond line ") + QString(10000, QLatin1Char('x'));
    QVERIFY(m_account->remoteLocationService()->providerAdd(odd));
    MenuNodeController controller(m_account.get(), nullptr);
    MenuBarItem *entry = nullptr;
    QTRY_VERIFY((entry = childNamed(controller.locationsItem(), QStringLiteral("<b>Lab</b> second line"))));
    QVERIFY(!entry->text().contains(QLatin1Char('\n')));
    // The limit covers the whole entry. The description gives way and the number at the end stays
    // complete, so locations with long descriptions can still be told apart.
    QVERIFY(entry->text().size() < 100);
    QVERIFY(entry->text().endsWith(QStringLiteral("(+1 555 0190)")));
}

void TestMenuNodeController::manyLocationsBuildTheMenuOnce()
{
    makeAccount(everyEntry);
    MenuNodeController controller(m_account.get(), nullptr);
    MenuModel *locations = controller.locationsItem()->menuModel();
    QVERIFY(locations);
    // The spy sits on this one model object, so the submenu has to keep its model and refill it
    // instead of getting a new one.
    QSignalSpy rebuilt(locations, &QAbstractItemModel::modelReset);
    RemoteLocationService::State many;
    many.option = true;
    // The numbers run from 1000 to 1499, so no two locations share one and all 500 must get a row.
    for (int i = 0; i < 500; ++i) {
        RemoteLocation::Values location;
        location.number = QStringLiteral("+1 555 %1").arg(1000 + i);
        location.description = QStringLiteral("Desk %1").arg(i);
        many.locations.append(location);
    }
    // Replaces the whole list, so the location from makeAccount() is gone and does not count: 500
    // rows, one separator and one settings entry make 502.
    m_account->remoteLocationService()->resetProvider(many);
    // The rows, a separator and the settings entry.
    QTRY_COMPARE(locations->count(), 502);
    // One reset for the whole batch. Rebuilding for each location would show here as hundreds of
    // resets.
    QCOMPARE(rebuilt.count(), 1);
}

void TestMenuNodeController::sessionControllerHoldsTheAudioDevices()
{
    AudioHelper audio;
    // The function returns a bare pointer and the test takes ownership of it. `audio` is declared
    // first and therefore outlives the controller that uses it.
    std::unique_ptr<MenuNodeController> withHelper(MenuNodeController::MenuNodeControllerForSession(&audio, nullptr));
    // Without an account the menu holds just the audio device entry and the separator after it,
    // and there is no state binder as there are no services to follow.
    QCOMPARE(withHelper->model()->count(), 2);
    QVERIFY(withHelper->model()->itemAt(1)->isSeparator());
    QVERIFY(!withHelper->stateBinder());
    std::unique_ptr<MenuNodeController> without(MenuNodeController::MenuNodeControllerForSession(nullptr, nullptr));
    // Without a helper the separator is missing too, so no stray line is left in a menu that takes
    // these entries in.
    QCOMPARE(without->model()->count(), 0);
}

// Supplies main() with an application object, whose event loop the QTRY waits run. The moc file is
// included below because the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestMenuNodeController)
#include "tst_menunodecontroller.moc"
