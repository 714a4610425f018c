// The main window's tabs model and the list of every session: order, the
// active tab, moves, re-filing by placement, dragging a tab back from its
// own window, and the signals the tab bar and the menus follow.

#include "ui/sessions/manager/CommsSessionListModel.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/TabData.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

// Checks the tabs model by driving it through its public calls and comparing the resulting row
// order, the active tab and the signals sent. Qt Test calls init() and cleanup() around each test
// function and each data row, so every case starts with an empty model, watched by a
// QAbstractItemModelTester that reports broken model rules as test failures. Plain tabs come from
// tab(), which keeps them alive in m_tabs, while the model is handed raw pointers. Tests that put
// their own local session or settings tabs into the model have to get them out again before those
// objects go out of scope, because the model lives on until cleanup().
class TestTabbedCommunicationsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addingAnnouncesCountAndTabs();
    void newTabsComeFirstAndActive();
    void activatingClearsTheAttentionMark();
    void removingKeepsOneActive();
    void moveTab_data();
    void moveTab();
    void currentTabToFront();
    void placementRefilesSessionTabs();
    void dropTargetGivenAgainTakesTheNewSide_data();
    void dropTargetGivenAgainTakesTheNewSide();
    void draggedTabComesBackFromItsWindow();
    void rolesByKind();
    void settingsTabClosesItself();
    void sessionListModel();

private:
    TabData *tab(const QString &title);
    QStringList titles() const;

    std::unique_ptr<TabbedCommunicationsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::vector<std::unique_ptr<TabData>> m_tabs;
};

void TestTabbedCommunicationsModel::init()
{
    m_model = std::make_unique<TabbedCommunicationsModel>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// The order matters: the tester watches the model, and the model was given raw pointers to the
// tabs, so each goes before what it refers to. Left to the members' own destruction, m_tabs would
// go first, as it is declared last.
void TestTabbedCommunicationsModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_tabs.clear();
}

// The returned pointer stays owned by m_tabs and is valid until cleanup(). Growing the vector
// moves the unique_ptrs, not the tabs, so pointers handed out earlier stay good.
TabData *TestTabbedCommunicationsModel::tab(const QString &title)
{
    m_tabs.push_back(std::make_unique<TabData>());
    m_tabs.back()->setTitle(title);
    return m_tabs.back().get();
}

QStringList TestTabbedCommunicationsModel::titles() const
{
    QStringList result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result << m_model->tabAt(row)->title();
    return result;
}

// Logs all five signals into one list, because separate spies could count them but not show their
// order relative to each other.
void TestTabbedCommunicationsModel::addingAnnouncesCountAndTabs()
{
    QStringList events;
    TabbedCommunicationsModel *model = m_model.get();
    // The bool goes through arg() as a number, so "sessions:1" means true.
    connect(model, &TabbedCommunicationsModel::hasSessionsChanged, this,
            [&](bool on) { events << QStringLiteral("sessions:%1").arg(on); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [&] { events << QStringLiteral("inserted"); });
    connect(model, &TabbedCommunicationsModel::activeTabChanged, this, [&] { events << QStringLiteral("active"); });
    connect(model, &TabbedCommunicationsModel::countChanged, this,
            [&](int count) { events << QStringLiteral("count:%1").arg(count); });
    connect(model, &TabbedCommunicationsModel::hasMultipleTabsChanged, this,
            [&](bool on) { events << QStringLiteral("multiple:%1").arg(on); });

    // The first tab flips hasSessions before the row goes in, while the count follows after the
    // new tab is active. No "multiple" is expected yet, since one tab is not several.
    model->addTab(tab("A"), 0);
    QCOMPARE(events, (QStringList{"sessions:1", "inserted", "active", "count:1"}));
    events.clear();
    // Going from one tab to two is what flips hasMultipleTabs, and hasSessions stays silent
    // because it was true already. The third tab below crosses neither threshold, so just the
    // insert, the activation and the count remain.
    model->addTab(tab("B"), 0);
    QCOMPARE(events, (QStringList{"inserted", "active", "count:2", "multiple:1"}));
    events.clear();
    model->addTab(tab("C"), 0);
    QCOMPARE(events, (QStringList{"inserted", "active", "count:3"}));
    events.clear();
    // A tab listed already is not added twice.
    model->addTab(model->tabAt(1), 0);
    QVERIFY(events.isEmpty());
    QCOMPARE(model->count(), 3);
}

// With 0 as the second argument a new tab lands in row 0 and takes the active flag from the tab
// that had it. Other tests rely on this: they add titles in reverse to get A, B, C.
void TestTabbedCommunicationsModel::newTabsComeFirstAndActive()
{
    TabData *a = tab("A");
    TabData *b = tab("B");
    m_model->addTab(a, 0);
    m_model->addTab(b, 0);
    QCOMPARE(titles(), (QStringList{"B", "A"}));
    QVERIFY(b->isActiveTab());
    QVERIFY(!a->isActiveTab());
    QCOMPARE(m_model->activeTab(), b);
}

void TestTabbedCommunicationsModel::activatingClearsTheAttentionMark()
{
    TabData *a = tab("A");
    TabData *b = tab("B");
    TabData *c = tab("C");
    m_model->addTab(a, 0);
    m_model->addTab(b, 0);
    m_model->addTab(c, 0);
    // Marking the tab twice has to signal once, since the second call changes nothing. The spy
    // watches a alone, so marking b does not count.
    QSignalSpy marked(a, &TabData::needsAttentionChanged);
    a->setNeedsAttention(true);
    a->setNeedsAttention(true);
    b->setNeedsAttention(true);
    QCOMPARE(marked.count(), 1);

    // Only the tab made active loses its mark, also through a move to the front.
    m_model->setCurrentIndex(1);
    QVERIFY(!b->needsAttention());
    QVERIFY(a->needsAttention());
    m_model->setCurrentTab(a, true);
    QVERIFY(!a->needsAttention());
    // The second signal is the mark being cleared, hence the false argument.
    QCOMPARE(marked.count(), 2);
    QCOMPARE(marked.last().first().toBool(), false);
    QCOMPARE(m_model->tabAt(0), a);

    // A share that came into a session tab counts as seen once it is active.
    CommsSessionUiData session(nullptr);
    m_model->addTab(&session, 0);
    // Adding the session made it active, so a has to take over first. Otherwise the later
    // setCurrentTab() would not be a change of the active tab.
    m_model->setCurrentTab(a, false);
    session.setUncheckedIncomingShare(true);
    m_model->setCurrentTab(&session, false);
    QVERIFY(!session.uncheckedIncomingShare());
    // The session is a local object, so it has to leave the model before this function returns.
    m_model->removeTab(&session);
}

void TestTabbedCommunicationsModel::removingKeepsOneActive()
{
    TabData *a = tab("A");
    TabData *b = tab("B");
    TabData *c = tab("C");
    m_model->addTab(a, 0);
    m_model->addTab(b, 0);
    m_model->addTab(c, 0);
    // From C, B, A the middle tab is made active, so that its removal leaves a neighbour on both
    // sides. The model picks c, now row 0, and not a.
    m_model->setCurrentIndex(1);
    QCOMPARE(m_model->activeTab(), b);
    m_model->removeTab(b);
    QCOMPARE(titles(), (QStringList{"C", "A"}));
    QCOMPARE(m_model->activeTab(), c);
    QVERIFY(c->isActiveTab());

    // Removing a, which is not active, leaves c as the last tab. The spies are created after this
    // so that they see nothing but the final removal.
    m_model->removeTab(a);
    QSignalSpy active(m_model.get(), &TabbedCommunicationsModel::activeTabChanged);
    QSignalSpy sessions(m_model.get(), &TabbedCommunicationsModel::hasSessionsChanged);
    m_model->removeTab(c);
    QCOMPARE(m_model->activeTab(), nullptr);
    // Emptying the list sets the active tab to null without sending activeTabChanged. What tells
    // listeners is hasSessionsChanged(false), so code that follows the active tab must handle that
    // signal too.
    QCOMPARE(active.size(), 0);
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.at(0).at(0).toBool(), false);
}

// The target is the row, counted before the move, in front of which the tab is put. Moving 0 to 3
// in A, B, C, D puts A before D and gives B, C, A, D, and 4, the row count, means the end. A
// target equal to the source or one past it leaves the tab where it is, so no move may be
// signalled. Valid sources are 0 to 3, which makes 4 out of range.
void TestTabbedCommunicationsModel::moveTab_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("moved");
    QTest::newRow("first before the last") << 0 << 3 << QStringList{"B", "C", "A", "D"} << true;
    QTest::newRow("first to the end") << 0 << 4 << QStringList{"B", "C", "D", "A"} << true;
    QTest::newRow("last to the front") << 3 << 0 << QStringList{"D", "A", "B", "C"} << true;
    QTest::newRow("onto itself") << 2 << 2 << QStringList{"A", "B", "C", "D"} << false;
    QTest::newRow("before its successor") << 2 << 3 << QStringList{"A", "B", "C", "D"} << false;
    QTest::newRow("out of range") << 4 << 0 << QStringList{"A", "B", "C", "D"} << false;
}

void TestTabbedCommunicationsModel::moveTab()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    QFETCH(bool, moved);
    // Each tab is added in front of the previous one, so the reversed list ends up as A, B, C, D.
    for (const char *title : {"D", "C", "B", "A"})
        m_model->addTab(tab(QString::fromLatin1(title)), 0);
    QSignalSpy moves(m_model.get(), &QAbstractItemModel::rowsMoved);
    m_model->moveTab(from, to);
    QCOMPARE(titles(), order);
    QCOMPARE(moves.size(), moved ? 1 : 0);
}

// Bringing C forward from A, B, C shifts the others down but keeps their order. Asking again for a
// tab that is already in front must not send rowsMoved.
void TestTabbedCommunicationsModel::currentTabToFront()
{
    for (const char *title : {"C", "B", "A"})
        m_model->addTab(tab(QString::fromLatin1(title)), 0);
    TabData *c = m_model->tabAt(2);
    m_model->setCurrentTab(c, true);
    QCOMPARE(titles(), (QStringList{"C", "A", "B"}));
    QCOMPARE(m_model->activeTab(), c);
    QSignalSpy moves(m_model.get(), &QAbstractItemModel::rowsMoved);
    m_model->setCurrentTab(c, true);
    QCOMPARE(moves.size(), 0);
    QVERIFY(c->isActiveTab());
}

void TestTabbedCommunicationsModel::placementRefilesSessionTabs()
{
    CommsSessionUiData session(nullptr);
    // This connection lets setType() alone file the session in or out of the model. The test never
    // calls addTab() or removeTab() for it.
    connect(&session, &TabData::typeChanged, m_model.get(), &TabbedCommunicationsModel::updateTab);
    m_model->addTab(tab("A"), 0);
    QSignalSpy detached(m_model.get(), &TabbedCommunicationsModel::commsTabDetached);
    QSignalSpy attached(m_model.get(), &TabbedCommunicationsModel::commsTabAttached);

    session.setType(TabData::MainWindowTab);
    QCOMPARE(m_model->tabAt(0), &session);
    QCOMPARE(attached.size(), 1);
    QCOMPARE(m_model->activeTab(), &session);

    // Moving to its own window takes the session out of the list and reports it as detached, with
    // the session as the argument.
    session.setType(TabData::OwnWindow);
    QCOMPARE(m_model->count(), 1);
    QCOMPARE(detached.size(), 1);
    QCOMPARE(detached.at(0).at(0).value<CommsSessionUiData *>(), &session);

    session.setType(TabData::MainWindowTab);
    // Not being shown also removes the tab, but it is no detachment: the detached count stays at 1
    // while attached has reached 2. The session is out of the model at this point, so it needs no
    // removal before it is destroyed.
    session.setType(TabData::NotShown);
    QCOMPARE(m_model->count(), 1);
    QCOMPARE(attached.size(), 2);
    QCOMPARE(detached.size(), 1);
}

// C is dragged from A, B, C onto A. Before A gives C, A, B and after A gives A, C, B, so the order
// shows which side was used. In the mixed rows the second call has to win, even though the target
// tab is the same.
void TestTabbedCommunicationsModel::dropTargetGivenAgainTakesTheNewSide_data()
{
    QTest::addColumn<bool>("firstBefore");
    QTest::addColumn<bool>("secondBefore");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("after, then before") << false << true << QStringList{"C", "A", "B"};
    QTest::newRow("before, then after") << true << false << QStringList{"A", "C", "B"};
    QTest::newRow("after twice") << false << false << QStringList{"A", "C", "B"};
}

void TestTabbedCommunicationsModel::dropTargetGivenAgainTakesTheNewSide()
{
    QFETCH(bool, firstBefore);
    QFETCH(bool, secondBefore);
    QFETCH(QStringList, order);
    for (const char *title : {"C", "B", "A"})
        m_model->addTab(tab(QString::fromLatin1(title)), 0);
    // These tabs are in the list already and are not connected to updateTab() here, so setting the
    // type marks their placement without moving them.
    for (int row = 0; row < 3; ++row)
        m_model->tabAt(row)->setType(TabData::MainWindowTab);
    TabData *a = m_model->tabAt(0);
    m_model->setDraggedTabData(m_model->tabAt(2));
    m_model->setDropTarget(a, firstBefore);
    m_model->setDropTarget(a, secondBefore);
    m_model->finalizeDrag();
    QCOMPARE(titles(), order);
    QCOMPARE(m_model->draggedTabData(), nullptr);
}

void TestTabbedCommunicationsModel::draggedTabComesBackFromItsWindow()
{
    CommsSessionUiData session(nullptr);
    session.setTitle(QStringLiteral("S"));
    // The session starts outside the model, so the drop has to file it through its type change.
    connect(&session, &TabData::typeChanged, m_model.get(), &TabbedCommunicationsModel::updateTab);
    m_model->addTab(tab("B"), 0);
    m_model->addTab(tab("A"), 0);
    TabData *b = m_model->tabAt(1);
    session.setType(TabData::OwnWindow);
    auto *window = new QWindow;
    session.setHostWindow(window, false);
    // The window goes when asked to close, as a communications window does.
    connect(&session, &TabData::closeWindow, window, &QObject::deleteLater);
    QSignalSpy attached(m_model.get(), &TabbedCommunicationsModel::commsTabAttached);

    m_model->setDraggedTabData(&session);
    m_model->setDropTarget(b, false);
    // The call returns before the tab is filed, so the count is still 2. QTRY_COMPARE then keeps
    // processing events, which the window's deleteLater() needs as well, until the attachment is
    // reported.
    m_model->finalizeDragAsync();
    QCOMPARE(m_model->count(), 2);
    QTRY_COMPARE(attached.size(), 1);
    QCOMPARE(session.type(), int(TabData::MainWindowTab));
    // Dropping after B, the last of A and B, puts S at the end.
    QCOMPARE(titles(), (QStringList{"A", "B", "S"}));
    QCOMPARE(m_model->draggedTabData(), nullptr);
    m_model->removeTab(&session);
}

// Both kinds sit in one model, so a view asks for the item type first. A role that belongs to the
// other kind gives a null pointer, while the general TabDataRole works for the session as well.
void TestTabbedCommunicationsModel::rolesByKind()
{
    SettingsTabData settings;
    CommsSessionUiData session(nullptr);
    m_model->addTab(&settings, 0);
    m_model->addTab(&session, 0);
    // The session was added last and is therefore row 0. These indexes are not persistent, so they
    // are used before rows are removed below.
    const QModelIndex sessionRow = m_model->index(0);
    const QModelIndex settingsRow = m_model->index(1);
    QCOMPARE(sessionRow.data(TabbedCommunicationsModel::ItemTypeRole).toInt(),
             int(TabbedCommunicationsModel::CommsSessionTab));
    QCOMPARE(settingsRow.data(TabbedCommunicationsModel::ItemTypeRole).toInt(),
             int(TabbedCommunicationsModel::SettingsTab));
    QCOMPARE(settingsRow.data(TabbedCommunicationsModel::CommsSessionUiDataRole).value<CommsSessionUiData *>(),
             nullptr);
    QCOMPARE(settingsRow.data(TabbedCommunicationsModel::SettingsTabDataRole).value<SettingsTabData *>(),
             &settings);
    QCOMPARE(sessionRow.data(TabbedCommunicationsModel::TabDataRole).value<TabData *>(), &session);
    // Row 5 is past the two rows, so the index carries no data.
    QVERIFY(!m_model->index(5).data(TabbedCommunicationsModel::TabDataRole).isValid());
    QCOMPARE(m_model->findTab(settings.uuid()), &settings);
    m_model->removeTab(&session);
    m_model->removeTab(&settings);
}

void TestTabbedCommunicationsModel::settingsTabClosesItself()
{
    // The test never deletes the tab, as closing has to do that. QPointer turns null by itself
    // once the object is gone, which makes the deletion visible.
    QPointer<SettingsTabData> settings = new SettingsTabData;
    connect(settings.data(), &TabData::closeTab, m_model.get(), &TabbedCommunicationsModel::closeSettingsTab);
    m_model->addTab(settings, 0);
    QSignalSpy closing(m_model.get(), &TabbedCommunicationsModel::settingsTabClosing);
    // The tab bar's close does not close the settings tab.
    m_model->closeActiveTab();
    QCOMPARE(m_model->count(), 1);
    QVERIFY(settings->closeSettings());
    QCOMPARE(closing.size(), 1);
    QCOMPARE(m_model->count(), 0);
    // The row is gone as soon as closeSettings() returns, but the object may be deleted later from
    // the event loop, so this check waits.
    QTRY_VERIFY(!settings);
}

// Works on its own list model and tester, not on those from init().
void TestTabbedCommunicationsModel::sessionListModel()
{
    CommsSessionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    CommsSessionUiData first(nullptr);
    CommsSessionUiData second(nullptr);
    model.append(&first);
    model.append(&second);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1).data(CommsSessionListModel::CommsSessionUiDataRole).value<CommsSessionUiData *>(),
             &second);
    model.remove(&first);
    // Removing a session that is no longer listed has to change nothing: one row is left, and it
    // is second.
    model.remove(&first);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data(CommsSessionListModel::CommsSessionUiDataRole).value<CommsSessionUiData *>(),
             &second);
}

QTEST_MAIN(TestTabbedCommunicationsModel)
#include "tst_tabbedcommunicationsmodel.moc"
