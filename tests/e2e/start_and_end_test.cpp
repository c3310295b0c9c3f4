// Starting and ending the program: the first frame, the signals that end it, and the starts it
// refuses (no display, bad arguments) with one line on standard error.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"
#include "tests/support/case_names.h"

namespace {

// One expected colour at one window point, with a description that names the point in failure
// messages.
struct PixelCase {
  const char* what;
  int x, y;
  std::uint32_t colour;
};

// Points come in pairs across each edge: the strip's top-left (40, 40) is StripGrey while (39,
// 200) and (100, 39) are Black, so the chain field spans x 40..231 and y 40..455, its strip ending
// at row 71 and the light field starting at row 72.
constexpr PixelCase StartLayout[] = {
    {"chain field strip, top left", 40, 40, StripGrey},
    {"chain field strip, bottom right", 231, 71, StripGrey},
    {"chain field, first light row", 40, 72, FieldGrey},
    {"chain field, bottom right", 231, 455, FieldGrey},
    {"left of the chain field", 39, 200, Black},
    {"right of the chain field", 232, 200, Black},
    {"above the chain field", 100, 39, Black},
    {"below the chain field", 100, 456, Black},
    {"puzzle field strip, top left", 480, 200, StripGrey},
    {"puzzle field strip, bottom right", 599, 219, StripGrey},
    {"puzzle field, first light row", 480, 220, FieldGrey},
    {"puzzle field, bottom right", 599, 459, FieldGrey},
    {"left of the puzzle field", 479, 300, Black},
    {"right of the puzzle field", 600, 300, Black},
    {"below the puzzle field", 540, 460, Black},
    {"no pair preview before a puzzle", 490, 170, Black},
    {"generate button, top left", 300, 380, GenerateButton},
    {"generate button, top right", 429, 380, GenerateButton},
    {"generate button, bottom left", 300, 419, GenerateButton},
    {"generate button, bottom right", 429, 419, GenerateButton},
    {"left of the generate button", 299, 400, Black},
    {"right of the generate button", 430, 400, Black},
    {"above the generate button", 365, 379, Black},
    {"below the generate button", 365, 420, Black},
    {"chain-count selector edge", 305, 80, HeadEdge},
    {"chain-count selector face", 307, 98, HeadFace},
    {"turn-count selector edge", 305, 280, HeadEdge},
    {"turn-count selector face", 307, 298, HeadFace},
    {"right of the colour steps", 350, 120, Black},
};

TEST_F(ProgramTest, StartsWithTheEmptyLayoutAndClosesCleanly) {
  int width = 0, height = 0;
  // The window must be viewable and exactly 640 by 480, and both title readers must report the
  // program's name.
  ASSERT_TRUE(x_->viewable(window_, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(x_->titleOf(window_), "KwizBlibGenerator");
  EXPECT_EQ(screen_->plainTitle(window_), "KwizBlibGenerator");

  const Screenshot shot = capture();
  // Each point is checked on its own, so one failure lists every wrong pixel with its case and
  // coordinates.
  for (const PixelCase& pixel : StartLayout) {
    EXPECT_EQ(hex(shot.at(pixel.x, pixel.y)), hex(pixel.colour))
        << pixel.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
  expectColourSteps(shot, {Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow});
  EXPECT_EQ(piecesInChainField(shot), 0);

  // Closing the window must end the program with status 0; afterwards the console holds only the
  // seed line, standard error is empty and no link was opened.
  EXPECT_EQ(closeWindow(), 0) << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), 1u) << "only the seed is printed before a command" << report();
  EXPECT_TRUE(isSeedLine(lines[0])) << lines[0];
  EXPECT_EQ(program_->errors(), "");
  EXPECT_TRUE(program_->openedLinks().empty());
}

// One end signal; `name` is what PrintTo shows for the case.
struct EndSignalCase {
  const char* name;
  int number;
};

// Lets GoogleTest print the case by its signal name rather than as raw bytes.
void PrintTo(const EndSignalCase& signal, std::ostream* out) {
  *out << signal.name;
}

class ProgramEndSignalTest : public ProgramTest,
                             public ::testing::WithParamInterface<EndSignalCase> {};

TEST_P(ProgramEndSignalTest, EndsTheProgramLikeClosingTheWindow) {
  // The signal is sent straight to the process, then the test waits up to StartLimit; no status
  // means the program is still running.
  ASSERT_EQ(kill(program_->pid(), GetParam().number), 0);
  const std::optional<int> status = program_->waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the signal was ignored" << report();
  EXPECT_EQ(*status, 0) << report();
  EXPECT_EQ(program_->errors(), "");
}

// Runs the same expectations for SIGTERM and for SIGINT.
INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndSignalTest,
                         ::testing::Values(EndSignalCase{"SIGTERM", SIGTERM},
                                           EndSignalCase{"SIGINT", SIGINT}),
                         CaseName());

// --- Without a display ------------------------------------------------------------------------

// A display number that no X server here answers: high above the ones Xvfb picks by itself.
std::string unusedDisplay() {
  // Counts up from 4242 until neither the socket /tmp/.X11-unix/X<n> nor the lock /tmp/.X<n>-lock
  // exists: if only X4242 is taken, ":4243" is returned. The loop has no upper bound.
  for (int number = 4242;; ++number) {
    struct stat info {};
    const std::string n = std::to_string(number);
    if (stat(("/tmp/.X11-unix/X" + n).c_str(), &info) != 0 &&
        stat(("/tmp/.X" + n + "-lock").c_str(), &info) != 0) {
      return ":" + n;
    }
  }
}

// `setDisplay` chooses between starting with no display given and starting with a display number
// that nothing serves.
struct NoDisplayCase {
  const char* what;
  bool setDisplay;
};

void PrintTo(const NoDisplayCase& noDisplay, std::ostream* out) {
  *out << noDisplay.what;
}

class ProgramWithoutDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(ProgramWithoutDisplayTest, SaysWhyOnOneLineAndFails) {
  // The unused display is looked up afresh for each run of the case.
  const std::optional<std::string> display =
      GetParam().setDisplay ? std::optional(unusedDisplay()) : std::nullopt;
  ProgramRun program(display);
  ASSERT_TRUE(program.started());
  const std::optional<int> status = program.waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the program keeps running without a display";
  // A positive status is required; the message states that it must come from the program itself
  // and not from a signal.
  EXPECT_GT(*status, 0) << "a failure status, given by the program itself (not a signal)";
  const std::string errors = program.errors();
  // Exactly one newline and a trailing newline together mean exactly one complete line on standard
  // error.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_TRUE(!errors.empty() && errors.back() == '\n') << errors;
  EXPECT_TRUE(contains(errors, "KwizBlibGenerator")) << "names the program: " << errors;
  EXPECT_EQ(program.console(), "");
  EXPECT_TRUE(program.openedLinks().empty());
}

// Cases are named from `what`, giving Displays/…/Unset and Displays/…/NoServer.
INSTANTIATE_TEST_SUITE_P(Displays, ProgramWithoutDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", false},
                                           NoDisplayCase{"NoServer", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// One refused command line, with its name for printing and the arguments passed after the program.
struct BadArguments {
  const char* name;
  std::vector<std::string> arguments;
};

void PrintTo(const BadArguments& bad, std::ostream* out) {
  *out << bad.name;
}

class ProgramBadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

// Refused before any window is opened, so no display is needed.
TEST_P(ProgramBadArgumentsTest, OneLineOnStandardErrorStatusTwo) {
  // Only the arguments differ from a default Launch.
  Launch bad;
  bad.arguments = GetParam().arguments;
  ProgramRun program(std::nullopt, bad);
  ASSERT_TRUE(program.started());
  const std::optional<int> status = program.waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the program keeps running";
  // Status 2 is expected for every refused command line.
  EXPECT_EQ(*status, 2);
  const std::string errors = program.errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  // The single line must start with the program's name followed by ": ".
  EXPECT_TRUE(startsWith(errors, "KwizBlibGenerator: ")) << errors;
  EXPECT_EQ(program.console(), "");
}

// Covers a seed that is not a number, a seed flag with no value, a seed that holds a newline, and
// a flag the program does not know.
INSTANTIATE_TEST_SUITE_P(Arguments, ProgramBadArgumentsTest,
                         ::testing::Values(BadArguments{"SeedNotANumber", {"--seed", "x"}},
                                           BadArguments{"SeedMissing", {"--seed"}},
                                           BadArguments{"SeedWithANewline", {"--seed", "1\n2"}},
                                           BadArguments{"UnknownArgument", {"--fast"}}),
                         CaseName());

}  // namespace
