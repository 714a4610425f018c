#pragma once

// The two patterns every name field of the client shares: what a name may
// not contain (each match becomes a blank while the user types) and what a
// whole, white-space-normalised name must look like.

#include <QString>

namespace NamePatterns {

// Control characters and the characters that break the core's name
// handling: < > " \ |
QString cleanerPattern();

// One to 128 characters that start and end with a non-blank.
QString validatorPattern();

} // namespace NamePatterns
