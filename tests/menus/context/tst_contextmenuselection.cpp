// The menus of the main window's selection: the entries each kind of
// selection gets (contacts and their groups, history entries, voice mails),
// what the entries run, and the combined menu of both selections.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "menus/context/CombinedSelectionSource.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/model/MenuModel.h"
#include "menus/model/RegistryAction.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/UrlRecorder.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// These two ids tie the groups made in initTestCase to the contacts that join them. The values
// also stand inside expected strings: groupEntriesReachTheirReceivers compares with "add 1 " and
// "remove 2 ", so a changed id needs those strings changed too. groupNamesShowTheirAmpersands adds
// a group 3 beside them.
constexpr int family = 1;
constexpr int team = 2;

// Stands in for the UI controller's two group slots.
class GroupReceiver : public QObject
{
    Q_OBJECT

public:
    // One line per slot run, in the order the entries were triggered. init() empties it, because
    // the receiver itself lives through the whole run.
    QStringList calls;

public slots:
    void onItemValueAction() { note(QStringLiteral("add")); }
    void onItemFlagAction() { note(QStringLiteral("remove")); }

private:
    // Writes down what the triggering entry carries: the group id from its data and the contact
    // keys from its "coreItemIds" property. Triggering Family for one contact with key 12 notes
    // "add 1 12"; two keys would be joined by a comma.
    void note(const QString &kind)
    {
        // sender() is set only while a signal is running the slot, so the two slots must be
        // reached through a connection to a QAction. A direct call would leave a null pointer
        // here.
        auto *action = qobject_cast<QAction *>(sender());
        QStringList ids;
        for (const QVariant &id : action->property("coreItemIds").toList())
            ids << id.toString();
        calls << QStringLiteral("%1 %2 %3").arg(kind, action->data().toString(), ids.join(QLatin1Char(',')));
    }
};

// The handler's own entries as the user sees them: the core's rows left
// out, repeated, leading and trailing separators collapsed (as the menu
// shows them), a disabled entry marked, a submenu with its entries.
QStringList outline(QMenu *menu)
{
    // The result is compared literally with the expected lists, so its format is part of the test
    // data. A disabled submenu without entries becomes "Re&move from Group (off)[]": the mark
    // comes before the brackets, and mnemonic ampersands stay in the text.
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            // A separator counts only after an entry, and once. Leaving out the core's rows can
            // bring separators next to each other: separator, A, separator, core row, separator, B
            // gives A, "|", B.
            if (!entries.isEmpty() && entries.last() != QLatin1String("|"))
                entries << QStringLiteral("|");
            continue;
        }
        // The cast gives null for a plain QAction, which is then kept. A row with a submenu is
        // kept whatever its id is.
        auto *registered = qobject_cast<RegistryAction *>(action);
        // Rows of the core carry their action type as id; the handler's
        // entries carry none.
        if (registered && registered->id() != 0 && !action->menu())
            continue;
        QString text = action->text();
        if (!action->isEnabled())
            text += QStringLiteral(" (off)");
        // Only the texts of the children are listed; a disabled child looks the same as an enabled
        // one.
        if (QMenu *submenu = action->menu()) {
            QStringList names;
            for (QAction *child : submenu->actions())
                names << child->text();
            text += QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        entries << text;
    }
    // The loop above cannot know whether an entry will still follow a separator, so one left at
    // the end is taken off here.
    while (!entries.isEmpty() && entries.last() == QLatin1String("|"))
        entries.removeLast();
    return entries;
}

// Searches depth first and returns the first exact match, so a submenu is searched before the
// entries below it. The text must include its ampersands as set on the action. "Team" is found
// under whichever group submenu offers it. Returns null if nothing matches.
QAction *entryNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (QMenu *submenu = action->menu()) {
            if (QAction *found = entryNamed(submenu, text))
                return found;
        }
    }
    return nullptr;
}

} // namespace

// One signed-in core serves the whole run, while the trackers and the handler are made anew for
// every test function and data row. A test fills m_lists, and for the combined menu m_active too,
// then calls show(), which asks the handler for a menu and returns the one it announced. Groups
// belong to the core's context and so outlive a test; a test that adds or blocks one has to undo
// that. Qt Test runs the slots in the order declared here.
class TestContextMenuSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void menuForSelection_data();
    void menuForSelection();
    void groupEntriesReachTheirReceivers();
    void groupNamesShowTheirAmpersands();
    void markEntriesRunOnTheEntries();
    void unknownCallerIsCalledBack();
    void voiceEntriesRunTheirOperations_data();
    void voiceEntriesRunTheirOperations();
    void blockedGroupsOfferNoGroupEntries();
    void combinedMenuFollowsBothSelections();

private:
    Contact *contact(const QString &id, const QList<int> &groups);
    // A voice mail from the address; a fax comes with its page unless the
    // address is "no page".
    TimelineEntryVoiceMail *voiceMail(int subtype, int mediaState,
                                      const QString &address = QStringLiteral("+1 555 0150"));
    CoreHistoryEntry *call(bool missed);
    QMenu *show(bool history, bool missed);

    SignedInCore m_core{QStringLiteral("selection@lumeris.test"), QStringLiteral("Rosa Lind")};
    std::unique_ptr<CoreSelectionTracker> m_active;
    std::unique_ptr<CoreSecondSelectionTracker> m_lists;
    std::unique_ptr<ContextMenuHandler> m_handler;
    // Owns the menu last announced by popupRequested. The raw pointer show() returns is good until
    // the next show(), a reset or cleanup().
    std::unique_ptr<QMenu> m_shown;
    // The timeline entries made by a test, deleted in cleanup(). Contacts are not put here, since
    // the account's context makes them.
    QObjectList m_made;
    GroupReceiver m_receiver;
    // The desktop's viewer, and the user's temporary folder of this test.
    UrlRecorder m_viewer;
    QTemporaryDir m_temporary;
    QByteArray m_oldTemporary;
};

void TestContextMenuSelection::initTestCase()
{
    // The folder is redirected before the core starts, so that temporary paths taken from TMPDIR
    // from then on lie in this test's own directory. The old value is kept for cleanupTestCase.
    m_oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
    // File links opened through QDesktopServices now go to the recorder's "open" slot instead of
    // starting a viewer on the desktop, and voiceEntriesRunTheirOperations can count them.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
    QVERIFY(m_core.start());
    CoreGroupList *groups = CoreGroupList::forContext(m_core.account()->contextHandle());
    // The expected submenus list the groups in this order, as in "[Family,Favourites,All
    // Contacts]". The last two use the core's own group ids, which the menus treat differently for
    // one contact and for several.
    groups->addGroup(family, QStringLiteral("Family"), QStringLiteral("f"));
    groups->addGroup(team, QStringLiteral("Team"), QStringLiteral("t"));
    groups->addGroup(CoreGroupEntry::FavouritesGroupId, QStringLiteral("Favourites"), QStringLiteral("fav"));
    groups->addGroup(CoreGroupEntry::AllContactsGroupId, QStringLiteral("All Contacts"), QStringLiteral("all"));
}

void TestContextMenuSelection::cleanupTestCase()
{
    // The URL handler is registered for the whole process and points at a member of this object,
    // so it is taken out before the object goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qputenv("TMPDIR", m_oldTemporary);
}

void TestContextMenuSelection::init()
{
    CoreAccount *account = m_core.account();
    // The selections must exist before the handler, which is given raw pointers to both. New
    // trackers also mean that each test starts with nothing selected.
    m_active = std::make_unique<CoreSelectionTracker>(account->configuration(), QString(), nullptr);
    m_lists = std::make_unique<CoreSecondSelectionTracker>(account->configuration(), nullptr);
    m_handler = std::make_unique<ContextMenuHandler>(account, &m_receiver, nullptr, account->configuration(),
                                                     m_active.get(), m_lists.get(), nullptr);
    // Takes over the announced menu. Within one thread the connection is direct, so the menu is
    // already in m_shown when the handler's emit returns, which show() depends on.
    connect(m_handler.get(), &ContextMenuHandler::popupRequested, this,
            [this](QMenu *menu, const QPoint &, bool, QObject *) { m_shown.reset(menu); });
    m_receiver.calls.clear();
}

void TestContextMenuSelection::cleanup()
{
    // Takes things down in the reverse order of their use: the menu, the handler that made it, the
    // trackers the handler was given, and last the entries the trackers had selected.
    m_shown.reset();
    m_handler.reset();
    m_lists.reset();
    m_active.reset();
    qDeleteAll(m_made);
    m_made.clear();
}

Contact *TestContextMenuSelection::contact(const QString &id, const QList<int> &groups)
{
    Contact *made = m_core.account()->contextHandle()->addContact(id, id + QStringLiteral("@lumeris.test"), id);
    for (const int group : groups)
        made->joinGroup(group);
    return made;
}

TimelineEntryVoiceMail *TestContextMenuSelection::voiceMail(int subtype, int mediaState, const QString &address)
{
    // The counter is static, so ids run on through the whole run ("m-1", "m-2" and so on) and two
    // mails in one selection never share one.
    static int made = 0;
    CoreTimelineRecord record;
    record.id = QStringLiteral("m-%1").arg(++made);
    record.subtype = subtype;
    record.address = address;
    // The address doubles as a switch here: "no page" leaves the fax record without a document,
    // which is what turns its Open Fax entry off.
    if (subtype == TimelineEntryVoiceMail::FaxMessage && address != QLatin1String("no page"))
        record.document = QStringLiteral("Page one");
    auto *mail = new TimelineEntryVoiceMail(record);
    mail->setMediaState(mediaState);
    m_made << mail;
    return mail;
}

CoreHistoryEntry *TestContextMenuSelection::call(bool missed)
{
    // One flag sets two separate things, that the call was missed and that it is unread. Marking
    // as read must clear the second and leave the first, as markEntriesRunOnTheEntries checks.
    auto *entry = new CoreHistoryEntry(missed, TimelineEntry::Incoming, false);
    entry->setUnread(missed);
    m_made << entry;
    return entry;
}

QMenu *TestContextMenuSelection::show(bool history, bool missed)
{
    // Dropping the previous menu first makes the result null if the handler announces none;
    // otherwise a test could go on with a stale menu.
    m_shown.reset();
    m_handler->showPopupMenu(history, missed);
    return m_shown.get();
}

void TestContextMenuSelection::menuForSelection_data()
{
    // The word in this column is turned into objects by menuForSelection; in "voice 7" the number
    // is the mail's media state. The two flags go to showPopupMenu unchanged, and the last column
    // is in the format of outline().
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<QStringList>("expected");

    const QString add = QStringLiteral("&Add to Group");
    const QString remove = QStringLiteral("Re&move from Group");
    const QString play = QStringLiteral("Play");
    const QString unheard = QStringLiteral("Mark as Unheard");
    const QString tail = QStringLiteral("Call Back,Delete");

    // One contact's menus keep the core's own groups.
    QTest::newRow("contact") << "contact" << false << false
                             << QStringList{add + "[Family,Favourites,All Contacts]", remove + "[Team]",
                                                QStringLiteral("Remove Contact")};
    // An empty list means that none of the handler's own entries appear. A menu must still be
    // shown, which menuForSelection checks before comparing.
    QTest::newRow("own contact") << "own" << false << false << QStringList();
    QTest::newRow("unlisted contact") << "unlisted" << false << false << QStringList();
    // Several contacts: the core's groups are never offered, even to
    // contacts that are in them.
    QTest::newRow("contacts sharing a group")
        << "common" << false << false
        << QStringList{add + "[Family]", remove + "[Team]", "|", "Remove Contacts"};
    // Add offers groups that some selected contact lacks, Remove those that all share. Here one
    // contact is in Family and the other in Team, so both can be added and none removed. In the
    // row above both are in Team and one is in Family, giving add Family and remove Team.
    QTest::newRow("contacts sharing none")
        << "disjoint" << false << false
        << QStringList{add + "[Family,Team]", remove + " (off)[]", "|", "Remove Contacts"};
    // One refused contact takes the entries away from the whole selection, even though the other
    // contact alone would get them.
    QTest::newRow("one contact of several refused") << "with own" << false << false << QStringList();
    QTest::newRow("contacts in the history") << "common" << true << false << QStringList();
    QTest::newRow("missed call") << "missed call" << true << true << QStringList{"Mark as Read", "|", "Delete"};
    QTest::newRow("answered call") << "answered call" << true << false << QStringList{"Delete"};

    QTest::newRow("voice mail") << "voice 0" << true << false
                                << (QStringList{play, unheard} + tail.split(','));
    QTest::newRow("voice mail fetched") << "voice 7" << true << false
                                        << (QStringList{play + " (off)", unheard} + tail.split(','));
    QTest::newRow("voice mail playing") << "voice 10" << true << false
                                        << (QStringList{"Stop", unheard} + tail.split(','));
    QTest::newRow("fax") << "fax" << true << false << (QStringList{"Open Fax", unheard} + tail.split(','));
    QTest::newRow("fax without its page")
        << "fax no page" << true << false << (QStringList{"Open Fax (off)", unheard} + tail.split(','));
    QTest::newRow("voice mail withheld")
        << "voice withheld" << true << false << QStringList{play, unheard, "Call Back (off)", "Delete"};
    // The selection is the same as in the "voice mail" row; the missed flag alone turns Mark as
    // Unheard into Mark as Read.
    QTest::newRow("unheard voice mail") << "voice 0" << true << true
                                        << (QStringList{play, "Mark as Read"} + tail.split(','));
    QTest::newRow("voice mails with unheard")
        << "several voice" << true << true << QStringList{"Mark as Heard", unheard, "Delete"};
}

void TestContextMenuSelection::menuForSelection()
{
    QFETCH(QString, selection);
    QFETCH(bool, history);
    QFETCH(bool, missed);
    QFETCH(QStringList, expected);

    AccountContext *context = m_core.account()->contextHandle();
    QList<QObject *> objects;
    if (selection == QLatin1String("contact")) {
        objects << contact(QStringLiteral("one"), {team});
    } else if (selection == QLatin1String("own")) {
        objects << context->ownContact();
    } else if (selection == QLatin1String("unlisted")) {
        Contact *outside = contact(QStringLiteral("outside"), {});
        // The key is cleared after the contact has been made; a key of 0 is what makes the menu
        // treat it as unlisted.
        outside->setContactKey(0);
        objects << outside;
    } else if (selection == QLatin1String("common")) {
        objects << contact(QStringLiteral("a"), {family, team}) << contact(QStringLiteral("b"), {team, CoreGroupEntry::FavouritesGroupId});
    } else if (selection == QLatin1String("disjoint")) {
        objects << contact(QStringLiteral("c"), {family}) << contact(QStringLiteral("d"), {team});
    } else if (selection == QLatin1String("with own")) {
        objects << contact(QStringLiteral("e"), {family}) << context->ownContact();
    } else if (selection == QLatin1String("missed call")) {
        objects << call(true);
    } else if (selection == QLatin1String("answered call")) {
        objects << call(false);
    } else if (selection == QLatin1String("voice withheld")) {
        // This must be tested before the "voice " prefix below. There "withheld" would convert to
        // media state 0 with the default address, and Call Back would come out enabled.
        objects << voiceMail(TimelineEntryVoiceMail::AudioMessage, 0, QStringLiteral("anonymous"));
    } else if (selection.startsWith(QLatin1String("voice "))) {
        objects << voiceMail(TimelineEntryVoiceMail::AudioMessage, selection.mid(6).toInt());
    } else if (selection == QLatin1String("fax")) {
        objects << voiceMail(TimelineEntryVoiceMail::FaxMessage, 0);
    } else if (selection == QLatin1String("fax no page")) {
        objects << voiceMail(TimelineEntryVoiceMail::FaxMessage, 0, QStringLiteral("no page"));
    } else if (selection == QLatin1String("several voice")) {
        objects << voiceMail(0, 0) << voiceMail(1, 0);
    }
    m_lists->addList(objects);
    // The spy has to be in place before show(), since the signal comes while the menu is being
    // made. One show must give exactly one signal.
    QSignalSpy starting(m_handler.get(), &ContextMenuHandler::menuStarting);

    QMenu *menu = show(history, missed);
    QVERIFY(menu);
    QCOMPARE(starting.count(), 1);
    QCOMPARE(outline(menu), expected);
}

void TestContextMenuSelection::groupEntriesReachTheirReceivers()
{
    // One contact: the entries go to the UI controller with the contact's
    // key.
    Contact *one = contact(QStringLiteral("g1"), {team});
    m_lists->addOne(one, 0);
    QMenu *menu = show(false, false);
    entryNamed(menu, QStringLiteral("Family"))->trigger();
    entryNamed(menu, QStringLiteral("Team"))->trigger();
    const QString key = QString::number(one->contactKey());
    QCOMPARE(m_receiver.calls,
             (QStringList{QStringLiteral("add 1 ") + key, QStringLiteral("remove 2 ") + key}));

    // Several: the handler reports the group for the window to apply.
    m_lists->addOne(contact(QStringLiteral("g2"), {team}), 0);
    QSignalSpy added(m_handler.get(), &ContextMenuHandler::groupEntryChosen);
    QSignalSpy removed(m_handler.get(), &ContextMenuHandler::sharedGroupEntryChosen);
    QSignalSpy command(m_handler.get(), &ContextMenuHandler::selectionCommandRequested);
    // The second contact was added to the first, so two are now selected. The old menu is deleted
    // by this call, and its entries must be looked up again.
    menu = show(false, false);
    entryNamed(menu, QStringLiteral("Family"))->trigger();
    entryNamed(menu, QStringLiteral("Team"))->trigger();
    entryNamed(menu, QStringLiteral("Remove Contacts"))->trigger();
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), family);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), team);
    QCOMPARE(command.count(), 1);

    // An entry without a group reports nothing.
    QAction stray;
    connect(&stray, &QAction::triggered, m_handler.get(), &ContextMenuHandler::onGroupEntryTriggered);
    stray.trigger();
    // Still the one signal from Family above, so the stray action added nothing.
    QCOMPARE(added.count(), 1);
}

void TestContextMenuSelection::groupNamesShowTheirAmpersands()
{
    CoreGroupList *groups = CoreGroupList::forContext(m_core.account()->contextHandle());
    // A single ampersand in an action's text marks a mnemonic and is not drawn, so the name has to
    // be doubled to "R&&D" to be read as "R&D". iconText() gives the text with the mnemonic marks
    // resolved.
    groups->addGroup(3, QStringLiteral("R&D"), QStringLiteral("rd"));
    // One contact (the UI controller's entries), then two (the handler's).
    m_lists->addOne(contact(QStringLiteral("a1"), {team}), 0);
    for (int selected = 1; selected <= 2; ++selected) {
        if (selected == 2)
            m_lists->addOne(contact(QStringLiteral("a2"), {team}), 0);
        QMenu *menu = show(false, false);
        QVERIFY(menu);
        QAction *entry = entryNamed(menu, QStringLiteral("R&&D"));
        QVERIFY2(entry, qPrintable(QString::number(selected)));
        QCOMPARE(entry->iconText(), QStringLiteral("R&D"));
    }
    // The group would otherwise stay in the shared core and turn up in the submenus that later
    // tests compare.
    groups->removeGroup(QStringLiteral("rd"));
}

void TestContextMenuSelection::markEntriesRunOnTheEntries()
{
    CoreHistoryEntry *missed = call(true);
    CoreTimelineRecord record;
    record.kind = 1;
    record.unread = true;
    auto *chat = new CoreHistoryEntry(record);
    m_made << chat;
    // Checks the setup: the record's kind must really give a chat, or the test would not cover two
    // different types of entry in one selection.
    QCOMPARE(chat->typeCode(), int(TimelineEntry::Chat));
    m_lists->addList({missed, chat});

    QMenu *menu = show(true, true);
    entryNamed(menu, QStringLiteral("Mark as Read"))->trigger();
    QVERIFY(!missed->isUnread());
    QVERIFY(!chat->isUnread());
    // A missed call stays a missed call.
    QVERIFY(missed->isMissed());
}

void TestContextMenuSelection::voiceEntriesRunTheirOperations_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<QString>("entry");
    // Whether the entry runs only after the menu has gone (queued).
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("expected");

    // What each entry leaves: every selected mail's media state and heard
    // state, then the calls placed, documents opened and deletions asked.
    QTest::newRow("play") << "unheard" << true << "Play" << false << "playing heard; calls 0, opened 0, deletions 0";
    QTest::newRow("stop") << "playing" << false << "Stop" << false << "ready heard; calls 0, opened 0, deletions 0";
    QTest::newRow("mark unheard") << "heard" << false << "Mark as Unheard" << false
                                  << "ready unheard; calls 0, opened 0, deletions 0";
    QTest::newRow("mark read") << "unheard" << true << "Mark as Read" << false
                               << "ready heard; calls 0, opened 0, deletions 0";
    QTest::newRow("call back") << "heard" << false << "Call Back" << true
                               << "ready heard; calls 1, opened 0, deletions 0";
    QTest::newRow("open fax") << "fax" << true << "Open Fax" << true << "ready heard; calls 0, opened 1, deletions 0";
    QTest::newRow("delete") << "heard" << false << "Delete" << false << "ready heard; calls 0, opened 0, deletions 1";
    QTest::newRow("several: mark heard") << "several unheard" << true << "Mark as Heard" << false
                                         << "ready heard, ready heard; calls 0, opened 0, deletions 0";
    QTest::newRow("several: mark unheard") << "several heard" << false << "Mark as Unheard" << false
                                           << "ready unheard, ready unheard; calls 0, opened 0, deletions 0";
    // Two mails give one deletion request, not two. The mails themselves are unchanged, as the
    // handler only asks for the deletion.
    QTest::newRow("several: delete") << "several heard" << false << "Delete" << false
                                     << "ready heard, ready heard; calls 0, opened 0, deletions 1";
}

void TestContextMenuSelection::voiceEntriesRunTheirOperations()
{
    QFETCH(QString, selection);
    QFETCH(bool, missed);
    QFETCH(QString, entry);
    QFETCH(bool, later);
    QFETCH(QString, expected);

    QList<TimelineEntryVoiceMail *> mails;
    if (selection == QLatin1String("fax"))
        mails << voiceMail(TimelineEntryVoiceMail::FaxMessage, 0);
    else if (selection == QLatin1String("playing"))
        mails << voiceMail(TimelineEntryVoiceMail::AudioMessage, TimelineEntryVoiceMail::MediaPlaying);
    else if (selection.startsWith(QLatin1String("several")))
        mails << voiceMail(TimelineEntryVoiceMail::AudioMessage, 0) << voiceMail(TimelineEntryVoiceMail::VideoMessage, 0);
    else
        mails << voiceMail(TimelineEntryVoiceMail::AudioMessage, 0);
    for (TimelineEntryVoiceMail *mail : mails) {
        // "unheard" is tested as the ending because "heard" is contained in it: "several unheard"
        // starts unread, "several heard" does not. The missed column of the data has to agree with
        // this.
        mail->setUnread(selection.endsWith(QLatin1String("unheard")) || selection == QLatin1String("fax"));
        m_lists->addOne(mail, 0);
    }
    CoreSessionControl *calls = m_core.account()->sessionControl();
    // The account is shared between rows, so calls are counted as the difference from this list,
    // and sessions in it are left alone at the end.
    const QList<CommunicationSession *> before = calls->sessions();
    QSignalSpy deletions(m_handler.get(), &ContextMenuHandler::entriesCommandRequested);
    m_viewer.urls.clear();
    // Puts the present state into the format of the expected column. It reads everything by
    // reference, so each call gives a fresh picture, and QTRY_COMPARE can repeat it while events
    // are processed.
    auto outcome = [&] {
        QStringList states;
        for (TimelineEntryVoiceMail *mail : mails)
            states << QStringLiteral("%1 %2").arg(
                mail->mediaState() == TimelineEntryVoiceMail::MediaPlaying ? "playing" : "ready",
                mail->isUnread() ? "unheard" : "heard");
        return QStringLiteral("%1; calls %2, opened %3, deletions %4")
            .arg(states.join(QStringLiteral(", ")))
            .arg(calls->sessions().size() - before.size())
            .arg(m_viewer.urls.size())
            .arg(deletions.count());
    };
    // Taken before the trigger. For a queued entry the outcome must still equal this right after
    // trigger(); for the fax it changes from "ready unheard" with opened 0 to "ready heard" with
    // opened 1 once the event loop runs.
    const QString untouched = outcome();

    QMenu *menu = show(true, missed);
    QAction *action = entryNamed(menu, entry);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    if (later)
        QCOMPARE(outcome(), untouched);
    QTRY_COMPARE(outcome(), expected);

    // The call goes to the mail's sender; the document is the core's own.
    for (CommunicationSession *session : calls->sessions()) {
        if (before.contains(session))
            continue;
        QCOMPARE(session->call()->identity(), mails.first()->address());
        // Ends the call this row placed, so that it does not stay open in the shared account.
        calls->closeSession(session->sessionId());
    }
    if (!m_viewer.urls.isEmpty())
        QCOMPARE(m_viewer.urls.first().toLocalFile(), mails.first()->documentPath());
}

void TestContextMenuSelection::blockedGroupsOfferNoGroupEntries()
{
    CoreGroupList *groups = CoreGroupList::forContext(m_core.account()->contextHandle());
    groups->setBlocked(true);
    m_lists->addList({contact(QStringLiteral("b1"), {family}), contact(QStringLiteral("b2"), {team})});
    QStringList multi = outline(show(false, false));
    // Clears the two contacts, so that the next menu is that of a single contact.
    m_lists->reset();
    m_lists->addOne(contact(QStringLiteral("b3"), {family}), 0);
    QStringList single = outline(show(false, false));
    // Unblocked before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the groups blocked for the tests that follow.
    groups->setBlocked(false);

    // Several contacts lose the group submenus altogether and cannot be removed; a single contact
    // keeps both submenus, disabled and empty, and can still be removed.
    QCOMPARE(multi, (QStringList{"Remove Contacts (off)"}));
    QCOMPARE(single, (QStringList{"&Add to Group (off)[]", "Re&move from Group (off)[]", "Remove Contact"}));
}

void TestContextMenuSelection::combinedMenuFollowsBothSelections()
{
    // Only the contact selection: no combined menu.
    m_lists->addOne(contact(QStringLiteral("k1"), {}), 0);
    QVERIFY(show(false, false));
    QVERIFY(!m_handler->findChild<CombinedSelectionSource *>());

    // Both selections: the combined menu, closed by a change of either.
    m_active->addOne(m_core.account()->contextHandle()->ownContact(), 0);
    // The first pass changes the contact selection, the second the active one. Both stay filled,
    // so each pass gets a combined menu of its own.
    for (CoreSelectionTrackerBase *changing : {static_cast<CoreSelectionTrackerBase *>(m_lists.get()),
                                               static_cast<CoreSelectionTrackerBase *>(m_active.get())}) {
        QMenu *menu = show(false, false);
        QVERIFY(menu);
        // The QPointer turns null when the source is deleted, which lets the test watch its
        // lifetime without owning it.
        QPointer<CombinedSelectionSource> source = m_handler->findChild<CombinedSelectionSource *>();
        QVERIFY(source);
        // show() only hands the menu over, so it is opened here; closing on a change can be seen
        // only on a visible menu.
        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        QObject *extra = contact(QStringLiteral("k") + QString::number(changing == m_lists.get() ? 2 : 3), {});
        changing->addOne(extra, 0);
        QTRY_VERIFY(!menu->isVisible());
        // The source goes after its menu.
        QVERIFY(source);
        // Deletes the menu, after which the source may go. That may take a turn of the event loop,
        // hence the waiting check. The next pass relies on it, as findChild could otherwise return
        // the old source.
        m_shown.reset();
        QTRY_VERIFY(!source);
    }

    // The history never gets the combined menu.
    QVERIFY(show(true, false));
    QVERIFY(!m_handler->findChild<CombinedSelectionSource *>());
}

// Sets up the QApplication that the menus need as widgets, then runs the test class.
QTEST_MAIN(TestContextMenuSelection)
void TestContextMenuSelection::unknownCallerIsCalledBack()
{
    // A missed call from a number the account does not know: its menu
    // still calls the number back, with a call of voice only to that
    // number, for no contact and with no contact card asked for.
    CoreControl::setConfigurationValue(124, true);
    CoreTimelineRecord record;
    record.address = QStringLiteral("+1 555 0142");
    record.missed = true;
    auto *entry = new CoreHistoryEntry(record);
    m_made << entry;
    m_lists->addOne(entry, 0);
    QMenu *menu = show(true, true);
    QVERIFY(menu);
    QAction *call = nullptr;
    // The call entry is one of the core's rows, which outline() leaves out, so it is found by its
    // id instead of its text.
    for (QAction *action : menu->actions()) {
        auto *registered = qobject_cast<RegistryAction *>(action);
        if (registered && registered->id() == 4)
            call = action;
    }
    QVERIFY(call);
    QVERIFY(call->isEnabled());
    QSignalSpy details(m_core.account(), &CoreAccount::contactDetailsRequested);
    // The ids are compared before and after the trigger: exactly one more must appear, and the
    // last one is taken as the new call.
    const QList<int> before = CoreControl::communicationSessionIds();
    call->trigger();
    const QList<int> after = CoreControl::communicationSessionIds();
    QCOMPARE(after.size(), before.size() + 1);
    CommunicationSession *placed = m_core.account()->sessionControl()->session(after.last());
    QVERIFY(placed);
    QCOMPARE(placed->remoteParty(), record.address);
    QCOMPARE(placed->contact(), nullptr);
    QVERIFY(placed->call());
    QVERIFY(!placed->hasVideoCall());
    QCOMPARE(placed->call()->identity(), record.address);
    QCOMPARE(details.count(), 0);
    // The call and the setting belong to the core, which goes on after this test, so both are
    // dealt with here and not in cleanup().
    CoreControl::endCall(after.last());
    CoreControl::setConfigurationValue(124, QVariant());
}

#include "tst_contextmenuselection.moc"
