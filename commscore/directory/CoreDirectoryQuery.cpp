/*
 * Holds the title, text and searching state of a search group and, when the text changes or
 * searching is switched on, passes the matching entries to the group.
 */
#include "commscore/directory/CoreDirectoryQuery.h"

#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/directory/CoreDirectorySearchGroup.h"

CoreDirectoryQuery::CoreDirectoryQuery(CoreDirectorySearchGroup *group)
    : QObject(group)
    , m_group(group)
{
}

CoreDirectoryQuery::~CoreDirectoryQuery() = default;

void CoreDirectoryQuery::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void CoreDirectoryQuery::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged(searching);
    // Runs after the signal, so receivers of searchingChanged still see the group's previous rows.
    if (searching)
        run();
}

void CoreDirectoryQuery::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // A new text searches even while searching is off; an empty one clears the group.
    run();
}

void CoreDirectoryQuery::run()
{
    if (m_group)
        m_group->setResults(CoreDirectoryLookup::findEntries(m_searchText));
}
