// What every tab carries: its identifier, the title with its override, the
// placement and active flag with their signals, closing and the host window.

#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/TabData.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// Checks a single tab on its own, without a model, by calling its setters and counting or ordering
// the signals that follow. Each test builds its own local tabs, so no state passes between them
// and no order is needed. The signals checked here, such as typeChanged, closeTab and closeWindow,
// are the ones a model or a window acts on, so an extra or missing one matters as much as a wrong
// value.
class TestTabData : public QObject
{
    Q_OBJECT

private slots:
    void identifiersAreUniqueAndStable();
    void overrideWinsOverPlainTitle();
    void placementSignalsOnlyOnChange();
    void closing();
    void hostWindowClosesAndForgetsTheWindow();
};

void TestTabData::identifiersAreUniqueAndStable()
{
    TabData first;
    TabData second;
    QVERIFY(first.id() != second.id());
    QCOMPARE(first.id(), first.id());
    // The identifier has to be a form that QUuid can read back to the same value.
    QCOMPARE(QUuid(first.id()), first.uuid());
}

void TestTabData::overrideWinsOverPlainTitle()
{
    TabData tab;
    tab.setTitle(QStringLiteral("A"));
    // Created after the first title is set, so "A" is not counted.
    QSignalSpy titles(&tab, &TabData::titleChanged);
    tab.setTitleOverride(QStringLiteral("B"));
    // The plain title changes underneath the override: no signal is sent and title() still gives
    // "B", but "C" is remembered. Clearing the override with an empty string brings "C" up, which
    // is the second signal.
    tab.setTitle(QStringLiteral("C"));
    QCOMPARE(tab.title(), QStringLiteral("B"));
    tab.setTitleOverride(QString());
    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("B"));
    QCOMPARE(titles.at(1).at(0).toString(), QStringLiteral("C"));
    QCOMPARE(tab.title(), QStringLiteral("C"));
}

void TestTabData::placementSignalsOnlyOnChange()
{
    TabData tab;
    QStringList order;
    connect(&tab, &TabData::typeChanged, this, [&] { order << QStringLiteral("type"); });
    connect(&tab, &TabData::shownChanged, this,
            [&](bool shown) { order << QStringLiteral("shown:%1").arg(shown); });
    QSignalSpy active(&tab, &TabData::isActiveTabChanged);

    tab.setType(TabData::MainWindowTab);
    tab.setType(TabData::MainWindowTab);
    tab.setType(TabData::NotShown);
    // The repeated type in the middle adds nothing. For each real change the type is announced
    // before the shown flag, which arg() prints as 1 or 0.
    QCOMPARE(order, (QStringList{"type", "shown:1", "type", "shown:0"}));

    tab.setActiveTab(true);
    tab.setActiveTab(true);
    QCOMPARE(active.size(), 1);
}

void TestTabData::closing()
{
    TabData tab;
    QSignalSpy closed(&tab, &TabData::closeTab);
    QVERIFY(tab.closeUi());
    QCOMPARE(closed.size(), 1);

    SettingsTabData settings;
    QSignalSpy settingsClosed(&settings, &TabData::closeTab);
    // A settings tab refuses the general close with false and no signal. closeSettings() is the
    // way through, and it sends the same closeTab signal as a plain tab.
    QVERIFY(!settings.closeUi());
    QCOMPARE(settingsClosed.size(), 0);
    QVERIFY(settings.closeSettings());
    QCOMPARE(settingsClosed.size(), 1);
}

void TestTabData::hostWindowClosesAndForgetsTheWindow()
{
    TabData tab;
    // The test owns the window, so being closed merely hides it and it can be shown again for the
    // second half.
    auto window = std::make_unique<QWindow>();
    window->show();
    tab.setHostWindow(window.get(), true);
    QCOMPARE(tab.hostWindow(), window.get());
    emit tab.closeWindow();
    QTRY_VERIFY(!window->isVisible());

    // A tab torn off its window no longer closes it.
    window->show();
    tab.disconnectHostWindow();
    emit tab.closeWindow();
    QVERIFY(window->isVisible());

    // Once the window is deleted, the tab must not be left with a pointer to it.
    window.reset();
    QCOMPARE(tab.hostWindow(), nullptr);
}

QTEST_MAIN(TestTabData)
#include "tst_tabdata.moc"
