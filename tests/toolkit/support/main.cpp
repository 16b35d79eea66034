/*
 * Hands the command line to runWindowTests and returns its result.
 */
#include "tests/toolkit/support/windowtest.h"

int main(int argc, char** argv)
{
    return runWindowTests(argc, argv);
}
