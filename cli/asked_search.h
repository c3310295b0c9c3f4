#pragma once
// The chain search a command's options ask for, set up once for every command that searches.

#include <iosfwd>

#include "chaingen/chain_search.h"
#include "cli/settings.h"

// A search for the chain of --count and --colors, under --real-rules and --varied, writing its
// lines to `console`. Refuses options that make no sense with BadInput.
ChainFieldGenerator askedSearch(const Settings& settings, std::ostream& console);
