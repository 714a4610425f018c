/*
 * Sorts row indexes by their texts in one language. Each row's collation key is made once up
 * front; the sort then moves positions into that key list, not the rows, and a last pass turns
 * positions back into rows.
 */
#include "commscore/CoreCollation.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

std::vector<int> coreCollate(const QLocale &locale, const std::vector<QString> &texts, std::vector<int> rows,
                             std::vector<quint32> *ranks, const std::atomic_bool *cancelled)
{
    QCollator collator(locale);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (int row : rows) {
        // The flag is read only while keys are built; a cancel here leaves the ranks untouched,
        // and a sort already begun runs to its end.
        if (cancelled && *cancelled)
            return {};
        keys.push_back(collator.sortKey(texts[size_t(row)].toCaseFolded()));
    }
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto compare = [&](int left, int right) {
        const int byKey = keys[size_t(left)].compare(keys[size_t(right)]);
        return byKey != 0 ? byKey
                          : QString::compare(texts[size_t(rows[size_t(left)])], texts[size_t(rows[size_t(right)])]);
    };
    std::sort(order.begin(), order.end(), [&](int left, int right) {
        const int byText = compare(left, right);
        return byText != 0 ? byText < 0 : rows[size_t(left)] < rows[size_t(right)];
    });
    if (ranks) {
        quint32 rank = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            // Ranks start at 1 and rise when the text differs from its neighbour: "a", "a", "b"
            // give 1, 1, 2.
            if (i == 0 || compare(order[i - 1], order[i]) != 0)
                ++rank;
            (*ranks)[size_t(rows[size_t(order[i])])] = rank;
        }
    }
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(rows[size_t(i)]);
    return sorted;
}
