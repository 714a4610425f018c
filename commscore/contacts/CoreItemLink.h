#pragma once

// A participant of a list that stands for a core item (an entry of a group
// or of a list of parties).

#include "commscore/actions/CoreActionTarget.h"
#include "commscore/CoreItemRef.h"

class CoreItemLink : public CoreActionTarget
{
    Q_OBJECT

public:
    CoreItemLink(int kind, CoreItem *item, QObject *parent = nullptr);
    ~CoreItemLink() override;

    // Empty once the item is gone.
    CoreItemRef itemRef() const { return m_item; }

private:
    CoreItemRef m_item;
};
