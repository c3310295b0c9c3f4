#pragma once
// The program in its window, as the end-to-end tests drive it: the fixture that starts it on a
// virtual X server and moves the pointer and keys, and what a player reads back from the window,
// its console and the links it hands over.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/program_run.h"
#include "tests/e2e/screen_reader.h"
#include "tests/kit/virtual_display.h"
#include "tests/kit/x_client.h"
#include "ui/main_layout.h"

// Generous limits for a loaded machine and a sanitizer build; normally each wait is short.
inline constexpr std::chrono::seconds StartLimit{30};
inline constexpr std::chrono::seconds ReactionLimit{30};
inline constexpr std::chrono::seconds SearchLimit{60};

inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t StripGrey = 0x666666;
inline constexpr std::uint32_t FieldGrey = 0x888888;
inline constexpr std::uint32_t PreviewGrey = 0xAAAAAA;
inline constexpr std::uint32_t HeadEdge = 0x444444;
inline constexpr std::uint32_t HeadFace = 0xAAAAAA;
inline constexpr std::uint32_t HeadHovered = 0xCCCCCC;
inline constexpr std::uint32_t ListRow = 0x888888;
inline constexpr std::uint32_t ListRowHovered = 0xAAAAAA;
inline constexpr std::uint32_t GenerateButton = 0xFF8888;
inline constexpr std::uint32_t GenerateButtonHovered = 0xFFAAAA;

inline constexpr Area ChainFieldArea{40, 40, 231, 455};
inline constexpr Area PuzzleFieldArea{480, 200, 599, 459};
inline constexpr Area PairPreviewArea{480, 150, 560, 189};
inline constexpr Area PuzzleCounterArea{400, 430, 479, 449};
inline constexpr Area WholeWindow{0, 0, 639, 479};

inline const std::string PuzzleHost = KWIZBLIB_PUZZLE_LINK_HOST;
inline const std::string ChainHost = KWIZBLIB_CHAIN_LINK_HOST;

inline constexpr std::uint32_t WorkPanel = 0x202050;
// A corner of the work panel, which shows while work runs.
inline constexpr int PanelX = main_layout::WorkPanel.x;
inline constexpr int PanelY = main_layout::WorkPanel.y;

// --- Reading the window -------------------------------------------------------------------------

// A colour as "0x..".
std::string hex(std::uint32_t colour);

// What a player sees in one cell: a piece of some colour, or the grey (or black) behind it.
enum class Piece { None, Red, Green, Blue, Yellow, Unclear };

std::ostream& operator<<(std::ostream& out, Piece piece);

// The piece shown by a cell's centre pixel, by its dominant colour channels.
Piece pieceOf(std::uint32_t colour);

// The piece of a cell of the chain field (column 1..6 from the left, row 1..13 from the bottom).
Piece chainCell(const Screenshot& shot, int column, int row);

// The piece of a cell of the puzzle field, counted as in the chain field.
Piece puzzleCell(const Screenshot& shot, int column, int row);

// The number of cells of the chain field that show a piece.
int piecesInChainField(const Screenshot& shot);

// True when some pixel of the area is a light grey or white (as text is drawn).
bool anyLightPixel(const Screenshot& shot, const Area& area);

// The first pixel in the area that is not black, as "(x, y) 0x..", or empty when all are.
std::string firstNonBlack(const Screenshot& shot, const Area& area);

// The colour-step buttons: grey corners round a piece of the step's colour, one per step, from
// y 110 down, and nothing (not even a step number) in the row below the last.
void expectColourSteps(const Screenshot& shot, const std::vector<Piece>& steps);

// --- Reading the links and the console back -----------------------------------------------------

// A puzzle as its link describes it: the start field (column, row) and the pairs in play order.
struct LinkedPuzzle {
  Piece cells[7][14]{};
  std::vector<std::pair<Piece, Piece>> pairs;  // (lower, upper) as the pair falls
  int closingDigit = -1;
};

// True when the text is one or more decimal digits.
bool allDigits(const std::string& text);

bool startsWith(const std::string& text, const std::string& start);

bool contains(const std::string& text, const std::string& part);

// Reads "http://<host>/simu/pn.html?<field code>_<pair codes>__u0<digit>"; nothing when the link
// has another shape.
std::optional<LinkedPuzzle> readPuzzleLink(const std::string& link);

// The chain link's 78 cell digits, top row first, or nothing when the link has another shape.
std::optional<std::string> chainLinkDigits(const std::string& link);

// The piece a digit of the chain link stands for.
Piece pieceOfChainDigit(char digit);

// The number after ">発見:", once the search has reported it on a whole line.
std::optional<int> fieldsFound(const std::string& console);

// A progress line of the search: "%4d/%d", fields found and candidates visited.
bool isProgressLine(const std::string& line);

// The line the program prints at start: ">シード:" and the seed in use.
bool isSeedLine(const std::string& line);

// Standard output of a command line whose words need no quoting.
std::vector<std::string> outputLinesOf(const std::string& command);

// The placements of one answer as the command line's solve prints it, "column:rotation" pairs
// separated by commas, in play order; empty when the line is not one.
std::vector<std::pair<int, int>> answerPlacements(const std::string& line);

// The keys that take a new pair (first piece in column 3, second above) to the placement:
// turns first (X clockwise: above, right, below, left), then the moves, then the drop.
std::vector<const char*> keysFor(std::pair<int, int> placement);

// The hosts are chosen, as a user who read the README chooses them, so no note about
// placeholders is printed.
Launch withChosenHosts(Launch launch);

// --- The program in its window ------------------------------------------------------------------

class ProgramTest : public ::testing::Test {
 protected:
  // How the program under test is started.
  virtual Launch launch() const { return withChosenHosts({}); }

  // True once the link of a generation was handed over: here, when the browser got it.
  virtual bool linkHandedOver() const { return !program_->openedLinks().empty(); }

  void SetUp() override {
    ASSERT_TRUE(display_.running()) << "Xvfb could not be started";
    // xdotool talks to the same display.
    setenv("DISPLAY", display_.name().c_str(), 1);
    screen_ = std::make_unique<ScreenReader>(display_.name());
    x_ = std::make_unique<XClient>(display_.name());
    ASSERT_TRUE(screen_->connected() && x_->connected());
    ASSERT_NO_FATAL_FAILURE(startProgram(launch()));
    // The pointer starts away from every widget, and keys go to the window.
    ASSERT_TRUE(pointAt(
        620, 20, [](const Screenshot& shot) { return shot.at(300, 380) == GenerateButton; }));
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", windowId_.c_str()}));
  }

  // Starts the program and waits for its window and its first frame (the generate button shows).
  void startProgram(const Launch& how) {
    program_ = std::make_unique<ProgramRun>(display_.name(), how);
    ASSERT_TRUE(program_->started());
    window_ = 0;
    waitUntil(
        [this] {
          window_ = screen_->windowOf(program_->pid());
          return window_ != 0 || !program_->running();
        },
        StartLimit);
    ASSERT_NE(window_, 0u) << "the window never showed" << report();
    windowId_ = std::to_string(window_);
    ASSERT_TRUE(waitUntil([this] { return capture().at(300, 380) == GenerateButton; }, StartLimit))
        << "the first frame never showed" << report();
  }

  // Every run ends the way a user ends it, and the program must then exit cleanly.
  void TearDown() override {
    if (program_ && program_->started() && window_ != 0) {
      EXPECT_EQ(closeWindow(), 0) << report();
    }
  }

  // Closes the window as a window manager's close button does; the exit status, if it ended.
  std::optional<int> closeWindow() {
    if (program_->running()) x_->requestClose(window_);
    return program_->waitForExit(StartLimit);
  }

  std::string report() const {
    return "\n--- console ---\n" + program_->console() + "--- errors ---\n" + program_->errors();
  }

  Screenshot capture() {
    Screenshot shot;
    screen_->capture(window_, shot);
    return shot;
  }

  static bool xdotool(std::initializer_list<const char*> arguments) {
    return runProgram("xdotool", arguments) == 0;
  }

  // Moves the pointer to (x, y) of the window and waits until the screen shows that the program
  // has seen it there.
  ::testing::AssertionResult pointAt(int x, int y,
                                     const std::function<bool(const Screenshot&)>& seen) {
    const std::string xs = std::to_string(x), ys = std::to_string(y);
    if (!xdotool({"mousemove", "--window", windowId_.c_str(), xs.c_str(), ys.c_str()})) {
      return ::testing::AssertionFailure() << "xdotool mousemove failed";
    }
    if (!waitUntil([&] { return seen(capture()); }, ReactionLimit)) {
      return ::testing::AssertionFailure()
             << "the pointer at (" << x << ", " << y << ") never showed on screen" << report();
    }
    return ::testing::AssertionSuccess();
  }

  // Holds the left button down until `done` holds, so that the program's once-a-frame look at
  // the button cannot miss the press; then lets it go.
  bool pressUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    if (!xdotool({"mousedown", "1"})) return false;
    const bool happened = waitUntil(done, limit);
    return xdotool({"mouseup", "1"}) && happened;
  }

  // The same for a key, by its X name.
  bool holdKeyUntil(const char* key, const std::function<bool()>& done) {
    if (!xdotool({"keydown", key})) return false;
    const bool happened = waitUntil(done, ReactionLimit);
    return xdotool({"keyup", key}) && happened;
  }

  // Clicks the generate button and waits for the search's report, the opened link and the new
  // puzzle on screen; the pointer is then moved off the button again.
  void generate() {
    ASSERT_TRUE(pointAt(365, 400, [](const Screenshot& shot) {
      return shot.at(300, 380) == GenerateButtonHovered;
    })) << "the generate button lightens under the pointer";
    ASSERT_TRUE(
        pressUntil([this] { return contains(program_->console(), ">探索開始"); }, ReactionLimit))
        << "the click started no search" << report();
    ASSERT_TRUE(waitUntil(
        [this] { return fieldsFound(program_->console()).has_value() && linkHandedOver(); },
        SearchLimit))
        << report();
    ASSERT_TRUE(waitUntil([this] { return capture().at(480, 150) == PreviewGrey; }, ReactionLimit))
        << "the pair preview never showed";
    ASSERT_TRUE(pointAt(
        620, 20, [](const Screenshot& shot) { return shot.at(300, 380) == GenerateButton; }));
  }

  VirtualDisplay display_;
  std::unique_ptr<ScreenReader> screen_;
  std::unique_ptr<XClient> x_;
  std::unique_ptr<ProgramRun> program_;
  XClient::WindowId window_ = 0;
  std::string windowId_;
};

// The program started with the seed given.
template <int Seed>
class SeededProgram : public ProgramTest {
 protected:
  Launch launch() const override {
    Launch seeded = withChosenHosts({});
    seeded.arguments = {"--seed", std::to_string(Seed)};
    return seeded;
  }
};
