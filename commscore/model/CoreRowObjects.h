#pragma once

// A list that hands out the object of a top-level row directly: no QVariant
// per row, and the object itself is not read. Reading back a selection of
// many rows then costs one call per row.

#include <QtGlobal>

class QObject;

class CoreRowObjects
{
public:
    // The object under `role` of top-level row `row` (null when the row has
    // none) and the row's item type, for a row that can be selected. False
    // when the list does not answer this row or role this way: the caller
    // then reads the row through the model.
    virtual bool rowObject(int row, int role, QObject **object, int *itemType) const = 0;
    // Whether every object the list hands out under `role` this way is one
    // of the core's trackable objects (CoreTrackable): a reader that takes
    // only those need not look at each.
    virtual bool rowObjectsTrackable(int role) const
    {
        Q_UNUSED(role)
        return false;
    }

protected:
    ~CoreRowObjects() = default;
};
