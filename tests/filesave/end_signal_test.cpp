// An end signal in the middle of a write: the temporary file goes, the old file stays, and the
// signal then does what it did before (ends the program, or calls the program's own handler).

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "filesave/numbered_file.h"
#include "filesave/whole_file.h"
#include "tests/filesave/file_folder.h"
#include "tests/support/case_names.h"

namespace {

struct EndSignal {
  const char* name;
  int signal;
  filesave::WriteStep step;
};

class EndSignalDuringAWrite : public FileFolder, public testing::WithParamInterface<EndSignal> {};

TEST_P(EndSignalDuringAWrite, EndsTheProgramLeavingNoTemporaryFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string target = path("picture.png");
  put(target, "the old picture");
  EXPECT_EXIT(
      {
        filesave::signalDuringNextWriteStep(GetParam().step, GetParam().signal);
        std::string error;
        filesave::replaceFile(target, std::string(100000, 'x'), error);
        std::exit(0);
      },
      testing::KilledBySignal(GetParam().signal), "");
  EXPECT_EQ(bytesOf(target), "the old picture");
  EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndSignalDuringAWrite,
    testing::Values(EndSignal{"TermWhileWriting", SIGTERM, filesave::WriteStep::Write},
                    EndSignal{"IntWhileWriting", SIGINT, filesave::WriteStep::Write},
                    EndSignal{"TermWhileSyncing", SIGTERM, filesave::WriteStep::Sync},
                    EndSignal{"TermWhileCreating", SIGTERM, filesave::WriteStep::Create}),
    CaseName());

volatile std::sig_atomic_t endNoted = 0;

void noteEnd(int) {
  endNoted = 1;
}

using EndSignalTest = FileFolder;

TEST_F(EndSignalTest, AProgramsOwnHandlerIsCalledAndTheWriteFails) {
  // As the window does: the signal only asks the program to end at its next frame.
  struct sigaction own {
  }, before{};
  own.sa_handler = noteEnd;
  sigemptyset(&own.sa_mask);
  sigaction(SIGTERM, &own, &before);
  endNoted = 0;
  filesave::signalDuringNextWriteStep(filesave::WriteStep::Write, SIGTERM);
  std::string error;
  const std::string written =
      filesave::writeNumberedFile(folder_.string(), "kwizblib-puzzle", ".png", "png", error);
  struct sigaction after {};
  sigaction(SIGTERM, &before, &after);
  EXPECT_EQ(written, "");
  EXPECT_NE(error.find("stopped by an end signal"), std::string::npos) << error;
  EXPECT_EQ(endNoted, 1);
  EXPECT_EQ(after.sa_handler, noteEnd) << "the program's handler is back after the write";
  EXPECT_TRUE(names().empty());
}

}  // namespace
