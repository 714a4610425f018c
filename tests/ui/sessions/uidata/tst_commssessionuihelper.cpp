// The session helper: titles of sessions with their parties, call-state
// texts, joined names, the record sub-menu lookups, and the helper as the
// pages reach it from QML.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/OutsideText.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QAction>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Actions = CommunicationsWindowMenuActions;

class TestCommsSessionUiHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void titles_data();
    void titles();
    void groupChatTitles();
    void initials_data();
    void initials();
    void callStateTexts_data();
    void callStateTexts();
    void participantList();
    void callerIdentityHook();
    void recordSubMenu();
    void reachedFromQml();

private:
    SignedInCore m_core{QStringLiteral("helper@lumeris.test"), QStringLiteral("Ada Berg")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CommsSessionUiHelper> m_helper;
};

void TestCommsSessionUiHelper::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(setUpPageEngine(m_core.owner()));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    m_helper = std::make_unique<CommsSessionUiHelper>(m_core.account(), nullptr, nullptr);
    AccountContext *directory = m_core.account()->contextHandle();
    directory->addContact(QStringLiteral("c-h-1"), QStringLiteral("dana@lumeris.test"), QStringLiteral("Dana"));
    directory->addContact(QStringLiteral("c-h-2"), QStringLiteral("carl@lumeris.test"), QStringLiteral("Carl"));
}

void TestCommsSessionUiHelper::cleanupTestCase()
{
    m_helper.reset();
    m_warnings.reset();
}

void TestCommsSessionUiHelper::titles_data()
{
    // The party of the session, then the parties merged into its call.
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QString>("title");

    QTest::newRow("1: the party") << QStringList{QStringLiteral("Dana")} << QStringLiteral("Dana");
    QTest::newRow("2") << QStringList{QStringLiteral("Dana"), QStringLiteral("Carl")} << QStringLiteral("Carl, Dana");
    QTest::newRow("3: all three") << QStringList{QStringLiteral("Eve"), QStringLiteral("Dana"), QStringLiteral("Carl")}
                                  << QStringLiteral("Carl, Dana, Eve");
    QTest::newRow("4: three and a count")
        << QStringList{QStringLiteral("Eve"), QStringLiteral("Dana"), QStringLiteral("Carl"), QStringLiteral("Fay")}
        << QStringLiteral("Carl, Dana, Eve and 1 more");
    // Sorted as the names are written: capitals first.
    QTest::newRow("5: case-sensitive order")
        << QStringList{QStringLiteral("Eve"), QStringLiteral("bob"), QStringLiteral("Dana"), QStringLiteral("Carl"),
                       QStringLiteral("Abe")}
        << QStringLiteral("Abe, Carl, Dana and 2 more");
    // Contacts of the directory are named by their names.
    QTest::newRow("contacts by name") << QStringList{QStringLiteral("c-h-1"), QStringLiteral("carl@lumeris.test")}
                                      << QStringLiteral("Carl, Dana");
    // A name with markup is a name: it comes back as it was written.
    QTest::newRow("markup stays plain") << QStringList{QStringLiteral("<b>Ann</b> &amp;")}
                                        << QStringLiteral("<b>Ann</b> &amp;");
    QTest::newRow("conference with markup")
        << QStringList{QStringLiteral("<i>Zed</i>"), QStringLiteral("Carl")} << QStringLiteral("<i>Zed</i>, Carl");
}

void TestCommsSessionUiHelper::titles()
{
    QFETCH(QStringList, parties);
    QFETCH(QString, title);

    CommunicationSession session(41, CommunicationSession::Connected);
    session.setRemoteParty(parties.first());
    for (int i = 1; i < parties.size(); ++i)
        session.joinConferenceParty(parties.at(i));
    QCOMPARE(m_helper->sessionTitle(&session), title);
    QCOMPARE(m_helper->getFormCommunicationTitle(&session), title);
}

void TestCommsSessionUiHelper::groupChatTitles()
{
    // A group chat is named by its members, not by the session's party.
    CommunicationSession session(44, CommunicationSession::Connected);
    session.setRemoteParty(QStringLiteral("Zed"));
    session.setGroup(true);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Group conversation"));
    ChatConversation chat(QStringLiteral("g-1"), ChatConversation::Group,
                          {QStringLiteral("c-h-2"), QStringLiteral("dana@lumeris.test"), QStringLiteral("unknown")});
    session.setChat(&chat);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Carl, Dana"));
    session.setChat(nullptr);
}

void TestCommsSessionUiHelper::initials_data()
{
    // The session's party, then the parties merged into its call.
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<bool>("transferBlocked");
    QTest::addColumn<QString>("initials");

    QTest::newRow("first and last word") << QStringList{QStringLiteral("Lena Maria Fischer")} << false
                                         << QStringLiteral("LF");
    QTest::newRow("one word") << QStringList{QStringLiteral("dana")} << false << QStringLiteral("D");
    QTest::newRow("accented") << QStringList{QStringLiteral("émile zola")} << false << QStringLiteral("ÉZ");
    QTest::newRow("a number") << QStringList{QStringLiteral("+1 555 0100")} << false << QString();
    QTest::newRow("last word no name") << QStringList{QStringLiteral("Reception 2")} << false << QStringLiteral("R");
    // Several parties: the first of the title's sorted names, not the
    // first and last word of the joined title.
    QTest::newRow("two parties") << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("Lena Fischer")}
                                 << false << QStringLiteral("LF");
    QTest::newRow("first party a number")
        << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("+1 555 0199")} << false << QString();
    QTest::newRow("four parties") << QStringList{QStringLiteral("Eve Ames"), QStringLiteral("Dana Cole"),
                                                 QStringLiteral("Carl Bo"), QStringLiteral("Fay Dunn")}
                                  << false << QStringLiteral("CB");
    QTest::newRow("contact by name") << QStringList{QStringLiteral("Zed Young"), QStringLiteral("c-h-2")} << false
                                     << QStringLiteral("C");
    // A name cleaned of an override, as it enters: isolated as a whole.
    QTest::newRow("cleaned of an override") << QStringList{OutsideText::name(QStringLiteral("Eve \u202Egnp.exe"))}
                                            << false << QStringLiteral("EG");
    // The label before a blocked call's name is no part of the name.
    QTest::newRow("transfer blocked") << QStringList{QStringLiteral("Lena Fischer")} << true
                                      << QStringLiteral("LF");
}

void TestCommsSessionUiHelper::initials()
{
    QFETCH(QStringList, parties);
    QFETCH(bool, transferBlocked);
    QFETCH(QString, initials);

    CommunicationSession session(45, CommunicationSession::Connected);
    session.setRemoteParty(parties.first());
    session.setTransferBlocked(transferBlocked);
    for (int i = 1; i < parties.size(); ++i)
        session.joinConferenceParty(parties.at(i));
    QCOMPARE(m_helper->titleInitials(&session), initials);
    QCOMPARE(m_helper->getTitleInitials(&session), initials);
}

void TestCommsSessionUiHelper::callStateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    const QString none = QStringLiteral("Not connected");
    QTest::newRow("idle") << int(Call::Idle) << none;
    QTest::newRow("answering") << int(Call::Answering) << none;
    QTest::newRow("ended") << int(Call::Ended) << none;
    QTest::newRow("unknown") << 42 << none;
    QTest::newRow("negative") << -1 << none;
    QTest::newRow("ringing") << int(Call::Ringing) << QStringLiteral("Ringing");
    QTest::newRow("dialling") << int(Call::Dialing) << QStringLiteral("Calling…");
    QTest::newRow("connected") << int(Call::Active) << QStringLiteral("Connected");
    QTest::newRow("held") << int(Call::OnHold) << QStringLiteral("On hold");
    QTest::newRow("held by both") << int(Call::BothHold) << QStringLiteral("On hold");
}

void TestCommsSessionUiHelper::callStateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(m_helper->getCallStateText(state), text);
}

void TestCommsSessionUiHelper::participantList()
{
    AccountContext *directory = m_core.account()->contextHandle();
    const QString own = directory->ownContact()->value(Contact::IdentifierValue).toString();
    // The user's own contact and ids the directory does not know are left out.
    QCOMPARE(m_helper->formParticipantList({QStringLiteral("c-h-1"), own, QStringLiteral("nobody@nowhere.test"),
                                            QStringLiteral("c-h-2")}),
             QStringLiteral("Carl, Dana"));
    QCOMPARE(m_helper->formParticipantList({}), QString());
    QCOMPARE(m_helper->getDisplayNameFromJid(QStringLiteral("dana@lumeris.test")), QStringLiteral("Dana"));
    QCOMPARE(m_helper->getDisplayNameFromJid(QStringLiteral("nobody@nowhere.test")), QString());
    QCOMPARE(m_helper->getContactNameFromUid(QStringLiteral("c-h-2")), QStringLiteral("Carl"));
    QCOMPARE(m_helper->getContactTextFromJid(QStringLiteral("c-h-2")), QStringLiteral("c-h-2"));
}

void TestCommsSessionUiHelper::callerIdentityHook()
{
    CommunicationSession session(45, CommunicationSession::Ringing);
    session.setRemoteParty(QStringLiteral("+1 555 0171"));
    auto *call = new Call(&session);
    session.setCall(call);
    QSignalSpy named(call, &Call::displayTextChanged);
    m_helper->applyCallerIdentity(QStringLiteral("Dana"), call);
    QCOMPARE(call->displayText(), QStringLiteral("Dana"));
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Dana"));
    // The same name again, an empty name and no call change nothing.
    m_helper->applyCallerIdentity(QStringLiteral("Dana"), call);
    m_helper->applyCallerIdentity(QString(), call);
    m_helper->applyCallerIdentity(QStringLiteral("Carl"), nullptr);
    QCOMPARE(named.count(), 1);
    QCOMPARE(call->displayText(), QStringLiteral("Dana"));
    session.setCall(nullptr);
    delete call;
}

void TestCommsSessionUiHelper::recordSubMenu()
{
    CommunicationSession session(42, CommunicationSession::Connected);
    Call call;
    call.setState(Call::Active);
    session.setCall(&call);
    Actions actions;
    QAction submenu(QStringLiteral("Record"));
    QAction start(QStringLiteral("Start"));
    QAction stop(QStringLiteral("Stop"));
    QMenu menu;
    menu.addAction(&start);
    menu.addAction(&stop);
    submenu.setMenu(&menu);
    actions.setAction(Actions::ActionCallRecordStart, &start);
    actions.setAction(Actions::ActionCallRecordStop, &stop);

    // Start alone stands in the call menu itself.
    QCOMPARE(m_helper->callMenuAction(&actions, Actions::ActionCallRecordStart), &start);
    QVERIFY(m_helper->callSubMenu(&actions, &session, Actions::ActionCallRecordSubmenu).isEmpty());
    // With the sub-menu it lives there.
    actions.setAction(Actions::ActionCallRecordSubmenu, &submenu);
    QVERIFY(!m_helper->callMenuAction(&actions, Actions::ActionCallRecordStart));
    QCOMPARE(m_helper->callSubMenu(&actions, &session, Actions::ActionCallRecordSubmenu),
             (QList<QObject *>{&start, &stop}));

    // The record icon follows the recording; stop has its own.
    const auto icon = [&](QAction *action) { return m_helper->callActionIcon(&actions, &session, action); };
    QVERIFY(icon(&start).endsWith(QLatin1String("call/record_normal.png")));
    call.setRecordingState(Call::Recording);
    QVERIFY(icon(&start).endsWith(QLatin1String("call/recording_normal.png")));
    call.setRecordingState(Call::RecordingPaused);
    QVERIFY(icon(&start).endsWith(QLatin1String("call/record_paused_normal.png")));
    QVERIFY(icon(&stop).endsWith(QLatin1String("call/record_stop_normal.png")));
    QVERIFY(icon(&submenu).isEmpty());
    session.setCall(nullptr);
    QVERIFY(icon(&start).isEmpty());
}

void TestCommsSessionUiHelper::reachedFromQml()
{
    CommunicationSession session(43, CommunicationSession::Connected);
    session.setRemoteParty(QStringLiteral("<b>Ann</b>"));
    QQmlContext context(sharedQmlEngine()->rootContext());
    context.setContextProperty(QStringLiteral("commsSessionUiHelper"), m_helper.get());
    context.setContextProperty(QStringLiteral("testSession"), &session);
    QQmlComponent component(sharedQmlEngine());
    component.setData(R"(
        import QtQuick 2.15
        Text {
            textFormat: Text.PlainText
            text: commsSessionUiHelper.getFormCommunicationTitle(testSession)
            property string held: commsSessionUiHelper.getCallStateText(7)
            property string names: commsSessionUiHelper.formParticipantList(["c-h-2", "c-h-1"])
            property string noTitle: commsSessionUiHelper.getFormCommunicationTitle(null)
            property bool inWindow: commsSessionUiHelper.isSessionInWin(testSession)
            property var uiData: commsSessionUiHelper.getSessionUiData(testSession)
        }
    )",
                      QUrl(QStringLiteral("qrc:/tests/HelperProbe.qml")));
    std::unique_ptr<QObject> probe(component.create(&context));
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("text").toString(), QStringLiteral("<b>Ann</b>"));
    QCOMPARE(probe->property("held").toString(), QStringLiteral("On hold"));
    QCOMPARE(probe->property("names").toString(), QStringLiteral("Carl, Dana"));
    QCOMPARE(probe->property("noTitle").toString(), QString());
    QCOMPARE(probe->property("inWindow").toBool(), false);
    QVERIFY(probe->property("uiData").value<QObject *>() == nullptr);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestCommsSessionUiHelper)
#include "tst_commssessionuihelper.moc"
