#pragma once

// The collation the sorted core lists share: rows ordered by their texts'
// collation keys in a language, case folded, then by the text itself, then
// by index, so that equal texts keep their order.

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <vector>

// Sorts `rows` (indexes into `texts`) and returns them in order; fills
// `ranks` (by index into `texts`, equal texts sharing one) when given. A
// set `cancelled` stops it early with an empty result. Safe off the GUI
// thread: it reads only what it is given.
std::vector<int> coreCollate(const QLocale &locale, const std::vector<QString> &texts, std::vector<int> rows,
                             std::vector<quint32> *ranks, const std::atomic_bool *cancelled = nullptr);
