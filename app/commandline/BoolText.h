#pragma once

// A flag as a text, for log records and diagnostic texts: "true" or "false".

#include <QString>

QString boolToText(bool value);
