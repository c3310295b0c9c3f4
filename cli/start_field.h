#pragma once
// What a chain search may start from.

#include <string>

#include "field/field.h"

// Why the field cannot start a chain search, or empty when it can: a group of four or more
// pieces of one colour within rows 1-12 would vanish before the chain asked for. (Ojama never
// vanish by themselves, so touching ojama are no reason.)
std::string startFieldFault(const Field& field);
