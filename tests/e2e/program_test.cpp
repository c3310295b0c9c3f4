// The real program on a private virtual X server, driven as a player drives it: pointer and keys
// go through the X server, the window is read back as the server shows it, and the console
// output and the links handed to the browser are captured.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/program_run.h"
#include "tests/e2e/screen_reader.h"
#include "tests/kit/clipboard_owner.h"
#include "tests/kit/virtual_display.h"
#include "tests/kit/x_client.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"
#include "ui/main_layout.h"

namespace {

using namespace std::chrono_literals;

// Generous limits for a loaded machine and a sanitizer build; normally each wait is short.
constexpr auto StartLimit = 30s;
constexpr auto ReactionLimit = 30s;
constexpr auto SearchLimit = 60s;

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t StripGrey = 0x666666;
constexpr std::uint32_t FieldGrey = 0x888888;
constexpr std::uint32_t PreviewGrey = 0xAAAAAA;
constexpr std::uint32_t HeadEdge = 0x444444;
constexpr std::uint32_t HeadFace = 0xAAAAAA;
constexpr std::uint32_t HeadHovered = 0xCCCCCC;
constexpr std::uint32_t ListRow = 0x888888;
constexpr std::uint32_t ListRowHovered = 0xAAAAAA;
constexpr std::uint32_t GenerateButton = 0xFF8888;
constexpr std::uint32_t GenerateButtonHovered = 0xFFAAAA;

constexpr Area ChainFieldArea{40, 40, 231, 455};
constexpr Area PuzzleFieldArea{480, 200, 599, 459};
constexpr Area PairPreviewArea{480, 150, 560, 189};
constexpr Area PuzzleCounterArea{400, 430, 479, 449};
constexpr Area WholeWindow{0, 0, 639, 479};

const std::string PuzzleHost = KWIZBLIB_PUZZLE_LINK_HOST;
const std::string ChainHost = KWIZBLIB_CHAIN_LINK_HOST;

std::string hex(std::uint32_t colour) {
  std::ostringstream text;
  text << "0x" << std::hex << colour;
  return text.str();
}

// What a player sees in one cell: a piece of some colour, or the grey (or black) behind it.
enum class Piece { None, Red, Green, Blue, Yellow, Unclear };

std::ostream& operator<<(std::ostream& out, Piece piece) {
  constexpr const char* Names[] = {"none", "red", "green", "blue", "yellow", "unclear"};
  return out << Names[static_cast<int>(piece)];
}

// The piece shown by a cell's centre pixel, by its dominant colour channels.
Piece pieceOf(std::uint32_t colour) {
  const int r = static_cast<int>(colour >> 16 & 0xFF);
  const int g = static_cast<int>(colour >> 8 & 0xFF);
  const int b = static_cast<int>(colour & 0xFF);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  if (high - low < 24) return Piece::None;
  if (r > b + 80 && g > b + 80) return Piece::Yellow;
  if (r > g + 60 && r > b + 60) return Piece::Red;
  if (g > r + 40 && g > b + 40) return Piece::Green;
  if (b > r + 40 && b > g + 40) return Piece::Blue;
  return Piece::Unclear;
}

// The piece of a cell of the chain field (column 1..6 from the left, row 1..13 from the bottom).
Piece chainCell(const Screenshot& shot, int column, int row) {
  return pieceOf(shot.at(40 + 32 * (column - 1) + 16, 40 + 32 * (13 - row) + 16));
}

Piece puzzleCell(const Screenshot& shot, int column, int row) {
  return pieceOf(shot.at(480 + 20 * (column - 1) + 10, 200 + 20 * (13 - row) + 10));
}

int piecesInChainField(const Screenshot& shot) {
  int count = 0;
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) count += chainCell(shot, column, row) != Piece::None;
  }
  return count;
}

bool anyLightPixel(const Screenshot& shot, const Area& area) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (pieceOf(shot.at(x, y)) == Piece::None && (shot.at(x, y) & 0xFF) > 0xC0) return true;
    }
  }
  return false;
}

// The first pixel in the area that is not black, as "(x, y) 0x..", or empty when all are.
std::string firstNonBlack(const Screenshot& shot, const Area& area) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (shot.at(x, y) != Black) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ") " << hex(shot.at(x, y));
        return where.str();
      }
    }
  }
  return "";
}

// --- Reading the links back ---------------------------------------------------------------------

// The 62 symbols of the puzzle link's codes.
int symbolIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
  if (c >= 'A' && c <= 'Z') return 36 + (c - 'A');
  return -1;
}

Piece pieceOfCode(int code) {
  constexpr Piece ByCode[] = {Piece::None, Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow};
  return code >= 0 && code <= 4 ? ByCode[code] : Piece::Unclear;
}

// A puzzle as its link describes it: the start field (column, row) and the pairs in play order.
struct LinkedPuzzle {
  Piece cells[7][14]{};
  std::vector<std::pair<Piece, Piece>> pairs;  // (lower, upper) as the pair falls
  int closingDigit = -1;
};

bool allSymbols(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return symbolIndex(c) >= 0; });
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Reads "http://<host>/simu/pn.html?<field code>_<pair codes>__u0<digit>"; nothing when the link
// has another shape.
std::optional<LinkedPuzzle> readPuzzleLink(const std::string& link) {
  const std::string prefix = "http://" + PuzzleHost + "/simu/pn.html?";
  if (!startsWith(link, prefix)) return std::nullopt;
  const std::string body = link.substr(prefix.size());
  const std::size_t separator = body.find('_');
  const std::string ending = "__u0";
  if (separator == std::string::npos || body.size() < separator + 1 + ending.size() + 1) {
    return std::nullopt;
  }
  std::string fieldCode = body.substr(0, separator);
  const std::string pairCodes =
      body.substr(separator + 1, body.size() - separator - 1 - ending.size() - 1);
  const char closing = body.back();
  if (fieldCode.empty() || fieldCode.size() > 39 || !allSymbols(fieldCode) ||
      pairCodes.size() % 2 != 0 || !allSymbols(pairCodes) ||
      body.compare(body.size() - ending.size() - 1, ending.size(), ending) != 0 || closing < '0' ||
      closing > '9') {
    return std::nullopt;
  }
  fieldCode.insert(0, 39 - fieldCode.size(), '0');
  LinkedPuzzle puzzle;
  for (int i = 0; i < 39; ++i) {
    const int row = 13 - i / 3;
    const int leftColumn = 2 * (i % 3) + 1;
    const int index = symbolIndex(fieldCode[static_cast<std::size_t>(i)]);
    puzzle.cells[leftColumn][row] = pieceOfCode(index / 8);
    puzzle.cells[leftColumn + 1][row] = pieceOfCode(index % 8);
  }
  for (std::size_t i = 0; i < pairCodes.size(); i += 2) {
    const int index = symbolIndex(pairCodes[i]);
    if (pairCodes[i + 1] != '1' || index % 2 != 0 || index >= 48) return std::nullopt;
    puzzle.pairs.emplace_back(pieceOfCode(index % 12 / 2 + 1), pieceOfCode(index / 12 + 1));
  }
  puzzle.closingDigit = closing - '0';
  return puzzle;
}

// The chain link's 78 cell digits, top row first, or nothing when the link has another shape.
std::optional<std::string> chainLinkDigits(const std::string& link) {
  const std::string prefix = "http://" + ChainHost + "/blib/rensim/??";
  if (!startsWith(link, prefix)) return std::nullopt;
  const std::string digits = link.substr(prefix.size());
  if (digits.size() != 78 || digits.find_first_not_of("04567") != std::string::npos) {
    return std::nullopt;
  }
  return digits;
}

Piece pieceOfChainDigit(char digit) {
  switch (digit) {
    case '0':
      return Piece::None;
    case '4':
      return Piece::Red;
    case '7':
      return Piece::Green;
    case '5':
      return Piece::Blue;
    case '6':
      return Piece::Yellow;
    default:
      return Piece::Unclear;
  }
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The number after ">発見:", once the search has reported it on a whole line.
std::optional<int> fieldsFound(const std::string& console) {
  const std::string report = ">発見:";
  const std::size_t start = console.find(report);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = console.find('\n', start);
  if (end == std::string::npos) return std::nullopt;
  const std::string number = console.substr(start + report.size(), end - start - report.size());
  if (!allDigits(number)) return std::nullopt;
  return std::stoi(number);
}

// A progress line of the search: "%4d/%d", fields found and candidates visited.
bool isProgressLine(const std::string& line) {
  const std::size_t slash = line.find('/');
  if (slash == std::string::npos) return false;
  const std::size_t first = line.find_first_not_of(' ');
  return first < slash && allDigits(line.substr(first, slash - first)) &&
         allDigits(line.substr(slash + 1));
}

// The line the program prints at start: ">シード:" and the seed in use.
bool isSeedLine(const std::string& line) {
  const std::string start = ">シード:";
  return startsWith(line, start) && allDigits(line.substr(start.size()));
}

// The hosts are chosen, as a user who read the README chooses them, so no note about
// placeholders is printed.
Launch withChosenHosts(Launch launch) {
  launch.environment.push_back("KWIZBLIB_PUZZLE_LINK_HOST=" + PuzzleHost);
  launch.environment.push_back("KWIZBLIB_CHAIN_LINK_HOST=" + ChainHost);
  return launch;
}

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

struct PixelCase {
  const char* what;
  int x, y;
  std::uint32_t colour;
};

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

// The colour-step buttons: grey corners round a piece of the step's colour, one per step, from
// y 110 down, and nothing (not even a step number) in the row below the last.
void expectColourSteps(const Screenshot& shot, const std::vector<Piece>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int top = 110 + 20 * static_cast<int>(i);
    SCOPED_TRACE("colour step " + std::to_string(i + 1));
    for (const auto& [x, y] : {std::pair{330, top}, {349, top}, {330, top + 19}, {349, top + 19}}) {
      EXPECT_EQ(shot.at(x, y), FieldGrey) << "corner (" << x << ", " << y << ")";
    }
    EXPECT_EQ(pieceOf(shot.at(340, top + 10)), steps[i]) << hex(shot.at(340, top + 10));
    EXPECT_TRUE(anyLightPixel(shot, {300, top, 329, top + 19})) << "its step number";
  }
  // The turn-count selector begins at y 280.
  const int below = 110 + 20 * static_cast<int>(steps.size());
  EXPECT_EQ(firstNonBlack(shot, {300, below, 349, std::min(below + 19, 279)}), "")
      << "nothing below the last colour step";
}

TEST_F(ProgramTest, StartsWithTheEmptyLayoutAndClosesCleanly) {
  int width = 0, height = 0;
  ASSERT_TRUE(x_->viewable(window_, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(x_->titleOf(window_), "KwizBlibGenerator");
  EXPECT_EQ(screen_->plainTitle(window_), "KwizBlibGenerator");

  const Screenshot shot = capture();
  for (const PixelCase& pixel : StartLayout) {
    EXPECT_EQ(hex(shot.at(pixel.x, pixel.y)), hex(pixel.colour))
        << pixel.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
  expectColourSteps(shot, {Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow});
  EXPECT_EQ(piecesInChainField(shot), 0);

  EXPECT_EQ(closeWindow(), 0) << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), 1u) << "only the seed is printed before a command" << report();
  EXPECT_TRUE(isSeedLine(lines[0])) << lines[0];
  EXPECT_EQ(program_->errors(), "");
  EXPECT_TRUE(program_->openedLinks().empty());
}

TEST_F(ProgramTest, GenerateButtonSearchesAndOpensThePuzzleOnDisplay) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_GE(lines.size(), 3u) << report();
  EXPECT_TRUE(isSeedLine(lines[0])) << lines[0];
  EXPECT_EQ(lines[1], ">探索開始");
  EXPECT_EQ(lines.back(), ">発見:100") << "the default 4-step search always fills its list";
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(isProgressLine(lines[i])) << "progress line: " << lines[i];
  }

  const std::vector<std::string> links = program_->openedLinks();
  ASSERT_EQ(links.size(), 1u);
  const std::optional<LinkedPuzzle> puzzle = readPuzzleLink(links[0]);
  ASSERT_TRUE(puzzle.has_value()) << links[0];
  EXPECT_EQ(puzzle->closingDigit, 4) << "a puzzle from a 4-step chain field";

  // The link describes the puzzle on display: its start field and its pairs.
  const Screenshot shot = capture();
  int puzzlePieces = 0;
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) {
      EXPECT_EQ(puzzleCell(shot, column, row), puzzle->cells[column][row])
          << "puzzle field column " << column << " row " << row;
      puzzlePieces += puzzle->cells[column][row] != Piece::None;
    }
  }
  ASSERT_EQ(puzzle->pairs.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("pair " + std::to_string(k + 1) + " in play order");
    const int left = 480 + 23 * k;
    EXPECT_EQ(shot.at(left, 150), PreviewGrey);
    EXPECT_EQ(pieceOf(shot.at(left + 10, 160)), puzzle->pairs[static_cast<std::size_t>(k)].second);
    EXPECT_EQ(pieceOf(shot.at(left + 10, 180)), puzzle->pairs[static_cast<std::size_t>(k)].first);
  }
  EXPECT_EQ(firstNonBlack(shot, {549, 150, 599, 189}), "") << "no fourth pair";
  // Four groups of four in the chain field; the puzzle is that field with three pairs lifted.
  EXPECT_EQ(piecesInChainField(shot), 16);
  EXPECT_EQ(puzzlePieces + 6, 16);

  EXPECT_EQ(closeWindow(), 0) << report();
  EXPECT_EQ(program_->openedLinks().size(), 1u) << "the link is opened once";
}

TEST_F(ProgramTest, UPrintsTheChainAndPuzzleLinksAndOpensThePuzzleAgain) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  const std::string opened = program_->openedLinks().at(0);
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), before + 2) << report();
  EXPECT_EQ(lines[before + 1], opened) << "the puzzle link printed is the one opened before";
  ASSERT_TRUE(waitUntil([&] { return program_->openedLinks().size() >= 2; }, ReactionLimit));

  // The chain link lists the chain field on display, top row first, cell by cell.
  const std::optional<std::string> digits = chainLinkDigits(lines[before]);
  ASSERT_TRUE(digits.has_value()) << lines[before];
  const Screenshot shot = capture();
  for (int i = 0; i < 78; ++i) {
    const int column = i % 6 + 1, row = 13 - i / 6;
    EXPECT_EQ(chainCell(shot, column, row),
              pieceOfChainDigit((*digits)[static_cast<std::size_t>(i)]))
        << "chain field column " << column << " row " << row;
  }

  EXPECT_EQ(closeWindow(), 0) << report();
  const std::vector<std::string> links = program_->openedLinks();
  ASSERT_EQ(links.size(), 2u) << "U opens the puzzle link once more";
  EXPECT_EQ(links[1], opened);
}

TEST_F(ProgramTest, ArrowKeysBrowseChainFieldsAndNPBrowsePuzzles) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const Screenshot first = capture();

  ASSERT_TRUE(holdKeyUntil("Right", [&] { return !sameInArea(capture(), first, ChainFieldArea); }))
      << "Right shows another chain field";
  const Screenshot second = capture();
  EXPECT_EQ(piecesInChainField(second), 16);
  EXPECT_TRUE(sameInArea(second, first, PuzzleFieldArea) &&
              sameInArea(second, first, PairPreviewArea))
      << "browsing the chain fields leaves the puzzle alone";

  const auto puzzleShown = [](const Screenshot& a, const Screenshot& b) {
    return sameInArea(a, b, PuzzleFieldArea) && sameInArea(a, b, PairPreviewArea) &&
           sameInArea(a, b, PuzzleCounterArea);
  };
  ASSERT_TRUE(holdKeyUntil("n", [&] { return !puzzleShown(capture(), second); }))
      << "N shows the next puzzle";
  const Screenshot third = capture();
  EXPECT_TRUE(sameInArea(third, second, ChainFieldArea))
      << "browsing the puzzles leaves the chain field alone";

  ASSERT_TRUE(holdKeyUntil("p", [&] { return puzzleShown(capture(), first); }))
      << "P goes back to the first puzzle";
  ASSERT_TRUE(holdKeyUntil("Left", [&] { return sameInArea(capture(), first, ChainFieldArea); }))
      << "Left goes back to the first chain field";
  EXPECT_TRUE(program_->running());
  EXPECT_EQ(program_->openedLinks().size(), 1u) << "browsing opens nothing";
}

// A press and its release sent in one xdotool command both fall between two frames; the program
// still sees the press, once.
TEST_F(ProgramTest, QuickKeyTapOfUPrintsBothLinksOnce) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(xdotool({"keydown", "u", "keyup", "u"}));
  ASSERT_TRUE(waitUntil([&] { return program_->openedLinks().size() >= 2; }, ReactionLimit))
      << "the quick tap was lost" << report();
  EXPECT_EQ(closeWindow(), 0) << report();
  EXPECT_EQ(program_->consoleLines().size(), before + 2) << "the chain and puzzle links, once";
  EXPECT_EQ(program_->openedLinks().size(), 2u);
}

TEST_F(ProgramTest, QuickClickOnAColourStepAdvancesItOnce) {
  const auto firstStep = [this] { return pieceOf(capture().at(340, 120)); };
  ASSERT_EQ(firstStep(), Piece::Red);
  ASSERT_TRUE(xdotool({"mousemove", "--window", windowId_.c_str(), "340", "120"}));
  ASSERT_TRUE(xdotool({"mousedown", "1", "mouseup", "1"}));
  ASSERT_TRUE(waitUntil([&] { return firstStep() != Piece::Red; }, ReactionLimit))
      << "the quick click was lost";
  // Later frames must not take the same click again.
  ASSERT_FALSE(waitUntil([&] { return firstStep() != Piece::Green; }, 300ms));
  ASSERT_TRUE(xdotool({"mousedown", "1", "mouseup", "1"}));
  EXPECT_TRUE(waitUntil([&] { return firstStep() == Piece::Blue; }, ReactionLimit))
      << "a second quick click advances it again";
}

struct EndSignalCase {
  const char* name;
  int number;
};

void PrintTo(const EndSignalCase& signal, std::ostream* out) {
  *out << signal.name;
}

class ProgramEndSignalTest : public ProgramTest,
                             public ::testing::WithParamInterface<EndSignalCase> {};

TEST_P(ProgramEndSignalTest, EndsTheProgramLikeClosingTheWindow) {
  ASSERT_EQ(kill(program_->pid(), GetParam().number), 0);
  const std::optional<int> status = program_->waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the signal was ignored" << report();
  EXPECT_EQ(*status, 0) << report();
  EXPECT_EQ(program_->errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndSignalTest,
                         ::testing::Values(EndSignalCase{"SIGTERM", SIGTERM},
                                           EndSignalCase{"SIGINT", SIGINT}),
                         CaseName());

// Picking a chain count in the selector's list with the mouse redraws the column of colour steps.
class ChainCountPickTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChainCountPickTest, ShowsOneColourStepPerChainStep) {
  const int count = GetParam();
  // The head lightens under the pointer; a press opens the list, whose last row lies below the
  // colour steps (x 320..329 is list only: left of the buttons, right of the step numbers).
  ASSERT_TRUE(
      pointAt(315, 90, [](const Screenshot& shot) { return shot.at(307, 98) == HeadHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == ListRow; }, ReactionLimit))
      << "the list opens";

  // x 315 stays off the colour-step buttons that the list covers.
  const int rowTop = 101 + 20 * (count - 1);
  ASSERT_TRUE(pointAt(315, rowTop + 9, [&](const Screenshot& shot) {
    return shot.at(324, rowTop + 10) == ListRowHovered;
  })) << "the row under the pointer lightens";
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == Black; }, ReactionLimit))
      << "the pick closes the list";

  std::vector<Piece> steps;
  constexpr Piece Cycle[] = {Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow};
  for (int i = 0; i < count; ++i) steps.push_back(Cycle[i % 4]);
  // The list may close a frame before the new buttons show; wait for the last one.
  waitUntil([&] { return capture().at(330, 110 + 20 * (count - 1)) == FieldGrey; }, ReactionLimit);
  expectColourSteps(capture(), steps);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChainCountPickTest, ::testing::Values(1, 6, 8),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Count" + std::to_string(info.param);
                         });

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

// --- A long search ---------------------------------------------------------------------------

constexpr std::uint32_t WorkPanel = 0x202050;
// A corner of the work panel, which shows while work runs.
constexpr int PanelX = main_layout::WorkPanel.x;
constexpr int PanelY = main_layout::WorkPanel.y;

// A search of billions of candidates (chain count 8, colours R R R R R G B Y) runs on while the
// window answers: it redraws, shows the progress, stops on Escape and closes at once.
class LongSearchTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        pointAt(315, 90, [](const Screenshot& shot) { return shot.at(307, 98) == HeadHovered; }));
    ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == ListRow; }, ReactionLimit));
    ASSERT_TRUE(pointAt(
        315, 250, [](const Screenshot& shot) { return shot.at(324, 251) == ListRowHovered; }));
    ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == Black; }, ReactionLimit));
    ASSERT_TRUE(waitUntil([this] { return capture().at(330, 250) == FieldGrey; }, ReactionLimit));
    // Steps 2 to 4 start green, blue and yellow; each click moves a step one colour on.
    for (int step = 2; step <= 4; ++step) {
      const int top = 110 + 20 * (step - 1);
      ASSERT_TRUE(pointAt(345, top + 10, [](const Screenshot&) { return true; }));
      while (pieceOf(capture().at(340, top + 10)) != Piece::Red) {
        const Piece before = pieceOf(capture().at(340, top + 10));
        ASSERT_TRUE(pressUntil([&] { return pieceOf(capture().at(340, top + 10)) != before; },
                               ReactionLimit))
            << "step " << step << " never changed colour";
      }
    }
    ASSERT_TRUE(pointAt(620, 470, [](const Screenshot&) { return true; }));
  }

  // Presses C and waits for the panel.
  void startSearch() {
    ASSERT_TRUE(holdKeyUntil("c", [this] { return capture().at(PanelX, PanelY) == WorkPanel; }))
        << "no progress panel" << report();
  }

  // The panel's text, as pixels.
  std::vector<std::uint32_t> panelText() {
    const Screenshot shot = capture();
    std::vector<std::uint32_t> pixels;
    const main_layout::Box panel = main_layout::WorkPanel;
    for (int y = panel.y + 4; y < main_layout::CancelButton.y; ++y) {
      for (int x = panel.x + 8; x < panel.right(); ++x) pixels.push_back(shot.at(x, y));
    }
    return pixels;
  }

  static std::int64_t millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
  }
};

TEST_F(LongSearchTest, RedrawsWithItsProgressAndStopsOnEscape) {
  ASSERT_NO_FATAL_FAILURE(startSearch());
  const std::vector<std::uint32_t> first = panelText();
  ASSERT_TRUE(waitUntil([&] { return panelText() != first; }, ReactionLimit))
      << "the panel's counts and time never moved";
  EXPECT_EQ(capture().at(300, 380), 0x505050u) << "the generate button is covered as inactive";
  EXPECT_FALSE(contains(program_->console(), ">発見"));

  // Timed from the key going down to the console's line (polled every 20 ms).
  const auto pressed = std::chrono::steady_clock::now();
  ASSERT_TRUE(xdotool({"keydown", "Escape"}));
  const bool said =
      waitUntil([this] { return contains(program_->console(), ">中断"); }, ReactionLimit);
  const std::int64_t toIdle = millisecondsSince(pressed);
  ASSERT_TRUE(xdotool({"keyup", "Escape"}));
  ASSERT_TRUE(said) << report();
  // A figure, not a bound: how fast a loaded machine reacts is no fault of the program.
  std::cout << "[measured] Escape to \">中断\": " << toIdle << " ms\n";
  ASSERT_TRUE(waitUntil([this] { return capture().at(PanelX, PanelY) == Black; }, ReactionLimit))
      << "the panel stays";
  EXPECT_EQ(capture().at(300, 380), GenerateButton) << "back to idle";
  EXPECT_EQ(program_->consoleLines().back(), ">中断");
  EXPECT_FALSE(contains(program_->console(), ">発見"));
}

// How the user ends the program during the search: the window's close button, or a signal.
struct EndDuringSearchCase {
  const char* name;
  int signal;  // 0: the close request
};

class LongSearchEndTest : public LongSearchTest,
                          public ::testing::WithParamInterface<EndDuringSearchCase> {};

TEST_P(LongSearchEndTest, EndsTheProgramAtOnceWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(startSearch());
  const auto asked = std::chrono::steady_clock::now();
  if (GetParam().signal == 0) {
    x_->requestClose(window_);
  } else {
    ASSERT_EQ(kill(program_->pid(), GetParam().signal), 0);
  }
  const std::optional<int> status = program_->waitForExit(StartLimit);
  const std::int64_t toExit = millisecondsSince(asked);
  std::cout << "[measured] " << GetParam().name << " to exit: " << toExit << " ms\n";
  ASSERT_TRUE(status.has_value()) << report();
  EXPECT_EQ(*status, 0) << report();
  window_ = 0;  // already ended
}

INSTANTIATE_TEST_SUITE_P(Ways, LongSearchEndTest,
                         ::testing::Values(EndDuringSearchCase{"CloseRequest", 0},
                                           EndDuringSearchCase{"SIGTERM", SIGTERM},
                                           EndDuringSearchCase{"SIGINT", SIGINT}),
                         CaseName());

// --- The one-answer mode --------------------------------------------------------------------

// Four pairs a puzzle make a collection of minutes: its first one-answer puzzle shows on screen
// while the panel still runs, and Escape then puts the mode off again.
// Seed 5 with four steps R G B Y and four pairs: the designer's first one-answer puzzle comes
// from the first of a hundred chain fields, in a few hundredths of a second of the designer's
// work, so it shows long before the work ends however slowly the machine runs
// (`kwizblib-cli collect --count 4 --colors RGBY --turns 4 --seed 5 --design` lists the same
// puzzles).
using OneAnswerProgramTest = SeededProgram<5>;

TEST_F(OneAnswerProgramTest, ShowsAPuzzleWhileTheCollectionRuns) {
  ASSERT_TRUE(
      pointAt(315, 290, [](const Screenshot& shot) { return shot.at(307, 298) == HeadHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 370) == ListRow; }, ReactionLimit))
      << "the pairs list opens";
  ASSERT_TRUE(pointAt(315, 370,
                      [](const Screenshot& shot) { return shot.at(324, 371) == ListRowHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 370) == Black; }, ReactionLimit))
      << "the pick of 4 pairs closes the list";
  ASSERT_TRUE(pointAt(620, 20, [](const Screenshot&) { return true; }));

  // A four-step search may end between two looks at the screen: its last console line says so.
  ASSERT_TRUE(holdKeyUntil("c", [this] { return fieldsFound(program_->console()).has_value(); }))
      << report();
  ASSERT_TRUE(waitUntil([this] { return capture().at(PanelX, PanelY) == Black; }, ReactionLimit));
  const Screenshot before = capture();
  ASSERT_EQ(before.at(490, 170), Black) << "no puzzle before O";

  ASSERT_TRUE(holdKeyUntil("o", [this] { return capture().at(PanelX, PanelY) == WorkPanel; }))
      << "O starts the collection" << report();
  Screenshot shown;
  ASSERT_TRUE(waitUntil(
      [&] {
        shown = capture();
        return shown.at(480, 150) == PreviewGrey || shown.at(PanelX, PanelY) != WorkPanel;
      },
      SearchLimit))
      << "no one-answer puzzle showed" << report();
  EXPECT_EQ(shown.at(480, 150), PreviewGrey) << "the first puzzle's pairs";
  EXPECT_EQ(shown.at(PanelX, PanelY), WorkPanel) << "shown while the collection still runs";
  EXPECT_FALSE(sameInArea(shown, before, PuzzleFieldArea)) << "the puzzle's field";
  EXPECT_FALSE(sameInArea(shown, before, PuzzleCounterArea)) << "the counter counts it";

  ASSERT_TRUE(holdKeyUntil("Escape", [this] { return capture().at(PanelX, PanelY) == Black; }))
      << "Escape stops the collection" << report();
  ASSERT_TRUE(waitUntil([this] { return capture().at(480, 150) == Black; }, ReactionLimit))
      << "the mode is off again, with no puzzle made before it";
  EXPECT_EQ(program_->consoleLines().back(), ">中断");
}

// --- Started as a user starts it ---------------------------------------------------------------

// Standard output of a command line whose words need no quoting.
std::vector<std::string> outputLinesOf(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string text;
  char buffer[512];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    text.append(buffer, got);
  }
  pclose(pipe);
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

using SeededProgramTest = SeededProgram<12345>;

TEST_F(SeededProgramTest, FirstGenerationIsTheCommandLinesGenerateWithThatSeed) {
  ASSERT_FALSE(program_->consoleLines().empty()) << report();
  EXPECT_EQ(program_->consoleLines()[0], ">シード:12345");
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();

  setenv("KWIZBLIB_PUZZLE_LINK_HOST", PuzzleHost.c_str(), 1);
  setenv("KWIZBLIB_CHAIN_LINK_HOST", ChainHost.c_str(), 1);
  // The window's defaults: four steps red, green, blue, yellow; three pairs per puzzle.
  const std::vector<std::string> expected = outputLinesOf(
      std::string(KWIZBLIB_CLI) + " generate --count 4 --colors RGBY --turns 3 --seed 12345");
  unsetenv("KWIZBLIB_PUZZLE_LINK_HOST");
  unsetenv("KWIZBLIB_CHAIN_LINK_HOST");
  ASSERT_EQ(expected.size(), 2u);
  ASSERT_TRUE(readPuzzleLink(expected[1]).has_value()) << expected[1];
  EXPECT_EQ(program_->openedLinks().at(0), expected[1]) << "the puzzle link opened";
  const std::vector<std::string> lines = program_->consoleLines();
  EXPECT_EQ(lines[before], expected[0]) << "the chain link printed by U";
  EXPECT_EQ(lines[before + 1], expected[1]) << "the puzzle link printed by U";
}

// --- The play view ------------------------------------------------------------------------

// The placements of one answer as the command line's solve prints it, "column:rotation" pairs
// separated by commas, in play order; empty when the line is not one.
std::vector<std::pair<int, int>> answerPlacements(const std::string& line) {
  std::vector<std::pair<int, int>> placements;
  std::istringstream stream(line);
  for (std::string item; std::getline(stream, item, ',');) {
    int column = 0, rotation = 0;
    char colon = 0;
    std::istringstream one(item);
    if (!(one >> column >> colon >> rotation) || colon != ':') return {};
    placements.emplace_back(column, rotation);
  }
  return placements;
}

// The keys that take a new pair (first piece in column 3, second above) to the placement:
// turns first (X clockwise: above, right, below, left), then the moves, then the drop.
std::vector<const char*> keysFor(std::pair<int, int> placement) {
  const auto [column, rotation] = placement;
  std::vector<const char*> keys;
  if (rotation == 1) keys = {"x"};
  if (rotation == 0) keys = {"x", "x"};
  if (rotation == 3) keys = {"z"};
  for (int c = 3; c < column; ++c) keys.push_back("Right");
  for (int c = 3; c > column; --c) keys.push_back("Left");
  keys.push_back("Down");
  return keys;
}

TEST_F(ProgramTest, PlaysThePuzzleOnDisplayToClearWithAnAnswerTheSolverPrints) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();
  const std::string link = program_->consoleLines()[before + 1];
  const std::vector<std::string> solved =
      outputLinesOf(std::string(KWIZBLIB_CLI) + " solve --link '" + link + "'");
  ASSERT_GE(solved.size(), 2u) << "solve printed nothing for " << link;
  EXPECT_TRUE(startsWith(solved[0], "answers ")) << solved[0];
  const std::vector<std::pair<int, int>> answer = answerPlacements(solved[1]);
  ASSERT_EQ(answer.size(), 3u) << solved[1];

  ASSERT_TRUE(holdKeyUntil("Return", [&] { return capture().at(480, 200) == Black; }))
      << "Enter opens the play view, where the small puzzle field is gone" << report();
  for (const std::pair<int, int>& placement : answer) {
    for (const char* key : keysFor(placement)) {
      // A quick tap; the program sees one tap a frame, so the next waits until this one shows
      // (every key of an answer turns, moves or drops the pair), however slow the frames are.
      const Screenshot before = capture();
      ASSERT_TRUE(xdotool({"keydown", key, "keyup", key}));
      std::this_thread::sleep_for(150ms);
      waitUntil([&] { return !sameInArea(capture(), before, WholeWindow); }, ReactionLimit);
    }
  }
  ASSERT_TRUE(waitUntil([&] { return contains(program_->console(), ">クリア"); }, ReactionLimit))
      << report();
  const std::vector<std::string> lines = program_->consoleLines();
  EXPECT_EQ(lines.back(), ">クリア 4連鎖") << "the window's default goal is four steps";

  ASSERT_TRUE(holdKeyUntil("Escape", [&] { return capture().at(480, 200) == StripGrey; }))
      << "Escape goes back to the generator screen";
  EXPECT_TRUE(program_->running());
}

// The browser program named does not exist.
class MissingOpenerTest : public ProgramTest {
 protected:
  static constexpr const char* Missing = "/nonexistent/kwizblib-browser";
  Launch launch() const override {
    Launch missing = withChosenHosts({});
    missing.environment.push_back(std::string("KWIZBLIB_BROWSER=") + Missing);
    return missing;
  }
  bool linkHandedOver() const override { return !failureLines().empty(); }

  // The console lines that say a link could not be opened.
  std::vector<std::string> failureLines() const {
    std::vector<std::string> found;
    for (const std::string& line : program_->consoleLines()) {
      if (contains(line, "open it yourself: ")) found.push_back(line);
    }
    return found;
  }
};

TEST_F(MissingOpenerTest, OneConsoleLineHoldsTheLinkAndTheWindowLivesOn) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::vector<std::string> first = failureLines();
  ASSERT_EQ(first.size(), 1u) << report();
  EXPECT_TRUE(contains(first[0], Missing)) << first[0];
  const std::string link = first[0].substr(first[0].find("open it yourself: ") + 18);
  EXPECT_TRUE(readPuzzleLink(link).has_value()) << "the whole puzzle link: " << first[0];
  ASSERT_TRUE(program_->running());

  // The window still answers: U prints the links and tries the browser once more.
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return failureLines().size() >= 2; })) << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_GE(lines.size(), before + 3) << report();
  EXPECT_EQ(lines[before + 1], link) << "the link said is the puzzle on display";
  EXPECT_TRUE(program_->openedLinks().empty());
}

// The hosts of the links as the environment sets them, and the note while they are placeholders.
struct HostSetting {
  const char* name;
  std::vector<std::string> environment;
  std::string puzzleHost;
  std::size_t noteLines;
};

void PrintTo(const HostSetting& setting, std::ostream* out) {
  *out << setting.name;
}

class WindowLinkHostsTest : public ProgramTest, public ::testing::WithParamInterface<HostSetting> {
 protected:
  Launch launch() const override {
    Launch hosts;
    hosts.environment = GetParam().environment;
    return hosts;
  }
};

TEST_P(WindowLinkHostsTest, LinksUseTheChosenHostAndPlaceholdersAreSaidOnce) {
  if (!contains(PuzzleHost, ".example")) GTEST_SKIP() << "this build sets real hosts";
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }));
  // While the host is the build's placeholder, the link opens the build's own page when the
  // build made the pages.
  const std::filesystem::path pages = std::filesystem::path(KWIZBLIB_PROGRAM).parent_path() / "web";
  const bool local = GetParam().puzzleHost == PuzzleHost &&
                     std::filesystem::is_regular_file(pages / "simu" / "pn.html");
  const std::string expected = local ? "file://" + pages.string() + "/simu/pn.html?"
                                     : "http://" + GetParam().puzzleHost + "/";
  EXPECT_TRUE(startsWith(program_->openedLinks().at(0), expected))
      << program_->openedLinks().at(0) << " does not start with " << expected;
  std::size_t notes = 0;
  for (const std::string& line : program_->consoleLines()) {
    notes += contains(line, "KWIZBLIB_PUZZLE_LINK_HOST") ? 1 : 0;
  }
  EXPECT_EQ(notes, GetParam().noteLines) << "said once, not with every link" << report();
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, WindowLinkHostsTest,
    // An empty variable counts as unset (and replaces any the test inherited).
    ::testing::Values(HostSetting{"Placeholders",
                                  {"KWIZBLIB_PUZZLE_LINK_HOST=", "KWIZBLIB_CHAIN_LINK_HOST="},
                                  KWIZBLIB_PUZZLE_LINK_HOST,
                                  1},
                      HostSetting{"Chosen",
                                  {"KWIZBLIB_PUZZLE_LINK_HOST=puzzles.e2e.test",
                                   "KWIZBLIB_CHAIN_LINK_HOST=chains.e2e.test"},
                                  "puzzles.e2e.test",
                                  0}),
    CaseName());

// The installed desktop entry under `prefix`, read whole; empty when there is none.
std::string desktopEntryText(const std::filesystem::path& prefix) {
  std::ifstream in(prefix / "share" / "applications" / "kwizblib.desktop");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program the installed desktop entry starts, read from its Exec line as a menu reads it:
// first the escapes of every value (\\ \s \t \n \r), then the first word, plain or in double
// quotes (where \ takes the next character as it is), and %% as %. Empty when there is no Exec.
std::string programOfDesktopEntry(const std::filesystem::path& prefix) {
  std::istringstream lines(desktopEntryText(prefix));
  std::string value;
  for (std::string line; std::getline(lines, line);) {
    if (startsWith(line, "Exec=")) value = line.substr(5);
  }
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      unescaped += value[i];
      continue;
    }
    const char next = value[++i];
    unescaped += next == 's'   ? ' '
                 : next == 't' ? '\t'
                 : next == 'n' ? '\n'
                 : next == 'r' ? '\r'
                               : next;
  }
  std::string program;
  const bool quoted = !unescaped.empty() && unescaped[0] == '"';
  for (std::size_t i = quoted ? 1 : 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (quoted && c == '"') break;
    if (!quoted && c == ' ') break;
    if (quoted && c == '\\' && i + 1 < unescaped.size()) {
      program += unescaped[++i];
    } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
      program += unescaped[++i];
    } else {
      program += c;
    }
  }
  return program;
}

// Started from the root folder, the window finds its images beside its executable: in the build
// tree, or where `cmake --install` put them.
struct StartPlace {
  const char* name;
  bool installed;
  bool fromTheMenu;  // the program the installed desktop entry's Exec names
};

void PrintTo(const StartPlace& place, std::ostream* out) {
  *out << place.name;
}

class StartedFromRootTest : public ProgramTest, public ::testing::WithParamInterface<StartPlace> {
 protected:
  static void SetUpTestSuite() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kwizblib-prefix-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    prefix_ = pattern;
    installed_ =
        runProgram("cmake", {"--install", KWIZBLIB_BINARY_DIR, "--prefix", prefix_.c_str()}) == 0;
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!prefix_.empty()) std::filesystem::remove_all(prefix_, ignored);
  }
  void SetUp() override {
    if (GetParam().installed) {
      ASSERT_TRUE(installed_) << "cmake --install failed";
    }
    ProgramTest::SetUp();
  }
  Launch launch() const override {
    Launch fromRoot = withChosenHosts({});
    if (GetParam().installed) fromRoot.program = (prefix_ / "bin" / "KwizBlibGenerator").string();
    if (GetParam().fromTheMenu) fromRoot.program = programOfDesktopEntry(prefix_);
    fromRoot.workingFolder = "/";
    return fromRoot;
  }

  static inline std::filesystem::path prefix_;
  static inline bool installed_ = false;
};

TEST_P(StartedFromRootTest, DrawsItsPieces) {
  ASSERT_NO_FATAL_FAILURE(generate());
  EXPECT_EQ(piecesInChainField(capture()), 16) << report();
  EXPECT_FALSE(contains(program_->errors(), "cannot load")) << program_->errors();
}

INSTANTIATE_TEST_SUITE_P(Places, StartedFromRootTest,
                         ::testing::Values(StartPlace{"BuildTree", false, false},
                                           StartPlace{"Installed", true, false},
                                           StartPlace{"FromTheMenu", true, true}),
                         CaseName());

// --- The installed desktop entry -------------------------------------------------------------

// The folder on PATH that holds `name`, or nothing.
std::optional<std::filesystem::path> onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) {
      return folder;
    }
  }
  return std::nullopt;
}

struct InstallPlace {
  const char* name;
  const char* prefixPattern;  // under the temporary folder, for mkdtemp
  bool staged;                // through DESTDIR, as a package build installs
};

void PrintTo(const InstallPlace& place, std::ostream* out) {
  *out << place.name;
}

class DesktopEntryTest : public ::testing::TestWithParam<InstallPlace> {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / GetParam().prefixPattern).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::filesystem::path root_;
};

// Started from a menu, which knows no PATH of the user's, the entry names the installed program
// by its full path, wherever the prefix is; and the entry is one the desktop tools accept.
TEST_P(DesktopEntryTest, NamesTheInstalledProgramByItsFullPathAndIsValid) {
  const std::filesystem::path stage = root_ / "stage";
  const std::filesystem::path prefix = GetParam().staged ? root_ / "opt" / "kwizblib" : root_;
  const std::optional<std::string> destdir =
      GetParam().staged ? std::optional(stage.string()) : std::nullopt;
  {
    const ScopedEnvironment environment({{"DESTDIR", destdir}});
    ASSERT_EQ(runProgram("cmake", {"--install", KWIZBLIB_BINARY_DIR, "--prefix", prefix.c_str()}),
              0);
  }
  // Where the files land: under the stage, as if the prefix were the root of another machine.
  const std::filesystem::path landed = GetParam().staged ? stage / prefix.relative_path() : prefix;
  const std::filesystem::path program = prefix / "bin" / "KwizBlibGenerator";
  ASSERT_FALSE(desktopEntryText(landed).empty()) << "no desktop entry under " << landed;
  EXPECT_EQ(programOfDesktopEntry(landed), program.string()) << desktopEntryText(landed);
  EXPECT_EQ(access((landed / "bin" / "KwizBlibGenerator").c_str(), X_OK), 0)
      << "the program named is the one installed";

  if (!onPath("desktop-file-validate")) {
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
  }
  const std::string entry = (landed / "share" / "applications" / "kwizblib.desktop").string();
  EXPECT_EQ(runProgram("desktop-file-validate", {entry.c_str()}), 0)
      << "desktop-file-validate refused it (its reasons are above)\n"
      << desktopEntryText(landed);
}

INSTANTIATE_TEST_SUITE_P(Prefixes, DesktopEntryTest,
                         ::testing::Values(InstallPlace{"Plain", "kwizblib-prefix-XXXXXX", false},
                                           // Characters the Exec line must quote or escape.
                                           InstallPlace{"SpaceDollarAndPercent",
                                                        "kwizblib prefix $HOME 100%-XXXXXX", false},
                                           InstallPlace{"Staged", "kwizblib-stage-XXXXXX", true}),
                         CaseName());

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

// --- Without a display ------------------------------------------------------------------------

// A display number that no X server here answers: high above the ones Xvfb picks by itself.
std::string unusedDisplay() {
  for (int number = 4242;; ++number) {
    struct stat info {};
    const std::string n = std::to_string(number);
    if (stat(("/tmp/.X11-unix/X" + n).c_str(), &info) != 0 &&
        stat(("/tmp/.X" + n + "-lock").c_str(), &info) != 0) {
      return ":" + n;
    }
  }
}

struct NoDisplayCase {
  const char* what;
  bool setDisplay;
};

void PrintTo(const NoDisplayCase& noDisplay, std::ostream* out) {
  *out << noDisplay.what;
}

class ProgramWithoutDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(ProgramWithoutDisplayTest, SaysWhyOnOneLineAndFails) {
  const std::optional<std::string> display =
      GetParam().setDisplay ? std::optional(unusedDisplay()) : std::nullopt;
  ProgramRun program(display);
  ASSERT_TRUE(program.started());
  const std::optional<int> status = program.waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the program keeps running without a display";
  EXPECT_GT(*status, 0) << "a failure status, given by the program itself (not a signal)";
  const std::string errors = program.errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_TRUE(!errors.empty() && errors.back() == '\n') << errors;
  EXPECT_TRUE(contains(errors, "KwizBlibGenerator")) << "names the program: " << errors;
  EXPECT_EQ(program.console(), "");
  EXPECT_TRUE(program.openedLinks().empty());
}

INSTANTIATE_TEST_SUITE_P(Displays, ProgramWithoutDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", false},
                                           NoDisplayCase{"NoServer", true}),
                         [](const auto& info) { return std::string(info.param.what); });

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
  Launch bad;
  bad.arguments = GetParam().arguments;
  ProgramRun program(std::nullopt, bad);
  ASSERT_TRUE(program.started());
  const std::optional<int> status = program.waitForExit(StartLimit);
  ASSERT_TRUE(status.has_value()) << "the program keeps running";
  EXPECT_EQ(*status, 2);
  const std::string errors = program.errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_TRUE(startsWith(errors, "KwizBlibGenerator: ")) << errors;
  EXPECT_EQ(program.console(), "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, ProgramBadArgumentsTest,
                         ::testing::Values(BadArguments{"SeedNotANumber", {"--seed", "x"}},
                                           BadArguments{"SeedMissing", {"--seed"}},
                                           BadArguments{"SeedWithANewline", {"--seed", "1\n2"}},
                                           BadArguments{"UnknownArgument", {"--fast"}}),
                         CaseName());

// --- The puzzle maker's desk ---------------------------------------------------------------------

// The desk is open while one of the palette's six swatches, the one chosen, has its white frame.
bool deskShown(const Screenshot& shot) {
  for (int entry = 0; entry < 6; ++entry) {
    if (shot.at(248, 68 + 32 * entry) == 0xFFFFFF) return true;
  }
  return false;
}

// The centre of a cell of the left field, where the desk edits.
int leftCellX(int column) {
  return 40 + 32 * (column - 1) + 16;
}
int leftCellY(int row) {
  return 40 + 32 * (13 - row) + 16;
}

class DeskProgramTest : public ProgramTest {
 protected:
  // Presses mouse button `button` (1 left, 3 right) at (x, y) of the window until `done` holds.
  bool clickUntil(const char* button, int x, int y, const std::function<bool()>& done) {
    const std::string xs = std::to_string(x), ys = std::to_string(y);
    if (!xdotool({"mousemove", "--window", windowId_.c_str(), xs.c_str(), ys.c_str()})) {
      return false;
    }
    if (!xdotool({"mousedown", button})) return false;
    const bool happened = waitUntil(done, ReactionLimit);
    return xdotool({"mouseup", button}) && happened;
  }
  // Holds Ctrl while `key` is held until `done` holds.
  bool holdCtrlKeyUntil(const char* key, const std::function<bool()>& done) {
    if (!xdotool({"keydown", "ctrl"})) return false;
    const bool happened = holdKeyUntil(key, done);
    return xdotool({"keyup", "ctrl"}) && happened;
  }
  // Presses `key` and waits until the console has `lines` more lines; those lines.
  std::vector<std::string> newLinesAfter(const char* key, std::size_t lines) {
    const std::size_t before = program_->consoleLines().size();
    EXPECT_TRUE(holdKeyUntil(key, [&] {
      return program_->consoleLines().size() >= before + lines;
    })) << report();
    const std::vector<std::string> all = program_->consoleLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
  }
};

TEST_F(DeskProgramTest, PaintsWithTheMouseCountsAsTheCommandLineAndPlaysTheEditToClear) {
  ASSERT_TRUE(holdKeyUntil("e", [&] { return deskShown(capture()); })) << report();
  // Two reds painted high up in column 1 fall to its bottom; a green in column 4 is painted and
  // erased again with the right button.
  ASSERT_TRUE(clickUntil("1", leftCellX(1), leftCellY(9), [&] {
    return chainCell(capture(), 1, 1) == Piece::Red;
  })) << report();
  ASSERT_TRUE(clickUntil("1", leftCellX(1), leftCellY(12), [&] {
    return chainCell(capture(), 1, 2) == Piece::Red;
  })) << report();
  ASSERT_TRUE(holdKeyUntil("2", [&] { return capture().at(248, 68 + 32) == 0xFFFFFF; }))
      << "2 chooses green";
  ASSERT_TRUE(clickUntil("1", leftCellX(4), leftCellY(5),
                         [&] { return chainCell(capture(), 4, 1) == Piece::Green; }));
  ASSERT_TRUE(clickUntil("3", leftCellX(4), leftCellY(1), [&] {
    return chainCell(capture(), 4, 1) == Piece::None;
  })) << "a right click erases";
  EXPECT_EQ(piecesInChainField(capture()), 2);

  // U prints the edited puzzle's link (the chain field on the desk is empty: no link for it);
  // the command line counts its answers.
  const std::vector<std::string> found = newLinesAfter("u", 1);
  ASSERT_EQ(found.size(), 1u) << report();
  const std::vector<std::string> links{"", found[0]};
  const std::optional<LinkedPuzzle> linked = readPuzzleLink(links[1]);
  ASSERT_TRUE(linked.has_value()) << links[1];
  EXPECT_EQ(linked->cells[1][1], Piece::Red);
  EXPECT_EQ(linked->cells[1][2], Piece::Red);
  const std::vector<std::string> solved =
      outputLinesOf(std::string(KWIZBLIB_CLI) + " solve --link '" + links[1] + "'");
  ASSERT_GE(solved.size(), 2u) << "solve printed nothing for " << links[1];
  EXPECT_EQ(solved[0], "answers 4") << "one red pair on two reds in column 1";

  // Enter plays the edit; an answer the command line printed clears it.
  ASSERT_TRUE(holdKeyUntil("Return", [&] { return !deskShown(capture()); })) << report();
  for (const char* key : keysFor(answerPlacements(solved[1]).at(0))) {
    const Screenshot before = capture();
    ASSERT_TRUE(xdotool({"keydown", key, "keyup", key}));
    std::this_thread::sleep_for(150ms);
    waitUntil([&] { return !sameInArea(capture(), before, WholeWindow); }, ReactionLimit);
  }
  ASSERT_TRUE(waitUntil([&] { return contains(program_->console(), ">クリア"); }, ReactionLimit))
      << report();
  EXPECT_EQ(program_->consoleLines().back(), ">クリア 1連鎖");

  // Escape goes back to the desk, and Escape again leaves it with the count on the console.
  ASSERT_TRUE(holdKeyUntil("Escape", [&] { return deskShown(capture()); })) << report();
  const std::vector<std::string> left = newLinesAfter("Escape", 1);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], ">編集 " + std::string("答え 4通り"));
  ASSERT_TRUE(waitUntil([&] { return capture().at(300, 380) == GenerateButton; }, ReactionLimit))
      << "the generator screen is back";
  EXPECT_EQ(puzzleCell(capture(), 1, 2), Piece::Red) << "the edit is the puzzle on display";
}

TEST_F(DeskProgramTest, PastesALinkFromTheClipboardAndPrintsItBackWithU) {
  const std::vector<std::string> generated = outputLinesOf(
      std::string(KWIZBLIB_CLI) + " generate --count 4 --colors RGBY --turns 3 --seed 7");
  ASSERT_EQ(generated.size(), 2u);
  const std::string body = generated[1].substr(generated[1].find('?') + 1);
  {
    ClipboardOwner clipboard(display_.name(), generated[1]);
    ASSERT_TRUE(clipboard.owning());
    ASSERT_TRUE(holdCtrlKeyUntil("v", [&] { return capture().at(480, 150) == PreviewGrey; }))
        << "Ctrl+V shows the pasted puzzle" << report();
  }
  // No chain field is on display: U prints the puzzle's link alone.
  const std::vector<std::string> found = newLinesAfter("u", 1);
  ASSERT_EQ(found.size(), 1u) << report();
  const std::vector<std::string> links{"", found[0]};
  EXPECT_EQ(links[1], "http://" + PuzzleHost + "/simu/pn.html?" + body);
  const std::optional<LinkedPuzzle> linked = readPuzzleLink(links[1]);
  ASSERT_TRUE(linked.has_value());
  const Screenshot pasted = capture();
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) {
      EXPECT_EQ(puzzleCell(pasted, column, row), linked->cells[column][row])
          << "puzzle field column " << column << " row " << row;
    }
  }

  // Rubbish on the clipboard: one console line, and the puzzle on display stays.
  ClipboardOwner rubbish(display_.name(), "no link at all");
  ASSERT_TRUE(rubbish.owning());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdCtrlKeyUntil("v", [&] { return program_->consoleLines().size() > before; }))
      << report();
  std::this_thread::sleep_for(200ms);
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), before + 1) << report();
  EXPECT_TRUE(startsWith(lines.back(), ">貼り付けできません: expected a puzzle link"))
      << lines.back();
  EXPECT_TRUE(sameInArea(capture(), pasted, PuzzleFieldArea));
  EXPECT_TRUE(sameInArea(capture(), pasted, PairPreviewArea));
}

}  // namespace

// --- Keeping puzzles and lists: I saves a picture, S a list, --open shows it again ------------

namespace {

// The bytes of a file; empty when it cannot be read.
std::string keptFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The path after `mark` on the last console line that starts with it; empty when none does.
std::string pathAfter(const std::vector<std::string>& lines, const std::string& mark) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (startsWith(*line, mark)) return line->substr(mark.size());
  }
  return "";
}

// A program whose pictures and lists go to folders of the test's own.
class KeepingProgramTest : public ProgramTest {
 protected:
  Launch launch() const override { return keeping({}); }

  Launch keeping(Launch launch) const {
    launch = withChosenHosts(launch);
    launch.environment.push_back("KWIZBLIB_IMAGE_DIR=" + (folder_ / "pictures").string());
    launch.environment.push_back("KWIZBLIB_LIST_DIR=" + (folder_ / "lists").string());
    return launch;
  }

  void TearDown() override {
    ProgramTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  // Holds `key` until a console line starts with `mark`; the path on that line.
  std::string saveWith(const char* key, const std::string& mark) {
    const std::size_t before = program_->consoleLines().size();
    const bool printed = holdKeyUntil(key, [&] {
      const std::vector<std::string> lines = program_->consoleLines();
      return lines.size() > before && startsWith(lines.back(), mark);
    });
    return printed ? pathAfter(program_->consoleLines(), mark) : "";
  }

  // Closes the window and starts the program again with these arguments, waiting for its first
  // frame as SetUp does.
  void restartWith(const std::vector<std::string>& arguments) {
    ASSERT_EQ(closeWindow(), 0) << report();
    Launch again = keeping({});
    again.arguments = arguments;
    ASSERT_NO_FATAL_FAILURE(startProgram(again));
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", windowId_.c_str()}));
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("kwizblib-e2e-keep-" + std::to_string(getpid()));
};

TEST_F(KeepingProgramTest, IWritesThePictureRenderDrawsOfTheSamePuzzle) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::string picture = saveWith("i", ">画像保存:");
  ASSERT_FALSE(picture.empty()) << report();
  EXPECT_EQ(std::filesystem::path(picture).parent_path(), folder_ / "pictures");
  const std::string rendered = (folder_ / "rendered.png").string();
  const std::vector<std::string> written =
      outputLinesOf(std::string(KWIZBLIB_CLI) + " render --link '" + program_->openedLinks().at(0) +
                    "' --out " + rendered);
  ASSERT_EQ(written, std::vector<std::string>{rendered});
  const std::string bytes = keptFileBytes(picture);
  EXPECT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes == keptFileBytes(rendered)) << "the window's picture and render's differ";
  // A second I keeps the first picture and writes another.
  const std::string second = saveWith("i", ">画像保存:");
  EXPECT_NE(second, picture);
  EXPECT_EQ(keptFileBytes(second), bytes);
}

TEST_F(KeepingProgramTest, SThenOpenShowsTheSameList) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const Screenshot shown = capture();
  const std::string list = saveWith("s", ">一覧保存:");
  ASSERT_FALSE(list.empty()) << report();
  const std::string text = keptFileBytes(list);
  ASSERT_FALSE(text.empty());

  ASSERT_NO_FATAL_FAILURE(restartWith({"--open", list}));
  ASSERT_TRUE(waitUntil(
      [&] {
        const Screenshot opened = capture();
        return sameInArea(opened, shown, ChainFieldArea) &&
               sameInArea(opened, shown, PuzzleFieldArea) &&
               sameInArea(opened, shown, PairPreviewArea) &&
               sameInArea(opened, shown, PuzzleCounterArea);
      },
      ReactionLimit))
      << "the opened list shows as it was saved" << report();
  // Saved again from the opened list: the same lines.
  const std::string again = saveWith("s", ">一覧保存:");
  ASSERT_FALSE(again.empty()) << report();
  EXPECT_NE(again, list);
  EXPECT_EQ(keptFileBytes(again), text);
}

// True when some pixel of `area` is not black: something is drawn there.
bool drawnIn(const Screenshot& shot, const Area& area) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (shot.at(x, y) != Black) return true;
    }
  }
  return false;
}

// The strip under the puzzle field where a one-answer puzzle's grade shows.
constexpr Area GradeArea{main_layout::GradeX, main_layout::GradeY, 639, 479};

// The one-answer list of a search: its first puzzle shows a grade under its field, S writes each
// line with its effort figure and grade, and the list opened again shows the same grade.
TEST_F(KeepingProgramTest, OneAnswerListKeepsItsGradesThroughSAndOpen) {
  ASSERT_TRUE(holdKeyUntil("c", [this] { return fieldsFound(program_->console()).has_value(); }))
      << report();
  ASSERT_TRUE(waitUntil([this] { return capture().at(PanelX, PanelY) == Black; }, ReactionLimit));
  ASSERT_FALSE(drawnIn(capture(), GradeArea)) << "no grade before a one-answer puzzle";

  ASSERT_TRUE(holdKeyUntil("o", [this] { return capture().at(PanelX, PanelY) == WorkPanel; }))
      << "O starts the collection" << report();
  Screenshot shown;
  ASSERT_TRUE(waitUntil(
      [&] {
        shown = capture();
        return shown.at(PanelX, PanelY) == Black;
      },
      3 * SearchLimit))
      << "the collection never ended" << report();
  ASSERT_EQ(shown.at(480, 150), PreviewGrey) << "a one-answer puzzle is on display";
  EXPECT_TRUE(drawnIn(shown, GradeArea)) << "its grade";

  const std::string list = saveWith("s", ">一覧保存:");
  ASSERT_FALSE(list.empty()) << report();
  std::istringstream lines(keptFileBytes(list));
  int read = 0;
  for (std::string line; std::getline(lines, line); ++read) {
    std::vector<std::string> columns;
    std::istringstream words(line);
    for (std::string word; words >> word;) columns.push_back(word);
    ASSERT_GE(columns.size(), 4u) << line;
    EXPECT_EQ(columns[columns.size() - 4], "effort") << line;
    EXPECT_EQ(columns[columns.size() - 2], "grade") << line;
  }
  EXPECT_GT(read, 0);

  ASSERT_NO_FATAL_FAILURE(restartWith({"--open", list}));
  ASSERT_TRUE(waitUntil(
      [&] {
        const Screenshot opened = capture();
        return sameInArea(opened, shown, PuzzleFieldArea) && sameInArea(opened, shown, GradeArea);
      },
      ReactionLimit))
      << "the opened list shows the first puzzle with the same grade" << report();
}

// Refused before any window is opened.
TEST(KeepingProgram, OpenOfAFileThatIsNoListSaysSoOnOneLineStatusTwo) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kwizblib-e2e-nolist-" + std::to_string(getpid()));
  std::ofstream(file) << "shopping: eggs, milk\n";
  Launch bad;
  bad.arguments = {"--open", file.string()};
  ProgramRun program(std::nullopt, bad);
  ASSERT_TRUE(program.started());
  const std::optional<int> status = program.waitForExit(StartLimit);
  std::filesystem::remove(file);
  ASSERT_TRUE(status.has_value()) << "the program keeps running";
  EXPECT_EQ(*status, 2);
  const std::string errors = program.errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
  EXPECT_NE(errors.find("line 1"), std::string::npos) << errors;
  EXPECT_EQ(program.console(), "");
}

}  // namespace
