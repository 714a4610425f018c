// The left pane's buttons from the account's configuration: which buttons,
// their order, icons and tooltips, the web buttons, the start view from the
// remembered view or the provider's default, and the view remembered at the
// end.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;
using Model = LeftPaneButtonsModel;

// Goes up before it is used, so the first account starts with "pane1-". The number keeps the
// accounts of one run apart, the UUID those of different runs.
int accountCounter = 0;

// A fresh account (its own settings, also across runs) with these configuration values.
std::unique_ptr<CoreAccount> leftPaneAccount(const Values &values)
{
    return std::make_unique<CoreAccount>(
        QStringLiteral("pane%1-%2@lumeris.test").arg(++accountCounter).arg(QUuid::createUuid().toString(QUuid::Id128)), QStringLiteral("Pane"), values,
        Values());
}

// Reads each row through ButtonTypeRole, as a view would. A role without a value would turn up as
// 0.
QList<int> buttonTypes(const Model &model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types.append(model.index(row, 0).data(Model::ButtonTypeRole).toInt());
    return types;
}

// In row order, so a gap between two positions stays visible. The local of the same name in
// buttons() hides this helper, hence the call there as ::positions.
QList<int> positions(const Model &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(Model::PositionRole).toInt());
    return result;
}

// Must run before the model is built, because the start view is already settled when the
// constructor returns. A failed QVERIFY leaves only this helper; the calling test goes on.
void storeSetting(CoreAccount *account, int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// The fallback text tells a setting that was never written from one written as an empty string.
// setActiveViewAndRemember() needs that difference at its end.
QString storedView(CoreAccount *account)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    return scope.read(scope.makeKey(7), QStringLiteral("<absent>")).toString();
}

} // namespace

// Each test builds an account from numbered configuration values, then a model on it, and checks
// the rows through the model's roles. Settings and availability flags have to be in place before
// the model is constructed.
class TestLeftPaneButtonsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttons_data();
    void buttons();
    void withoutConfiguration();
    void serviceHomeReplacesChatHistory();
    void webButtons();
    void startView_data();
    void startView();
    void setActiveViewAndRemember();
    void lookupsAndNames();
    void styleChangeRefreshes();

private:
    // Created once and kept until the test object goes, so it outlives every account and model,
    // which are locals of the test functions.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestLeftPaneButtonsModel::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// Runs after each test function and each data row, when the test's own account and model are
// already destroyed. withoutConfiguration() counts on it: it expects 0 view reports although the
// rows of buttons() have built models before.
void TestLeftPaneButtonsModel::cleanup()
{
    CoreControl::reset();
}

// Position values are 23 for contacts, 26 for chat history, 25 for call history, 27 for the dial
// pad, 28 for the directory and 33 for the hub. The switches 157, 187 and 459 turn on chat
// history, directory and hub. A position of -1 hides a button, and 0 or no value gives it the next
// free place.
void TestLeftPaneButtonsModel::buttons_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("positions");

    // No position is set, so the six buttons are numbered 1 to 6 in the order in which they are
    // built.
    QTest::newRow("all positions 0, building order")
        << Values{{157, true}, {187, true}, {459, true}}
        << QList<int>{Model::Contacts, Model::ChatHistory, Model::CallHistory, Model::Dialpad,
                      Model::Directory, Model::Hub}
        << QList<int>{1, 2, 3, 4, 5, 6};
    // The switch wins over the position: 26 asks for place 1, but with 157 off contacts get it.
    QTest::newRow("chat history off whatever its position")
        << Values{{157, false}, {26, 1}}
        << QList<int>{Model::Contacts, Model::CallHistory, Model::Dialpad} << QList<int>{1, 2, 3};
    // Contacts are hidden, the text for call history counts as 0 and becomes 1, and the dial pad
    // keeps its 9. Gaps are not closed up.
    QTest::newRow("hidden with -1, text reads as 0")
        << Values{{23, -1}, {25, QStringLiteral("first")}, {27, 9}}
        << QList<int>{Model::CallHistory, Model::Dialpad} << QList<int>{1, 9};
    QTest::newRow("explicit positions sort")
        << Values{{23, 30}, {25, 10}, {27, 20}, {187, true}, {28, 5}}
        << QList<int>{Model::Directory, Model::CallHistory, Model::Dialpad, Model::Contacts}
        << QList<int>{5, 10, 20, 30};
    // With the dial pad hidden, contacts take 1, call history 2 and the hub the next place, 3.
    QTest::newRow("hub at the next free place without counting")
        << Values{{459, true}, {27, -1}}
        << QList<int>{Model::Contacts, Model::CallHistory, Model::Hub} << QList<int>{1, 2, 3};
    QTest::newRow("hub hidden") << Values{{459, true}, {33, -1}}
                                << QList<int>{Model::Contacts, Model::CallHistory, Model::Dialpad}
                                << QList<int>{1, 2, 3};
}

void TestLeftPaneButtonsModel::buttons()
{
    QFETCH(Values, values);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, positions);

    // The model gets a plain pointer. The account is declared first and therefore destroyed after
    // the model.
    auto account = leftPaneAccount(values);
    Model model(account.get());
    // Checks the model's consistency on its own and reports a violation as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(buttonTypes(model), types);
    QCOMPARE(::positions(model), positions);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(),
                 model.getToolTip(index.data(Model::ButtonTypeRole).toInt()));
        QVERIFY(index.data(Qt::DisplayRole).toString().startsWith(ThemedIconLoader::instance()->pathPrefix()));
        // Only web buttons use the index to tell each other apart; the kinds built here all report
        // 0.
        QCOMPARE(index.data(Model::ButtonIndexRole).toInt(), 0);
    }
}

// Without an account there are no rows, the active view falls back to contacts, and construction
// reports no view, unlike the model with an account in startView().
void TestLeftPaneButtonsModel::withoutConfiguration()
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.activeView(), int(Model::Contacts));
    QVERIFY(model.getConfDefaultButtonAsString().isEmpty());
    QCOMPARE(CoreNavigation::viewReportCount(), 0);
}

// The home button takes over the tooltip and icon of chat history but not its place: it stands
// before contacts, while chat history comes after them. The flag is set before the model is built.
void TestLeftPaneButtonsModel::serviceHomeReplacesChatHistory()
{
    CoreNavigation::setServiceHomeAvailable(true);
    auto account = leftPaneAccount({{157, true}});
    Model model(account.get());
    QCOMPARE(buttonTypes(model),
             (QList<int>{Model::ConferaHome, Model::Contacts, Model::CallHistory, Model::Dialpad}));
    QCOMPARE(model.getToolTip(Model::ConferaHome), model.getToolTip(Model::ChatHistory));
    QCOMPARE(model.index(0, 0).data().toString(),
             ThemedIconLoader::instance()->pathPrefix() + QStringLiteral("windows/AppNav/history_chat"));
    QVERIFY(!model.hasView(Model::ChatHistory));
}

// The standard buttons are hidden with -1, so only web buttons remain. Positions of 10 - index
// reverse them: index 0 gets 10 and index 3 gets 7, so row 0 shows index 3.
void TestLeftPaneButtonsModel::webButtons()
{
    Values values{{23, -1}, {25, -1}, {27, -1}};
    for (int index = 0; index < CoreNavigation::WebButtonCount; ++index) {
        values.insert(CoreNavigation::webButtonEnabledId(index), true);
        values.insert(CoreNavigation::webButtonPositionId(index), 10 - index);
    }
    auto account = leftPaneAccount(values);
    Model model(account.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 4);
    const QString prefix = ThemedIconLoader::instance()->pathPrefix();
    // Listed in row order, from index 3 down to index 0. Icon names count from one, and the first
    // has no number.
    const QStringList icons{QStringLiteral("windows/AppNav/extapp4"), QStringLiteral("windows/AppNav/extapp3"),
                            QStringLiteral("windows/AppNav/extapp2"), QStringLiteral("windows/AppNav/extapp")};
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(index.data(Model::ButtonTypeRole).toInt(), int(Model::Web));
        QCOMPARE(index.data(Model::ButtonIndexRole).toInt(), 3 - row);
        QCOMPARE(index.data().toString(), prefix + icons.at(row));
        QVERIFY(index.data(Qt::ToolTipRole).toString().isEmpty());
    }
    // All web buttons share one type, so a name has to resolve to both a type and an index to
    // identify its button.
    QCOMPARE(model.confNameToButtonIndex(CoreNavigation::webButtonName(2)), 2);
    QCOMPARE(model.confNameToButtonType(CoreNavigation::webButtonName(2)), int(Model::Web));

    // A switched-off web button or one at -1 has no row.
    values.insert(CoreNavigation::webButtonEnabledId(1), false);
    // Index 1 is switched off and index 3 hidden, which leaves two of the four. The changed values
    // go into a new account with its own model.
    values.insert(CoreNavigation::webButtonPositionId(3), -1);
    auto fewer = leftPaneAccount(values);
    Model fewerModel(fewer.get());
    QCOMPARE(fewerModel.rowCount(), 2);
}

// An invalid "remembered" means that nothing is stored. The remembered view comes before the
// provider's default, and the first button is the last resort. startView() puts the dial pad
// first, so that resort is the dial pad.
void TestLeftPaneButtonsModel::startView_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<bool>("dialpadOpensHistory");
    QTest::addColumn<int>("view");

    QTest::newRow("remembered") << QVariant(QStringLiteral("dialpad")) << QStringLiteral("contacts")
                                << false << int(Model::Dialpad);
    // The remembered name is still "dialpad"; setting 41 redirects it to call history.
    QTest::newRow("remembered dial pad opens history")
        << QVariant(QStringLiteral("dialpad")) << QString() << true << int(Model::CallHistory);
    QTest::newRow("provider default") << QVariant() << QStringLiteral("history") << false
                                      << int(Model::CallHistory);
    QTest::newRow("nothing: first button") << QVariant() << QString() << false << int(Model::Dialpad);
    QTest::newRow("unknown: first button") << QVariant(QStringLiteral("gone")) << QString() << false
                                           << int(Model::Dialpad);
}

void TestLeftPaneButtonsModel::startView()
{
    QFETCH(QVariant, remembered);
    QFETCH(QString, defaultButton);
    QFETCH(bool, dialpadOpensHistory);
    QFETCH(int, view);

    // Dial pad first, then contacts and history.
    auto account = leftPaneAccount({{27, 1}, {23, 2}, {25, 3}, {21, defaultButton}});
    if (remembered.isValid())
        storeSetting(account.get(), 7, remembered);
    storeSetting(account.get(), 41, dialpadOpensHistory);

    // The count is shared by all models, so the test compares against its value before
    // construction: building one model adds exactly one report.
    const int reports = CoreNavigation::viewReportCount();
    Model model(account.get());
    QCOMPARE(model.activeView(), view);
    QCOMPARE(model.previousView(), int(Model::Contacts));
    QCOMPARE(CoreNavigation::viewReportCount(), reports + 1);
    // The reported view is a configuration name, so it is mapped back to a button type for the
    // comparison.
    QCOMPARE(model.confNameToButtonType(CoreNavigation::viewInFront()), view);
}

// The view is stored when the model is destroyed. The inner blocks end each model's life before
// the setting is read.
void TestLeftPaneButtonsModel::setActiveViewAndRemember()
{
    Values values;
    for (int index = 0; index < CoreNavigation::WebButtonCount; ++index)
        values.insert(CoreNavigation::webButtonEnabledId(index), true);
    auto account = leftPaneAccount(values);
    {
        Model model(account.get());
        QSignalSpy views(&model, &Model::activeViewChanged);
        QSignalSpy indexes(&model, &Model::activeWebButtonIndexChanged);
        // Setting the view that is already active still emits both signals. It also makes the
        // current view the previous one, so after two calls previousView() is the dial pad too.
        model.setActiveView(Model::Dialpad);
        model.setActiveView(Model::Dialpad); // announced again
        QCOMPARE(views.count(), 2);
        QCOMPARE(indexes.count(), 2);
        QCOMPARE(model.previousView(), int(Model::Dialpad));
        QCOMPARE(CoreNavigation::viewInFront(), QStringLiteral("dialpad"));

        model.setActiveView(Model::Web, 2);
        QCOMPARE(model.activeView(), int(Model::Web));
        QCOMPARE(model.activeWebButtonIndex(), 2);
        QCOMPARE(indexes.last().first().toInt(), 2);
        QCOMPARE(CoreNavigation::viewInFront(), CoreNavigation::webButtonName(2));
    }
    QCOMPARE(storedView(account.get()), CoreNavigation::webButtonName(2));

    // A view without a button reports and remembers an empty name.
    {
        // The second model starts from the stored name and restores both parts, the web type and
        // index 2.
        Model model(account.get());
        QCOMPARE(model.activeView(), int(Model::Web));
        QCOMPARE(model.activeWebButtonIndex(), 2);
        model.setActiveView(Model::Settings);
        QVERIFY(CoreNavigation::viewInFront().isEmpty());
    }
    // The empty name has replaced the web button's name; a setting left unwritten would read
    // "<absent>" here.
    QCOMPARE(storedView(account.get()), QString());
}

void TestLeftPaneButtonsModel::lookupsAndNames()
{
    auto account = leftPaneAccount({{21, QStringLiteral("history")}});
    Model model(account.get());
    QCOMPARE(model.getConfDefaultButtonAsString(), QStringLiteral("history"));
    // An unknown name gives contacts and index 0, so the result alone cannot tell it from the
    // contacts button. Names are case-sensitive: "HISTORY" is unknown, "history" is not.
    QCOMPARE(model.confNameToButtonType(QStringLiteral("unknown")), int(Model::Contacts));
    QCOMPARE(model.confNameToButtonIndex(QStringLiteral("unknown")), 0);
    QCOMPARE(model.confNameToButtonType(QStringLiteral("HISTORY")), int(Model::Contacts));
    QCOMPARE(model.confNameToButtonType(QStringLiteral("history")), int(Model::CallHistory));
    QCOMPARE(model.activeViewName(), model.getViewName(Model::CallHistory));
    QVERIFY(model.hasView(Model::Dialpad));
    QVERIFY(!model.hasView(Model::Directory));

    // Views 0 to 9 have names, and 2 and 3 share one. Leaving out 2 gives nine names, and nine
    // must remain once duplicates are removed.
    QCOMPARE(model.getViewName(2), model.getViewName(3));
    QVERIFY(model.getViewName(10).isEmpty());
    QVERIFY(model.getViewName(-1).isEmpty());
    QStringList names;
    for (int view = 0; view <= 9; ++view) {
        QVERIFY(!model.getViewName(view).isEmpty());
        if (view != 2)
            names.append(model.getViewName(view));
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), 9);

    QVERIFY(!model.getToolTip(Model::Settings).isEmpty());
    QVERIFY(model.getToolTip(Model::Web).isEmpty());
    QVERIFY(model.getToolTip(Model::Hub).isEmpty());
    QCOMPARE(Model::viewText(Model::Dialpad), QStringLiteral("LeftPaneButtonsModel::ButtonType::Dialpad"));
    // A value outside the enumeration is printed as its number.
    QCOMPARE(Model::viewText(42), QStringLiteral("LeftPaneButtonsModel::ButtonType::42"));
}

// The model is not handed the style, which exists before the model is built. One colour change
// must lead to exactly one layoutChanged, the signal that makes views read their rows again.
void TestLeftPaneButtonsModel::styleChangeRefreshes()
{
    UiStyle style(false, nullptr);
    auto account = leftPaneAccount({});
    Model model(account.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    emit style.colorsChanged();
    QCOMPARE(layout.count(), 1);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestLeftPaneButtonsModel)
#include "tst_leftpanebuttonsmodel.moc"
