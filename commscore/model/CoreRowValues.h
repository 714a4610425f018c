#pragma once

// A list whose rows' plain values can be read directly: no model index and
// no QVariant per row. A proxy that reads every row of a large list (a sort,
// the availability bands) then costs one call per row.

class QString;

class CoreRowValues
{
public:
    // The text and the number under `role` of top-level row `row`, as the
    // model's data() gives them (an empty text, 0, for a row without that
    // value). False when the list does not answer this role this way: the
    // caller then reads the row through the model.
    virtual bool rowText(int row, int role, QString *text) const = 0;
    virtual bool rowNumber(int row, int role, int *number) const = 0;

protected:
    ~CoreRowValues() = default;
};
