/*
 * Hands the command line to runProcess and returns its exit code.
 */
#include "app/start/ProcessEntry.h"

int main(int argc, char **argv)
{
    return runProcess(argc, argv);
}
