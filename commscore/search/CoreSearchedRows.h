#pragma once

#include <memory>

// A copy of a list's rows that searches on a worker read while the GUI
// thread goes on following the list. searches: how many searches hold the
// copy (GUI thread only). A change while any does is written into a copy of
// its own, so that a search never sees rows change under it.
template <typename Rows>
struct CoreSearchedRows
{
    Rows rows;
    int searches = 0;

    // The rows of current to change: in place while no search holds them,
    // else in a new copy that becomes current.
    static Rows &writable(std::shared_ptr<CoreSearchedRows> &current)
    {
        if (current->searches > 0) {
            auto copy = std::make_shared<CoreSearchedRows>();
            copy->rows = current->rows;
            current = std::move(copy);
        }
        return current->rows;
    }
};
