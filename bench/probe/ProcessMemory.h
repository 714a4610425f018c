#pragma once

// The memory a program takes, with every process it started, as Linux
// reports it for the process and all its descendants.

#include <QtGlobal>

class ProcessMemory
{
public:
    // Kilobytes resident (RSS) in the process pid and its descendants; 0
    // when unknown. Shared library pages count in full for each process, so
    // the figure does not depend on what else runs on the machine (the
    // proportional set size divides them among every process that maps
    // them, and a baseline taken a minute earlier then differs by the
    // machine's load, not by the program).
    static qint64 treeKb(qint64 pid = 0);
    // Kilobytes of anonymous pages (heap, stacks) resident in the process
    // and its descendants: the program's own data, without the libraries'
    // code, whatever else runs on the machine.
    static qint64 anonymousTreeKb(qint64 pid = 0);
};
