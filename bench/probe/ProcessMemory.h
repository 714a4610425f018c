#pragma once

// The memory a program takes, with every process it started: the sum of the
// proportional set sizes (shared pages divided among their users) of a
// process and all its descendants, as Linux reports them.

#include <QtGlobal>

class ProcessMemory
{
public:
    // Kilobytes of the process pid and its descendants; 0 when unknown.
    static qint64 treeKb(qint64 pid = 0);
};
