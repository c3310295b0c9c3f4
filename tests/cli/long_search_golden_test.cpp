// Golden test of the long chain search (6 steps R R R G R B, seed 1): its first fields, found
// after 21.8 million visits, pinned by a run cut at 22 million visits. The fixture has the format
// of the other golden fixtures, and scripts/update-golden.sh rewrites it with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace {

struct Fixture {
  std::vector<std::string> args;
  std::string out;
  std::string err;
};

Fixture readFixture(const std::filesystem::path& path) {
  std::ifstream file(path);
  Fixture fixture;
  std::string line;
  std::getline(file, line);
  std::istringstream words(line.substr(std::string("args: ").size()));
  for (std::string word; words >> word;) fixture.args.push_back(word);
  std::string* section = nullptr;
  while (std::getline(file, line)) {
    if (line == "--- stdout") {
      section = &fixture.out;
    } else if (line == "--- stderr") {
      section = &fixture.err;
    } else if (section != nullptr) {
      *section += line + "\n";
    }
  }
  return fixture;
}

TEST(LongSearchGolden, FirstFieldsOfTheSixStepSearchMatchTheFixture) {
  const Fixture fixture = readFixture(std::filesystem::path(KWIZBLIB_GOLDEN_DIR) /
                                      "chains_rrrgrb_seed1_first_fields.txt");
  ASSERT_FALSE(fixture.args.empty());
  std::vector<const char*> argv{"kwizblib-cli"};
  for (const std::string& arg : fixture.args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
  EXPECT_EQ(out.str(), fixture.out);
  EXPECT_EQ(err.str(), fixture.err);
}

}  // namespace
