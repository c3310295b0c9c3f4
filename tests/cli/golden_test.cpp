// Golden tests: a seed and settings map to the exact output of the command line, kept in small
// fixture files. Any change of a result, a console line or a random draw fails here, naming the
// first line that differs. A fixture may record a status other than 0 on a "status: N" line
// after its arguments. scripts/update-golden.sh rewrites the fixtures when a change of results
// is intended.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "export/links.h"

namespace {

struct GoldenRun {
  std::vector<std::string> args;
  int status = 0;
  std::vector<std::string> out;
  std::vector<std::string> err;
};

// The fixtures hold links to the default placeholder hosts; a build may set its own.
std::string withDefaultHosts(std::string line) {
  const std::pair<std::string, std::string> hosts[] = {
      {"//" + puzzleLinkHost() + "/", "//puzzle-simulator.example/"},
      {"//" + chainLinkHost() + "/", "//chain-simulator.example/"}};
  for (const auto& [configured, placeholder] : hosts) {
    if (const size_t at = line.find(configured); at != std::string::npos) {
      line.replace(at, configured.size(), placeholder);
    }
  }
  return line;
}

std::vector<std::string> goldenLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(withDefaultHosts(line));
  return lines;
}

GoldenRun readFixture(const std::filesystem::path& path) {
  std::ifstream file(path);
  GoldenRun run;
  std::string line;
  std::getline(file, line);
  std::istringstream words(line.substr(std::string("args: ").size()));
  for (std::string word; words >> word;) run.args.push_back(word);
  std::vector<std::string>* section = nullptr;
  while (std::getline(file, line)) {
    if (line.rfind("status: ", 0) == 0) {
      run.status = std::stoi(line.substr(std::string("status: ").size()));
    } else if (line == "--- stdout") {
      section = &run.out;
    } else if (line == "--- stderr") {
      section = &run.err;
    } else if (section != nullptr) {
      section->push_back(line);
    }
  }
  return run;
}

// Compares line by line; the message names the first line that differs.
void expectSameLines(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual, const std::string& what) {
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "<no line>";
    const std::string got = i < actual.size() ? actual[i] : "<no line>";
    if (want != got) {
      ADD_FAILURE() << what << " line " << i + 1 << " differs\n  expected: " << want
                    << "\n  actual:   " << got;
      return;
    }
  }
}

// The fixtures were made with the placeholder hosts chosen explicitly, as
// scripts/update-golden.sh chooses them, so no note about them is expected.
class GoldenOutput : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    setenv("KWIZBLIB_PUZZLE_LINK_HOST", "puzzle-simulator.example", 1);
    setenv("KWIZBLIB_CHAIN_LINK_HOST", "chain-simulator.example", 1);
  }
  void TearDown() override {
    unsetenv("KWIZBLIB_PUZZLE_LINK_HOST");
    unsetenv("KWIZBLIB_CHAIN_LINK_HOST");
  }
};

TEST_P(GoldenOutput, MatchesFixture) {
  const GoldenRun golden =
      readFixture(std::filesystem::path(KWIZBLIB_GOLDEN_DIR) / (GetParam() + ".txt"));
  ASSERT_FALSE(golden.args.empty());
  std::vector<const char*> argv{"kwizblib-cli"};
  for (const std::string& arg : golden.args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err), golden.status)
      << err.str();
  expectSameLines(golden.out, goldenLinesOf(out.str()), "stdout");
  expectSameLines(golden.err, goldenLinesOf(err.str()), "stderr");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenOutput,
                         testing::Values("chains_rrg_seed1", "chains_by_on_ojama_seed7",
                                         "chains_rrrg_finds_nothing", "puzzles_two_turns_seed3",
                                         "generate_rgby_seed1", "generate_no_puzzle_seed5",
                                         // The long 6-step search's first fields, found after
                                         // 21.8 million visits; the run is cut at 22 million.
                                         "chains_rrrgrb_seed1_first_fields"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// Answer counts, one-answer puzzles and the real rules.
INSTANTIATE_TEST_SUITE_P(Answers, GoldenOutput,
                         testing::Values("solve_red_pair_on_two_reds", "solve_link_real_rules",
                                         "puzzles_answers_seed3", "puzzles_unique_seed3",
                                         "collect_unique_real_rules_seed1",
                                         "chains_real_rules_seed2", "generate_real_rules_seed1"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The varied search: cut short, under the real rules, a setting with fewer than 100 chains (all
// found and counted), and the commands that build on it.
INSTANTIATE_TEST_SUITE_P(Varied, GoldenOutput,
                         testing::Values("chains_varied_rgbyrg_seed1",
                                         "chains_varied_real_rules_seed2",
                                         "chains_varied_few_chains", "generate_varied_seed1",
                                         "collect_varied_unique_seed3"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
