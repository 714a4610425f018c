// The presence helper over the stand-in core: the availability texts, the
// texts that depend on the time (through the helper's clock), both menu
// variants and what choosing an entry publishes, and the publishing of the
// advanced presence and the location against the account's six stored
// settings.

#include "ui/mainwindow/presence/PresenceHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QPushButton>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// A fixed "now" for the time-dependent texts: 14:00 local time.
const QDateTime now(QDate(2026, 3, 18), QTime(14, 0));

// Status goes to text 4 and the end time to text 7. The helper joins the two as "status|until" for
// the key it keeps in setting 13: "Lunch" with "13:00" gives "Lunch|13:00", and "Travel" without
// an end time gives "Travel|".
AdvancedPresenceRecord presenceRecord(const QString &status, const QString &until = QString())
{
    AdvancedPresenceRecord record;
    record.state = 25;
    record.setText(4, status);
    record.setText(7, until);
    return record;
}

// Uses texts 3 and 2, which do not collide with the texts 4 and 7 of presenceRecord(), so one
// record can carry a presence and a location together, as locationDecision() does.
AdvancedPresenceRecord locationRecord(const QString &main, const QString &second)
{
    AdvancedPresenceRecord record;
    record.setText(3, main);
    record.setText(2, second);
    return record;
}

// Reads the user data of the entries in menu order, with -1 standing for an entry that carries
// none, such as the automatic one. The tests use a position in the result as a menu row. In the
// duration menu the same user data holds minutes instead of a state.
QVector<int> statesOf(const MenuModel *model)
{
    QVector<int> states;
    for (const MenuBarItem *item : model->itemList())
        states.append(item->userData().isValid() ? item->userData().toInt() : -1);
    return states;
}

} // namespace

// Each test builds its own account and helper through makeHelper(), drives the helper through its
// slots, menu entries or dialog, and reads the outcome from the account's own presence, from
// signal spies or from the stored settings 8 to 13. Those settings belong to the user name and
// outlive an account object, so init() has to clear them before each test function and data row.
class TestPresenceHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void availabilityTexts_data();
    void availabilityTexts();
    void presenceNames();
    void customStateTexts_data();
    void customStateTexts();
    void lastActiveTexts_data();
    void lastActiveTexts();
    void expirationTexts_data();
    void expirationTexts();
    void conferaTexts();
    void classicMenu_data();
    void classicMenu();
    void advancedPartAppearsWhenAvailable();
    void choosingAStatePublishesIt_data();
    void choosingAStatePublishesIt();
    void customStateAsksForTheAdvancedPresence();
    void menuEnabledVote();
    void durationMenu();
    void locationDecision_data();
    void locationDecision();
    void advancedPresenceWaitsForTheLocation();
    void sameAdvancedPresenceIsPublishedOnce();
    void resetPublishesAgain();
    void locationChangesAreStored_data();
    void locationChangesAreStored();
    void dialogAnswer();
    void advancedPresenceValuesAndTransferNumber();

private:
    // A configuration passed in replaces the default instead of adding to it, so a test that still
    // wants key 12 has to name it again.
    std::unique_ptr<PresenceHelper> makeHelper(const Values &configuration = {{12, true}});
    QVariant setting(int key) const;
    void writeSetting(int key, const QVariant &value);

    // Declared before m_account, so that on destruction the account goes first and the core is
    // still there while it does.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Owned by the fixture because the helper is given a plain pointer. It is null between init()
    // and the first makeHelper(), which is why setting() allows for a missing account.
    std::unique_ptr<CoreAccount> m_account;
};

// The core guard has to exist before the first init(), which already creates an account to clear
// the settings.
void TestPresenceHelper::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // This changes what QLocale() yields, but not QLocale::system(). Expected dates are therefore
    // built with QLocale::system() in the data functions and not written out as US dates.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs before each data row as well, so the answers stored by one row of locationDecision() do not
// decide the next. Writing an invalid value makes a setting count as absent.
void TestPresenceHelper::init()
{
    m_account.reset();
    for (int key = 8; key <= 13; ++key)
        writeSetting(key, QVariant());
}

// Runs after a failed test too. The reset of CoreControl keeps the messaging presence variant,
// switched on by conferaTexts() and durationMenu(), from reaching later tests that expect the
// classic menu.
void TestPresenceHelper::cleanup()
{
    m_account.reset();
    CoreControl::reset();
}

// Replaces the account of the fixture, so the counters read through m_account belong to the newest
// helper. Settings written beforehand are still found, because the user name is the same one
// writeSetting() uses.
std::unique_ptr<PresenceHelper> TestPresenceHelper::makeHelper(const Values &configuration)
{
    m_account = std::make_unique<CoreAccount>(QStringLiteral("presence@lumeris.test"),
                                              QStringLiteral("Presence"), configuration, Values());
    auto helper = std::make_unique<PresenceHelper>(m_account.get(), m_account->ownPresence());
    // Pins the time to 14:00 on 18 March 2026. Without it "tomorrow" or "Active 5 minutes ago"
    // would depend on when the test runs.
    helper->setClock([] { return now; });
    return helper;
}

// An absent key comes back as an invalid QVariant, which converts to false and to an empty string
// in the comparisons.
QVariant TestPresenceHelper::setting(int key) const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_account ? static_cast<QObject *>(m_account.get()) : nullptr);
    return scope.read(scope.makeKey(key), QVariant());
}

// Needs no m_account, so init() can call it before a helper exists. The user name has to stay the
// same as in makeHelper(), or the helper would read other settings than the ones written here.
void TestPresenceHelper::writeSetting(int key, const QVariant &value)
{
    // The account's settings follow its user name, so a fresh account
    // object reads what an earlier one wrote.
    CoreAccount account(QStringLiteral("presence@lumeris.test"), QString(), {}, {});
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &account);
    scope.write(scope.makeKey(key), value);
}

// The "set by you" suffix needs both manual flags, and an unknown state gives an empty text
// instead of a fallback name.
void TestPresenceHelper::availabilityTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("allowManual");
    QTest::addColumn<bool>("isManual");
    QTest::addColumn<bool>("withOnline");
    QTest::addColumn<QString>("text");
    QTest::newRow("offline") << 1 << false << false << true << "Offline";
    QTest::newRow("inactive") << 3 << false << false << true << "Inactive";
    QTest::newRow("away, idle") << 4 << false << false << true << "Away";
    QTest::newRow("unavailable") << 11 << false << false << true << "Unavailable";
    QTest::newRow("on a call") << 16 << false << false << true << "On a call";
    QTest::newRow("available") << 12 << false << false << true << "Available";
    // Leaving out the online states empties the text of 12, while 1 in the next row keeps
    // "Offline".
    QTest::newRow("available, no online states") << 12 << false << false << false << "";
    QTest::newRow("offline, no online states") << 1 << false << false << false << "Offline";
    // The manual flag alone changes nothing: without allowManual the text stays plain "Available",
    // whereas 9 with both flags reads "Available (set by you)".
    QTest::newRow("available, manual not allowed") << 12 << false << true << true << "Available";
    QTest::newRow("available, manual") << 9 << true << true << true << "Available (set by you)";
    QTest::newRow("busy, manual") << 13 << true << true << true << "Busy (set by you)";
    QTest::newRow("do not disturb reads busy") << 21 << false << false << true << "Busy";
    QTest::newRow("be right back") << 10 << false << false << true << "Be right back";
    QTest::newRow("presenting") << 28 << false << false << true << "Presenting";
    QTest::newRow("out of office") << 20 << false << false << true << "Away from the office";
    QTest::newRow("custom") << 26 << false << false << true << "On vacation";
    QTest::newRow("automatic") << 33 << false << false << true << "Available";
    // 24 lies inside the range and still has no text. The two rows after it step just outside, to
    // 0 and 34.
    QTest::newRow("no state") << 24 << false << false << true << "";
    QTest::newRow("below the range") << 0 << false << false << true << "";
    QTest::newRow("above the range") << 34 << false << false << true << "";
}

// The names the Services page shows: states of one kind share a name, and
// only with both flags do the states the user sets read as set by the user.
void TestPresenceHelper::presenceNames()
{
    // Each inner list holds states that must share one name. The first state of a list is the
    // reference the others are compared with.
    const QList<QList<int>> kinds{{2, 3}, {4, 7, 8}, {9, 12, 33}, {13, 18, 19, 21}};
    QSet<QString> names;
    for (const QList<int> &kind : kinds) {
        for (const int state : kind)
            QCOMPARE(PresenceHelper::presenceName(state, false, false),
                     PresenceHelper::presenceName(kind.first(), false, false));
        names << PresenceHelper::presenceName(kind.first(), false, false);
    }
    // The set drops duplicates, so four entries prove that the four kinds have four different
    // names. Two kinds with the same name would leave only three.
    QCOMPARE(names.size(), 4);
    QVERIFY(!names.contains(QString()));

    // The states of the four kinds above without 33, which is left out because it keeps its basic
    // name even with both flags, as checked after the loop.
    for (const int state : {2, 3, 4, 7, 8, 9, 12, 13, 18, 19, 21}) {
        const QString basic = PresenceHelper::presenceName(state, false, false);
        QCOMPARE(PresenceHelper::presenceName(state, true, false), basic);
        QCOMPARE(PresenceHelper::presenceName(state, false, true), basic);
        const QString qualified = PresenceHelper::presenceName(state, true, true);
        // The qualified name must extend the basic one, not replace it, so it has to start with it
        // and be longer.
        QVERIFY2(qualified != basic && qualified.startsWith(basic), qPrintable(qualified));
    }
    // 33 shares its name with 9 and 12 but is not a state the user set by hand, and 10 belongs to
    // none of the four kinds. Neither gains a suffix.
    QCOMPARE(PresenceHelper::presenceName(33, true, true), PresenceHelper::presenceName(33, false, false));
    QCOMPARE(PresenceHelper::presenceName(10, true, true), PresenceHelper::presenceName(10, false, false));
    QVERIFY(PresenceHelper::presenceName(0, true, true).isEmpty());
    QVERIFY(PresenceHelper::presenceName(34, false, false).isEmpty());
}

void TestPresenceHelper::availabilityTexts()
{
    QFETCH(int, state);
    QFETCH(bool, allowManual);
    QFETCH(bool, isManual);
    QFETCH(bool, withOnline);
    QFETCH(QString, text);
    QCOMPARE(PresenceHelper::availabilityText(state, allowManual, isManual, withOnline), text);
}

void TestPresenceHelper::customStateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    // The custom state texts are a mapping of their own: 20 reads "Out for the day" here but "Away
    // from the office" in availabilityText(), while 28 reads "Presenting" in both.
    QTest::newRow("20 has its own") << 20 << "Out for the day";
    QTest::newRow("25") << 25 << "Out to lunch";
    QTest::newRow("28 presenting") << 28 << "Presenting";
    QTest::newRow("32") << 32 << "Commuting";
    // States outside the custom ones give an empty text, even 12, which has a name elsewhere.
    QTest::newRow("22 is not one") << 22 << "";
    QTest::newRow("12 is not one") << 12 << "";
}

void TestPresenceHelper::customStateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(PresenceHelper::customStateToText(state), text);
}

void TestPresenceHelper::lastActiveTexts_data()
{
    QTest::addColumn<int>("minutesAgo");
    QTest::addColumn<QString>("text");
    // Minutes are rounded down to a multiple of five: 7 becomes 5, 59 becomes 55, and 4 becomes 0
    // and is still shown as "0 minutes".
    QTest::newRow("7 minutes") << 7 << "Active 5 minutes ago";
    QTest::newRow("4 minutes") << 4 << "Active 0 minutes ago";
    QTest::newRow("59 minutes") << 59 << "Active 55 minutes ago";
    // From here on whole hours are counted and the rest is dropped: 61 minutes are 1 hour, and
    // 1439 minutes are 23 hours.
    QTest::newRow("61 minutes") << 61 << "Active 1 hour(s) ago";
    QTest::newRow("1439 minutes") << 1439 << "Active 23 hour(s) ago";
    // 1440 minutes are exactly 24 hours, the first value that shows a date: 14:00 on 18 March less
    // a day falls on 17 March.
    QTest::newRow("1440 minutes") << 1440 << "Last active " + QLocale::system().toString(now.date().addDays(-1), QLocale::ShortFormat);
}

void TestPresenceHelper::lastActiveTexts()
{
    QFETCH(int, minutesAgo);
    QFETCH(QString, text);
    const auto helper = makeHelper();
    // The minutes are taken off the helper's own fixed clock, so 7 minutes ago is 13:53. The time
    // is the real input here, and the state stays 7 throughout.
    QCOMPARE(helper->conferaAvailabilityText(7, now.addSecs(-60 * minutesAgo)), text);
    // An unknown last activity gives no text at all, not a very old date.
    QCOMPARE(helper->conferaAvailabilityText(7, QDateTime()), QString());
}

void TestPresenceHelper::expirationTexts_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    // The expected times come from the shared formatting function, so the rows check how day and
    // time are combined and not how a time is written.
    const QString later = formatTimeWithoutSeconds(QTime(17, 30));
    const QString morning = formatTimeWithoutSeconds(QTime(9, 15));
    // Only the day decides the form: today shows the bare time, tomorrow gets a word, and other
    // days get the date. Yesterday has no word of its own and is written like a day a week ahead.
    QTest::newRow("later today") << QDateTime(now.date(), QTime(17, 30)) << later;
    QTest::newRow("tomorrow") << QDateTime(now.date().addDays(1), QTime(9, 15)) << "tomorrow at " + morning;
    QTest::newRow("yesterday") << QDateTime(now.date().addDays(-1), QTime(9, 15))
                               << QLocale::system().toString(now.date().addDays(-1), QLocale::ShortFormat)
            + " at " + morning;
    QTest::newRow("in a week") << QDateTime(now.date().addDays(7), QTime(17, 30))
                               << QLocale::system().toString(now.date().addDays(7), QLocale::ShortFormat)
            + " at " + later;
    QTest::newRow("invalid") << QDateTime() << "";
}

void TestPresenceHelper::expirationTexts()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    const auto helper = makeHelper();
    QCOMPARE(helper->formatExpirationTime(time), text);
}

void TestPresenceHelper::conferaTexts()
{
    CoreControl::setMessagingPresenceVariant(true);
    // Key 19 is one half of the condition and the core's variant, switched on above, is the other.
    // The second helper below has the same configuration and still falls back to the classic
    // presence.
    const auto helper = makeHelper({{12, true}, {19, true}});
    QVERIFY(helper->useConferaPresence());
    // Two hours after the fixed clock and on the same day, so the text shows only the time after
    // "until".
    const QDateTime until(now.date(), QTime(16, 0));
    QCOMPARE(helper->conferaAvailabilityText(21, QDateTime(), until),
             "Do not disturb until " + formatTimeWithoutSeconds(QTime(16, 0)));
    QCOMPARE(helper->conferaAvailabilityText(21, QDateTime()), QStringLiteral("Do not disturb"));
    QCOMPARE(helper->conferaAvailabilityText(29, QDateTime()), QStringLiteral("Out of office"));
    QCOMPARE(helper->conferaAvailabilityText(12, QDateTime()), QStringLiteral("Active"));
    // 19 has no text in this variant, although the classic menu offers it.
    QCOMPARE(helper->conferaAvailabilityText(19, QDateTime()), QString());
    QVERIFY(helper->isConferaDnDEnabled(21));
    QVERIFY(!helper->isConferaDnDEnabled(29));
    QVERIFY(helper->isConferaOoOEnabled(29));

    // Without the core's variant the telephony server's presence is used.
    CoreControl::setMessagingPresenceVariant(false);
    // The configuration is deliberately unchanged, so the different answers can come only from the
    // core's variant. Here 21 no longer counts as do not disturb.
    const auto classic = makeHelper({{12, true}, {19, true}});
    QVERIFY(!classic->useConferaPresence());
    QVERIFY(!classic->isConferaDnDEnabled(21));
}

void TestPresenceHelper::classicMenu_data()
{
    QTest::addColumn<Values>("configuration");
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<bool>("automatic");
    // The four basic states in menu order. The other rows are built around this list, so a change
    // of the basic entries has to be made only here.
    const QVector<int> plain{12, 7, 19, 2};
    QTest::newRow("states only") << Values{} << plain << false;
    // The automatic entry carries no state in its user data and therefore shows up as -1 ahead of
    // the basic states.
    QTest::newRow("automatic by 13") << Values{{13, true}} << (QVector<int>{-1} + plain) << true;
    QTest::newRow("17 without 497") << Values{{17, true}} << plain << false;
    // Key 17 adds nothing by itself, as the row above shows. Together with 497 it brings the
    // automatic entry and the custom states, where 20 stands between 31 and 32 instead of in
    // numeric order.
    QTest::newRow("advanced part")
        << Values{{497, true}, {17, true}}
        << (QVector<int>{-1, -1} + plain + QVector<int>{-1, 25, 26, 27, 28, 29, 30, 31, 20, 32}) << true;
}

void TestPresenceHelper::classicMenu()
{
    QFETCH(Values, configuration);
    QFETCH(QVector<int>, states);
    QFETCH(bool, automatic);
    const auto helper = makeHelper(configuration);
    MenuModel *model = helper->menuModel();
    QVERIFY(model);
    // Checks the model's rules now and on later change signals for as long as it lives, and
    // reports a breach as a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(statesOf(model), states);
    // The helper returns null when the configuration brings no automatic entry, so it may only be
    // used after the check below.
    QCOMPARE(helper->automaticItem() != nullptr, automatic);
    QCOMPARE(helper->rootItem()->text(), QStringLiteral("Presence"));

    const QList<MenuBarItem *> items = model->itemList();
    // The row of state 12, which moves with the entries ahead of it: 0 with the basic states only,
    // 1 behind the automatic entry, 2 with the advanced part. The comparison of the states above
    // guarantees that 12 is there.
    const int first = items.indexOf(items.at(states.indexOf(12)));
    QCOMPARE(items.at(first)->text(), QStringLiteral("Available"));
    QCOMPARE(items.at(first)->iconSource(), QStringLiteral("presence_present.png"));
    QCOMPARE(items.at(first)->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    // The rows after 12 are 7, 19 and 2 in all configurations. The last of them has no shortcut.
    QCOMPARE(items.at(first + 1)->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
    QCOMPARE(items.at(first + 2)->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    QCOMPARE(items.at(first + 3)->keySequence(), QKeySequence());
    if (automatic) {
        QCOMPARE(helper->automaticItem()->text(), QStringLiteral("Automatic"));
        QCOMPARE(helper->automaticItem()->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+*")));
    }

    // The native menu mirrors every entry.
    QVERIFY(helper->nativeMenu());
    QCOMPARE(helper->nativeMenu()->actions().size(), model->count());
}

void TestPresenceHelper::advancedPartAppearsWhenAvailable()
{
    const auto helper = makeHelper({{497, true}, {17, true}});
    MenuModel *model = helper->menuModel();
    // Attached before the advanced part appears, so the insertion of the divider is checked along
    // with the model's starting state.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The configuration alone only prepares the headers. They stay hidden until the presence
    // source reports advanced presence as available.
    QVERIFY(!helper->advancedHeader()->isVisible());
    QVERIFY(!helper->customHeader()->isVisible());
    const int rows = model->count();

    m_account->presenceSource()->setAdvancedPresenceAvailable(true);
    QVERIFY(helper->advancedHeader()->isVisible());
    QVERIFY(helper->customHeader()->isVisible());
    // Two headers become visible but the model grows by a single row, the divider.
    QCOMPARE(model->count(), rows + 1);
    // A divider just before the custom header.
    const int header = model->indexOf(helper->customHeader());
    QVERIFY(model->itemAt(header - 1)->isSeparator());
}

void TestPresenceHelper::choosingAStatePublishesIt_data()
{
    // The state sent to the core and the state the account then shows are separate columns,
    // because they can differ in kind: 33 is published for the automatic entry, and the account
    // ends up as Available.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("published");
    QTest::addColumn<int>("shown");
    // Rows of the menu with the automatic entry: automatic, 12, 7, 19, 2.
    QTest::newRow("away") << 2 << 7 << int(PresenceState::Away);
    QTest::newRow("busy") << 3 << 19 << int(PresenceState::Busy);
    QTest::newRow("inactive") << 4 << 2 << int(PresenceState::Inactive);
    QTest::newRow("automatic") << 0 << 33 << int(PresenceState::Available);
}

void TestPresenceHelper::choosingAStatePublishesIt()
{
    QFETCH(int, row);
    QFETCH(int, published);
    QFETCH(int, shown);
    const auto helper = makeHelper({{12, true}, {13, true}});
    // Starts from a state that no row expects afterwards, so the final check cannot pass merely
    // because nothing happened.
    m_account->ownPresence()->publish(PresenceState::OnThePhone, 1, -1);
    helper->menuModel()->itemAt(row)->trigger();
    CoreOwnPresence *own = m_account->ownPresence();
    QCOMPARE(own->lastPublishedState(), published);
    QCOMPARE(own->lastPublishedOptions(), 1);
    // The classic entries publish without a duration, as -1. The entries of the duration menu pass
    // seconds instead.
    QCOMPARE(own->lastPublishedDuration(), -1);
    QCOMPARE(m_account->presenceState(), shown);
}

void TestPresenceHelper::customStateAsksForTheAdvancedPresence()
{
    const auto helper = makeHelper({{12, true}, {497, true}, {17, true}});
    QSignalSpy stateChanged(helper.get(), &PresenceHelper::advancedPresenceStateChanged);
    QSignalSpy requested(helper.get(), &PresenceHelper::advancedPresenceRequested);
    MenuModel *model = helper->menuModel();
    // Taken before the entry is chosen, so the comparison below shows that choosing it published
    // nothing.
    const int published = m_account->ownPresence()->publishCount();

    // With advanced presence supported, the entry only records the state and asks for the
    // remaining values through a signal. The publishing is left to publishAdvancedPresence(), as
    // the last test shows.
    model->itemAt(statesOf(model).indexOf(26))->trigger();
    QCOMPARE(helper->advancedPresenceState(), 26);
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(m_account->ownPresence()->publishCount(), published);

    // Without advanced presence in the service, the custom state is published.
    m_account->presenceSource()->setSupportsAdvancedPresence(false);
    model->itemAt(statesOf(model).indexOf(27))->trigger();
    // Still the one request from before: the second choice skipped the request and went straight
    // to the core.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(m_account->ownPresence()->lastPublishedState(), 27);
}

void TestPresenceHelper::menuEnabledVote()
{
    // Key 13 adds the automatic entry, so the vote is checked on that one as well as on the plain
    // states.
    const auto helper = makeHelper({{12, true}, {13, true}});
    helper->setPresenceMenuVote(false);
    for (MenuBarItem *item : helper->menuModel()->itemList())
        QVERIFY(!item->isEnabled());
    helper->setPresenceMenuVote(true);
    for (MenuBarItem *item : helper->menuModel()->itemList())
        QVERIFY(item->isEnabled());
}

void TestPresenceHelper::durationMenu()
{
    // Together with key 19 this turns the menu into one of do-not-disturb durations.
    CoreControl::setMessagingPresenceVariant(true);
    const auto helper = makeHelper({{12, true}, {19, true}});
    MenuModel *model = helper->menuModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(helper->rootItem()->text(), QStringLiteral("Do not disturb"));
    // The user data are minutes here, with 0 for turning it off. They also give the texts: 60
    // reads "1 hour(s)" and 1440 / 60 reads "24 hour(s)".
    QCOMPARE(statesOf(model), (QVector<int>{0, 30, 60, 120, 240, 480, 1440}));
    QStringList texts;
    for (const MenuBarItem *item : model->itemList())
        texts.append(item->text());
    QCOMPARE(texts, (QStringList{"Turn off do not disturb", "For 30 minutes", "For 1 hour(s)",
                                 "For 2 hour(s)", "For 4 hour(s)", "For 8 hour(s)", "For 24 hour(s)"}));

    model->itemAt(1)->trigger();
    QCOMPARE(m_account->ownPresence()->lastPublishedState(), 21);
    // The menu counts in minutes and the core in seconds, so the 30 of row 1 arrives as 1800.
    QCOMPARE(m_account->ownPresence()->lastPublishedDuration(), 30 * 60);
    QCOMPARE(m_account->presenceState(), int(PresenceState::DoNotDisturb));
    // Turning it off leads back to Available. It does not bring back whatever state was shown
    // earlier.
    model->itemAt(0)->trigger();
    QCOMPARE(m_account->presenceState(), int(PresenceState::Available));

    // The main window's settings entry comes once, after a divider.
    QSignalSpy updated(helper.get(), &PresenceHelper::menuItemUpdated);
    QSignalSpy settings(helper.get(), &PresenceHelper::presenceSettingsRequested);
    helper->addSettingsEntry();
    // The repeated call has to be harmless: the 7 durations, a divider and the entry make 9 rows,
    // and the update is signalled once.
    helper->addSettingsEntry();
    QCOMPARE(model->count(), 9);
    QCOMPARE(updated.count(), 1);
    QVERIFY(model->itemAt(7)->isSeparator());
    helper->extraItem()->trigger();
    QCOMPARE(settings.count(), 1);
}

void TestPresenceHelper::locationDecision_data()
{
    // The stored settings before the run (invalid: absent) and what comes of
    // a new advanced presence: the dialog, a location handed to the core
    // (with its main and second text), and the key kept in setting 13.
    QTest::addColumn<QVariant>("doNotAsk");
    QTest::addColumn<QVariant>("publish");
    QTest::addColumn<QVariant>("usable");
    QTest::addColumn<QVariant>("storedKey");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("published");
    QTest::addColumn<QString>("mainText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("keyAfter");
    const QVariant none;
    // Absent answers count as "share it" and "do not ask", so the location goes out without a
    // dialog. The key is the status and the end time of the presence.
    QTest::newRow("nothing stored") << none << none << none << none << false << 1 << "Desk 4" << "HQ"
                                    << "Lunch|13:00";
    // While the dialog is open nothing is handed over and the key is not stored, because the user
    // has not decided yet.
    QTest::newRow("ask first") << QVariant(false) << QVariant(true) << none << none << true << 0 << ""
                               << "" << "";
    QTest::newRow("do not ask again") << QVariant(true) << QVariant(true) << none << none << false << 1
                                      << "Desk 4" << "HQ" << "Lunch|13:00";
    // The stored key equals the one of the new presence, so the dialog is skipped although asking
    // is switched on. The location is still handed over.
    QTest::newRow("unchanged is not asked about")
        << QVariant(false) << QVariant(true) << none << QVariant("Lunch|13:00") << false << 1 << "Desk 4"
        << "HQ" << "Lunch|13:00";
    // Not sharing is itself published once, as an empty location that replaces what others saw.
    // The key stays absent.
    QTest::newRow("not shared: cleared") << none << QVariant(false) << none << none << false << 1 << ""
                                         << "" << "";
    // With setting 11 true, the texts stored in settings 12 and 10 take the place of the ones that
    // arrive with the presence.
    QTest::newRow("stored location used") << none << none << QVariant(true) << none << false << 1
                                          << "Main office" << "Floor 3" << "Lunch|13:00";
}

void TestPresenceHelper::locationDecision()
{
    QFETCH(QVariant, doNotAsk);
    QFETCH(QVariant, publish);
    QFETCH(QVariant, usable);
    QFETCH(QVariant, storedKey);
    QFETCH(bool, dialog);
    QFETCH(int, published);
    QFETCH(QString, mainText);
    QFETCH(QString, secondText);
    QFETCH(QString, keyAfter);
    writeSetting(8, doNotAsk);
    writeSetting(9, publish);
    writeSetting(11, usable);
    // Stored for all rows, though only the row with setting 11 true may use them. In the others
    // "Desk 4" and "HQ" prove that these texts were left alone.
    writeSetting(12, QStringLiteral("Main office"));
    writeSetting(10, QStringLiteral("Floor 3"));
    writeSetting(13, storedKey);

    const auto helper = makeHelper();
    QSignalSpy noteData(helper.get(), &PresenceHelper::presenceNoteDataChanged);
    // One record carries both parts: the presence that forms the key "Lunch|13:00" and the
    // location the decision is about.
    AdvancedPresenceRecord presence = presenceRecord(QStringLiteral("Lunch"), QStringLiteral("13:00"));
    presence.setText(3, QStringLiteral("Desk 4"));
    presence.setText(2, QStringLiteral("HQ"));
    helper->onAdvancedPresenceChanged(presence);

    // The change is passed on in all rows, whether the dialog opens or not.
    QCOMPARE(noteData.count(), 1);
    QCOMPARE(helper->locationDialog()->isVisible(), dialog);
    CoreOwnPresence *own = m_account->ownPresence();
    QCOMPARE(own->locationPublishCount(), published);
    QCOMPARE(own->currentLocation().text(3), mainText);
    QCOMPARE(own->currentLocation().text(2), secondText);
    // An empty expected key means the setting keeps what it held before the run, which reads as an
    // empty string if it was absent.
    QCOMPARE(setting(13).toString(), keyAfter.isEmpty() ? storedKey.toString() : keyAfter);
}

void TestPresenceHelper::advancedPresenceWaitsForTheLocation()
{
    CoreAccount probe(QStringLiteral("x@lumeris.test"), QString(), {}, {});
    // Built by hand instead of through makeHelper(), because the account has to expect a location
    // before the helper is constructed. The clock is not fixed here, since nothing below depends
    // on the time.
    const auto helper = [this] {
        m_account = std::make_unique<CoreAccount>(QStringLiteral("presence@lumeris.test"),
                                                  QStringLiteral("Presence"), Values{{12, true}}, Values());
        m_account->presenceSource()->setLocationExpected(true);
        return std::make_unique<PresenceHelper>(m_account.get(), m_account->ownPresence());
    }();
    QSignalSpy published(helper.get(), &PresenceHelper::locationPublished);
    helper->onAdvancedPresenceChanged(presenceRecord(QStringLiteral("Travel")));
    // The presence is held back: the account expects a location and none has arrived yet.
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), 0);

    // The location releases the waiting presence. Its main text is stored, the key is formed
    // without an end time as "Travel|", and the status is merged into the published location as
    // text 4.
    helper->publishLocation(locationRecord(QStringLiteral("Airport"), QStringLiteral("Gate 9")));
    QCOMPARE(setting(12).toString(), QStringLiteral("Airport"));
    QCOMPARE(setting(13).toString(), QStringLiteral("Travel|"));
    QCOMPARE(published.count(), 1);
    QCOMPARE(m_account->ownPresence()->currentLocation().text(4), QStringLiteral("Travel"));
}

void TestPresenceHelper::sameAdvancedPresenceIsPublishedOnce()
{
    const auto helper = makeHelper();
    const AdvancedPresenceRecord presence = presenceRecord(QStringLiteral("Lunch"));
    helper->onAdvancedPresenceChanged(presence);
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), 1);
    // The same status and end time give the same key, so the location is not handed over a second
    // time. "Holiday" below gives a new key and raises the count to 2.
    helper->onAdvancedPresenceChanged(presence);
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), 1);
    helper->onAdvancedPresenceChanged(presenceRecord(QStringLiteral("Holiday")));
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), 2);
}

void TestPresenceHelper::resetPublishesAgain()
{
    const auto helper = makeHelper();
    const AdvancedPresenceRecord presence = presenceRecord(QStringLiteral("Lunch"));
    helper->onAdvancedPresenceChanged(presence);
    // The second argument tells a lost connection from a restored one. With false, the repeated
    // presence hands nothing new to the core.
    emit m_account->connectionReset(1, false);
    helper->onAdvancedPresenceChanged(presence);
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), 1);
    // Reconnected: the key is the same, but the presence goes out again
    // (the core's location is what it was, so nothing new is handed over).
    emit m_account->connectionReset(1, true);
    // Created only now, so signals from the earlier calls are not counted. The location count
    // cannot serve as proof here because it stays the same.
    QSignalSpy noteData(helper.get(), &PresenceHelper::presenceNoteDataChanged);
    helper->onAdvancedPresenceChanged(presence);
    QCOMPARE(noteData.count(), 1);
}

void TestPresenceHelper::locationChangesAreStored_data()
{
    QTest::addColumn<QString>("mainText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("storedSecond");
    QTest::newRow("main and second") << "Desk 4" << "HQ" << "" << true << "HQ";
    // A single dash is a placeholder and not a location, so it is stored as an empty text.
    QTest::newRow("placeholder second") << "Desk 4" << "-" << "" << true << "";
    // An entirely empty location is usable and overwrites the stored texts, so "before" becomes
    // empty.
    QTest::newRow("nothing at all") << "" << "" << "" << true << "";
    // Other texts without a main text make the location unusable. Setting 11 turns false and the
    // stored second text stays "before".
    QTest::newRow("no main text") << "" << "HQ" << "UTC+1" << false << "before";
}

void TestPresenceHelper::locationChangesAreStored()
{
    QFETCH(QString, mainText);
    QFETCH(QString, secondText);
    QFETCH(QString, otherText);
    QFETCH(bool, usable);
    QFETCH(QString, storedSecond);
    // A known earlier value makes a text that was cleared distinguishable from one that was not
    // touched.
    writeSetting(10, QStringLiteral("before"));
    const auto helper = makeHelper();
    AdvancedPresenceRecord location = locationRecord(mainText, secondText);
    location.setText(6, otherText);
    helper->onLocationChanged(location);
    QCOMPARE(setting(11).toBool(), usable);
    QCOMPARE(setting(10).toString(), storedSecond);
    // The main text is compared only for usable locations, because an unusable one is not meant to
    // replace what is stored.
    if (usable)
        QCOMPARE(setting(12).toString(), mainText);
}

void TestPresenceHelper::dialogAnswer()
{
    const auto helper = makeHelper();
    PresenceNoteDialog *dialog = helper->locationDialog();
    QVERIFY(dialog);
    // Setting 8 holds "do not ask", the opposite of the dialog's box. Stored as true, it has to
    // show the box unchecked.
    writeSetting(8, true);
    helper->showLocationPublish();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->askAgainCheckBox()->isChecked());

    // The detected location goes out when the user keeps to it.
    helper->presenceNoteDataChanged(locationRecord(QStringLiteral("Desk 4"), QStringLiteral("HQ")),
                                    AdvancedPresenceRecord());
    // Checking the box stores false in setting 8, and accepting the dialog stores true in setting
    // 9, which allows the location to be shared.
    dialog->askAgainCheckBox()->setChecked(true);
    dialog->okButton()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(setting(8).toBool(), false);
    QCOMPARE(setting(9).toBool(), true);
    QCOMPARE(m_account->ownPresence()->currentLocation().text(3), QStringLiteral("Desk 4"));

    // Cancel changes nothing: neither the stored answers nor the location
    // the others see.
    const int count = m_account->ownPresence()->locationPublishCount();
    helper->showLocationPublish();
    // Unchecking would turn setting 8 to true if the dialog were accepted. That it stays false
    // shows that cancelling drops the changed box.
    dialog->askAgainCheckBox()->setChecked(false);
    dialog->cancelButton()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(setting(8).toBool(), false);
    QCOMPARE(setting(9).toBool(), true);
    QCOMPARE(m_account->ownPresence()->currentLocation().text(3), QStringLiteral("Desk 4"));
    QCOMPARE(m_account->ownPresence()->locationPublishCount(), count);
}

void TestPresenceHelper::advancedPresenceValuesAndTransferNumber()
{
    // Created before the helper, so that what is logged from its construction onwards can be
    // searched at the end.
    MemoryLogAppender log;
    const auto helper = makeHelper({{12, true}, {497, true}, {17, true}});
    QSignalSpy relayed(helper.get(), &PresenceHelper::corePresenceChanged);
    // Choosing the entry only records state 29. publishAdvancedPresence() takes no state of its
    // own and publishes this one, so the entry has to be chosen first.
    helper->menuModel()->itemAt(statesOf(helper->menuModel()).indexOf(29))->trigger();

    const QString number = QStringLiteral("+4930123456789");
    const QDateTime until(now.date(), QTime(18, 0));
    // After the end time and the transfer number come the ring reminder, alert-me-first and the
    // number of rings. The two flags differ, so swapped arguments would fail the checks below.
    helper->publishAdvancedPresence(until, number, true, false, 4);
    CoreOwnPresence *own = m_account->ownPresence();
    QCOMPARE(own->endTime(), until);
    QCOMPARE(own->currentTransferNumber(), number);
    QCOMPARE(helper->currentNumber(), number);
    QVERIFY(own->ringReminder());
    QVERIFY(!own->alertMeFirst());
    QCOMPARE(own->numberOfRings(), 4);
    QCOMPARE(own->lastPublishedState(), 29);
    // The core's change reaches the helper's listeners exactly once, with the transfer number as
    // its first argument.
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().value(0).toString(), number);

    // Personal values never reach the log, only their lengths.
    helper->onAdvancedPresenceChanged(locationRecord(QStringLiteral("Room Aurora"), QStringLiteral("Site B")));
    QVERIFY(!log.contains(number));
    QVERIFY(!log.contains(QStringLiteral("Room Aurora")));
    QVERIFY(!log.contains(QStringLiteral("Site B")));
}

// Supplies main() with an application object, which the dialog and the menus need before any of
// them is created.
QTEST_MAIN(TestPresenceHelper)
#include "tst_presencehelper.moc"
