/*
 * Runs the client for a meeting guest, moving between a login window and a meeting window. A link
 * enters through openFileUrl, which joins, raises the window or asks whether to switch;
 * wireCoreObject then replaces the login window with the meeting's controller and window host. At
 * the end releaseCoreObject saves the close code and onAccountReleased uses it to choose between
 * the login window and exit. A switch leaves the old meeting first and joins the new one once the
 * old account is destroyed; m_switchInProgress keeps the client open in between.
 */
#include "app/start/AlternateApplication.h"

#include "app/language/UiLanguageChoice.h"
#include "app/language/UiLanguageTable.h"
#include "app/qmltypes/ImageProviderFunctions.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreHandle.h"
#include "commscore/CoreNotifier.h"
#include "commscore/services/CoreServices.h"
#include "commscore/session/meetings/MeetingEndInfo.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/LiveMeetingWindowHost.h"
#include "ui/windows/AlternateSettingsWindow.h"
#include "ui/windows/LiveMeetingLoginWindow.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The meeting-switch question: title, question and the accept button's label.
// Kept as source texts so that a language change can translate them anew.
const char *const switchQuestionTexts[3] = {
    QT_TRANSLATE_NOOP("AlternateApplication", "Switch Meeting"),
    QT_TRANSLATE_NOOP("AlternateApplication",
                      "You are in a meeting. Do you want to leave it and join the new one?"),
    QT_TRANSLATE_NOOP("AlternateApplication", "Leave and Join"),
};

// The index must be 0 to 2 and is not checked. The lookup happens at call time, so calling again
// after a language change gives the new text. The context string must equal the one in the table,
// or the English source text comes back.
QString switchText(int index)
{
    return QCoreApplication::translate("AlternateApplication", switchQuestionTexts[index]);
}

// Reported when the guest opens the settings during a meeting.
const char settingsOpenedEvent[] = "settingsOpen";

// The core numbers an account whose meeting lost its connection this way.
constexpr int accountStateRejoin = 12;

} // namespace

AlternateApplication::AlternateApplication(int &argc, char **argv)
    : Application(argc, argv, false, LiveMeetingLoginWindow::pageUrl())
{
    CommsCore::meetingModeSetup();
    CommsCore::setPath(0, CommsCore::dataDirectory());
    // Exit leaves at once: a guest has no session to confirm leaving. Without
    // a registry this process only ends.
    if (QAction *exitAction = registryAction(ActionRegistry::ActionExit))
        CHECKED_CONNECT(exitAction, &QAction::triggered, this, &Application::exiting);
    else if (actionRegistry())
        LOG(4) << "No exit action to connect";
    // openFileUrl emits this signal when the core refuses a link; without the connection the login
    // window would keep showing its joining animation.
    CHECKED_CONNECT(this, &Application::joiningEnded, this,
                    &AlternateApplication::hideJoiningAnimation);
}

AlternateApplication::~AlternateApplication()
{
    // The meeting window goes while the event loop's machinery still exists:
    // later, with the core's objects, its window would be hidden and deleted
    // without it.
    delete m_meetingWindowHost.data();
    // The members clear themselves when their object dies, so a window that is already gone makes
    // this a delete of null, which does nothing.
    delete m_meetingSettingsWindow.data();
    delete m_meetingLoginWindow.data();
    delete m_switchQuestionBox.data();
    CommsCore::meetingModeTeardown();
    CommsCore::meetingModeFinish();
}

// The condition is evaluated in order: the model and the session are looked at only after the base
// start succeeded. If one of them is absent, the settings pages are not rebuilt, but the start
// still counts as successful when a login window exists.
bool AlternateApplication::start()
{
    if (Application::start() && settingsModel() && coreSession()) {
        settingsModel()->rebuildPages(
            SettingsContext::forAlternateMode(
                CommsCore::meetingSettingsSource(coreSession(), coreSession()->notifier()),
                CommsCore::meetingSettingsStore()));
    }
    // A failed base start made no window, so this also reports it.
    return m_meetingLoginWindow != nullptr;
}

// The login window takes precedence over the meeting window. The result is null when neither
// exists, and callers must check for that.
QmlWindow *AlternateApplication::currentWindow() const
{
    if (m_meetingLoginWindow)
        return m_meetingLoginWindow;
    if (m_meetingWindowHost)
        return m_meetingWindowHost->window();
    return nullptr;
}

// Null stands for "not in a meeting", whether the session, the account or the meeting type is what
// is lacking. joinMeeting and openFileUrl choose their path by it.
MeetingAccount *AlternateApplication::currentMeeting() const
{
    return coreSession() ? qobject_cast<MeetingAccount *>(coreSession()->account()) : nullptr;
}

bool AlternateApplication::isAlwaysOnTop() const
{
    QmlWindow *window = currentWindow();
    return window && window->isAlwaysOnTop();
}

QString AlternateApplication::chooseUiLanguage()
{
    // A guest has no stored choice: the system's language decides alone.
    const QString language = UiLanguageChoice::choose(QString(), QString(),
                                                      UiLanguageChoice::systemCode(), uiLanguageList());
    LOG(2) << "UI language" << language;
    // The core is told the language here as well, so that it and the user interface use the same
    // one.
    CoreServices::instance()->setLanguage(language);
    return language;
}

bool AlternateApplication::createStartupWindows()
{
    if (m_meetingLoginWindow) {
        LOG(4) << "A meeting login window exists already; a new one replaces it";
        // Deleted later, not at once, because the old window may still be handling an event
        // further up the call stack.
        m_meetingLoginWindow->deleteLater();
    }
    m_meetingLoginWindow = new LiveMeetingLoginWindow();
    // Closing the login window runs the same exit action as the menu, so there is one way out of
    // the client.
    if (QAction *exitAction = registryAction(ActionRegistry::ActionExit))
        CHECKED_CONNECT(m_meetingLoginWindow.data(), &LiveMeetingLoginWindow::windowClosing,
                        exitAction, &QAction::trigger);
    else
        LOG(4) << "No exit action for the meeting login window";
    // On the way back from a meeting this carries the code saved by releaseCoreObject, so a newly
    // made window can tell why the meeting ended.
    m_meetingLoginWindow->setCloseCode(m_pendingCloseCode);
    m_meetingLoginWindow->show();
    return true;
}

void AlternateApplication::showMainWindow()
{
    if (QmlWindow *window = currentWindow())
        window->activateForeground();
}

// The order matters: the controller must be adopted before the window host and the image providers
// are made, since both take it from uiController(). A null account is tolerated; the parts that
// need one are skipped or logged.
void AlternateApplication::wireCoreObject(CoreAccount *account)
{
    LOG_SCOPE();
    // The central wiring belongs to the signed-in client; a guest's meeting
    // needs only its own.
    delete m_meetingLoginWindow.data();
    setPrimaryCoreObject(account);

    auto *meeting = qobject_cast<MeetingAccount *>(account);
    if (meeting)
        CHECKED_CONNECT(meeting, &MeetingAccount::connectionStateChanged, this,
                        &AlternateApplication::onMeetingStateChanged);
    else
        LOG(4) << "The handed-over account is no meeting";

    adoptUiController(new UiController(account, account ? account->coreServiceRef() : CoreServiceRef(),
                                       nullptr, nullptr));
    // A host left from an earlier meeting goes before the new one is made, so two meeting windows
    // do not exist side by side.
    delete m_meetingWindowHost.data();
    m_meetingWindowHost = new LiveMeetingWindowHost(account, uiController(), this);

    if (account) {
        if (AddinHost *host = addinHost())
            host->attachAccount(CoreHandle(account->contextHandle()), account,
                                account->configuration());
        if (CoreSessionControl *control = account->sessionControl())
            CHECKED_CONNECT(control, &CoreSessionControl::sessionWindowRequested,
                            m_meetingWindowHost.data(), &LiveMeetingWindowHost::openSessionWindow);
        else
            LOG(4) << "The meeting has no session control";
    }

    registerImageProviders(uiController());

    CoreServices *services = CoreServices::instance();
    services->setFlagA(true);
    services->setFlagB(true);
    services->activate();
}

void AlternateApplication::releaseCoreObject(CoreAccount *account)
{
    LOG_SCOPE();
    // With no primary account set, the release goes through; it is turned away only if a different
    // account is in place.
    if (primaryCoreObject() && primaryCoreObject() != account) {
        LOG(4) << "A release for an account that is not the meeting is ignored";
        return;
    }
    auto *meeting = qobject_cast<MeetingAccount *>(account);
    MeetingEndInfo *endInfo = meeting ? meeting->endInfo() : nullptr;
    // Read before the base class releases the account, because the end information is reached
    // through it. 0 means that no reason is known.
    m_pendingCloseCode = endInfo ? endInfo->closeCode() : 0;

    setPrimaryCoreObject(nullptr);
    delete m_meetingWindowHost.data();
    Application::releaseCoreObject(account);
}

// With code 0 and no switch running, the client shows the login window with -1 if the session
// keeps it open, and exits otherwise. With code 7, say, the login window shows 7. During a switch
// code 0 leads to the login window too, instead of ending the client before the new meeting is
// joined.
void AlternateApplication::onAccountReleased()
{
    if (m_pendingCloseCode == 0 && !m_switchInProgress) {
        // Ended without a reason.
        CoreSession *session = coreSession();
        if (session && session->notifier()->keepsClientOpen()) {
            if (!m_meetingLoginWindow)
                createStartupWindows();
            // A window made just above has received the pending 0, so -1 has to be set after it.
            m_meetingLoginWindow->setCloseCode(-1);
        } else {
            triggerExit();
        }
        return;
    }
    // Cleared here so that the next meeting's end is judged by its own close code.
    m_switchInProgress = false;
    if (m_meetingLoginWindow) {
        m_meetingLoginWindow->setCloseCode(m_pendingCloseCode);
        m_meetingLoginWindow->show();
    } else {
        createStartupWindows();
    }
}

void AlternateApplication::openFileUrl(const QUrl &url)
{
    if (!url.isValid()) {
        LOG(3) << "An invalid meeting link is ignored";
        return;
    }
    // Meeting links may carry access codes: only their host is logged.
    LOG(2) << "Meeting link for" << url.host();

    if (MeetingAccount *meeting = currentMeeting()) {
        // The scheme is left out of the comparison, so the same meeting opened through a web link
        // and through an application link counts as one, and its window is just raised.
        if (meeting->meetingUrl().matches(url, QUrl::RemoveScheme)) {
            showMainWindow();
            return;
        }
        if (MessageBoxDialog *box = m_switchQuestionBox) {
            // The newest link wins.
            box->showDeferred();
            box->setUserData(url);
            return;
        }
        openSwitchQuestion(meeting, url);
        return;
    }

    // The reason the last meeting ended must not stay on the login window while the next one is
    // being joined.
    if (m_pendingCloseCode != 0) {
        m_pendingCloseCode = 0;
        if (m_meetingLoginWindow)
            m_meetingLoginWindow->setCloseCode(0);
    }
    if (!coreSession() || !coreSession()->joinMeeting(url)) {
        LOG(3) << "The core did not take the meeting link";
        emit joiningEnded();
    }
    // Kept because onMeetingStateChanged joins this address again after a lost connection.
    setMeetingUrl(url);

    // Looked up anew: there was no meeting at the top of this method, so one found here came from
    // the join just made.
    MeetingAccount *meeting = currentMeeting();
    if (meeting && m_meetingLoginWindow)
        CHECKED_CONNECT(meeting, &MeetingAccount::sessionChanged, m_meetingLoginWindow.data(),
                        &LiveMeetingLoginWindow::setSession);
}

void AlternateApplication::openSwitchQuestion(MeetingAccount *meeting, const QUrl &url)
{
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        switchText(0), switchText(1), isAlwaysOnTop(), QDialogButtonBox::Cancel, false, false);
    if (!box) {
        LOG(4) << "The meeting-switch question could not open";
        return;
    }
    // Stored so that a further link reuses this box and onSwitchAccepted can recognise its sender.
    m_switchQuestionBox = box;
    box->textLabel()->setTextFormat(Qt::AutoText);
    m_switchAcceptButton = box->addButton(switchText(2), QDialogButtonBox::AcceptRole, true);
    // The question stays when other dialogs are dismissed; it goes with the
    // meeting or the exit.
    windowDismissalRelay()->disconnect(box);
    CHECKED_CONNECT(box, &MessageBoxDialog::accepted, this, &AlternateApplication::onSwitchAccepted);
    // If the meeting ends by itself there is nothing left to leave, so the question goes with it.
    CHECKED_CONNECT(meeting, &QObject::destroyed, box, &MessageBoxDialog::finish);
    if (QAction *exitAction = registryAction(ActionRegistry::ActionExit))
        CHECKED_CONNECT(exitAction, &QAction::triggered, box, &MessageBoxDialog::closeBox);
    else
        LOG(4) << "The meeting-switch question does not close on exit";
    // The link travels with the box and is read back when the user accepts; a newer link
    // overwrites it in openFileUrl.
    box->setUserData(url);
}

void AlternateApplication::joinMeeting(const QUrl &url)
{
    if (!url.isValid()) {
        LOG(4) << "An invalid meeting link is not joined";
        return;
    }
    MeetingAccount *meeting = currentMeeting();
    if (!meeting) {
        openFileUrl(url);
        return;
    }
    // Set before leaving, because the release of the old account may end with code 0, which
    // onAccountReleased would otherwise take as a reason to exit.
    m_switchInProgress = true;
    // The core destroys the old meeting's account once it is left; only then
    // can the new meeting be joined.
    connect(meeting, &QObject::destroyed, this, [this, url] { openFileUrl(url); });
    // Comes after the connect above, so an account destroyed during this call is still noticed.
    meeting->leave(0);
}

void AlternateApplication::onSwitchAccepted()
{
    // sender() is null when this is called directly and not through a signal, so such a call is
    // ignored.
    auto *box = qobject_cast<MessageBoxDialog *>(sender());
    if (!box || box != m_switchQuestionBox) {
        LOG(4) << "A switch answer from an unknown sender is ignored";
        return;
    }
    joinMeeting(box->userData().toUrl());
}

void AlternateApplication::onMeetingStateChanged(bool connected)
{
    CoreSession *session = coreSession();
    CoreAccount *account = session ? session->account() : nullptr;
    // Acts when the connection is back and the account reports the rejoin state; a plain
    // disconnect changes nothing.
    if (!connected || !account || account->state() != accountStateRejoin)
        return;
    LOG(2) << "The meeting lost its connection and is joined again:" << meetingUrl().host();
    // Goes through joinMeeting, which leaves first. openFileUrl would find the current meeting at
    // the same address and merely raise its window.
    joinMeeting(meetingUrl());
}

void AlternateApplication::hideJoiningAnimation()
{
    if (m_meetingLoginWindow)
        m_meetingLoginWindow->setConnectingAnimationVisibility(false);
}

bool AlternateApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateSwitchQuestion();
    return Application::event(event);
}

// Replaces the three texts in the open box and leaves its user data alone, so the link waiting for
// an answer survives a language change.
void AlternateApplication::retranslateSwitchQuestion()
{
    MessageBoxDialog *box = m_switchQuestionBox;
    if (!box)
        return;
    box->setTitleText(switchText(0));
    box->setText(switchText(1));
    if (QPushButton *accept = m_switchAcceptButton)
        accept->setText(switchText(2));
    else
        LOG(4) << "The meeting-switch question has no accept button to retitle";
}

void AlternateApplication::showSettingsWindow()
{
    // Made on first use and shown again later while it still exists.
    if (!m_meetingSettingsWindow)
        m_meetingSettingsWindow = new AlternateSettingsWindow(settingsModel());
    m_meetingSettingsWindow->show();
    if (primaryCoreObject())
        CoreServices::instance()->reportEvent(QLatin1String(settingsOpenedEvent));
}

// Goes through the action instead of quitting directly, so whatever is connected to it, such as an
// open switch question, reacts as it does to the user's own exit.
void AlternateApplication::triggerExit()
{
    if (QAction *exitAction = registryAction(ActionRegistry::ActionExit))
        exitAction->activate(QAction::Trigger);
    else
        LOG(4) << "No exit action: the meeting-guest client cannot exit";
}
