// The core prompt adapter: the proxy prompt fills the core's authenticator
// (through the login object and through a further prompt source, which also
// receives the credentials), a second request only raises the open prompt,
// closePrompt (the account release) ends it without an answer; the login
// object's question with and without a pending answer; the account's notice
// and its follow-up, and the notice going with the adapter.

#include "app/wiring/CorePromptAdapter.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginFollowUp.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CorePromptControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CorePromptSource.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/dialogs/PromptDialog.h"
#include "ui/framework/dialogs/PromptForm.h"

#include <QAuthenticator>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// Once the adapter's prompt shows, runs `act` on it (polls, so it reaches
// the prompt inside its nested run).
class PromptAnswerer
{
public:
    // Must be built before the request it answers: the request blocks inside the prompt's nested
    // run, so the timer has to be ticking already when the prompt opens.
    PromptAnswerer(CorePromptAdapter *adapter, std::function<void(PromptDialog *)> act)
        : m_adapter(adapter)
        , m_act(std::move(act))
    {
        m_timer.setInterval(5);
        // No context object is given to connect(), but the timer is a member: it dies with this
        // object and takes the connection along, so the captured `this` stays valid.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Until the prompt is open and visible a tick does nothing, and the next one comes 5
            // ms later.
            PromptDialog *dialog = m_adapter ? m_adapter->promptDialog() : nullptr;
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before `act`, which may spin events or ask again: the action runs once per
            // answerer, and a later prompt is left alone.
            m_timer.stop();
            m_seen = true;
            // Copied now, because `act` usually ends the dialog and the tests read title and
            // message afterwards.
            m_title = dialog->windowTitle();
            m_message = dialog->form()->messageLabel->text();
            m_act(dialog);
        });
        m_timer.start();
    }

    // If no prompt ever shows, `act` is silently skipped, so tests check this to prove that their
    // checks on the outcome mean something.
    bool seen() const { return m_seen; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

private:
    QPointer<CorePromptAdapter> m_adapter;
    std::function<void(PromptDialog *)> m_act;
    QTimer m_timer;
    bool m_seen = false;
    QString m_title;
    QString m_message;
};

// Fills both fields and clicks OK. click() emits its signal at once, so the answer is given before
// this returns.
void typeAndOk(PromptDialog *dialog)
{
    dialog->form()->firstEdit->setText(QStringLiteral("proxyuser"));
    dialog->form()->secondEdit->setText(QStringLiteral("pr0xy pass"));
    dialog->form()->okButton->click();
}

} // namespace

// The core guard is made once; folder, session and adapter are made anew for each test function.
// Proxy requests block until their prompt has ended, so these tests need a PromptAnswerer. The
// login question and the session notice return with their box open, so those tests click it
// directly.
class tst_PromptAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void proxyPromptFillsAuthenticator();
    void proxyPromptDeclined_data();
    void proxyPromptDeclined();
    void secondRequestRaisesOpenPrompt();
    void closePromptEndsWithoutAnswer();
    void promptSourceGetsCredentials();
    void nullSourceAndNullLoginObject();
    void loginQuestion_data();
    void loginQuestion();
    void sessionNoticeText_data();
    void sessionNoticeText();
    void sessionNoticeContinuesSignedOutLogin_data();
    void sessionNoticeContinuesSignedOutLogin();
    void sessionNoticeGoesWithAdapter();
    void accountPromptReachesAdapter();

private:
    bool signIn();

    // Destroyed in reverse order: the adapter goes before the session whose login handler it was
    // given, and the guard goes last.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CoreSession> m_session;
    std::unique_ptr<CorePromptAdapter> m_adapter;
};

void tst_PromptAdapter::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
}

// Resets the core's state before the new session starts, so nothing set by the previous test
// carries over. The session's two paths lie in a temporary folder of its own.
void tst_PromptAdapter::init()
{
    CoreControl::reset();
    CoreControl::setStepInterval(0);
    m_folder = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<CoreSession>();
    QVERIFY(m_session->start(m_folder->filePath(QStringLiteral("s")),
                             m_folder->filePath(QStringLiteral("c"))));
    m_adapter = std::make_unique<CorePromptAdapter>(m_session->loginHandler(), nullptr);
}

// The adapter goes first, while the login handler it was built on still exists. Boxes a test left
// open are closed here, and the last line carries out pending deleteLater() calls that would
// otherwise wait for an event loop.
void tst_PromptAdapter::cleanup()
{
    m_adapter.reset();
    m_session.reset();
    closeMessageBoxes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Signs in with a new provider; false if the provider can't be installed, the sign-in is refused
// or no account is ready within 5 seconds. wait() counts only signals that arrive while it waits,
// so accountReady has to come from the event loop, not from inside signIn().
bool tst_PromptAdapter::signIn()
{
    m_provider = std::make_unique<TestProvider>(QStringLiteral("anna@lumeris.test"),
                                                QStringLiteral("Anna"));
    if (!m_provider->install())
        return false;
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    if (!m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()))
        return false;
    return ready.wait(5000) && m_session->account();
}

void tst_PromptAdapter::proxyPromptFillsAuthenticator()
{
    QSignalSpy entered(m_adapter.get(), &CorePromptAdapter::credentialsEntered);
    PromptAnswerer answerer(m_adapter.get(), typeAndOk);
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128);
    QAuthenticator authenticator;
    // Returns only when the prompt has ended, which is why the authenticator can live on the stack
    // and be read right after.
    emit m_session->loginHandler()->proxyAuthenticationRequired(proxy, &authenticator);

    QVERIFY(answerer.seen());
    QVERIFY(answerer.message().contains(QStringLiteral("proxy.example")));
    QVERIFY(answerer.message().contains(QStringLiteral("3128")));
    QCOMPARE(authenticator.user(), QStringLiteral("proxyuser"));
    QCOMPARE(authenticator.password(), QStringLiteral("pr0xy pass"));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("proxyuser"));
    QCOMPARE(entered.at(0).at(1).toString(), QStringLiteral("pr0xy pass"));
    QCOMPARE(entered.at(0).at(2).toString(), QStringLiteral("proxy.example"));
    // The dialog may go only once events are processed, so its end is polled for.
    QTRY_COMPARE(m_adapter->promptDialog(), nullptr);
}

void tst_PromptAdapter::proxyPromptDeclined_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("title bar") << "close";
    QTest::newRow("ok with nothing typed") << "empty ok";
}

void tst_PromptAdapter::proxyPromptDeclined()
{
    QFETCH(QString, how);
    QSignalSpy entered(m_adapter.get(), &CorePromptAdapter::credentialsEntered);
    PromptAnswerer answerer(m_adapter.get(), [how](PromptDialog *dialog) {
        if (how == QLatin1String("cancel")) {
            // Text is typed before cancelling to show that it is dropped, not passed on.
            dialog->form()->secondEdit->setText(QStringLiteral("typed"));
            dialog->form()->cancelButton->click();
        } else if (how == QLatin1String("close")) {
            dialog->close();
        } else {
            dialog->form()->okButton->click();
        }
    });
    // The result is 0 for a prompt ended without credentials; the tests that type them and click
    // OK expect 1.
    QCOMPARE(CorePromptControl::askProxyCredentials(QStringLiteral("proxy.example"), 8080, true), 0);
    QVERIFY(answerer.seen());
    QCOMPARE(entered.count(), 0);
    QTRY_COMPARE(m_adapter->promptDialog(), nullptr);
}

// The first request, for proxy.example, blocks in its prompt; from inside it the answerer asks
// again for other.example. That call has to return at once with the same dialog open, as the
// stopped answerer could not answer another prompt. Only then is the first one completed, and
// `second` stays empty.
void tst_PromptAdapter::secondRequestRaisesOpenPrompt()
{
    QAuthenticator second;
    bool secondReturned = false;
    PromptDialog *firstDialog = nullptr;
    PromptAnswerer answerer(m_adapter.get(), [&](PromptDialog *dialog) {
        firstDialog = dialog;
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("other.example"), 80);
        // Inside the first prompt's run: only raises it.
        m_adapter->onProxyAuthenticationRequired(proxy, &second);
        secondReturned = true;
        QCOMPARE(m_adapter->promptDialog(), dialog);
        typeAndOk(dialog);
    });
    QCOMPARE(CorePromptControl::askProxyCredentials(QStringLiteral("proxy.example"), 8080, true), 1);
    QVERIFY(secondReturned);
    // Only compared with null: the dialog may already be gone here.
    QVERIFY(firstDialog);
    QVERIFY(second.user().isEmpty());
}

void tst_PromptAdapter::closePromptEndsWithoutAnswer()
{
    QSignalSpy entered(m_adapter.get(), &CorePromptAdapter::credentialsEntered);
    QPointer<PromptDialog> shown;
    PromptAnswerer answerer(m_adapter.get(), [&](PromptDialog *dialog) {
        shown = dialog;
        // With a name already in the field, the empty authenticator below proves that closing
        // discards the input.
        dialog->form()->firstEdit->setText(QStringLiteral("half typed"));
        emit m_adapter->closePrompt();
    });
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 8080);
    QAuthenticator authenticator;
    m_adapter->onProxyAuthenticationRequired(proxy, &authenticator);
    QVERIFY(answerer.seen());
    QVERIFY(authenticator.user().isEmpty());
    QCOMPARE(entered.count(), 0);
    // The window does not stay behind.
    QTRY_VERIFY(shown.isNull());
    QCOMPARE(m_adapter->promptDialog(), nullptr);
}

void tst_PromptAdapter::promptSourceGetsCredentials()
{
    CorePromptSource *source = m_session->promptSource();
    QVERIFY(source);
    m_adapter->addPromptSource(source);
    // Added twice on purpose: the adapter keeps one entry, and so the source receives the
    // credentials once, not twice.
    m_adapter->addPromptSource(source);
    QCOMPARE(m_adapter->promptSources().size(), 1);
    PromptAnswerer answerer(m_adapter.get(), typeAndOk);
    QCOMPARE(CorePromptControl::askProxyCredentials(QStringLiteral("gw.example"), 3128, false), 1);
    QVERIFY(answerer.seen());
    QCOMPARE(source->credentialsCount(), 1);
    QCOMPARE(source->lastCredentialsHost(), QStringLiteral("gw.example"));
}

// A null source is not stored, and an adapter without a login object still shows its notice.
// Finishing that notice must also cope with there being no login to continue.
void tst_PromptAdapter::nullSourceAndNullLoginObject()
{
    m_adapter->addPromptSource(nullptr);
    QVERIFY(m_adapter->promptSources().isEmpty());
    CorePromptAdapter inert(nullptr, nullptr);
    QCOMPARE(inert.loginObject(), nullptr);
    inert.showSessionNotice();
    QTRY_VERIFY(inert.sessionNoticeBox());
    inert.onSessionNoticeFinished();
    QCOMPARE(inert.variantToString(QVariant(42)), QStringLiteral("42"));
}

// `click` is the role of the button to press, `answer` what the login handler must hold
// afterwards: 0 for accepted, -1 for declined, -2 when no answer was pending. The last row's click
// of -1 is unused, since that box is closed through its OK button.
void tst_PromptAdapter::loginQuestion_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("answer");
    QTest::newRow("pending, accepted") << true << true << int(QDialogButtonBox::AcceptRole) << 0;
    QTest::newRow("pending, declined") << false << true << int(QDialogButtonBox::RejectRole) << -1;
    QTest::newRow("nothing pending") << true << false << -1 << -2;
}

void tst_PromptAdapter::loginQuestion()
{
    QFETCH(bool, flag);
    QFETCH(bool, pending);
    QFETCH(int, click);
    QFETCH(int, answer);
    QCOMPARE(CorePromptControl::askLoginQuestion(flag, pending), 1);
    QPointer<MessageBoxDialog> box = m_adapter->questionBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QList<QAbstractButton *> buttons = box->buttonBox()->buttons();
    if (!pending) {
        QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::Ok);
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    } else {
        QCOMPARE(buttons.size(), 2);
        // Both buttons are custom ones, so button() can't look them up and they are found by role.
        // The loop may go on after the click, so the box has to outlive it; its end is awaited
        // below.
        QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::NoButton);
        for (QAbstractButton *button : buttons) {
            if (box->buttonBox()->buttonRole(button) == click)
                button->click();
        }
    }
    QTRY_VERIFY(box.isNull());
    QCOMPARE(m_session->loginHandler()->lastQuestionAnswer(), answer);
    QVERIFY(!m_session->loginHandler()->hasPendingQuestion());
}

void tst_PromptAdapter::sessionNoticeText_data()
{
    QTest::addColumn<bool>("flag");
    QTest::newRow("first question") << true;
    QTest::newRow("second question") << false;
}

void tst_PromptAdapter::sessionNoticeText()
{
    // The two questions read differently.
    QFETCH(bool, flag);
    CorePromptControl::askLoginQuestion(flag, false);
    // Taken before the second question, after which questionBox() must give the other box. The two
    // rows ask in opposite order.
    const QString text = boxText(m_adapter->questionBox());
    CorePromptControl::askLoginQuestion(!flag, false);
    QVERIFY(!text.isEmpty());
    QVERIFY(text != boxText(m_adapter->questionBox()));
    // The proxy notice is the adapter's own text, reading no state.
    QVERIFY(m_adapter->sessionNoticeText().contains(QStringLiteral("proxy")));
}

void tst_PromptAdapter::sessionNoticeContinuesSignedOutLogin_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed out") << false;
    QTest::newRow("signed in") << true;
}

// The state when OK is clicked decides, not the state when the notice opened: the signed-out row
// signs out while the box is showing. It then expects one continuation and nothing pending; the
// signed-in row expects none, with the follow-up still pending.
void tst_PromptAdapter::sessionNoticeContinuesSignedOutLogin()
{
    QFETCH(bool, signedIn);
    QVERIFY(signIn());
    LoginHandler *login = m_session->loginHandler();
    QCOMPARE(CorePromptControl::requestAccountPrompt(true), 1);
    LoginFollowUp *followUp = login->followUpObject();
    QVERIFY(followUp);
    m_adapter->showSessionNotice();
    QPointer<MessageBoxDialog> box = m_adapter->sessionNoticeBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!boxText(box).isEmpty());
    if (!signedIn) {
        QVERIFY(login->signOut());
        QTRY_COMPARE(login->state(), LoginHandler::SignedOut);
    }
    box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(box.isNull());
    // The core goes on only from the signed-out state.
    QCOMPARE(followUp->continueCount(), signedIn ? 0 : 1);
    QCOMPARE(followUp->isPending(), signedIn);
}

void tst_PromptAdapter::sessionNoticeGoesWithAdapter()
{
    m_adapter->showSessionNotice();
    QPointer<MessageBoxDialog> box = m_adapter->sessionNoticeBox();
    QTRY_VERIFY(box && box->isVisible());
    m_adapter.reset();
    // The box may be deleted or merely hidden; the null check comes first so that a deleted box
    // isn't asked.
    QTRY_VERIFY(box.isNull() || !box->isVisible());
}

void tst_PromptAdapter::accountPromptReachesAdapter()
{
    QVERIFY(signIn());
    CoreAccount *account = m_session->account();
    QVERIFY(account);
    // Queued, so the notice opens from the event loop after requestAccountPrompt() has returned,
    // hence the polling. With the adapter as receiver, the connection ends when it is destroyed.
    connect(account, &CoreAccount::promptRequested, m_adapter.get(),
            &CorePromptAdapter::showSessionNotice, Qt::QueuedConnection);
    QCOMPARE(CorePromptControl::requestAccountPrompt(false), 1);
    QTRY_VERIFY(m_adapter->sessionNoticeBox());
}

// Creates the application before the test object, as the timers and widgets used here need one.
QTEST_MAIN(tst_PromptAdapter)
#include "tst_promptadapter.moc"
