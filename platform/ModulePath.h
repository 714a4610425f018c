#pragma once

#include <QString>

// Where a library module of the program lies: beside the program, or, when
// nothing of that name lies there and the build tree holds it, at buildPath
// (tests run from their own folders). Read from the process itself, so it
// works before the application object exists.
QString modulePath(const char *fileName, const char *buildPath);
