#pragma once
// Whether the chain fields a search found still fire the asked chain when ojama follow the
// game's rule (they never group, and vanish beside a vanishing group) instead of the search's
// own, which counts ojama like a colour. Only a start field holding ojama can tell them apart.

#include <vector>

#include "chaingen/chain_search.h"
#include "field/field.h"

// True when the field holds at least one ojama, in any row.
bool holdsOjama(const Field& field);

// True when the field fires exactly generator.chainCount steps under the game's ojama rule, step
// i vanishing exactly one colour group, of colour generator.stepColors[i] (ojama may go with it).
bool firesAskedChain(const Field& field, const ChainFieldGenerator& generator);

// Removes from generator.results, keeping the order of the rest, every field that does not fire
// the asked chain; returns how many were removed.
int leaveOutMisfiringFields(ChainFieldGenerator& generator);
