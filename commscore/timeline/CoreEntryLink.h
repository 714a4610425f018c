#pragma once

// An entry (a history or voicemail entry) that stands for a core item.

#include "commscore/actions/CoreActionTarget.h"
#include "commscore/CoreItemRef.h"

class CoreEntryLink : public CoreActionTarget
{
    Q_OBJECT

public:
    CoreEntryLink(int kind, CoreItem *item, QObject *parent = nullptr);
    ~CoreEntryLink() override;

    // Empty once the item is gone.
    CoreItemRef itemRef() const { return m_item; }

private:
    CoreItemRef m_item;
};
