#include "ui/sessions/manager/CallSubMenuEntry.h"

#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"

namespace {

// The entry answers to the id of the sub-menu it belongs in.
constexpr int TransferMenuId = 4;
constexpr int ConferenceMenuId = 6;

} // namespace

CallSubMenuEntry::CallSubMenuEntry(const QString &text, int iconKind, CommunicationSession *session,
                                   CommunicationSession *target, QObject *parent)
    : RegistryAction(iconKind == ConferenceIcon ? ConferenceMenuId : TransferMenuId, parent)
    , m_iconKind(iconKind)
    , m_session(session)
    , m_target(target)
{
    setText(text);
    CoreSessionControl::describeSessionAction(this, session, target, iconKind);
    // An open menu shows an entry whose call ended as one that can no
    // longer be chosen (the core would refuse it anyway).
    for (CommunicationSession *party : {session, target}) {
        if (!party)
            continue;
        CHECKED_CONNECT(party, &CommunicationSession::stateChanged, this, [this](int state) {
            if (state == CommunicationSession::Ended)
                setEnabled(false);
        });
        CHECKED_CONNECT(party, &QObject::destroyed, this, [this] { setEnabled(false); });
    }
}

CallSubMenuEntry::~CallSubMenuEntry() = default;
