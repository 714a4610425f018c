#pragma once

// Where a word of a text begins with a searched text, letter case ignored:
// the search source's notion of a hit. Safe on any thread.

#include "commscore/model/CoreTextBlock.h"

#include <QString>

namespace CoreWordPrefix {

// The place of the first word of text that begins with needle; -1 when no
// word does.
int at(const QString &text, const QString &needle);
// The same for a needle searched in many texts: folded is
// CoreFoldedText::asciiFolded(needle), worked out once.
int atFolded(const QString &text, const QString &needle, const QString &folded);
// The same for a text read in place (Latin-1 or UTF-16).
int atFolded(const CoreTextView &text, const QString &needle, const QString &folded);

} // namespace CoreWordPrefix
