#pragma once
// Fixed fields for the benchmarks: the chain fields of one search, the same on every run.

#include <vector>

#include "field/field.h"

// The 100 chain fields of the search for 4 steps R G B Y with seed 1, in their found order.
const std::vector<Field>& benchChainFields();
