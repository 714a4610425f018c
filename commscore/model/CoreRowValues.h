#pragma once

// A list whose rows' plain values can be read directly: no model index and
// no QVariant per row. A proxy that reads every row of a large list (a sort,
// the availability bands) then costs one call per row.

#include <QString>

class CoreRowValues
{
public:
    // The text and the number under `role` of top-level row `row`, as the
    // model's data() gives them (an empty text, 0, for a row without that
    // value). False when the list does not answer this role this way: the
    // caller then reads the row through the model.
    virtual bool rowText(int row, int role, QString *text) const = 0;
    virtual bool rowNumber(int row, int role, int *number) const = 0;
    // The same for count rows from row first on, into texts[0] to
    // texts[count - 1] (numbers likewise): one call for a whole list.
    virtual bool rowTexts(int first, int count, int role, QString *texts) const
    {
        for (int i = 0; i < count; ++i) {
            if (!rowText(first + i, role, texts + i))
                return false;
        }
        return true;
    }
    virtual bool rowNumbers(int first, int count, int role, int *numbers) const
    {
        for (int i = 0; i < count; ++i) {
            if (!rowNumber(first + i, role, numbers + i))
                return false;
        }
        return true;
    }

protected:
    ~CoreRowValues() = default;
};
