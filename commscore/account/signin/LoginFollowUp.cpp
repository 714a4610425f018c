/*
 * Lets a waiting login go on once per wait: the pending flag falls before continued is emitted, so
 * a receiver may set it again.
 */
#include "commscore/account/signin/LoginFollowUp.h"

#include "platform/Log.h"

LoginFollowUp::LoginFollowUp(QObject *parent)
    : QObject(parent)
{
}

LoginFollowUp::~LoginFollowUp() = default;

void LoginFollowUp::continueLogin()
{
    if (!m_pending) {
        LOG_CAT(3, "core") << "Login follow-up continued while nothing waits";
        return;
    }
    m_pending = false;
    ++m_continueCount;
    LOG_CAT(2, "core") << "Login goes on after the user's notice";
    emit continued();
}
