#include "CommsSessionUiData.h"

#include "CommunicationSession.h"
#include "CommunicationsWindowMenuActions.h"
#include "CoreSettingsStore.h"
#include "CheckedConnect.h"
#include "CommsSessionUiHelper.h"
#include "Log.h"
#include "MessageBoxDialog.h"
#include "MessageBoxFunctions.h"
#include "TextFieldActionsHandler.h"

#include <QWindow>

namespace {

// Global stored setting: ask before leaving while a call runs.
constexpr int askBeforeLeavingSetting = 38;

} // namespace

CommsSessionUiData::CommsSessionUiData(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_menuActions(new CommunicationsWindowMenuActions(this))
{
}

CommsSessionUiData::~CommsSessionUiData()
{
    if (m_endQuestion)
        m_endQuestion->deleteLater();
}

CommunicationSession *CommsSessionUiData::session() const
{
    return m_session.data();
}

bool CommsSessionUiData::mayLeaveWithoutAsking() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.read(scope.makeKey(askBeforeLeavingSetting), true).toBool())
        return true;
    return !m_session || !m_session->hasActiveCall();
}

void CommsSessionUiData::setTitleSource(CommsSessionUiHelper *helper)
{
    m_titleSource = helper;
    updateTitle();
}

void CommsSessionUiData::updateTitle()
{
    if (!m_session || !m_titleSource) {
        LOG(4) << "No session or title source; the session's title stays";
        return;
    }
    const QString title = m_titleSource->sessionTitle(m_session);
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(title);
}

TextFieldActionsHandler *CommsSessionUiData::textFieldActionsHandler() const
{
    // Made on first use: most sessions are never shown in a window.
    if (!m_textFieldActions)
        m_textFieldActions = new TextFieldActionsHandler(const_cast<CommsSessionUiData *>(this));
    return m_textFieldActions;
}

void CommsSessionUiData::setHostWindow(QWindow *window)
{
    if (!window)
        LOG(4) << "A session without a host window";
    m_hostWindow = window;
}

void CommsSessionUiData::requestAttention(int flags)
{
    emit attentionRequested(flags);
}

void CommsSessionUiData::setMaximizeOnActivation(bool maximize)
{
    emit maximizeOnActivationChanged(maximize);
}

void CommsSessionUiData::hideParticipantMouseOver()
{
    emit participantMouseOverHidden();
}

bool CommsSessionUiData::closeUi()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return true;
    if (mayLeaveWithoutAsking()) {
        session->close();
        return true;
    }
    if (MessageBoxDialog *open = m_endQuestion.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return false;
    }
    const QString endText = tr("End call");
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        endText, tr("A call is in progress. Closing this window ends it."), true, QDialogButtonBox::Cancel,
        false, false);
    if (!box) {
        LOG(4) << "The end-call question could not be made; the session stays";
        return false;
    }
    m_endQuestion = box;
    box->addButton(endText, QDialogButtonBox::AcceptRole, true);
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
        if (accepted && m_session)
            m_session->close();
    });
    return false;
}

MessageBoxDialog *CommsSessionUiData::endQuestion() const
{
    return m_endQuestion.data();
}
