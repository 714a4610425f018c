// The settings pages over a signed-in core with the real page contents: the
// pages a context has by its client configuration, the General page's
// switches bound to the account's stored settings, and a page built anew
// while the settings view shows it (any QML warning fails).

#include "app/language/UiLanguageTable.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "menus/actions/ConfigValueEntry.h"
#include "settings/content/GeneralSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"
#include "ui/framework/style/ThemedIconLoader.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using QuickItems::findItem;

namespace {

// The configuration values that decide the page list.
const QList<int> pageConfigurationIds{157, 124, 131, 236, 412, 253, 364, 459, 189, 16, 484, 499};

QList<int> rowTypes(const SettingsModel &model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.data(model.index(row), SettingsModel::TypeRole).toInt();
    return types;
}

SettingsItem *findItemOf(SettingsPage *page, int textId)
{
    for (SettingsSection *section : page->sections()) {
        if (SettingsItem *item = section->findItem(textId))
            return item;
    }
    return nullptr;
}

} // namespace

class TestSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pageListByConfiguration_data();
    void pageListByConfiguration();
    void generalSwitchesFollowTheStore_data();
    void generalSwitchesFollowTheStore();
    void pageRebuiltWhileShown();

private:
    SignedInCore m_core{QStringLiteral("pages@lumeris.test"), QStringLiteral("Page Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestSettingsPages::initTestCase()
{
    CoreControl::reset();
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    registerSettingsContents();
    initialiseLumerisTranslations();
    loadLanguageTable();
    SettingsLanguageHooks hooks;
    hooks.languages = &uiLanguageList;
    hooks.defaultCode = QStringLiteral("en");
    GeneralSettingsContent::setLanguageHooks(hooks);
}

void TestSettingsPages::cleanup()
{
    for (const int id : pageConfigurationIds)
        CoreControl::setConfigurationValue(id, QVariant());
    CoreControl::setConfigurationValue(155, QVariant());
    CoreControl::setGlobalFeatures(false, false);
}

void TestSettingsPages::pageListByConfiguration_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QString>("voiceMailText");
    QTest::addColumn<QList<int>>("pages");

    using namespace SettingsPageType;
    const QList<int> none;
    QTest::newRow("signed out") << int(SettingsContext::Local) << QList<int>{157, 236, 253} << QString()
                                << QList<int>{General, Advanced};
    // The meeting guest has no proxy of its own: Advanced keeps no section.
    QTest::newRow("meeting guest") << int(SettingsContext::AlternateMode) << none << QString()
                                   << QList<int>{Media};
    // Services is made but has no section, so it is left out.
    QTest::newRow("signed in, nothing on") << int(SettingsContext::Account) << none << QString()
                                           << QList<int>{General, Advanced};
    QTest::newRow("signed in, everything on")
        << int(SettingsContext::Account) << QList<int>{157, 236, 253, 364, 459} << QString()
        << QList<int>{General, Media, IncomingCalls, OutgoingCalls, VoiceMail, Services, Extensions, Advanced};
    QTest::newRow("voice mail turned off by its text")
        << int(SettingsContext::Account) << QList<int>{253, 189} << QStringLiteral("none")
        << QList<int>{General, Services, Advanced};
    QTest::newRow("outgoing calls alone") << int(SettingsContext::Account) << QList<int>{412} << QString()
                                          << QList<int>{General, OutgoingCalls, Advanced};
    QTest::newRow("media by video alone") << int(SettingsContext::Account) << QList<int>{131, 16} << QString()
                                          << QList<int>{General, Media, Services, Advanced};
}

void TestSettingsPages::pageListByConfiguration()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, on);
    QFETCH(QString, voiceMailText);
    QFETCH(QList<int>, pages);
    for (const int id : pageConfigurationIds)
        CoreControl::setConfigurationValue(id, on.contains(id));
    CoreControl::setConfigurationValue(155, voiceMailText);

    QObject meetingService;
    QObject meetingStore;
    SettingsContext context;
    if (kind == SettingsContext::Local)
        context = SettingsContext::forLocal(m_core.session()->loginHandler());
    else if (kind == SettingsContext::AlternateMode)
        context = SettingsContext::forAlternateMode(&meetingService, &meetingStore);
    else
        context = SettingsContext::forAccount(m_core.account());
    QCOMPARE(context.kind(), kind);

    CoreSettingsReport report;
    SettingsModel model(&report, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy collected(&model, &SettingsModel::collectedValuesReady);
    model.rebuildPages(context);
    QCOMPARE(rowTypes(model), pages);

    // A signed-in rebuild hands over the reported values once, the language
    // by its code; the others hand over nothing.
    QCOMPARE(collected.count(), kind == SettingsContext::Account ? 1 : 0);
    if (kind == SettingsContext::Account) {
        const QVariantMap values = collected.at(0).at(0).toMap();
        QCOMPARE(values.value(SettingsItem::textIdName(SettingsItemTextId::UiLanguage)).toString(),
                 QStringLiteral("en"));
        QVERIFY(model.collectedValues().isEmpty());
    }

    // A second rebuild gives the same rows, the old pages going later.
    model.rebuildPages(context);
    QCOMPARE(rowTypes(model), pages);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsPages::generalSwitchesFollowTheStore_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("settingId");
    QTest::addColumn<bool>("defaultOn");
    QTest::addColumn<bool>("inverted");

    using namespace SettingsItemTextId;
    QTest::newRow("ask before deleting") << int(AccountSetting35) << 35 << true << false;
    QTest::newRow("presence note, inverted") << int(AccountSetting8Off) << 8 << true << true;
    QTest::newRow("dark mode") << int(AccountSetting43) << 43 << false << false;
    QTest::newRow("tooltips") << int(AccountSetting40) << 40 << true << false;
}

void TestSettingsPages::generalSwitchesFollowTheStore()
{
    QFETCH(int, textId);
    QFETCH(int, settingId);
    QFETCH(bool, defaultOn);
    QFETCH(bool, inverted);
    CoreControl::setConfigurationValue(421, true);

    SettingsModel model(nullptr, nullptr);
    model.rebuildPages(SettingsContext::forAccount(m_core.account()));
    SettingsPage *page = model.findPage(SettingsPageType::General);
    QVERIFY(page);
    SettingsItem *item = findItemOf(page, textId);
    QVERIFY(item);
    ConfigValueEntry stored(settingId, defaultOn, m_core.account());
    QCOMPARE(item->isOn(), inverted ? !stored.boolValue() : stored.boolValue());

    // The user's change is stored at once ...
    const bool before = stored.boolValue();
    item->setOn(!item->isOn());
    QCOMPARE(stored.boolValue(), !before);
    // The store reports the write on a later turn.
    QCoreApplication::processEvents();

    // ... and a change made elsewhere shows, without being written back.
    stored.setBoolValue(before);
    QTRY_COMPARE(item->isOn(), inverted ? !before : before);
    QCOMPARE(stored.boolValue(), before);
    CoreControl::setConfigurationValue(421, QVariant());
}

void TestSettingsPages::pageRebuiltWhileShown()
{
    QQmlEngine *engine = sharedQmlEngine();
    m_warnings->clear();
    const SettingsContext context = SettingsContext::forAccount(m_core.account());
    CoreSettingsReport report;
    SettingsModel model(&report, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.rebuildPages(context);

    QQmlContext qmlContext(engine->rootContext());
    qmlContext.setContextProperty(QStringLiteral("newLmrsStyle"), UiStyle::instance());
    qmlContext.setContextProperty(QStringLiteral("brandedImgs"), ThemedIconLoader::instance());
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/windows/Settings/SettingsView.qml")));
    std::unique_ptr<QObject> object(component.create(&qmlContext));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *view = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    window.resize(400, 700);
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(400, 700));
    view->setProperty("model", QVariant::fromValue<QObject *>(&model));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Shown without a page asked for: the list of pages.
    view->setProperty("shown", true);
    QVERIFY(view->property("listShown").toBool());
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPages")));

    // Opened at the General page, the page's sections show.
    model.activatePage(SettingsPageType::General);
    QTRY_VERIFY(!view->property("listShown").toBool());
    QPointer<SettingsPage> old = model.activePage();
    QVERIFY(old);
    QQuickItem *pageView = findItem(view, QStringLiteral("settingsPage"));
    QVERIFY(pageView);
    QTRY_VERIFY(pageView->property("implicitHeight").toReal() > 0);

    // Built anew while shown: the view first lets go of the old page, then
    // shows the new one; the old page goes only after that.
    QSignalSpy active(&model, &SettingsModel::activePageChanged);
    SettingsPage *fresh = model.createPage(context, SettingsPageType::General);
    QVERIFY(fresh && fresh != old);
    QCOMPARE(active.count(), 2);
    QCOMPARE(active.at(0).at(0).value<SettingsPage *>(), nullptr);
    QCOMPARE(active.at(1).at(0).value<SettingsPage *>(), fresh);
    QCOMPARE(model.activePage(), fresh);
    QVERIFY(old);
    QCOMPARE(model.findPage(SettingsPageType::General), fresh);
    QCOMPARE(model.rowCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(view->property("page").value<QObject *>(), fresh);
    QTRY_VERIFY(pageView->property("implicitHeight").toReal() > 0);

    // The whole list built anew while shown, then the view hidden.
    model.rebuildPages(context);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(model.activePage());
    view->setProperty("shown", false);
    QCOMPARE(model.activeType(), -1);
    QTest::qWait(50);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
