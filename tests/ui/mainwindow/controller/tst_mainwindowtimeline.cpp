// The main window's timeline over the stand-in core: the signals and model
// calls of each filter change, the refresh forwarding that the core may
// suspend, the voice-mail number chosen by language, calling the voice
// mail, and deleting entries only after the user said yes.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/control/CoreControl.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/model/ActionRegistry.h"
#include "models/search/SearchManager.h"
#include "models/selection/ListSelectionHandler.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignalInspector.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records the controller's timeline signals in order; a "+" marks a signal
// sent after the timeline model got a time mark.
class TimelineLog
{
public:
    // The log has to be created after the setup steps whose signals should not be recorded. It
    // keeps plain pointers to the controller's model and to itself in the lambdas, so it is
    // declared after the controller and goes away before it.
    explicit TimelineLog(MainWindowController *controller)
    {
        CoreTimelineModel *model = controller->timelineModel();
        // The time mark is read at the moment of each signal, so a plus shows where in the
        // sequence the mark was set. Tests reset the mark to an invalid QDateTime before a step;
        // otherwise an old mark would add a plus to each name.
        const auto add = [this, model](const QString &name) {
            m_names << name + (model->timeMark().isValid() ? QStringLiteral("+") : QString());
        };
        QObject::connect(controller, &MainWindowController::callFilterSelected, &m_context,
                         [add] { add(QStringLiteral("callFilter")); });
        QObject::connect(controller, &MainWindowController::voiceMailFilterSelected, &m_context,
                         [add] { add(QStringLiteral("voiceMailFilter")); });
        QObject::connect(controller, &MainWindowController::voiceMailRefreshRequested, &m_context,
                         [add] { add(QStringLiteral("voiceMailRefresh")); });
        // The new filter value becomes part of the name: a change to 2 is logged as "filter:2", or
        // as "filter:2+" once the mark is valid.
        QObject::connect(controller, &MainWindowController::timelinefilterflagChanged, &m_context,
                         [add](int filter) { add(QStringLiteral("filter:%1").arg(filter)); });
    }
    QStringList names() const { return m_names; }
    void clear() { m_names.clear(); }

private:
    // Context object of the connections. When the log is destroyed Qt drops them with it, so no
    // lambda runs on a log that is gone.
    QObject m_context;
    QStringList m_names;
};

// Adds a call to the account's history; the id is unique in the run.
TimelineEntry *addCall(CoreAccount *account, bool unread)
{
    static int next = 0;
    CoreTimelineRecord record;
    record.id = QStringLiteral("test-call-%1").arg(++next);
    record.kind = TimelineEntry::Call;
    // A minute in the past, so the entry is not dated later than what the test does next.
    record.time = QDateTime::currentDateTime().addSecs(-60);
    record.name = QStringLiteral("Caller %1").arg(next);
    record.address = QStringLiteral("sip:caller%1@lumeris.test").arg(next);
    // One flag drives both fields: true makes a missed call that still counts as new, false an
    // entry that is neither, which is enough for the deletion tests.
    record.missed = unread;
    record.unread = unread;
    return account->timelineData()->addEntry(record);
}

// Chooses the entry in the main window's timeline list, as a click does.
bool selectEntry(MainWindowController *controller, TimelineEntry *entry)
{
    // Looks through the proxy, so only rows that pass the current filter can be found. The entry
    // is matched by object and not by position, since calls of earlier tests may sit in the same
    // list. Callers check the result, because false means nothing was selected.
    QAbstractItemModel *list = controller->proxyTimelineModel();
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).data(CoreTimelineModel::EntryRole).value<QObject *>() == entry) {
            controller->timelineSelectionHandler()->select(row, Qt::NoModifier);
            return true;
        }
    }
    return false;
}

} // namespace

// All tests run on one signed-in core, in the order of the slots below, and each builds its own
// window. Entries added by one test can still be there in the next, so tests look for their own
// entries by object or id and don't rely on row numbers or fixed totals.
class TestMainWindowTimeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void filterChangesInOrder();
    void leavingTheCallListMarksWhatWasRead();
    void refreshForwardingFollowsTheCore();
    void voiceMailNumberByLanguage_data();
    void voiceMailNumberByLanguage();
    void voiceMailItemAndCall();
    void deletionWaitsForYes_data();
    void deletionWaitsForYes();
    void deleteKeyOnly();
    void deletionAfterASearch_data();
    void deletionAfterASearch();
    void menuCommandsReachTheWindow_data();
    void menuCommandsReachTheWindow();

private:
    // Both arguments may stay null; only voiceMailItemAndCall() passes them, because it needs the
    // menu action that the window enables and answers.
    std::unique_ptr<MainWindowController> makeController(UiController *uiController = nullptr,
                                                         ActionRegistry *registry = nullptr);

    // Lives as long as the test object, so it outlasts the windows, which are local to the test
    // functions and use its session.
    SignedInCore m_core;
};

// If the core does not start, Qt Test runs none of the test functions, so they can use the session
// without checking it.
void TestMainWindowTimeline::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
}

// Runs after each test function and each data row, also after a failed one. It removes the two
// stored values that voiceMailItemAndCall() sets and the boxes still open: deleteKeyOnly() leaves
// two unanswered, and the next test that counts boxes has to start from zero.
void TestMainWindowTimeline::cleanup()
{
    CoreControl::setConfigurationValue(110, QVariant());
    SignedInCore::setGlobalSetting(61, QVariant());
    for (MessageBoxDialog *box : messageBoxes())
        delete box;
}

std::unique_ptr<MainWindowController> TestMainWindowTimeline::makeController(UiController *uiController,
                                                                           ActionRegistry *registry)
{
    return std::make_unique<MainWindowController>(m_core.session(), uiController, registry, nullptr, nullptr,
                                                  false);
}

void TestMainWindowTimeline::filterChangesInOrder()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // The constructor leaves the calls filter, with the filter model made.
    QCOMPARE(controller->timelinefilterflag(), 0);
    QVERIFY(controller->timelineFilterModel());
    QCOMPARE(controller->timelineFilterModel()->filter(), 0);
    QCOMPARE(controller->timelineFilterModel()->sourceModel(), controller->timelineModel());
    controller->showCallHistory();
    TimelineEntry *missed = addCall(m_core.session()->account(), true);
    QVERIFY(missed);
    // Starts without a mark, so a plus in the log can only come from the filter changes that
    // follow.
    controller->timelineModel()->setTimeMark(QDateTime());

    TimelineLog log(controller.get());
    // Calls to voice mails while the calls are shown but nothing was read:
    // the voice-mail signals and the change, and the missed call stays new.
    controller->setTimelineFilter(2);
    QCOMPARE(log.names(), (QStringList{"voiceMailFilter", "voiceMailRefresh", "filter:2"}));
    QVERIFY(missed->isUnread());
    QCOMPARE(controller->timelineFilterModel()->filter(), 2);

    // Once an entry of the call list was chosen: the voice-mail signals,
    // then the time mark and refresh (the missed call counts as seen),
    // then the change itself.
    controller->setTimelineFilter(0);
    // The calls filter was restored one step earlier so that the missed call is a row of the list
    // again. The log is cleared only afterwards, which keeps the signals of that switch out of the
    // comparison.
    QVERIFY(selectEntry(controller.get(), missed));
    log.clear();
    controller->setTimelineFilter(2);
    // Only the last name has the plus: the mark is set after both voice-mail signals and before
    // the filter change is announced. A receiver of the change can therefore rely on the mark, a
    // receiver of the first two cannot.
    QCOMPARE(log.names(), (QStringList{"voiceMailFilter", "voiceMailRefresh", "filter:2+"}));
    QVERIFY(!missed->isUnread());

    // Voice mails again: only the two voice-mail signals.
    controller->timelineModel()->setTimeMark(QDateTime());
    log.clear();
    controller->setTimelineFilter(2);
    QCOMPARE(log.names(), (QStringList{"voiceMailFilter", "voiceMailRefresh"}));

    log.clear();
    controller->setTimelineFilter(0);
    // The switch back to the calls sets no mark: it was reset before the previous step and there
    // is still no plus here.
    QCOMPARE(log.names(), (QStringList{"callFilter", "filter:0"}));
    QCOMPARE(controller->timelineFilterModel()->filter(), 0);

    // Calls again: the call signal alone.
    log.clear();
    controller->setTimelineFilter(0);
    // Choosing the current filter still sends its own signal, but timelinefilterflagChanged is
    // kept for real changes.
    QCOMPARE(log.names(), QStringList{"callFilter"});

    // Away from the call history the switch to voice mails marks nothing.
    controller->showContactsView();
    // Reset after the view switch, so that a mark set by leaving the call history could not be
    // taken for one set by the filter change.
    controller->timelineModel()->setTimeMark(QDateTime());
    TimelineEntry *unseen = addCall(m_core.session()->account(), true);
    log.clear();
    controller->setTimelineFilter(2);
    QCOMPARE(log.names(), (QStringList{"voiceMailFilter", "voiceMailRefresh", "filter:2"}));
    QVERIFY(unseen->isUnread());
}

// Another view chosen after the call list: its missed calls count as seen
// only when the user read the list, and the call history's count stays.
void TestMainWindowTimeline::leavingTheCallListMarksWhatWasRead()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    TimelineEntry *missed = addCall(m_core.session()->account(), true);
    QVERIFY(missed);
    CoreTimelineModel *timeline = controller->timelineModel();
    // Missed calls of earlier tests on the same account may be included, so the checks below
    // compare with this value and not with 1.
    const int count = timeline->missedCallCount();
    QVERIFY(count > 0);

    // Opening and leaving the list without choosing a row is not reading it: the call stays unread
    // and the count is unchanged.
    controller->showCallHistory();
    controller->showContactsView();
    QVERIFY(missed->isUnread());
    QCOMPARE(timeline->missedCallCount(), count);

    controller->showCallHistory();
    // Choosing one entry is what makes the visit count as read. Leaving then clears the whole
    // missed count, not just the chosen call, which is why 0 is expected below whatever the count
    // was before.
    QVERIFY(selectEntry(controller.get(), missed));
    controller->showContactsView();
    QVERIFY(!missed->isUnread());
    QCOMPARE(timeline->missedCallCount(), 0);

    // Read once is not read for good: the next visit starts afresh.
    TimelineEntry *later = addCall(m_core.session()->account(), true);
    controller->showCallHistory();
    controller->showContactsView();
    QVERIFY(later->isUnread());
}

void TestMainWindowTimeline::refreshForwardingFollowsTheCore()
{
    // The bare signature, without the code digit that the SIGNAL() macro puts in front.
    const char *refresh = "voiceMailRefreshRequested()";
    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(SignalInspector::receiverCount(controller.get(), refresh), 1);

    // Connecting again keeps one connection; suspended, there is none.
    controller->setTimelineRefreshSuspended(false);
    // The second call repeats the state already set. If it connected once more, the count would be
    // 2 and one request would be forwarded twice.
    controller->setTimelineRefreshSuspended(false);
    QCOMPARE(SignalInspector::receiverCount(controller.get(), refresh), 1);
    controller->setTimelineRefreshSuspended(true);
    QCOMPARE(SignalInspector::receiverCount(controller.get(), refresh), 0);
    controller->setTimelineRefreshSuspended(false);
    QCOMPARE(SignalInspector::receiverCount(controller.get(), refresh), 1);

    // The state belongs to each window; the core suspends every one.
    controller->setTimelineRefreshSuspended(true);
    // Made while the first window is suspended by its own call, yet it starts with its one
    // connection.
    std::unique_ptr<MainWindowController> second = makeController();
    QCOMPARE(SignalInspector::receiverCount(second.get(), refresh), 1);
    CoreRefreshSuspendSource *source = m_core.session()->account()->refreshSuspendSource();
    source->setSuspended(true);
    QCOMPARE(SignalInspector::receiverCount(second.get(), refresh), 0);
    source->setSuspended(false);
    // The first window was suspended by its own call and not by the core, but the core's resume
    // reconnects it too: its count goes from 0 back to 1.
    QCOMPARE(SignalInspector::receiverCount(controller.get(), refresh), 1);
    QCOMPARE(SignalInspector::receiverCount(second.get(), refresh), 1);
}

void TestMainWindowTimeline::voiceMailNumberByLanguage_data()
{
    QTest::addColumn<QVariant>("configuration");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    // Builds the nested form, a list of two-element lists. The inner list is wrapped in a QVariant
    // on purpose: appending a bare QVariantList would join its elements to the result and give the
    // flat form, which has a row of its own below.
    const auto pairs = [](const QList<QStringList> &list) {
        QVariantList result;
        for (const QStringList &pair : list)
            result.append(QVariant(QVariantList{pair.at(0), pair.at(1)}));
        return QVariant(result);
    };
    // An entry with an empty number is passed over even though its language matches, so "de" ends
    // up with the 5000 of "fr".
    QTest::newRow("language without a number")
        << pairs({{"de", ""}, {"fr", "5000"}}) << "de" << "5000";
    QTest::newRow("language found") << pairs({{"fr", "5000"}, {"de", "6000"}}) << "de" << "6000";
    QTest::newRow("first of the language")
        << pairs({{"de", "6000"}, {"de", "7000"}}) << "de" << "6000";
    // No entry for "de" at all: the first number in the list is taken, 5000 and not 6000.
    QTest::newRow("other language") << pairs({{"fr", "5000"}, {"it", "6000"}}) << "de" << "5000";
    QTest::newRow("only empty numbers") << pairs({{"de", ""}, {"fr", ""}}) << "de" << "";
    QTest::newRow("empty list") << QVariant(QVariantList()) << "de" << "";
    QTest::newRow("none") << QVariant() << "de" << "";
    // The same data without inner lists is read as alternating language and number: "fr" 5000,
    // then "de" 6000.
    QTest::newRow("flat list") << QVariant(QVariantList{"fr", "5000", "de", "6000"}) << "de" << "6000";
}

void TestMainWindowTimeline::voiceMailNumberByLanguage()
{
    QFETCH(QVariant, configuration);
    QFETCH(QString, language);
    QFETCH(QString, number);
    // The choice is a static function of its two arguments, so no window is needed here. QCOMPARE
    // treats a null and an empty QString as equal, so the rows without a number accept either.
    QCOMPARE(MainWindowController::voiceMailNumberFor(configuration, language), number);
}

void TestMainWindowTimeline::voiceMailItemAndCall()
{
    // Without a number there is nothing to call, and no item: Call Voice
    // Mail is offered disabled, not as an entry that does nothing.
    UiController uiController(m_core.session()->account(), m_core.session()->account()->coreServiceRef(),
                              nullptr, nullptr);
    // The owner and the UI controller are declared before the windows that work with them, and so
    // are destroyed after them.
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    QAction *callVoiceMail = registry->action(ActionRegistry::ActionCheckVoiceMail);
    QVERIFY(callVoiceMail);
    {
        // The block ends this window before the next one is made on the same registry, so just one
        // window at a time sets the state of the action.
        std::unique_ptr<MainWindowController> controller = makeController(&uiController, registry);
        QVERIFY(!controller->voiceMailItem());
        QVERIFY(!callVoiceMail->isEnabled());
        // The record of executions is shared by the whole run, so it is emptied before each step
        // that counts.
        CoreActionsProvider::clearExecutions();
        controller->checkVoiceMails();
        QVERIFY(CoreActionsProvider::executions().isEmpty());
    }

    // Both values are stored before the window is made, because the item is expected right after
    // construction. With "fr" set, the second pair applies and the number is 6000, which shows
    // that the first pair is not simply taken.
    CoreControl::setConfigurationValue(110, QVariantList{QVariantList{"de", "5000"}, QVariantList{"fr", "6000"}});
    SignedInCore::setGlobalSetting(61, QStringLiteral("fr"));
    std::unique_ptr<MainWindowController> controller = makeController(&uiController, registry);
    CoreDialData *item = controller->voiceMailItem();
    QVERIFY(item);
    QVERIFY(callVoiceMail->isEnabled());
    QCOMPARE(item->item(20).toString(), QStringLiteral("6000"));

    // The box's own call when the core offers it, on the voice-mail item;
    // the menu's entry runs it.
    CoreActionsProvider::clearExecutions();
    callVoiceMail->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().first().actionId, 5);
    // The action has to run on the very item the window hands out, not on another object with the
    // same number.
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), item);

    // A changed language replaces the number of the same item.
    SignedInCore::setGlobalSetting(61, QStringLiteral("de"));
    // The window is told to read the settings again after the change. "de" now selects 5000, and
    // the item must remain the same object so that code holding the pointer sees the new number.
    controller->applyStoredSettingToWebButtons();
    QCOMPARE(controller->voiceMailItem(), item);
    QCOMPARE(item->item(20).toString(), QStringLiteral("5000"));
}

void TestMainWindowTimeline::deletionWaitsForYes_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("one, yes") << 1 << "yes" << true;
    // Both entries go with a single yes; the test expects one box whatever the number selected.
    QTest::newRow("two, yes") << 2 << "yes" << true;
    QTest::newRow("one, no") << 1 << "no" << false;
    // finish() accepts without a yes: it must not delete.
    QTest::newRow("one, finished without an answer") << 1 << "finish" << false;
    QTest::newRow("one, closed") << 1 << "close" << false;
    // Enter takes the safe answer.
    QTest::newRow("one, Enter") << 1 << "enter" << false;
}

void TestMainWindowTimeline::deletionWaitsForYes()
{
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    CoreAccount *account = m_core.session()->account();
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->showCallHistory();
    controller->setTimelineFilter(0);

    // Nothing selected: no question.
    controller->deleteVoiceMails();
    QVERIFY(messageBoxes().isEmpty());

    // Ids are kept instead of pointers, because after a yes the entries are gone and a pointer to
    // them could not be used any more.
    QStringList ids;
    for (int i = 0; i < selected; ++i)
        ids << addCall(account, false)->id();
    QAbstractItemModel *list = controller->proxyTimelineModel();
    // The Control modifier adds each row to the selection. A plain select would replace the
    // previous row, and the case with two entries would delete only one.
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString id = list->index(row, 0).data(CoreTimelineModel::IdRole).toString();
        if (ids.contains(id))
            controller->timelineSelectionHandler()->select(row, int(Qt::ControlModifier));
    }
    controller->deleteVoiceMails();
    QCOMPARE(messageBoxes().size(), 1);
    MessageBoxDialog *box = messageBoxes().first();
    auto *buttons = box->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    // Each answer goes through the widget a user would use. Enter is sent to the widget that has
    // the focus, or to the button box if none has it, so the case depends on where the box puts
    // its focus. The last branch serves "close".
    if (answer == QLatin1String("yes"))
        buttons->button(QDialogButtonBox::Yes)->click();
    else if (answer == QLatin1String("no"))
        buttons->button(QDialogButtonBox::No)->click();
    else if (answer == QLatin1String("finish"))
        box->finish();
    else if (answer == QLatin1String("enter"))
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : buttons, Qt::Key_Return);
    else
        box->closeBox();
    // Lets work queued by the answer run before the entries are checked; otherwise a deletion that
    // comes later would be missed in the cases that expect none.
    QCoreApplication::processEvents();

    for (const QString &id : qAsConst(ids))
        QCOMPARE(account->timelineData()->entry(id) == nullptr, deleted);
}

void TestMainWindowTimeline::deleteKeyOnly()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->showCallHistory();
    controller->setTimelineFilter(0);
    const QString id = addCall(m_core.session()->account(), false)->id();
    QAbstractItemModel *list = controller->proxyTimelineModel();
    // The row is found by id, which only one entry has, so the loop needs no early exit.
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).data(CoreTimelineModel::IdRole).toString() == id)
            controller->timelineSelectionHandler()->select(row, 0);
    }
    // Backspace comes first, while no box is open, so that a wrongly accepted key shows up as a
    // box.
    controller->handleVoicemailDeleteKeyAction(Qt::Key_Backspace);
    QVERIFY(messageBoxes().isEmpty());
    controller->handleVoicemailDeleteKeyAction(Qt::Key_Delete);
    QCOMPARE(messageBoxes().size(), 1);
    // The history entries' menu command asks the same way.
    auto *menus = controller->findChild<ContextMenuHandler *>();
    QVERIFY(menus);
    emit menus->entriesCommandRequested();
    // The first box is still unanswered, so the second question brings the count to 2. Neither
    // gets a yes here; cleanup() removes them.
    QCOMPARE(messageBoxes().size(), 2);
}

void TestMainWindowTimeline::deletionAfterASearch_data()
{
    QTest::addColumn<bool>("cleared");
    // Cleared by its clear button, the search stays open without results:
    // Delete takes the history list's selection.
    QTest::newRow("search cleared, entry chosen in the list") << true;
    // While results show, it takes the entry chosen among them.
    QTest::newRow("results shown, entry chosen among them") << false;
}

void TestMainWindowTimeline::deletionAfterASearch()
{
    QFETCH(bool, cleared);
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->showCallHistory();
    controller->setTimelineFilter(0);
    TimelineEntry *entry = addCall(m_core.session()->account(), false);
    // Taken before the deletion, since the last check has to look the entry up when the object may
    // no longer exist.
    const QString id = entry->id();
    SearchManager *search = controller->mainWindowSearchManager();
    QVERIFY(search);
    search->setActive(true);
    search->setSearchText(entry->name());
    search->runSearch();
    // The history's rows are found on a worker.
    QTRY_VERIFY(!search->isSearching());
    // Both cases need results on show first: one chooses among them, the other has to prove that
    // clearing takes them away.
    QVERIFY(search->isShowingResults());
    if (cleared) {
        search->clearSearches();
        QVERIFY(search->isActive());
        QVERIFY(!search->isShowingResults());
        QVERIFY(selectEntry(controller.get(), entry));
    } else {
        // In this branch nothing is chosen in the history list, so the deletion can only succeed
        // if the selection of the results is used.
        SelectionHandlerBase *handler = search->selectionHandler();
        QVERIFY(handler);
        QAbstractItemModel *results = search->model();
        // Stays invalid until the entry turns up, which also ends the loop. Other callers may
        // match the searched name as well, so the entry is compared by object and the first result
        // is not taken for granted.
        QModelIndex found;
        for (int row = 0; row < results->rowCount() && !found.isValid(); ++row) {
            const QModelIndex index = results->index(row, 0);
            if (index.data(ListSelectionHandler::EntryRole).value<QObject *>() == entry)
                found = index;
        }
        QVERIFY(found.isValid());
        // Replaces whatever was selected among the results, so that the one yes below concerns
        // this entry alone.
        handler->selectionModel()->select(found, QItemSelectionModel::ClearAndSelect);
    }
    // The same call serves both cases; the window itself has to decide which of the two selections
    // applies.
    controller->deleteVoiceMails();
    QCOMPARE(messageBoxes().size(), 1);
    auto *buttons = messageBoxes().first()->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Yes)->click();
    QCoreApplication::processEvents();
    QVERIFY(!m_core.session()->account()->timelineData()->entry(id));
}

void TestMainWindowTimeline::menuCommandsReachTheWindow_data()
{
    // The commands and the expected signals are stored as SIGNAL() texts, a code digit followed by
    // the signature. The flag tells which object sends the expected signal: the timeline model if
    // true, the window if false.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("onTimeline");
    QTest::addColumn<QByteArray>("reached");
    QTest::newRow("room command: the empty text") << QByteArray(SIGNAL(roomCommandRequested())) << false
                                                  << QByteArray(SIGNAL(textRequested(QString)));
    QTest::newRow("own contact, first: relayed") << QByteArray(SIGNAL(ownContactCommandA())) << false
                                                 << QByteArray(SIGNAL(menuCommandForwarded()));
    QTest::newRow("own contact, second: the picture") << QByteArray(SIGNAL(ownContactCommandB())) << false
                                                      << QByteArray(SIGNAL(changeAvatar()));
    QTest::newRow("call list chosen: the missed count again") << QByteArray(SIGNAL(callHistoryCommandA())) << true
                                                               << QByteArray(SIGNAL(missedCallCountChanged()));
}

void TestMainWindowTimeline::menuCommandsReachTheWindow()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, onTimeline);
    QFETCH(QByteArray, reached);
    std::unique_ptr<MainWindowController> controller = makeController();
    auto *menus = controller->findChild<ContextMenuHandler *>();
    QVERIFY(menus);
    // The cast gives both branches a common type; without it the two unrelated pointer types would
    // not compile in one conditional expression.
    QObject *receiver = onTimeline ? static_cast<QObject *>(controller->timelineModel()) : controller.get();
    QVERIFY(receiver);
    QSignalSpy spy(receiver, reached.constData());
    // A signature the receiver does not have makes the spy invalid. Checked here, a renamed signal
    // is reported as such and not as a count of 0.
    QVERIFY(spy.isValid());
    // The spy takes the text with its code digit, but indexOfSignal() wants the plain signature,
    // hence the step of one character: "2roomCommandRequested()" becomes "roomCommandRequested()".
    const int index = menus->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(command.constData() + 1));
    QVERIFY(index >= 0);
    // Invoking the signal's meta method emits it. The direct connection makes that happen before
    // invoke() returns, so the count can be read without running the event loop.
    QVERIFY(menus->metaObject()->method(index).invoke(menus, Qt::DirectConnection));
    // Exactly one: a command connected twice would give 2 and fail as well.
    QCOMPARE(spy.count(), 1);
}

// The dialogs and actions in these tests need a QApplication, which this macro creates in a build
// with Qt Widgets. The .moc file is included because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestMainWindowTimeline)
#include "tst_mainwindowtimeline.moc"
