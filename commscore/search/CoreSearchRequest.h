#pragma once

// What a search operation looks for: a text (a prefix query when it ends in
// "*") and the first result and number of results wanted (-1: from the
// start, as many as the source gives). A default-made request is empty: the
// initial load of a group.

#include <QString>

struct CoreSearchRequest
{
    CoreSearchRequest() = default;
    CoreSearchRequest(const QString &searchText, int firstResult, int resultCount)
        : text(searchText)
        , first(firstResult)
        , count(resultCount)
    {
    }

    bool isEmpty() const { return text.isEmpty(); }

    QString text;
    int first = -1;
    int count = -1;
};
