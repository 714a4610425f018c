/*
 * Sets up a result's reference counter and, at the first result, registers the shared types with
 * Qt.
 */
#include "commscore/search/CoreSearchResult.h"

CoreSearchResult::CoreSearchResult()
    : m_refCounter(0, true, "CoreSearchResult")
{
    static const bool registered = [] {
        qRegisterMetaType<CoreSearchResultRef>();
        qRegisterMetaType<CoreSearchResultList>();
        return true;
    }();
    Q_UNUSED(registered)
}

CoreSearchResult::~CoreSearchResult() = default;
