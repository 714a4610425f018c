// Pages over a provider file whose names try to be more than text: markup
// that loads an image from a local listener or a watched file, adds a red
// second line or a heading, right-to-left overrides, a line break and a name
// of a megabyte. On every page that shows outside names (the contact and
// history rows, the hover card, the busy-lamp lines, the presence requests,
// the communications window, the share panel and the live-meeting debug
// page's participants) no request arrives, the file is not read, and each
// name is one line of plain text that shows its tags. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "tests/support/HostileNames.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/blf/BlfWindow.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/windows/LiveMeetingSessionWindow.h"

#include <QBitArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <memory>

class TestHostileNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void namesEnterCutAndWithoutOverrides();
    void mainWindowRows();
    void hoverCard();
    void busyLampLines();
    void presenceRequests();
    void communicationsWindow();
    void sharePanel();
    void liveMeetingParticipants();
    void initialsAreThoseOfTheShownName();

private:
    CoreAccount *account() const { return m_session->account(); }
    QList<Contact *> hostileContacts() const;
    void verifyPage(QQuickItem *root, int atLeast);

    HostileNames m_hostile;
    SignedInCore m_core{QStringLiteral("hostile@lumeris.test"), m_hostile.names().value(2)};
    ActionRegistry *m_registry = nullptr;
    CoreSession *m_session = nullptr;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestHostileNames::initTestCase()
{
    QVERIFY(m_hostile.isValid());
    // Presence and the busy-lamp lines on.
    const QJsonObject configuration{{"12", true}, {"189", true}, {"190", true}, {"191", true}};
    QVERIFY(m_core.start([&](QObject *owner) {
        const auto registerAll = [&] {
            registerQmlTypes();
            m_registry = createAppActionRegistry(owner);
        };
        return m_core.provider()->changeAccount({{"contacts", m_hostile.contacts()},
                                                 {"presenceRequests", m_hostile.presenceRequests()},
                                                 {"history", m_hostile.history()},
                                                 {"configuration", configuration}})
            && setUpPages(owner, m_warnings, registerAll);
    }));
    m_session = m_core.session();
    m_uiController = std::make_unique<UiController>(account(), account()->coreServiceRef(), nullptr, nullptr);
    sharedQmlEngine()->addImageProvider(QStringLiteral("avatars"), m_uiController->createAvatarImageProvider());
}

void TestHostileNames::cleanupTestCase()
{
    m_uiController.reset();
    m_warnings.reset();
}

void TestHostileNames::cleanup()
{
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QList<Contact *> TestHostileNames::hostileContacts() const
{
    QList<Contact *> contacts;
    for (int i = 1; i <= m_hostile.names().size(); ++i) {
        if (Contact *contact = account()->contextHandle()->findContact(QStringLiteral("h-%1").arg(i)))
            contacts.append(contact);
    }
    return contacts;
}

void TestHostileNames::verifyPage(QQuickItem *root, int atLeast)
{
    QVERIFY(root);
    int shown = 0;
    const QString faults = m_hostile.check(root, &shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(shown >= atLeast, qPrintable(QStringLiteral("%1 hostile texts shown").arg(shown)));
}

void TestHostileNames::namesEnterCutAndWithoutOverrides()
{
    const QList<Contact *> contacts = hostileContacts();
    QCOMPARE(contacts.size(), m_hostile.names().size());
    for (Contact *contact : contacts) {
        const QString name = contact->displayName();
        QVERIFY2(name.size() <= 258, qPrintable(QString::number(name.size())));
        QVERIFY(!name.contains(QChar(0x202E)));
        QVERIFY(!name.contains(QLatin1Char('\n')));
    }
    // The override is gone and the name is isolated from the text around it.
    QCOMPARE(contacts.at(4)->displayName(), QString(QChar(0x2068)) + QStringLiteral("Eve gnp.exe") + QChar(0x2069));
    QCOMPARE(contacts.at(5)->displayName(), QStringLiteral("Line Break"));
    // Markup is kept as it is: it is shown as text.
    QCOMPARE(contacts.at(2)->displayName(), m_hostile.names().at(2));
}

void TestHostileNames::mainWindowRows()
{
    MainWindowController controller(m_session, m_uiController.get(), m_registry, nullptr, nullptr, false);
    QVERIFY(controller.publishContextProperties());
    controller.resize(420, 900);
    controller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controller));

    controller.showContactsView();
    QCoreApplication::processEvents();
    // Every contact has its row, and the own name in the header is hostile too.
    verifyPage(controller.rootObject(), m_hostile.names().size() + 1);

    controller.showCallHistory();
    QCoreApplication::processEvents();
    verifyPage(controller.rootObject(), m_hostile.names().size());
}

void TestHostileNames::hoverCard()
{
    ContactMouseOverWindow card(m_uiController.get());
    QVERIFY(card.loadPage());
    for (Contact *contact : hostileContacts()) {
        card.setContact(contact, false, m_hostile.names().at(3), QStringLiteral("10:42"), false, false);
        // The name and the chat message.
        verifyPage(card.rootObject(), 2);
    }
}

void TestHostileNames::busyLampLines()
{
    for (int key : {21, 24, 26, 27, 28, 31}) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
        QVERIFY(scope.write(scope.makeKey(key), true));
    }
    QAbstractItemModel *lines = account()->coreService()->itemModel(CoreService::MonitoredLinesKind);
    QVERIFY(lines);
    QCOMPARE(lines->rowCount(), m_hostile.names().size());
    BlfWindow window(lines, account(), nullptr, m_uiController.get(), nullptr, false, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifyPage(window.rootObject(), m_hostile.names().size());
}

void TestHostileNames::presenceRequests()
{
    auto *requests = qobject_cast<CorePresenceRequestModel *>(account()->listModel(CorePresenceRequestModel::ModelId));
    QVERIFY(requests);
    QCOMPARE(requests->rowCount(), m_hostile.names().size());
    PresenceRequestDialog dialog(account(), requests, false);
    dialog.refresh();
    QTRY_VERIFY(dialog.isVisible());
    verifyPage(dialog.rootObject(), m_hostile.names().size());
}

void TestHostileNames::communicationsWindow()
{
    for (const Contact *contact : hostileContacts()) {
        const int id = CoreControl::startCall(contact->address(), true);
        QVERIFY(id > 0);
        CommunicationSession *call = account()->sessionControl()->session(id);
        QVERIFY(call);
        CommsSessionUiData uiData(call);
        uiData.setTitleSource(m_uiController->commsSessionUiHelper());
        QPointer<CommunicationsWindow> window =
            new CommunicationsWindow(account(), &uiData, nullptr, m_uiController.get(), false,
                                     m_uiController->commsSessionUiHelper(), nullptr);
        QVERIFY(window->loadPage());
        window->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // The window's title and the stage's.
        verifyPage(window->rootObject(), 2);
        delete window.data();
        QVERIFY(CoreControl::endCall(id));
    }
}

void TestHostileNames::sharePanel()
{
    CommsSessionUiHelper helper(account(), nullptr, nullptr);
    for (const Contact *contact : hostileContacts()) {
        CommunicationSession session(7, CommunicationSession::Connected);
        session.setRemoteParty(contact->displayName());
        ShareControlPanelWindow panel(&session, &helper, account());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        verifyPage(panel.rootObject(), 1);
    }
}

void TestHostileNames::liveMeetingParticipants()
{
    LiveMeetingSession meeting;
    // Guests type their names; they come in as they were typed.
    for (int i = 0; i < m_hostile.names().size(); ++i)
        meeting.addParticipant(QStringLiteral("p-%1").arg(i), m_hostile.names().at(i), i == 0, i == 0);
    LiveMeetingSessionWindow window;
    window.setSession(&meeting);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifyPage(window.rootObject(), m_hostile.names().size());
}

namespace {

// The items below root (root too) that have the property.
QList<QQuickItem *> itemsWith(QQuickItem *root, const char *property)
{
    QList<QQuickItem *> found;
    if (root->property(property).isValid())
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsWith(child, property);
    return found;
}

// The pixels of a drawn picture that are its white letters' own.
QBitArray letterPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QBitArray pixels(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels.setBit(y * image.width() + x, image.pixel(x, y) == qRgba(255, 255, 255, 255));
    }
    return pixels;
}

} // namespace

// The name cleaned of its override shows "Eve gnp.exe": its initials are
// those of that name, not the isolate around it taken for a letter or a
// first word left out, on its drawn picture and on every page.
void TestHostileNames::initialsAreThoseOfTheShownName()
{
    Contact *eve = hostileContacts().value(4);
    QVERIFY(eve);
    const QString shown = eve->displayName();
    QVERIFY(shown.contains(QStringLiteral("Eve gnp.exe")));

    // The drawn picture's letters are those of a plain name with the same
    // initials (the colour differs from name to name).
    const QBitArray letters = letterPixels(CorePresence::drawInitials(shown, QSize(64, 64)));
    QVERIFY(letters.count(true) > 0);
    QCOMPARE(letters, letterPixels(CorePresence::drawInitials(QStringLiteral("Eve Gnp"), QSize(64, 64))));

    ContactMouseOverWindow card(m_uiController.get());
    QVERIFY(card.loadPage());
    card.setContact(eve, false, QString(), QString(), false, false);
    auto *cardInitials = card.rootObject()->findChild<QQuickItem *>(QStringLiteral("cardInitials"));
    QVERIFY(cardInitials);
    QTRY_COMPARE(cardInitials->property("text").toString(), QStringLiteral("EG"));

    auto *requests = qobject_cast<CorePresenceRequestModel *>(account()->listModel(CorePresenceRequestModel::ModelId));
    QVERIFY(requests);
    PresenceRequestDialog dialog(account(), requests, false);
    dialog.refresh();
    QTRY_VERIFY(dialog.isVisible());
    // Eve's request is the fifth: brought into view.
    auto *requestList = dialog.rootObject()->findChild<QQuickItem *>(QStringLiteral("requestList"));
    QVERIFY(requestList);
    QVERIFY(QMetaObject::invokeMethod(requestList, "positionViewAtIndex", Q_ARG(int, 4), Q_ARG(int, 0)));
    const auto initialsOfRequest = [&] {
        QStringList shownInitials;
        for (QQuickItem *row : itemsWith(dialog.rootObject(), "initials")) {
            if (row->property("displayName").toString() == shown)
                shownInitials.append(row->property("initials").toString());
        }
        return shownInitials;
    };
    QTRY_VERIFY(!initialsOfRequest().isEmpty());
    const QStringList requestInitials = initialsOfRequest();
    QCOMPARE(requestInitials, QStringList{QStringLiteral("EG")});

    const int id = CoreControl::startCall(eve->address(), true);
    QVERIFY(id > 0);
    CommunicationSession *call = account()->sessionControl()->session(id);
    QVERIFY(call);
    CommsSessionUiData uiData(call);
    uiData.setTitleSource(m_uiController->commsSessionUiHelper());
    QPointer<CommunicationsWindow> window =
        new CommunicationsWindow(account(), &uiData, nullptr, m_uiController.get(), false,
                                 m_uiController->commsSessionUiHelper(), nullptr);
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    const QList<QQuickItem *> pages = itemsWith(window->rootObject(), "sessionInitials");
    QVERIFY(!pages.isEmpty());
    for (QQuickItem *page : pages)
        QTRY_COMPARE(page->property("sessionInitials").toString(), QStringLiteral("EG"));
    delete window.data();
    QVERIFY(CoreControl::endCall(id));
}

QTEST_MAIN(TestHostileNames)
#include "tst_hostilenames.moc"
