#pragma once

#include <QString>

// Shortens a text for a menu entry: a text longer than maxLength, less the
// room `reserve` keeps for what follows it (but never less than half of
// maxLength), keeps its beginning and ends in an ellipsis, so that the
// whole fits the limit. Session and participant titles use 60, header names
// 80. A character made of two code units is never cut in half.
QString elideMenuText(const QString &text, int maxLength, int reserve);
