#include "commscore/search/CoreWordPrefix.h"

namespace CoreWordPrefix {

int at(const QString &text, const QString &needle)
{
    int from = 0;
    while (from <= text.size() - needle.size()) {
        const int place = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (place < 0)
            return -1;
        if (place == 0 || !text.at(place - 1).isLetterOrNumber())
            return place;
        from = place + 1;
    }
    return -1;
}

} // namespace CoreWordPrefix
