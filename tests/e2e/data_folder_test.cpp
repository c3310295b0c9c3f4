// The images of the data folder: something odd in an image's place is said on one line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "tests/e2e/program_fixture.h"
#include "tests/support/case_names.h"

namespace {

// --- A data folder with something odd in an image's place -------------------------------------

struct OddRedImage {
  const char* name;
  void (*make)(const std::filesystem::path& at);  // null: nothing there
  const char* why;                                // as the console line gives it
};

void PrintTo(const OddRedImage& odd, std::ostream* out) {
  *out << odd.name;
}

// The data folder chosen with KWIZBLIB_DATA_DIR holds the images, but something that is no image
// where the red one should be: the window starts all the same, says so on one line, and
// SIGTERM ends it as ever.
class OddDataFolderTest : public ProgramTest, public ::testing::WithParamInterface<OddRedImage> {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kwizblib-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    const std::filesystem::path blib = folder_ / "blib";
    std::filesystem::create_directory(blib);
    for (const char* name :
         {"blib_green.png", "blib_blue.png", "blib_yellow.png", "blib_ojama.png"}) {
      std::filesystem::copy_file(
          std::filesystem::path(KWIZBLIB_SOURCE_DIR) / "data" / "blib" / name, blib / name);
    }
    if (GetParam().make != nullptr) {
      ASSERT_NO_FATAL_FAILURE(GetParam().make(redImage()));
    }
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Launch launch() const override {
    Launch chosen = withChosenHosts({});
    chosen.environment.push_back("KWIZBLIB_DATA_DIR=" + folder_.string());
    return chosen;
  }
  std::filesystem::path redImage() const { return folder_ / "blib" / "blib_red.png"; }

  std::filesystem::path folder_;
};

TEST_P(OddDataFolderTest, StartsSaysSoOnOneLineAndEndsOnSigterm) {
  EXPECT_EQ(program_->errors(), "KwizBlibGenerator: cannot load " + redImage().string() + " (" +
                                    GetParam().why + "); its pieces are not drawn\n");
  ASSERT_EQ(kill(program_->pid(), SIGTERM), 0);
  const std::optional<int> status = program_->waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the signal was ignored" << report();
  EXPECT_EQ(*status, 0) << report();
}

INSTANTIATE_TEST_SUITE_P(
    RedImages, OddDataFolderTest,
    ::testing::Values(
        OddRedImage{"Missing", nullptr, "No such file or directory"},
        OddRedImage{"Fifo",
                    [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
                    "it is not a regular file"},
        OddRedImage{"Folder",
                    [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                    "it is not a regular file"},
        // A few bytes whose header claims a picture of gigabytes: refused before anything is
        // reserved.
        OddRedImage{"ClaimsAHugeSize",
                    [](const std::filesystem::path& at) {
                      std::ofstream(at, std::ios::binary) << std::string(
                                                                 "\x89PNG\r\n\x1A\n"
                                                                 "\0\0\0\x0DIHDR"
                                                                 "\0\0\xEA\x60"
                                                                 "\0\0\xEA\x60",
                                                                 24)
                                                          << std::string(4000, '\0');
                    },
                    "its header claims 60000 x 60000 pixels; "
                    "an image has at most 1024 x 1024"}),
    CaseName());

}  // namespace
