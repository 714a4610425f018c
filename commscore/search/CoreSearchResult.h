#pragma once

// One result of a core search operation. Results are counted: the lists the
// operations hand out hold CoreSearchResultRef values, and a result goes
// when its last reference does. A result has no parent.

#include "commscore/CountedRef.h"
#include "commscore/RefCounter.h"

#include <QList>
#include <QMetaType>
#include <QObject>

class CoreSearchResult : public QObject
{
    Q_OBJECT

public:
    CoreSearchResult();
    ~CoreSearchResult() override;

    RefCounter &refCounter() { return m_refCounter; }

private:
    RefCounter m_refCounter;
};

using CoreSearchResultRef = CountedRef<CoreSearchResult>;
using CoreSearchResultList = QList<CoreSearchResultRef>;

Q_DECLARE_METATYPE(CoreSearchResultRef)
Q_DECLARE_METATYPE(CoreSearchResultList)
