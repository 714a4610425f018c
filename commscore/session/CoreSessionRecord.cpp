/*
 * Keeps one session's display state as plain values that setters store and getters read. setState
 * and setShowMode signal only a real change, after storing it, while startLife and setTests store
 * silently, so a reader has to ask again to notice them.
 */
#include "commscore/session/CoreSessionRecord.h"

CoreSessionRecord::CoreSessionRecord(QObject *parent)
    : QObject(parent)
{
}

CoreSessionRecord::~CoreSessionRecord() = default;

void CoreSessionRecord::startLife(int stage)
{
    m_lifeStage = stage;
    ++m_lifeStarts;
}

void CoreSessionRecord::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void CoreSessionRecord::setTests(bool holdsUi, bool presents, bool titleSource, bool showsAtOnce)
{
    m_holdsUi = holdsUi;
    m_presents = presents;
    m_titleSource = titleSource;
    m_showsAtOnce = showsAtOnce;
}

void CoreSessionRecord::setShowMode(int mode)
{
    if (mode == m_showMode)
        return;
    m_showMode = mode;
    emit showModeChanged(this, mode);
}

void CoreSessionRecord::changeTitleSource()
{
    emit titleSourceChanged();
}

void CoreSessionRecord::requestClose()
{
    emit closeRequested();
}

void CoreSessionRecord::answerRoomApproval(int mode, bool approved)
{
    // Each answer overwrites the pair, so only the latest mode and its answer can be read.
    m_lastApprovalMode = mode;
    m_lastApprovalAnswer = approved;
}
