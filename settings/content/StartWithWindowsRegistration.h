#pragma once

// Whether the client starts when the user signs in to the computer, and the
// registration of that start. The General page's start-up switch shows the
// first and changes it through the second.

namespace StartWithWindowsRegistration {

// Whether the client is registered to start.
bool isStartWithWindowsEnabled();
// Registers (enable) or unregisters the client; true on success. messageId
// is always set: NoError (176), or 180 when the registration could not be
// run and 181 when it ran and failed.
bool applyStartWithWindows(bool enable, int *messageId);

} // namespace StartWithWindowsRegistration
