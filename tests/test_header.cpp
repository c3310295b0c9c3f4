// Compiled only so that the test framework's precompiled header is made once for all test programs.
#include <gtest/gtest.h>
