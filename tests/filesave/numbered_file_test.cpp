// New numbered files (kwizblib-puzzle-N.png): the number after the highest in the folder, found
// in one reading of it, never a file replaced, and nothing left when the write fails.

#include "filesave/numbered_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/filesave/file_folder.h"

namespace {

namespace fs = std::filesystem;

using NumberedFileTest = FileFolder;

TEST_F(NumberedFileTest, TakesTheNumberAfterTheHighestInAFolderMadeForIt) {
  const std::string into = path("made/here");
  std::string error;
  EXPECT_EQ(filesave::writeNumberedFile(into, "kwizblib-chains", ".txt", "a\n", error),
            into + "/kwizblib-chains-1.txt")
      << error;
  // Gaps are left alone; names of other stems, endings or no number do not count.
  for (const char* name :
       {"kwizblib-chains-3.txt", "kwizblib-chains-10.txt", "kwizblib-chains-99.txt.bak",
        "kwizblib-chains-x.txt", "kwizblib-chains-200.png", "kwizblib-chain-300.txt",
        "kwizblib-chains-.txt", "kwizblib-chains-1234567890123.txt"}) {
    put(into + "/" + name, "the user's");
  }
  EXPECT_EQ(filesave::highestNumber(into, "kwizblib-chains", ".txt"), 10);
  const std::string written =
      filesave::writeNumberedFile(into, "kwizblib-chains", ".txt", "b\n", error);
  EXPECT_EQ(written, into + "/kwizblib-chains-11.txt") << error;
  EXPECT_EQ(bytesOf(written), "b\n");
  EXPECT_EQ(bytesOf(into + "/kwizblib-chains-10.txt"), "the user's");
  EXPECT_EQ(bytesOf(into + "/kwizblib-chains-1.txt"), "a\n");
}

TEST_F(NumberedFileTest, ANameTakenMeanwhileIsPassedOverNeverReplaced) {
  put(path("kwizblib-puzzle-4.png"), "mine");
  // As if another program took number 5 between the reading of the folder and the naming.
  filesave::failNextWriteStep(filesave::WriteStep::Rename, EEXIST);
  std::string error;
  const std::string written =
      filesave::writeNumberedFile(folder_.string(), "kwizblib-puzzle", ".png", "png", error);
  EXPECT_EQ(written, path("kwizblib-puzzle-6.png")) << error;
  EXPECT_EQ(names(), (std::vector<std::string>{"kwizblib-puzzle-4.png", "kwizblib-puzzle-6.png"}));
}

TEST_F(NumberedFileTest, AFailedWriteLeavesNothingAndSaysWhy) {
  for (const filesave::WriteStep step :
       {filesave::WriteStep::Write, filesave::WriteStep::Sync, filesave::WriteStep::Rename}) {
    filesave::failNextWriteStep(step, ENOSPC);
    std::string error;
    EXPECT_EQ(filesave::writeNumberedFile(folder_.string(), "kwizblib-puzzle", ".png",
                                          std::string(50000, 'p'), error),
              "");
    EXPECT_EQ(error,
              "cannot write " + path("kwizblib-puzzle-1.png") + ": " + std::strerror(ENOSPC));
    EXPECT_TRUE(names().empty()) << static_cast<int>(step);
  }
}

TEST_F(NumberedFileTest, AFolderOfNinetyNineThousandPicturesGetsTheNextNumber) {
  // In memory where it can be: making the files on a shared disk costs far more than the test.
  mountOwnDisk("64m");
  for (int number = 1; number <= 99999; ++number) {
    std::ofstream(path("kwizblib-puzzle-" + std::to_string(number) + ".png"));
  }
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  const std::string written =
      filesave::writeNumberedFile(folder_.string(), "kwizblib-puzzle", ".png", "png", error);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(written, path("kwizblib-puzzle-100000.png")) << error;
  std::cout << "[measured] the next name among 99,999 pictures: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
}

TEST_F(NumberedFileTest, AFolderThatCannotBeMadeIsSaid) {
  put(path("a-file"), "not a folder");
  std::string error;
  EXPECT_EQ(
      filesave::writeNumberedFile(path("a-file/pictures"), "kwizblib-puzzle", ".png", "png", error),
      "");
  EXPECT_EQ(error.rfind("cannot make the folder " + path("a-file/pictures") + ": ", 0), 0u)
      << error;
}

}  // namespace
