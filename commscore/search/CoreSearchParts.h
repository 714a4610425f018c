#pragma once

// Splits a search of many rows into parts that run side by side: a pass
// over a long list reads each row's texts from wherever they lie in memory,
// so it waits on memory more than it computes, and parts on other threads
// wait at the same time. The calling thread runs the first part and
// returns once every part is done.

#include <functional>

class QThreadPool;

class CoreSearchParts
{
public:
    // match(part, begin, end) handles the rows begin..end-1; helpers runs
    // the parts past the first (its threads serve only these searches). A
    // part holds rowsPerPart rows at least; there are at most maxParts.
    static int run(QThreadPool *helpers, int rowCount, int rowsPerPart, int maxParts,
                   const std::function<void(int part, int begin, int end)> &match);
    // How many parts run() makes of rowCount rows.
    static int partCount(int rowCount, int rowsPerPart, int maxParts);
    // The parts a search makes at most on this machine.
    static int machineParts();
};
