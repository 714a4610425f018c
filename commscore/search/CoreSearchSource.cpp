#include "commscore/search/CoreSearchSource.h"

#include "commscore/search/CoreSearchQuery.h"

CoreSearchSource::CoreSearchSource(QObject *parent)
    : QObject(parent)
{
}

CoreSearchSource::~CoreSearchSource() = default;

CoreSearchQuery *CoreSearchSource::createQuery(int kind, QObject *parent)
{
    return new CoreSearchQuery(kind, this, parent);
}
