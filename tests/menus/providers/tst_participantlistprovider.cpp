// A session window's participant list: one submenu per participant with a
// contact, in the participants' order, titled with the participant's name
// and holding the participant actions; entries found by participant, so
// that a row the list cannot show never moves or removes another's entry.
// The entries show while the session is a live meeting; a participant
// whose contact is not in the user's list keeps a hidden, empty entry.

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/ParticipantListProvider.h"
#include "tests/support/SignedInCore.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

// Drives a ParticipantListProvider from a plain QStandardItemModel and compares the menu it fills
// with the expected texts. init() makes a fresh menu, model and owner object for each run. The
// test then calls makeProvider(), changes the model, a participant or the session, and reads the
// menu back through shown(). row() makes participants on demand and finds them again by object
// name, so a row rebuilt with the same name carries the same participant. The provider is a child
// of the menu, so it ends when cleanup() resets m_menu.
class TestParticipantListProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entriesFollowTheRows_data();
    void entriesFollowTheRows();
    void departedParticipantLeavesTheMenu();
    void entriesHoldTheParticipantActions_data();
    void entriesHoldTheParticipantActions();
    void titlesArePlainShortTexts_data();
    void titlesArePlainShortTexts();
    void entriesShowWhileTheSessionIsAMeeting_data();
    void entriesShowWhileTheSessionIsAMeeting();

private:
    // A row per name: "" a row without a participant, "-X" participant X
    // without a contact, "0X" participant X whose contact is not in the
    // user's list (contact key 0).
    QStandardItem *row(const QString &name);
    void makeProvider(const QStringList &names, CommunicationSession *session = nullptr);
    // The menu's texts after the list's heading; a hidden entry's in
    // parentheses.
    QStringList shown() const;

    // Started once in initTestCase() and shared by all the tests, unlike the members below, which
    // init() replaces for each run.
    SignedInCore m_core{QStringLiteral("participants@lumeris.test"), QStringLiteral("Pia Participant")};
    std::unique_ptr<QStandardItemModel> m_model;
    // Checks every signal of m_model against the rules of item models and reports a breach as a
    // failure of the running test.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<MenuModel> m_menu;
    // Parent of the participants that row() makes; each contact is in turn a child of its
    // participant, so resetting this one object frees them all.
    std::unique_ptr<QObject> m_people;
    // Not owned here: it is valid from makeProvider() until cleanup() resets the menu.
    ParticipantListProvider *m_provider = nullptr;
    // Starts at 1 because key 0 stands for a contact that is not in the user's list. It is not
    // reset between runs, so no two listed contacts share a key.
    int m_nextContactKey = 1;
};

void TestParticipantListProvider::initTestCase()
{
    QVERIFY(m_core.start());
}

void TestParticipantListProvider::init()
{
    m_people = std::make_unique<QObject>();
    m_model = std::make_unique<QStandardItemModel>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_menu = std::make_unique<MenuModel>(nullptr, MenuBarWindowType::ECommunicationsWindow);
    // The heading is the menu's first item, which is why shown() starts at index 1 and
    // entriesFollowTheRows() checks index 0 on its own.
    m_menu->insertSpecialItem(QStringLiteral("Participants"), 0);
}

void TestParticipantListProvider::cleanup()
{
    // The menu goes first and takes the provider with it, while the model and the participants the
    // provider works on still exist.
    m_menu.reset();
    m_tester.reset();
    m_model.reset();
    m_people.reset();
}

// Returns a new item without an owner; the caller must hand it to a model. The item's text keeps
// the marker, so "0Xu" sorts by its "0", while the participant is called "Xu".
QStandardItem *TestParticipantListProvider::row(const QString &name)
{
    auto *item = new QStandardItem(name);
    // The participant role stays unset here, so reading it gives an invalid QVariant and not a
    // null object pointer.
    if (name.isEmpty())
        return item;
    const bool withContact = !name.startsWith(QLatin1Char('-'));
    const bool listed = !name.startsWith(QLatin1Char('0'));
    // Cuts the marker off: "-Xu" and "0Xu" both become "Xu", and "Ana" stays as it is.
    const QString shownName = withContact && listed ? name : name.mid(1);
    CommsSessionParticipant *participant = m_people->findChild<CommsSessionParticipant *>(shownName);
    if (!participant) {
        // The id is "p-" and the name, as in "p-Ana"; tests pass it to itemFor() and expect it
        // from participantIds().
        participant = new CommsSessionParticipant(QStringLiteral("p-") + shownName, shownName,
                                                  shownName + QStringLiteral("@lumeris.test"), 3, false,
                                                  QStringLiteral("conf"), m_people.get());
        participant->setObjectName(shownName);
        if (withContact) {
            auto *contact =
                new Contact(shownName, shownName + QStringLiteral("@lumeris.test"), shownName, participant);
            // An unlisted contact simply never gets a key set.
            if (listed)
                contact->setContactKey(m_nextContactKey++);
            participant->setContact(contact);
        }
    }
    // The base type is spelled out because a QVariant keeps the type it was made with; leaving it
    // to deduction would store a CommsSessionParticipant pointer instead.
    item->setData(QVariant::fromValue<QObject *>(participant), CoreParticipantsSource::ParticipantRole);
    return item;
}

// Fills the model before the provider exists, so the provider meets these rows as already present
// and only later changes reach it as model signals.
void TestParticipantListProvider::makeProvider(const QStringList &names, CommunicationSession *session)
{
    for (const QString &name : names)
        m_model->appendRow(row(name));
    m_provider = new ParticipantListProvider(m_menu.get(), m_model.get(), nullptr, m_core.account(), nullptr,
                                             session, m_menu.get());
}

QStringList TestParticipantListProvider::shown() const
{
    QStringList texts;
    for (int index = 1; index < m_menu->count(); ++index) {
        const MenuBarItem *item = m_menu->itemAt(index);
        texts << (item->isVisible() ? item->text() : QStringLiteral("(%1)").arg(item->text()));
    }
    return texts;
}

void TestParticipantListProvider::entriesFollowTheRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("change");
    // first and last are an inclusive range of rows for "insert", "remove" and "reset"; "none" and
    // "sort" ignore them.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("expected");

    const QStringList four{"Ana", "Bo", "Cy", "Di"};
    QTest::newRow("model order") << QStringList{"Cy", "Ana", "Bo"} << "none" << 0 << 0
                                 << QStringList{"Cy", "Ana", "Bo"};
    QTest::newRow("insert in the middle") << QStringList{"Ana", "Cy"} << "insert" << 1 << 1
                                          << QStringList{"Ana", "New1", "Cy"};
    QTest::newRow("insert at the front") << QStringList{"Ana"} << "insert" << 0 << 0 << QStringList{"New0", "Ana"};
    QTest::newRow("remove rows 1 to 2 of 4") << four << "remove" << 1 << 2 << QStringList{"Ana", "Di"};
    QTest::newRow("sorted anew") << QStringList{"Di", "Bo", "Ana"} << "sort" << 0 << 0
                                 << QStringList{"Ana", "Bo", "Di"};
    // Rows 0 to 1 of the four are put back after the reset, so Ana and Bo remain.
    QTest::newRow("reset with fewer rows") << four << "reset" << 0 << 1 << QStringList{"Ana", "Bo"};
    // Rows the list cannot show keep the others in place.
    QTest::newRow("remove after a row without participant")
        << QStringList{"Ana", "", "Bo", "Cy"} << "remove" << 2 << 2 << QStringList{"Ana", "Cy"};
    QTest::newRow("remove after a participant without contact")
        << QStringList{"Ana", "-Xu", "Bo", "Cy"} << "remove" << 2 << 2 << QStringList{"Ana", "Cy"};
    QTest::newRow("remove a participant without contact")
        << QStringList{"Ana", "-Xu", "Bo"} << "remove" << 1 << 1 << QStringList{"Ana", "Bo"};
    QTest::newRow("sorted with a row without contact")
        << QStringList{"Di", "-Xu", "Ana"} << "sort" << 0 << 0 << QStringList{"Ana", "Di"};
    // An unlisted contact's participant keeps a hidden entry in its place.
    QTest::newRow("unlisted contact in model order")
        << QStringList{"Bo", "0Xu", "Ana"} << "none" << 0 << 0 << QStringList{"Bo", "()", "Ana"};
    QTest::newRow("remove an unlisted contact")
        << QStringList{"Ana", "0Xu", "Bo"} << "remove" << 1 << 1 << QStringList{"Ana", "Bo"};
    QTest::newRow("remove after an unlisted contact")
        << QStringList{"Ana", "0Xu", "Bo", "Cy"} << "remove" << 2 << 2 << QStringList{"Ana", "()", "Cy"};
    // The sort goes by the item's text, and the digit in "0Xu" comes before the letters, so the
    // hidden entry moves to the front.
    QTest::newRow("sorted with an unlisted contact")
        << QStringList{"Di", "0Xu", "Ana"} << "sort" << 0 << 0 << QStringList{"()", "Ana", "Di"};
}

void TestParticipantListProvider::entriesFollowTheRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, change);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, expected);

    makeProvider(rows);
    if (change == QLatin1String("insert")) {
        // Each new row is named after its index, so inserting at 1 between Ana and Cy gives
        // "New1".
        for (int index = first; index <= last; ++index)
            m_model->insertRow(index, row(QStringLiteral("New%1").arg(index)));
    } else if (change == QLatin1String("remove")) {
        // removeRows() takes a count, not an end: rows 1 to 2 give 2 - 1 + 1 = 2 rows.
        m_model->removeRows(first, last - first + 1);
    } else if (change == QLatin1String("sort")) {
        // Sorting announces a changed layout and no inserted or removed rows, so the provider has
        // to reorder its entries from that signal.
        m_model->sort(0);
    } else if (change == QLatin1String("reset")) {
        // The replacement items are built before clear() deletes the old ones. row() finds the
        // same participants again because they belong to m_people and not to the model.
        QList<QStandardItem *> kept;
        for (int index = first; index <= last; ++index)
            kept << row(rows.at(index));
        m_model->clear();
        for (QStandardItem *item : kept)
            m_model->appendRow(item);
    }
    QCOMPARE(shown(), expected);
    // The heading is not the provider's own item and has to survive every kind of change, a reset
    // included.
    QCOMPARE(m_menu->itemAt(0)->text(), QStringLiteral("Participants"));
}

void TestParticipantListProvider::departedParticipantLeavesTheMenu()
{
    makeProvider({"Ana", "Bo"});
    // Only the participant object goes; its row stays in the model. The entry must therefore leave
    // because of the object's destruction, not because of a row signal.
    delete m_people->findChild<CommsSessionParticipant *>(QStringLiteral("Ana"));
    QCOMPARE(shown(), QStringList{"Bo"});
    QCOMPARE(m_provider->participantIds(), QStringList{"p-Bo"});
}

void TestParticipantListProvider::entriesHoldTheParticipantActions_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("participantId");
    QTest::addColumn<bool>("withActions");

    QTest::newRow("listed contact") << "Ana" << "p-Ana" << true;
    QTest::newRow("unlisted contact") << "0Xu" << "p-Xu" << false;
}

void TestParticipantListProvider::entriesHoldTheParticipantActions()
{
    QFETCH(QString, row);
    QFETCH(QString, participantId);
    QFETCH(bool, withActions);

    makeProvider({row});
    MenuBarItem *entry = m_provider->itemFor(participantId);
    QVERIFY(entry);
    // A missing submenu and an empty one count alike: either makes the left side false, which is
    // what the unlisted contact expects.
    QCOMPARE(entry->menuModel() && entry->menuModel()->count() > 0, withActions);
    if (!withActions)
        return;
    // The contact's own actions act on the participant's contact: its
    // submenu and at least one entry of it can be chosen.
    MenuBarItem *contactMenu = nullptr;
    // Finds the contact's submenu by its shape, as a child with a filled menu of its own; if
    // several match, the last one is used.
    for (int i = 0; i < entry->menuModel()->count(); ++i) {
        MenuBarItem *child = entry->menuModel()->itemAt(i);
        if (child->menuModel() && child->menuModel()->count() > 0)
            contactMenu = child;
    }
    QVERIFY(contactMenu);
    QTRY_VERIFY(contactMenu->isEnabled() && contactMenu->isVisible());
    bool anyLive = false;
    for (int i = 0; i < contactMenu->menuModel()->count(); ++i) {
        const MenuBarItem *action = contactMenu->menuModel()->itemAt(i);
        // Separators are left out, since an enabled and visible separator is nothing a user could
        // choose.
        anyLive = anyLive || (!action->isSeparator() && action->isEnabled() && action->isVisible());
    }
    QVERIFY(anyLive);
}

void TestParticipantListProvider::entriesShowWhileTheSessionIsAMeeting_data()
{
    QTest::addColumn<bool>("meetingAtFirst");
    QTest::addColumn<bool>("meetingThen");
    QTest::addColumn<QStringList>("expected");

    // The unlisted participant in the middle reads "()" in both lists: a meeting shows the other
    // entries but never that one.
    const QStringList hidden{"(Ana)", "()", "(Bo)"};
    const QStringList shownOnes{"Ana", "()", "Bo"};
    QTest::newRow("no meeting") << false << false << hidden;
    QTest::newRow("a meeting") << true << true << shownOnes;
    QTest::newRow("becomes a meeting") << false << true << shownOnes;
    QTest::newRow("meeting ends") << true << false << hidden;
}

void TestParticipantListProvider::entriesShowWhileTheSessionIsAMeeting()
{
    QFETCH(bool, meetingAtFirst);
    QFETCH(bool, meetingThen);
    QFETCH(QStringList, expected);

    // Both objects end when the function returns, before cleanup() runs, so the provider also
    // lives through the end of its session.
    CommunicationSession session;
    LiveMeetingSession meeting;
    if (meetingAtFirst)
        session.setLiveMeetingSession(&meeting);
    makeProvider({"Ana", "0Xu", "Bo"}, &session);
    // In the two rows without a change this sets the same value again, which must leave the
    // entries as they are.
    session.setLiveMeetingSession(meetingThen ? &meeting : nullptr);
    QCOMPARE(shown(), expected);
}

void TestParticipantListProvider::titlesArePlainShortTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ampersand") << "R&D" << "R&&D";
    // The text is expected unchanged: tags are neither removed nor escaped.
    QTest::newRow("markup") << "<b>Ana</b>" << "<b>Ana</b>";
    QTest::newRow("exactly 60") << QString(60, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
    // 59 characters and the ellipsis make 60, the longest title that is kept whole.
    QTest::newRow("61") << QString(61, QLatin1Char('x')) << QString(59, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("no name") << " " << ParticipantListProvider::unnamedText();
}

void TestParticipantListProvider::titlesArePlainShortTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    makeProvider({"Ana"});
    auto *participant = m_people->findChild<CommsSessionParticipant *>(QStringLiteral("Ana"));
    auto *contact = qobject_cast<Contact *>(participant->contact());
    // The name changes after the entry exists, so this covers the update of a title and not just
    // its first setting.
    contact->setValue(ContactProperties::DisplayName, name);
    // The fetched variable hides the method of the same name, hence this->.
    QCOMPARE(this->shown(), QStringList{shown});
}

QTEST_MAIN(TestParticipantListProvider)
#include "tst_participantlistprovider.moc"
