/*
 * Sorts presence states into symbolic colours: green for the available ones, red for busy,
 * presenting and in a call, orange for away and inactive. The result is a palette name, not a
 * colour, so the caller looks up the value that the current style gives it.
 */
#include "ui/framework/style/PresenceColors.h"

#include "commscore/presence/PresenceState.h"

namespace PresenceColors {

QString nameOf(int state)
{
    switch (state) {
    case PresenceState::AvailableIdle:
    case PresenceState::Available:
    case PresenceState::AutomaticAvailable:
        return QStringLiteral("SymbolicGreen");
    case PresenceState::OnThePhone:
    case PresenceState::BusyIdle:
    case PresenceState::Presenting:
    case PresenceState::PresentingScreen:
    case PresenceState::InACall:
    case PresenceState::InAMeeting:
    case PresenceState::BusyExtended:
    case PresenceState::Busy:
    case PresenceState::DoNotDisturb:
    case PresenceState::PresentingCustom:
    case PresenceState::Custom31:
        return QStringLiteral("SymbolicRed");
    case PresenceState::Inactive:
    case PresenceState::InactiveManual:
    case PresenceState::AwayIdle:
    case PresenceState::Away:
    case PresenceState::AwayExtended:
    case PresenceState::BeRightBack:
    case PresenceState::OutOfOffice:
    case PresenceState::Custom25:
    case PresenceState::Custom26:
    case PresenceState::Custom27:
    case PresenceState::Custom29:
    case PresenceState::Custom30:
    case PresenceState::Custom32:
        return QStringLiteral("SymbolicOrange");
    // Any int without a case above ends here, so a new state shows this colour until it is added
    // to a group.
    default:
        return QStringLiteral("WidgetOff");
    }
}

} // namespace PresenceColors
