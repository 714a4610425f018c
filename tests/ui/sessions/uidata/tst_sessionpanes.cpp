// The session page's right pane in a communications window, with the real
// UI controller over the stand-in core: the header's toggles open the
// information or the chat (never both), the pane's close button closes
// it, the next session starts as the account left it (the chat of a call
// with a contact comes back with the provider's hub of sessions), and the
// page lives through the session ending with a pane open. Over a video
// call's video, the own picture is dragged from corner to corner and the
// next video call shows it where it was left. The call menu's caller
// information shows the call's web-pop page in the pane. Any QML warning
// fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/provider/ProviderHubPage.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/services/CoreService.h"

#include <QAccessible>
#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>

class TestSessionPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void togglesOpenOnePane();
    void participantsView();
    void contactCardFromTheProvider();
    void contactCardEditsAndAdds_data();
    void contactCardEditsAndAdds();
    void callerInformationShowsTheWebPopPage();
    void hubPageReceivesTheSessionsData();
    void nextCallBringsTheChatBack_data();
    void nextCallBringsTheChatBack();
    void sessionEndsWithAPaneOpen_data();
    void sessionEndsWithAPaneOpen();
    void selfViewOnlyOverVideo_data();
    void selfViewOnlyOverVideo();
    void selfViewStaysInItsCorner_data();
    void selfViewStaysInItsCorner();
    void selfViewFromTheKeptPlace_data();
    void selfViewFromTheKeptPlace();

private:
    CommunicationsWindow *showSession(const QString &party = QStringLiteral("+49 30 5550147"));
    // An incoming video call, answered unless told otherwise (before its
    // window opens, with answeredFirst), in a window of that size.
    CommunicationsWindow *showVideoCall(const QSize &size = QSize(900, 600), bool answered = true,
                                        bool answeredFirst = false);
    QPointF cornerPoint(int corner) const;
    void drag(QQuickItem *picture, const QPointF &to);
    void endSession();
    QQuickItem *item(const QString &name) const { return QuickItems::findItem(m_window->rootObject(), name); }
    void click(const QString &name);
    QVariant stored(int id) const;

    SignedInCore m_core{QStringLiteral("panes@lumeris.test"), QStringLiteral("Pia Sander")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<UiController> m_uiController;
    QPointer<CommunicationSession> m_call;
    QPointer<CommsSessionUiData> m_uiData;
    QPointer<CommunicationsWindow> m_window;
};

void TestSessionPanes::initTestCase()
{
    // A contact to call, so that the call has a party.
    const QJsonArray contacts{
        QJsonObject{{"id", "c-ada"}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}}};
    QVERIFY(m_core.start([this, contacts](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    QVERIFY(setUpPageEngine(m_core.owner()));
    // A video call's page shows the video item.
    registerQmlTypes();
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestSessionPanes::init()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    QVERIFY(scope.remove(scope.makeKey(65)));
    QVERIFY(scope.remove(scope.makeKey(66)));
    QVERIFY(scope.remove(scope.makeKey(85)));
}

void TestSessionPanes::cleanup()
{
    delete m_window.data();
    delete m_uiData.data();
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSessionPanes::cleanupTestCase()
{
    m_uiController.reset();
    m_warnings.reset();
}

CommunicationsWindow *TestSessionPanes::showSession(const QString &party)
{
    m_call = m_core.startCall(party);
    if (!m_call)
        return nullptr;
    m_uiData = new CommsSessionUiData(m_call, m_uiController.get(), m_core.account(), nullptr);
    m_window = new CommunicationsWindow(m_core.account(), m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    if (!m_window->loadPage())
        return nullptr;
    m_window->resize(900, 600);
    m_window->showWindow();
    return QTest::qWaitForWindowExposed(m_window) ? m_window.data() : nullptr;
}

CommunicationsWindow *TestSessionPanes::showVideoCall(const QSize &size, bool answered, bool answeredFirst)
{
    m_call = m_core.startCall(QStringLiteral("+49 30 5550188"), true, true);
    if (!m_call || !m_call->hasVideoCall())
        return nullptr;
    if (answeredFirst
        && !CoreControl::setCommunicationSessionState(m_call->sessionId(), CommunicationSession::Connected))
        return nullptr;
    m_uiData = new CommsSessionUiData(m_call, m_uiController.get(), m_core.account(), nullptr);
    m_window = new CommunicationsWindow(m_core.account(), m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    if (!m_window->loadPage())
        return nullptr;
    m_window->resize(size);
    m_window->showWindow();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    if (answered) {
        if (!answeredFirst
            && !CoreControl::setCommunicationSessionState(m_call->sessionId(), CommunicationSession::Connected))
            return nullptr;
        if (!QTest::qWaitFor([this] { return item(QStringLiteral("videoArea")) != nullptr; }))
            return nullptr;
    }
    return m_window.data();
}

// Where the own picture's top-left corner sits in one of the stage's
// corners (0 top left, 1 top right, 2 bottom left, 3 bottom right): a
// margin of 16 from both edges.
QPointF TestSessionPanes::cornerPoint(int corner) const
{
    const QQuickItem *stage = item(QStringLiteral("stage"));
    const QQuickItem *picture = item(QStringLiteral("selfViewPicture"));
    const qreal margin = 16;
    return QPointF(corner % 2 ? stage->width() - picture->width() - margin : margin,
                   corner >= 2 ? stage->height() - picture->height() - margin : margin);
}

// Drags the picture with the mouse, by its centre, so that its centre ends
// at the stage point to.
void TestSessionPanes::drag(QQuickItem *picture, const QPointF &to)
{
    const QQuickItem *stage = item(QStringLiteral("stage"));
    const QPointF from = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));
    const QPointF target = stage->mapToScene(to);
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    const int steps = 10;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(m_window, (from + (target - from) * step / steps).toPoint());
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, target.toPoint());
}

void TestSessionPanes::endSession()
{
    // As the window manager does it when the session ends: the window goes
    // first, then the UI data.
    CoreControl::endCall(m_call->sessionId());
    QTRY_VERIFY(m_call.isNull());
    delete m_window.data();
    delete m_uiData.data();
}

void TestSessionPanes::click(const QString &name)
{
    QQuickItem *button = item(name);
    QVERIFY2(button && button->isVisible(), qPrintable(name));
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

QVariant TestSessionPanes::stored(int id) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.contains(scope.makeKey(id)) ? scope.read(scope.makeKey(id), QVariant()) : QVariant();
}

void TestSessionPanes::togglesOpenOnePane()
{
    QVERIFY(showSession());
    QQuickItem *pane = item(QStringLiteral("sidePanesSlot"));
    QVERIFY(pane);
    QVERIFY(!pane->isVisible());

    click(QStringLiteral("infoPaneToggle"));
    QCOMPARE(m_uiData->infoPaneView(), 2);
    QTRY_VERIFY(pane->isVisible());
    QVERIFY(item(QStringLiteral("infoPane"))->isVisible());
    QVERIFY(!item(QStringLiteral("chatArea"))->isVisible());
    QCOMPARE(item(QStringLiteral("infoPaneName"))->property("text"), item(QStringLiteral("sessionTitle"))->property("text"));
    QCOMPARE(pane->width(), qreal(m_uiData->rightPaneWidth()));

    click(QStringLiteral("chatPaneToggle"));
    QVERIFY(m_uiData->rightPaneChatVisible());
    QCOMPARE(m_uiData->infoPaneView(), 0);
    QTRY_VERIFY(item(QStringLiteral("chatArea"))->isVisible());
    QVERIFY(!item(QStringLiteral("infoPane"))->isVisible());
    QCOMPARE(stored(65), QVariant(false));
    QCOMPARE(stored(66), QVariant(true));

    click(QStringLiteral("paneClose"));
    QVERIFY(!m_uiData->rightPaneChatVisible());
    QTRY_VERIFY(!pane->isVisible());
    QCOMPARE(stored(66), QVariant(false));
}

void TestSessionPanes::participantsView()
{
    QVERIFY(showSession());
    QQuickItem *toggle = item(QStringLiteral("participantsPaneToggle"));
    QVERIFY(toggle && !toggle->isVisible());

    // The other side calls in a party whose name is markup, right-to-left
    // and very long: it shows as it is, on one line.
    const QString hostile = QStringLiteral("<b>\u202EBold</b>") + QString(10000, QLatin1Char('x'));
    m_call->joinConferenceParty(hostile);
    QTRY_VERIFY(toggle->isVisible());
    click(QStringLiteral("participantsPaneToggle"));
    QCOMPARE(m_uiData->infoPaneView(), 4);
    QQuickItem *view = item(QStringLiteral("participantsView"));
    QTRY_VERIFY(view && view->isVisible());
    QVERIFY(!item(QStringLiteral("infoPane"))->isVisible());
    QTRY_COMPARE(view->property("count").toInt(), 3);
    QQuickItem *hostileName = nullptr;
    const std::function<QQuickItem *(QQuickItem *)> nameItem = [&](QQuickItem *under) -> QQuickItem * {
        for (QQuickItem *child : under->childItems()) {
            if (child->objectName() == QLatin1String("participantName") && child->property("text").toString() == hostile)
                return child;
            if (QQuickItem *found = nameItem(child))
                return found;
        }
        return nullptr;
    };
    QTRY_VERIFY((hostileName = nameItem(view)) != nullptr);
    QCOMPARE(hostileName->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(hostileName->property("truncated").toBool());

    // The party leaves by the other side's command.
    QCOMPARE(ProviderCommands::run(QStringLiteral("participant-leave"),
                                   {QString::number(m_call->sessionId()), hostile.left(200)}),
             QStringLiteral("the conference has no other participant of that name or id"));
    const QString id = m_call->participantsSource()->participants().constLast()->participantId();
    QCOMPARE(ProviderCommands::run(QStringLiteral("participant-leave"), {QString::number(m_call->sessionId()), id}),
             QString());
    QTRY_COMPARE(view->property("count").toInt(), 2);
}

void TestSessionPanes::contactCardFromTheProvider()
{
    AccountContext *directory = m_core.account()->contextHandle();
    if (!directory->findContact(QStringLiteral("c-card")))
        directory->addContact(QStringLiteral("c-card"), QStringLiteral("card@lumeris.test"),
                              QStringLiteral("Noor Haddad"));
    QString outcome;
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-card")}, &outcome), QString());
    m_call = m_core.session(outcome.mid(8).toInt());
    QVERIFY(m_call);
    m_uiData = new CommsSessionUiData(m_call, m_uiController.get(), m_core.account(), nullptr);
    m_window = new CommunicationsWindow(m_core.account(), m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    QVERIFY(m_window->loadPage());
    m_window->resize(900, 600);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QQuickItem *pane = item(QStringLiteral("sidePanesSlot"));
    QVERIFY(pane && !pane->isVisible());
    const QString session = QString::number(m_call->sessionId());

    // The provider opens the party's card: the information pane shows it.
    QCOMPARE(ProviderCommands::run(QStringLiteral("contact-card"), {session, QStringLiteral("on")}), QString());
    QCOMPARE(m_uiData->infoPaneView(), 1);
    QTRY_VERIFY(item(QStringLiteral("infoPane"))->isVisible());
    QCOMPARE(item(QStringLiteral("infoPaneName"))->property("text").toString(), QStringLiteral("Noor Haddad"));
    // A card opened for someone else names that person, as plain text.
    Contact other;
    other.setValue(ContactProperties::DisplayName, QStringLiteral("<b>Ines</b> Varga"));
    m_call->requestContactCardFor(&other, true);
    QTRY_COMPARE(item(QStringLiteral("infoPaneName"))->property("text").toString(),
                 QStringLiteral("<b>Ines</b> Varga"));
    QCOMPARE(item(QStringLiteral("infoPaneName"))->property("textFormat").toInt(), int(Qt::PlainText));
    m_call->requestContactCardFor(nullptr, false);
    QTRY_COMPARE(item(QStringLiteral("infoPaneName"))->property("text").toString(), QStringLiteral("Noor Haddad"));

    // Closed, the pane turns to the session's information.
    QCOMPARE(ProviderCommands::run(QStringLiteral("contact-card"), {session, QStringLiteral("off")}), QString());
    QCOMPARE(m_uiData->infoPaneView(), 2);
    QVERIFY(pane->isVisible());
    QCOMPARE(item(QStringLiteral("infoPaneName"))->property("text"), item(QStringLiteral("sessionTitle"))->property("text"));
    endSession();
}

void TestSessionPanes::contactCardEditsAndAdds_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("stored");

    QTest::newRow("a contact, edited") << "ada@lumeris.test" << true;
    QTest::newRow("a number, added") << "+1 555 0199" << false;
}

void TestSessionPanes::contactCardEditsAndAdds()
{
    QFETCH(QString, party);
    QFETCH(bool, stored);

    // The provider shows and lets the user edit the name and work phone.
    const QList<int> fields{35, 36, 39, 64, 65, 68};
    for (int id : fields)
        CoreControl::setConfigurationValue(id, true);
    const auto restore = qScopeGuard([fields] {
        for (int id : fields)
            CoreControl::setConfigurationValue(id, QVariant());
    });
    QVERIFY(showSession(party));
    click(QStringLiteral("infoPaneToggle"));
    QQuickItem *card = item(QStringLiteral("contactCard"));
    QVERIFY(card);
    QTRY_VERIFY(card->isVisible());
    auto *cardData = qobject_cast<ContactCardData *>(m_uiData->contactCardData());
    QCOMPARE(cardData->mode(), int(stored ? ContactCardModes::ViewMode : ContactCardModes::AddMode));
    if (stored) {
        QTRY_VERIFY(item(QStringLiteral("contactCardEdit"))->isVisible());
        QVERIFY(item(QStringLiteral("contactCardDelete"))->isVisible());
        click(QStringLiteral("contactCardEdit"));
        QCOMPARE(cardData->mode(), int(ContactCardModes::EditMode));
    }
    // A number typed into the work phone, then saved.
    QQuickItem *row = item(QStringLiteral("contactCardField3"));
    QVERIFY(row);
    QQuickItem *editor = QuickItems::findItem(row, QStringLiteral("contactCardEditor"));
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    editor->setProperty("text", QStringLiteral("+1 555 0123"));
    QVERIFY(QMetaObject::invokeMethod(editor, "textEdited"));
    click(QStringLiteral("contactCardSave"));
    AccountContext *directory = m_core.account()->contextHandle();
    Contact *saved = directory->findContactByField(ContactProperties::WorkPhone, QStringLiteral("+1 555 0123"));
    QVERIFY(saved);
    QCOMPARE(saved == directory->findContact(QStringLiteral("c-ada")), stored);
    if (stored) {
        QCOMPARE(cardData->mode(), int(ContactCardModes::ViewMode));
        QTRY_COMPARE(QuickItems::findItem(row, QStringLiteral("contactCardValue"))->property("text").toString(),
                     QStringLiteral("+1 555 0123"));
        saved->setValue(ContactProperties::WorkPhone, QVariant());
    } else {
        // Added, the card closes with the pane; the call goes on.
        QCOMPARE(m_uiData->infoPaneView(), 0);
        QVERIFY(m_call);
        QCOMPARE(cardData->contact(), saved);
        m_core.account()->coreService()->contacts()->removeContact(saved);
    }
}

void TestSessionPanes::callerInformationShowsTheWebPopPage()
{
    CoreControl::setConfigurationValue(468, QStringLiteral("https://pop.lumeris.test/caller"));
    const auto reset = qScopeGuard([] { CoreControl::setConfigurationValue(468, QVariant()); });
    QVERIFY(showSession());
    QVERIFY(m_uiData->initialiseMenuActions());
    const QString session = QString::number(m_call->sessionId());
    QVERIFY(CoreControl::setCommunicationSessionState(m_call->sessionId(), CommunicationSession::Connected));
    QCOMPARE(ProviderCommands::run(QStringLiteral("caller-info"), {session, QStringLiteral("https://crm.lumeris.test/c")}),
             QString());
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-pop"), {session, QStringLiteral("a&b=c #1")}), QString());
    QAction *callerInformation = m_uiData->menuActions()->action(CommunicationsWindowMenuActions::ActionWebPop);
    QVERIFY(callerInformation && callerInformation->isEnabled());
    click(QStringLiteral("chatPaneToggle"));

    // The call menu's entry shows the page in place of the chat, with the
    // caller's data as one query item.
    callerInformation->trigger();
    QQuickItem *view = item(QStringLiteral("webPopView"));
    QTRY_VERIFY(view && view->isVisible());
    QVERIFY(!item(QStringLiteral("chatArea"))->isVisible());
    QCOMPARE(item(QStringLiteral("paneTitle"))->property("text").toString(), QStringLiteral("Caller information"));
    const QUrl first(view->property("address").toString());
    QCOMPARE(first.host(), QStringLiteral("pop.lumeris.test"));
    QCOMPARE(QUrlQuery(first).queryItemValue(QStringLiteral("pop"), QUrl::FullyDecoded), QStringLiteral("a&b=c #1"));
    QVERIFY(first.fragment().isEmpty());

    // A new pop loads the page again with the new data.
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-pop"), {session, QStringLiteral("+49 30 5550147")}), QString());
    QTRY_COMPARE(QUrlQuery(QUrl(view->property("address").toString()))
                     .queryItemValue(QStringLiteral("pop"), QUrl::FullyDecoded),
                 QStringLiteral("+49 30 5550147"));

    // Closed, the pane goes away and the page is not kept loaded.
    click(QStringLiteral("paneClose"));
    QVERIFY(!m_uiData->hubVisible());
    QTRY_VERIFY(!item(QStringLiteral("sidePanesSlot"))->isVisible());
    QVERIFY(!item(QStringLiteral("webContent"))->property("active").toBool());
}

void TestSessionPanes::hubPageReceivesTheSessionsData()
{
    // The provider's test page, which counts the messages it receives in
    // its title.
    ProviderHubPage hub;
    QVERIFY(hub.start(0));
    CoreControl::setConfigurationValue(468, hub.address());
    const auto reset = qScopeGuard([] { CoreControl::setConfigurationValue(468, QVariant()); });
    QVERIFY(showSession(QStringLiteral("ada@lumeris.test")));
    QVERIFY(m_call->contact());
    Contact *ada = m_call->contact();
    const auto rename = qScopeGuard([ada] { ada->setValue(ContactProperties::DisplayName, QStringLiteral("Ada Quill")); });

    // The hub is the session's web-pop page: its address is complete once
    // the call's pop came.
    QVERIFY(CoreControl::setCommunicationSessionState(m_call->sessionId(), CommunicationSession::Connected));
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-pop"), {QString::number(m_call->sessionId()), QStringLiteral("x")}),
             QString());

    // The session page's own control shows the hub.
    click(QStringLiteral("hubPaneToggle"));
    QVERIFY(m_uiData->hubVisible());
    QQuickItem *page = nullptr;
    QTRY_VERIFY((page = item(QStringLiteral("webEngineView"))) != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("1"), 30000);

    // A new name of the party reaches the page as one more message; its
    // text stays data, whatever it holds.
    ada->setValue(ContactProperties::DisplayName, QStringLiteral("Ada \"</script>\\") + QChar(0x2028));
    QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("2"), 30000);

    // Asked to reload, the view makes a new page, which gets the data once.
    const QPointer<QQuickItem> before = page;
    emit m_uiData->reloadComponent();
    QTRY_VERIFY((page = item(QStringLiteral("webEngineView"))) != nullptr && page != before.data());
    QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("1"), 30000);

    // Closed and shown again, the page is new and gets the data at once.
    click(QStringLiteral("hubPaneToggle"));
    QVERIFY(!m_uiData->hubVisible());
    click(QStringLiteral("hubPaneToggle"));
    QTRY_VERIFY((page = item(QStringLiteral("webEngineView"))) != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("1"), 30000);
    click(QStringLiteral("paneClose"));
}

void TestSessionPanes::nextCallBringsTheChatBack_data()
{
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("chatLeftOpen");
    QTest::addColumn<bool>("chatBack");

    QTest::newRow("left open") << true << true << true;
    QTest::newRow("left closed") << true << false << false;
    QTest::newRow("no hub of sessions") << false << true << false;
}

void TestSessionPanes::nextCallBringsTheChatBack()
{
    QFETCH(bool, hub);
    QFETCH(bool, chatLeftOpen);
    QFETCH(bool, chatBack);

    CoreControl::setConfigurationValue(466, hub);
    const auto noHub = qScopeGuard([] { CoreControl::setConfigurationValue(466, QVariant()); });
    const QString ada = QStringLiteral("ada@lumeris.test");
    QVERIFY(showSession(ada));
    QVERIFY(m_call->contact());
    // The first call of the account opens the chat when the hub is on.
    QCOMPARE(m_uiData->rightPaneChatVisible(), hub);
    if (m_uiData->rightPaneChatVisible() != chatLeftOpen)
        click(QStringLiteral("chatPaneToggle"));
    QCOMPARE(m_uiData->rightPaneChatVisible(), chatLeftOpen);
    QTRY_COMPARE(item(QStringLiteral("chatArea"))->isVisible(), chatLeftOpen);
    endSession();

    QVERIFY(showSession(ada));
    QCOMPARE(m_uiData->rightPaneChatVisible(), chatBack);
    QTRY_COMPARE(item(QStringLiteral("sidePanesSlot"))->isVisible(), chatBack);
    QCOMPARE(item(QStringLiteral("chatArea"))->isVisible(), chatBack);
    QVERIFY(!item(QStringLiteral("infoPane"))->isVisible());
}

void TestSessionPanes::sessionEndsWithAPaneOpen_data()
{
    QTest::addColumn<bool>("chat");
    QTest::newRow("information") << false;
    QTest::newRow("chat") << true;
}

void TestSessionPanes::sessionEndsWithAPaneOpen()
{
    QFETCH(bool, chat);
    QVERIFY(showSession());
    click(chat ? QStringLiteral("chatPaneToggle") : QStringLiteral("infoPaneToggle"));
    QTRY_VERIFY(item(QStringLiteral("sidePanesSlot"))->isVisible());
    // The far end hangs up: the page shows the ended session, then goes
    // with its window before the UI data, as the window manager does it.
    CoreControl::endCall(m_call->sessionId());
    QTRY_VERIFY(m_call.isNull());
    QTRY_COMPARE(item(QStringLiteral("sidePanesSlot"))->isVisible(), true);
    m_window->deleteLater();
    m_uiData->deleteLater();
    QTRY_VERIFY(m_uiData.isNull());
    QVERIFY(m_window.isNull());
}

void TestSessionPanes::selfViewOnlyOverVideo_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("ownVideo");
    QTest::addColumn<bool>("shown");

    QTest::newRow("video call") << true << true << true << true;
    QTest::newRow("video call ringing") << true << false << true << false;
    QTest::newRow("own video off") << true << true << false << false;
    QTest::newRow("audio call") << false << true << true << false;
}

void TestSessionPanes::selfViewOnlyOverVideo()
{
    QFETCH(bool, video);
    QFETCH(bool, answered);
    QFETCH(bool, ownVideo);
    QFETCH(bool, shown);

    if (video) {
        QVERIFY(showVideoCall(QSize(900, 600), answered));
    } else {
        QVERIFY(showSession());
        QVERIFY(CoreControl::setCommunicationSessionState(m_call->sessionId(), CommunicationSession::Connected));
        QTRY_COMPARE(m_uiData->sessionState(), int(CommunicationSession::Connected));
    }
    m_uiData->setShowOwnVideo(ownVideo);
    if (shown) {
        QTRY_VERIFY(item(QStringLiteral("selfViewPicture")) && item(QStringLiteral("selfViewPicture"))->isVisible());
        QQuickItem *picture = item(QStringLiteral("selfViewPicture"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Your video"));
        // Nothing kept: the bottom right corner, and nothing written.
        QTRY_COMPARE(picture->position(), cornerPoint(3));
        QCOMPARE(stored(85), QVariant());
    } else {
        QVERIFY(!item(QStringLiteral("selfView")));
    }
    // Turning the own video off takes the picture away, on again brings it back.
    if (shown) {
        m_uiData->setShowOwnVideo(false);
        QVERIFY(!item(QStringLiteral("selfView")));
        m_uiData->setShowOwnVideo(true);
        QTRY_VERIFY(item(QStringLiteral("selfViewPicture")) && item(QStringLiteral("selfViewPicture"))->isVisible());
    }
}

void TestSessionPanes::selfViewStaysInItsCorner_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("answeredFirst");
    QTest::newRow("top left") << 0 << false;
    QTest::newRow("top right") << 1 << false;
    QTest::newRow("bottom left") << 2 << false;
    // As a call torn off into a window of its own: the page is made at the
    // window's first size, then the window takes its own.
    QTest::newRow("top right, the window opens on the video") << 1 << true;
}

void TestSessionPanes::selfViewStaysInItsCorner()
{
    QFETCH(int, corner);
    QFETCH(bool, answeredFirst);

    QVERIFY(showVideoCall());
    QTRY_VERIFY(item(QStringLiteral("selfViewPicture")) && item(QStringLiteral("selfViewPicture"))->isVisible());
    QQuickItem *picture = item(QStringLiteral("selfViewPicture"));
    QTRY_COMPARE(picture->position(), cornerPoint(3));
    // Let go somewhere in that quarter of the stage, away from its corner.
    const QQuickItem *stage = item(QStringLiteral("stage"));
    drag(picture, QPointF(stage->width() * (corner % 2 ? 0.6 : 0.4), stage->height() * (corner >= 2 ? 0.6 : 0.4)));
    const QPointF settled = cornerPoint(corner);
    QTRY_COMPARE(picture->position(), settled);
    QCOMPARE(stored(85), QVariant(QStringLiteral("%1,%2").arg(settled.x()).arg(settled.y())));
    endSession();

    // The next video call, in a window of another size, shows it there.
    QVERIFY(showVideoCall(QSize(1000, 700), true, answeredFirst));
    QTRY_VERIFY(item(QStringLiteral("selfViewPicture")) && item(QStringLiteral("selfViewPicture"))->isVisible());
    picture = item(QStringLiteral("selfViewPicture"));
    QTRY_COMPARE(picture->position(), cornerPoint(corner));
    // It follows its corner when the window grows.
    m_window->resize(1200, 800);
    QTRY_COMPARE(item(QStringLiteral("stage"))->width(), qreal(1200));
    QTRY_COMPARE(picture->position(), cornerPoint(corner));
    // Showing it there wrote nothing new.
    QCOMPARE(stored(85), QVariant(QStringLiteral("%1,%2").arg(settled.x()).arg(settled.y())));
}

void TestSessionPanes::selfViewFromTheKeptPlace_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("corner");

    // The stage of a 900 x 600 window is 900 x 402.
    QTest::newRow("nothing kept") << QString() << 3;
    QTest::newRow("top left") << "16,16" << 0;
    QTest::newRow("near the top right") << "600,30" << 1;
    QTest::newRow("near the bottom left") << "40,250" << 2;
    QTest::newRow("right of the stage") << "5000,16" << 3;
    QTest::newRow("below the stage") << "16,5000" << 3;
    QTest::newRow("partly outside") << "800,16" << 3;
    QTest::newRow("origin") << "0,0" << 3;
    QTest::newRow("unreadable") << "16,16,16" << 3;
}

void TestSessionPanes::selfViewFromTheKeptPlace()
{
    QFETCH(QString, kept);
    QFETCH(int, corner);

    if (!kept.isNull()) {
        CoreSettingsScope scope =
            CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
        QVERIFY(scope.write(scope.makeKey(85), kept));
    }
    QVERIFY(showVideoCall());
    QCOMPARE(item(QStringLiteral("stage"))->width(), qreal(900));
    QTRY_VERIFY(item(QStringLiteral("selfViewPicture")) && item(QStringLiteral("selfViewPicture"))->isVisible());
    QTRY_COMPARE(item(QStringLiteral("selfViewPicture"))->position(), cornerPoint(corner));
    // Reading the kept place never rewrites it.
    QCOMPARE(stored(85), kept.isNull() ? QVariant() : QVariant(kept));
}

QTEST_MAIN(TestSessionPanes)
#include "tst_sessionpanes.moc"
