#pragma once
// The options more than one command takes: how each is set up on a command's parser, and how
// its typed text is read (plain decimal numbers, colour letters, fields). Text that makes no
// sense is refused with BadInput, naming the option.

#include <cstdint>
#include <string>

#include "chaingen/chain_search.h"
#include "cli/settings.h"
#include "field/field.h"

namespace CLI {
class App;
}

// --seed: the random seed (default: the time).
void addSeed(CLI::App& command, Settings& settings);

// --count and --colors: the chain length and one colour letter per step, both required.
void addChain(CLI::App& command, Settings& settings, const char* colorsHelp);

// --turns: pairs per puzzle, required.
void addTurns(CLI::App& command, Settings& settings);

// --real-rules: play by the real rules.
void addRealRules(CLI::App& command, Settings& settings);

// --varied: the varied chain search.
void addVaried(CLI::App& command, Settings& settings);

// --design: one-answer puzzles made by the designer.
void addDesign(CLI::App& command, Settings& settings);

// The number the option's text gives, plain decimal from `least` to `most`.
std::int64_t numberFrom(const std::string& text, const char* option, std::int64_t least,
                        std::int64_t most);

// The chain length and step colours of --count and --colors, set on the generator. A letter
// that is no colour is named before a wrong number of letters, so that a non-ASCII letter is
// not miscounted as several.
void setChain(ChainFieldGenerator& generator, const Settings& settings);

// The pairs per puzzle of --turns.
std::int32_t turnsFrom(const Settings& settings);

// The field the option's text gives.
Field fieldFrom(const std::string& text, const char* option);

// The seed given, or the current time.
unsigned seedFrom(const Settings& settings);
