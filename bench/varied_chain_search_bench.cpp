// The varied chain search against the default one: the time for 100 fields and how varied they
// are (the fields left after step N - 2 that differ, the median share of coloured cells two
// fields have in common), and the time to the first field of settings the default search takes
// long for.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "chaingen/chain_search.h"
#include "random/random_source.h"
#include "tests/support/chain_variety.h"
#include "tests/support/step_colors.h"

namespace {

struct SearchSetting {
  const char* colors;
  bool realRules = false;
  bool varied = false;
  unsigned seed = 1;
  std::int64_t visitLimit = NoVisitLimit;
  bool firstFieldOnly = false;  // stop at the first progress line after a field is found
};

ChainFieldGenerator searched(const SearchSetting& setting, std::ostringstream& console) {
  ChainFieldGenerator generator;
  generator.console = &console;
  setStepColors(generator, setting.colors);
  generator.realRules = setting.realRules;
  generator.varied = setting.varied;
  generator.visitLimit = setting.visitLimit;
  if (setting.firstFieldOnly) {
    generator.keepGoing = [](std::int64_t, std::size_t found) { return found == 0; };
  }
  RandomSource random(setting.seed);
  generateChainFields(generator, random);
  return generator;
}

// The variety of the fields, as counters: distinct fields left after step N - 2 (after step 1
// for shorter chains), and the median share of cells in percent.
void countVariety(benchmark::State& state, const std::vector<Field>& fields, int steps) {
  state.counters["fields"] = static_cast<double>(fields.size());
  state.counters["distinctTails"] =
      static_cast<double>(distinctLeftAfterStep(fields, steps > 2 ? steps - 2 : 1));
  state.counters["sharedPct"] = 100.0 * medianSharedCellShare(fields);
}

void runSearch(benchmark::State& state, const SearchSetting& setting) {
  std::vector<Field> fields;
  std::int64_t visits = 0;
  std::int64_t starts = 0;
  for (auto _ : state) {
    std::ostringstream console;
    const ChainFieldGenerator generator = searched(setting, console);
    fields = generator.results;
    visits = generator.searchVisits;
    starts = generator.searchStart;
  }
  state.counters["visits"] = static_cast<double>(visits);
  if (setting.varied) state.counters["starts"] = static_cast<double>(starts);
  countVariety(state, fields, static_cast<int>(std::string_view(setting.colors).size()));
}

// The first field of the default search with seeds 1 to 100: how much independent searches'
// fields have in common, the scale for the shares above.
void runFirstFieldsOfAHundredSeeds(benchmark::State& state, const char* colors, bool realRules) {
  std::vector<Field> firsts;
  for (auto _ : state) {
    firsts.clear();
    for (unsigned seed = 1; seed <= 100; ++seed) {
      std::ostringstream console;
      const ChainFieldGenerator generator = searched({colors, realRules, false, seed}, console);
      if (!generator.results.empty()) firsts.push_back(generator.results.front());
    }
  }
  countVariety(state, firsts, static_cast<int>(std::string_view(colors).size()));
}

void registerHundredFields() {
  for (const char* colors : {"RGBY", "RGBYRG", "RGBYRGBY", "RRGBY"}) {
    for (const bool realRules : {false, true}) {
      const std::string suffix = std::string("/") + colors + (realRules ? "/RealRules" : "");
      benchmark::RegisterBenchmark(("VariedHundredFields" + suffix).c_str(),
                                   [=](benchmark::State& state) {
                                     runSearch(state, {colors, realRules, true});
                                   })
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("DefaultHundredFields" + suffix).c_str(),
                                   [=](benchmark::State& state) {
                                     runSearch(state, {colors, realRules, false});
                                   })
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(
          ("DefaultFirstFieldsOfSeeds1To100" + suffix).c_str(),
          [=](benchmark::State& state) { runFirstFieldsOfAHundredSeeds(state, colors, realRules); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
}

// The first field of settings that keep the default search long: five reds in a row, and
// chains of 16 to 18 steps. Each cut at a few billion visits.
void registerFirstFields() {
  struct Long {
    const char* name;
    const char* colors;
    unsigned seed;
    bool varied;
  };
  for (const Long& setting :
       {Long{"VariedFirstField/RRRRRGBY/Seed1", "RRRRRGBY", 1, true},
        Long{"VariedFirstField/RRRRRGBY/Seed2", "RRRRRGBY", 2, true},
        Long{"VariedFirstField/RRRRRGBY/Seed3", "RRRRRGBY", 3, true},
        Long{"DefaultFirstField/RRRRRGBY/Seed1", "RRRRRGBY", 1, false},
        Long{"VariedFirstField/RGBYx4/Seed1", "RGBYRGBYRGBYRGBY", 1, true},
        Long{"VariedFirstField/RGBYx4R/Seed1", "RGBYRGBYRGBYRGBYR", 1, true},
        Long{"VariedFirstField/RGBYx4RG/Seed1", "RGBYRGBYRGBYRGBYRG", 1, true},
        Long{"DefaultFirstField/RGBYx4/Seed1", "RGBYRGBYRGBYRGBY", 1, false}}) {
    benchmark::RegisterBenchmark(setting.name,
                                 [=](benchmark::State& state) {
                                   runSearch(state, {setting.colors, false, setting.varied,
                                                     setting.seed, 4'000'000'000, true});
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

const bool registered = [] {
  registerHundredFields();
  registerFirstFields();
  return true;
}();

}  // namespace
