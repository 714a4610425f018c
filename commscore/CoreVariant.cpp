/*
 * Answers the variant questions from live state: the application mode and the signed-in session
 * are asked on each call and nothing is cached here. The other three variants are constant
 * answers.
 */
#include "commscore/CoreVariant.h"

#include "commscore/CommsCore.h"
#include "commscore/control/CoreSessionControl.h"

namespace {

// Application mode 3 starts the alternate (meeting-guest) client.
constexpr int LiveMeetingApplicationMode = 3;

} // namespace

namespace CoreVariant {

bool isLiveMeetingVariant()
{
    return CommsCore::applicationMode() == LiveMeetingApplicationMode;
}

bool isConferaVariant()
{
    return false;
}

bool isUCaaSVariant()
{
    return false;
}

bool isTeamoraVariant()
{
    return false;
}

bool offersSpaces()
{
    // The session pointer is null while nobody is signed in, so it is tested before use.
    const CoreSessionControl *sessions = CoreSessionControl::signedIn();
    return sessions && sessions->spacesOffered();
}

} // namespace CoreVariant
