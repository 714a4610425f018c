#pragma once

// A list that hands out the object of a top-level row directly: no QVariant
// per row, and the object itself is not read. Reading back a selection of
// many rows then costs one call per row.

class QObject;

class CoreRowObjects
{
public:
    // The object under `role` of top-level row `row` (null when the row has
    // none) and the row's item type, for a row that can be selected. False
    // when the list does not answer this row or role this way: the caller
    // then reads the row through the model.
    virtual bool rowObject(int row, int role, QObject **object, int *itemType) const = 0;

protected:
    ~CoreRowObjects() = default;
};
