#pragma once

// Which product variant of the client the core library serves. The pages
// switch layouts and texts by these answers (through the AppInfo
// singleton). The simulated provider serves the standard product; the
// meeting-guest client (application mode 3) is its live-meeting variant.

namespace CoreVariant {

bool isLiveMeetingVariant();
// The variants built around the provider's messaging service, its unified
// communications service and its team product; the simulated provider
// offers none of them.
bool isConferaVariant();
bool isUCaaSVariant();
bool isTeamoraVariant();
// Whether the signed-in account's provider offers spaces (conversations of
// their own with a name and people); false while nobody is signed in.
bool offersSpaces();

} // namespace CoreVariant
