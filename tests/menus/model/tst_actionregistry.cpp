/*
 * Checks the menu action registry on its own, with no account behind it: how ids lead to actions,
 * what state and texts the actions start with, and who deletes them. A case gets a fresh registry
 * from createAppActionRegistry, parented to a plain QObject that init makes and cleanup deletes,
 * so one case's deletions or visibility changes do not reach the next. The application name is set
 * once, before the first registry is built, and two cases look for it in the texts.
 */
#include "menus/model/ActionRegistry.h"
#include "menus/model/RegistryAction.h"
#include "platform/MemoryLogAppender.h"

#include <QAction>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <memory>

class TestActionRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lookUp_data();
    void lookUp();
    void everyIdHasItsOwnAction();
    void enumerationMatchesTheIds();
    void initialState();
    void callEntriesShareATextWhenOnlyOneIsShown();
    void unknownIdGivesNoTextAndIsLogged();
    void idNames_data();
    void idNames();
    void actionDeletedElsewhereIsNoLongerOffered();
    void ownerDeletesTheRegistry();

private:
    QObject *m_owner = nullptr;
    // Owned by m_owner as its child, so it is not deleted by itself.
    ActionRegistry *m_registry = nullptr;
};

void TestActionRegistry::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
}

void TestActionRegistry::init()
{
    m_owner = new QObject;
    m_registry = createAppActionRegistry(m_owner);
}

void TestActionRegistry::cleanup()
{
    // Takes the registry and its actions along. An action that a case deleted earlier has already
    // left its parent.
    delete m_owner;
    m_owner = nullptr;
    m_registry = nullptr;
}

void TestActionRegistry::lookUp_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("exists");

    QTest::newRow("first") << 10000 << true;
    QTest::newRow("inside") << 10015 << true;
    QTest::newRow("last") << 10037 << true;
    QTest::newRow("below range") << 9999 << false;
    // One past the last id, so a range check that is off by one fails here or in the "last" row.
    QTest::newRow("above range") << 10038 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -10000 << false;
}

void TestActionRegistry::lookUp()
{
    QFETCH(int, id);
    QFETCH(bool, exists);

    const int childrenBefore = m_registry->children().size();
    QAction *action = m_registry->action(id);
    QCOMPARE(action != nullptr, exists);
    // The cast gives null for a null action, so the id is read only where an action is expected. A
    // mismatch in the comparison above has already left the function.
    if (exists)
        QCOMPARE(qobject_cast<RegistryAction *>(action)->id(), id);

    // Looking up, even a missing id, makes nothing new.
    QCOMPARE(m_registry->children().size(), childrenBefore);
    // Asking twice has to give the same pointer, and null again for a missing id.
    QCOMPARE(m_registry->action(id), action);
}

void TestActionRegistry::everyIdHasItsOwnAction()
{
    QSet<QAction *> seen;
    for (int id = 10000; id <= 10037; ++id) {
        auto *action = qobject_cast<RegistryAction *>(m_registry->action(id));
        QVERIFY2(action, qPrintable(QString::number(id)));
        QCOMPARE(action->id(), id);
        QCOMPARE(action->parent(), m_registry);
        seen.insert(action);
    }
    // A set drops duplicates, so 10037 - 10000 + 1 = 38 entries mean that no two ids share an
    // action.
    QCOMPARE(seen.size(), 38);
    // Counted from the registry's side as well: an action beyond the 38 ids would fail here though
    // the loop above never meets it.
    QCOMPARE(m_registry->findChildren<RegistryAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 38);
}

void TestActionRegistry::enumerationMatchesTheIds()
{
    const QMetaEnum ids = QMetaEnum::fromType<ActionRegistry::MenuActionId>();
    QCOMPARE(QByteArray(ids.name()), QByteArrayLiteral("MenuActionId"));
    QCOMPARE(ids.keyCount(), 38);
    // The keys have to be declared in id order without a gap: key 0 is 10000, key 37 is 10037.
    for (int i = 0; i < ids.keyCount(); ++i)
        QCOMPARE(ids.value(i), 10000 + i);

    // Pages name these keys.
    QCOMPARE(ids.keyToValue("ActionCopyMeetingLink"), 10020);
    QCOMPARE(ids.keyToValue("ActionEmailMeetingLink"), 10021);
    QCOMPARE(ids.keyToValue("ActionCopyGuestInvitation"), 10022);
    QCOMPARE(ids.keyToValue("ActionEmailGuestInvitation"), 10023);
    QCOMPARE(ids.keyToValue("ActionResetGuestLink"), 10024);
}

void TestActionRegistry::initialState()
{
    const QSet<int> checkable{10010, 10011, 10012, 10013};
    // The chat-history entries have no handler: never shown.
    const QSet<int> hidden{10025, 10026, 10027, 10028, 10029, 10030, 10031};
    // Hidden and disabled go together: 10025 to 10031 are expected to be neither visible nor
    // enabled, the other 31 entries both.
    for (int id = 10000; id <= 10037; ++id) {
        QAction *action = m_registry->action(id);
        const QByteArray tag = QByteArray::number(id);
        QCOMPARE(action->isVisible(), !hidden.contains(id));
        QCOMPARE(action->isEnabled(), !hidden.contains(id));
        QVERIFY2(!action->isChecked(), tag);
        QVERIFY2(!action->text().isEmpty(), tag);
        QCOMPARE(action->isCheckable(), checkable.contains(id));
    }
    QVERIFY(m_registry->action(10000)->text().contains(QStringLiteral("Lumeris")));
}

void TestActionRegistry::callEntriesShareATextWhenOnlyOneIsShown()
{
    QAction *first = m_registry->action(10007);
    QAction *second = m_registry->action(10008);

    // Both shown: they sit side by side and must differ.
    QVERIFY(first->text().contains(QStringLiteral("Lumeris")));
    QVERIFY(first->text() != second->text());

    // The texts are renewed with retranslateActions after each change of visibility; only then is
    // the shared text expected.
    second->setVisible(false);
    m_registry->retranslateActions();
    QCOMPARE(first->text(), second->text());

    second->setVisible(true);
    first->setVisible(false);
    m_registry->retranslateActions();
    QCOMPARE(second->text(), first->text());
}

void TestActionRegistry::unknownIdGivesNoTextAndIsLogged()
{
    // Has to exist before the lookup to record what it logs. The record is then found by the id in
    // its message.
    MemoryLogAppender log;
    QVERIFY(m_registry->actionText(10038).isEmpty());

    const QList<LogEntry> records = log.entriesContaining(QStringLiteral("10038"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().level, 4);
}

void TestActionRegistry::idNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    // A known id ends in its enum key, another one in its plain number: 10015 gives ActionExit,
    // 10038 stays 10038.
    QTest::newRow("key") << 10015 << QStringLiteral("ActionRegistry::MenuActionId::ActionExit");
    QTest::newRow("room key") << 10024 << QStringLiteral("ActionRegistry::MenuActionId::ActionResetGuestLink");
    QTest::newRow("no key") << 10038 << QStringLiteral("ActionRegistry::MenuActionId::10038");
    QTest::newRow("negative") << -3 << QStringLiteral("ActionRegistry::MenuActionId::-3");
}

void TestActionRegistry::idNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(ActionRegistry::actionIdName(id), name);
}

void TestActionRegistry::actionDeletedElsewhereIsNoLongerOffered()
{
    // Leaves a gap in the registry, which must read as null and not as a dangling pointer.
    delete m_registry->action(10005);
    QCOMPARE(m_registry->action(10005), nullptr);

    // Texts can still be renewed, and the registry's own teardown (in
    // cleanup) must not touch the deleted action again.
    m_registry->retranslateActions();
    QVERIFY(m_registry->action(10004));
}

void TestActionRegistry::ownerDeletesTheRegistry()
{
    // An owner of its own, since this case destroys it midway while cleanup still deletes m_owner.
    auto owner = std::make_unique<QObject>();
    QPointer<ActionRegistry> registry = createAppActionRegistry(owner.get());
    // QPointer turns null when its object dies, so it shows the deletion without owning anything.
    QPointer<QAction> exitAction = registry->action(10015);
    QCOMPARE(registry->parent(), owner.get());

    owner.reset();
    QVERIFY(registry.isNull());
    QVERIFY(exitAction.isNull());
}

QTEST_MAIN(TestActionRegistry)
#include "tst_actionregistry.moc"
