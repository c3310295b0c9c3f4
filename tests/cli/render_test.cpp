// Pictures of puzzles and sheets of lists, written by the render command and read back pixel by
// pixel: the pieces at the centre of every cell, the row-13 band, the pairs in play order with
// their numbers and the first marked, the goal, and the sheets' grid and numbering.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "field/cell_letters.h"
#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/piece_images.h"
#include "tests/support/case_names.h"
#include "tests/support/png_file.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t BandGrey = 0x666666;
constexpr std::uint32_t FieldGrey = 0x888888;
constexpr std::uint32_t PairGrey = 0xAAAAAA;
constexpr std::uint32_t FirstYellow = 0xFFEE66;

// The start field of the puzzle drawn below: a few pieces in the bottom rows, and column 6 full
// up to row 13, where an ojama lies in the band.
const std::vector<std::string> StartRows = {".....O", ".....Y", ".....B", ".....G", ".....R",
                                            ".....Y", ".....B", ".....G", ".....R", ".....Y",
                                            "B....B", "RG...G", "RGB..R"};

std::string fieldLetters() {
  std::string letters;
  for (const std::string& row : StartRows) letters += row;
  return letters;
}

// The centre pixel of each piece drawn 20 x 20 on `background` at `scale`, through the kit.
std::map<CellCode, std::uint32_t> pieceCentres(std::uint32_t background, int scale) {
  std::map<CellCode, std::uint32_t> centres;
  std::string error;
  EXPECT_TRUE(kit::openForPictures(error)) << error;
  std::vector<std::string> unloaded;
  const PieceImages images = loadPieceImagesFromDataFolder(unloaded);
  EXPECT_TRUE(unloaded.empty());
  for (CellCode code : {Red, Green, Blue, Yellow, Ojama}) {
    kit::Canvas canvas(20, 20, scale);
    {
      kit::DrawingOnto onto(canvas);
      kit::drawBox(0, 0, 20, 20, background);
      drawPiece(images, 0, 0, 20, 20, code);
    }
    centres[code] = canvas.pixelAt(10 * scale, 10 * scale);
  }
  kit::close();
  return centres;
}

bool yellowish(std::uint32_t c) {
  return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x90;
}
bool whitish(std::uint32_t c) {
  return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0;
}

// How many pixels of the box (in units, at `scale`) pass `test`.
template <typename Test>
int countPixels(const PngFile& png, int scale, int x1, int y1, int x2, int y2, Test test) {
  int count = 0;
  for (int y = y1 * scale; y < y2 * scale; ++y) {
    for (int x = x1 * scale; x < x2 * scale; ++x) count += test(png.at(x, y)) ? 1 : 0;
  }
  return count;
}

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("kwizblib-render-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  ScopedEnvironment data_{{"KWIZBLIB_DATA_DIR", KWIZBLIB_SOURCE_DIR "/data"},
                          {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt}};
  fs::path folder_;
};

class PuzzlePictureTest : public RenderTest, public testing::WithParamInterface<int> {};

TEST_P(PuzzlePictureTest, ShowsEveryCellThePairsInOrderAndTheGoal) {
  const int s = GetParam();
  const std::string out = path("puzzle.png");
  const CliRun run = runCommandLine({"render", "--field", fieldLetters(), "--pairs", "RG,BY,GG",
                                     "--chain", "3", "--scale", std::to_string(s), "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, out + "\n");
  const PngFile png = readPng(out);
  ASSERT_TRUE(png.loaded());
  EXPECT_EQ(png.width, 140 * s);
  EXPECT_EQ(png.height, 380 * s);

  const auto onField = pieceCentres(FieldGrey, s);
  const auto onBand = pieceCentres(BandGrey, s);
  const auto onPair = pieceCentres(PairGrey, s);
  // Every cell at its centre: the piece's own centre colour, or the grey of an empty cell (the
  // darker band for row 13).
  for (int row = 13; row >= 1; --row) {
    for (int column = 1; column <= 6; ++column) {
      const CellCode code =
          cellOfLetter(StartRows[static_cast<std::size_t>(13 - row)][column - 1]).value_or(Wall);
      const int x = (10 + (column - 1) * 20 + 10) * s;
      const int y = (110 + (13 - row) * 20 + 10) * s;
      const std::uint32_t expected = code == Empty ? (row == 13 ? BandGrey : FieldGrey)
                                                   : (row == 13 ? onBand : onField).at(code);
      EXPECT_EQ(png.at(x, y), expected) << "column " << column << ", row " << row;
    }
  }
  // The band is one cell high: its last pixel row, then the lighter grey.
  EXPECT_EQ(png.at(15 * s, 130 * s - 1), BandGrey);
  EXPECT_EQ(png.at(15 * s, 130 * s), FieldGrey);

  // The pairs in play order, second piece on top, 23 apart.
  const std::vector<std::pair<CellCode, CellCode>> pairs = {
      {Red, Green}, {Blue, Yellow}, {Green, Green}};
  for (int k = 0; k < 3; ++k) {
    const int x = (10 + 23 * k + 10) * s;
    EXPECT_EQ(png.at(x, 70 * s), onPair.at(pairs[k].second)) << "pair " << k + 1 << ", top";
    EXPECT_EQ(png.at(x, 90 * s), onPair.at(pairs[k].first)) << "pair " << k + 1 << ", bottom";
  }
  // The numbers over the pairs: 1 in yellow, 2 and 3 in white; the mark under the first.
  EXPECT_GT(countPixels(png, s, 15, 36, 27, 56, yellowish), 0);
  EXPECT_EQ(countPixels(png, s, 15, 36, 27, 52, whitish), 0);
  for (int k = 1; k < 3; ++k) {
    EXPECT_GT(countPixels(png, s, 15 + 23 * k, 36, 27 + 23 * k, 56, whitish), 0) << k + 1;
    EXPECT_EQ(countPixels(png, s, 15 + 23 * k, 36, 27 + 23 * k, 56, yellowish), 0) << k + 1;
  }
  EXPECT_EQ(png.at(20 * s, 56 * s), FirstYellow);
  // The goal, white text across the top.
  EXPECT_GT(countPixels(png, s, 10, 10, 130, 34, whitish), 20 * s * s);
}

INSTANTIATE_TEST_SUITE_P(Scales, PuzzlePictureTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return numberName("Scale", info.param);
                         });

TEST_F(RenderTest, TheGoalIsTheOnlyDifferenceBetweenTwoGoals) {
  const std::vector<std::string> puzzle = {"render", "--field", fieldLetters(), "--pairs", "RG"};
  auto with = [&](const char* chain, const std::string& out) {
    std::vector<std::string> args = puzzle;
    args.insert(args.end(), {"--chain", chain, "--out", out});
    return runCommandLine(args);
  };
  ASSERT_EQ(with("3", path("three.png")).status, 0);
  ASSERT_EQ(with("5", path("five.png")).status, 0);
  const PngFile three = readPng(path("three.png"));
  const PngFile five = readPng(path("five.png"));
  ASSERT_TRUE(three.loaded() && five.loaded());
  int differing = 0;
  for (int y = 0; y < three.height; ++y) {
    for (int x = 0; x < three.width; ++x) {
      if (three.at(x, y) == five.at(x, y)) continue;
      ++differing;
      EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 34)
          << "(" << x << ", " << y << ") differs outside the goal's number";
    }
  }
  EXPECT_GT(differing, 0);
}

TEST_F(RenderTest, ALinkDrawsAsItsFieldAndPairs) {
  // The link of a red pair lifted off four reds in column 1.
  ASSERT_EQ(
      runCommandLine({"render", "--link", "800800_01__u01", "--out", path("link.png")}).status, 0);
  const std::string reds = std::string(66, '.') + "R.....R.....";
  ASSERT_EQ(runCommandLine({"render", "--field", reds, "--pairs", "RR", "--out", path("field.png")})
                .status,
            0);
  EXPECT_EQ(readPng(path("link.png")).pixels, readPng(path("field.png")).pixels);
}

struct RenderRefusal {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;
};

class RenderRefused : public RenderTest, public testing::WithParamInterface<RenderRefusal> {};

TEST_P(RenderRefused, InOneLineWritingNothing) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--out", path("refused.png")});
  const CliRun run = runCommandLine(args);
  EXPECT_TRUE(refusedInOneLine(run)) << run.status << " " << run.err;
  EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(path("refused.png")));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, RenderRefused,
    testing::Values(RenderRefusal{"NoPuzzle", {"render"}, "--field and --pairs, or --link"},
                    RenderRefusal{"BadLink", {"render", "--link", "800800"}, "--link"},
                    RenderRefusal{"ScaleThree",
                                  {"render", "--link", "800800_01__u01", "--scale", "3"},
                                  "--scale"},
                    RenderRefusal{"SheetWithAPuzzle",
                                  {"render", "--sheet", "--link", "800800_01__u01"},
                                  "excludes"}),
    CaseName());

TEST_F(RenderTest, MissingPieceImagesAreSaidInOneLine) {
  ScopedEnvironment nowhere{{"KWIZBLIB_DATA_DIR", path("nowhere")}};
  const CliRun run = runCommandLine({"render", "--link", "800800_01__u01", "--out", path("p.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("blib_red.png"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_FALSE(fs::exists(path("p.png")));
}

TEST_F(RenderTest, AMissingFontIsSaidInOneLine) {
  const std::string config = path("fonts.conf");
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  ScopedEnvironment noFonts{{"FONTCONFIG_FILE", config}};
  const CliRun run = runCommandLine({"render", "--link", "800800_01__u01", "--out", path("p.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("font"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_FALSE(fs::exists(path("p.png")));
}

// The sheets: texts drawn, as the kit tells them, and the pictures written.
class SheetTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    kit::hooks().textDrawn = [this](std::string_view text, int x, int y, int, int) {
      texts_.push_back({std::string(text), x, y});
    };
  }
  void TearDown() override {
    kit::hooks().textDrawn = nullptr;
    RenderTest::TearDown();
  }
  // The first `count` puzzle lines of a puzzles run (with their answer counts).
  static std::string puzzleLines(int count) {
    const CliRun run = runCommandLine(
        {"puzzles", "--field",
         ".................................................G.....RB...RRB...RGG...BBG...",
         "--turns", "2", "--seed", "3", "--answers"});
    std::istringstream lines(run.out);
    std::string text, line;
    for (int i = 0; i < count && std::getline(lines, line); ++i) text += line + "\n";
    return text;
  }
  CliRun sheet(const std::string& list, const std::string& out) {
    std::istringstream in(list);
    std::vector<const char*> argv{"kwizblib-cli", "render", "--sheet", "--out", out.c_str()};
    std::ostringstream stdoutText, stderrText;
    const int status =
        runCli(static_cast<int>(argv.size()), argv.data(), stdoutText, stderrText, in);
    return {status, stdoutText.str(), stderrText.str()};
  }
  struct Text {
    std::string text;
    int x, y;
  };
  std::vector<Text> texts_;
};

TEST_F(SheetTest, SevenPuzzlesFillOneSheetInRowsOfSix) {
  const std::string list = puzzleLines(7);
  ASSERT_EQ(std::count(list.begin(), list.end(), '\n'), 7);
  const std::string out = path("sheet.png");
  const CliRun run = sheet(list, out);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, out + "\n");
  const PngFile png = readPng(out);
  ASSERT_TRUE(png.loaded());
  EXPECT_EQ(png.width, 6 * 150);
  EXPECT_EQ(png.height, 2 * 440);
  for (int i = 0; i < 7; ++i) {
    const int x = (i % 6) * 150 + 10;
    const int y = (i / 6) * 440 + 10;
    const std::string number = std::string(1, '#').append(std::to_string(i + 1));
    const auto drawn =
        std::find_if(texts_.begin(), texts_.end(), [&](const Text& t) { return t.text == number; });
    ASSERT_NE(drawn, texts_.end()) << number;
    EXPECT_EQ(drawn->x, x) << number;
    EXPECT_EQ(drawn->y, y) << number;
    // Its field's band below its goal and pairs, and the answer count under the field.
    EXPECT_EQ(png.at(x + 1, y + 24 + 101), BandGrey) << number;
    EXPECT_TRUE(png.at(x + 1, y + 24 + 359) == FieldGrey || png.at(x + 1, y + 24 + 359) != 0)
        << number;
    EXPECT_TRUE(std::any_of(texts_.begin(), texts_.end(), [&](const Text& t) {
      return t.text.starts_with("答え ") && t.x == x && t.y == y + 24 + 365;
    })) << number;
  }
  // The five cells after the seventh stay black.
  for (int y = 440; y < 880; ++y) {
    for (int x = 150; x < 900; ++x) ASSERT_EQ(png.at(x, y), 0u) << x << ", " << y;
  }
}

TEST_F(SheetTest, ThirteenPuzzlesGoOnTwoNumberedFiles) {
  const std::string out = path("sheet.png");
  const CliRun run = sheet(puzzleLines(13), out);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, path("sheet-1.png") + "\n" + path("sheet-2.png") + "\n");
  EXPECT_FALSE(fs::exists(out));
  const PngFile first = readPng(path("sheet-1.png"));
  const PngFile second = readPng(path("sheet-2.png"));
  EXPECT_EQ(first.width, 900);
  EXPECT_EQ(first.height, 880);
  EXPECT_EQ(second.width, 150);
  EXPECT_EQ(second.height, 440);
  const auto last =
      std::find_if(texts_.begin(), texts_.end(), [](const Text& t) { return t.text == "#13"; });
  ASSERT_NE(last, texts_.end());
  EXPECT_EQ(last->x, 10);
  EXPECT_EQ(last->y, 10);
  EXPECT_EQ(second.at(11, 10 + 24 + 101), BandGrey);
}

TEST_F(SheetTest, AListOfChainFieldsOrNoListIsRefused) {
  // A three-step chain field (red, green, blue): a list of chain fields that fire.
  const std::string chainField =
      ".................................................G.....RB...RRB...RGG...BBG...\n";
  for (const std::string& list : {chainField, std::string("no list\n")}) {
    const CliRun run = sheet(list, path("sheet.png"));
    EXPECT_TRUE(refusedInOneLine(run)) << run.err;
    EXPECT_NE(run.err.find("standard input"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(path("sheet.png")));
  }
}

}  // namespace
