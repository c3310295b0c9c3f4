// The render command: a puzzle given as a link or a field and pairs written as the picture drawn
// of it, a list drawn on numbered sheets, and what it refuses in one line (the pictures' content
// is tested with the picture code).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "field/field_text.h"
#include "kit/kit.h"
#include "picture/piece_images.h"
#include "picture/puzzle_picture.h"
#include "tests/support/case_names.h"
#include "tests/support/png_file.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

// The band of row 13 at the top of a field.
constexpr std::uint32_t BandGrey = 0x666666;

// The start field of the puzzle drawn below: a few pieces in the bottom rows, and column 6 full
// up to row 13, where an ojama lies in the band.
const std::vector<std::string> StartRows = {".....O", ".....Y", ".....B", ".....G", ".....R",
                                            ".....Y", ".....B", ".....G", ".....R", ".....Y",
                                            "B....B", "RG...G", "RGB..R"};

// These tests run the render command and check the files it writes. A single picture must match,
// pixel for pixel, what puzzlePicture draws in-process. A link and the field and pairs it stands
// for must give the same pixels. Each refusal must leave one line on standard error and no file.
// RenderTest gives each test its own folder under the temporary directory, points
// KWIZBLIB_DATA_DIR at the source data and clears both display variables. SheetTest adds a kit
// hook that records every text drawn with its position, so sheet tests can find numbers and grades
// without reading pixels. fieldLetters joins StartRows in order into the one string that --field
// and parseFieldText take.
std::string fieldLetters() {
  std::string letters;
  for (const std::string& row : StartRows) letters += row;
  return letters;
}

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a slash: one folder each all the same.
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    // The process id and the test name make the folder's name unique to this process and test.
    folder_ =
        fs::temp_directory_path() / ("kwizblib-render-" + std::to_string(getpid()) + "-" + test);
    // This clears anything left under the same name by an earlier run before the test writes
    // there.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // The environment is set for the fixture's lifetime. The display variables are cleared so that
  // the run does not depend on a display from the caller's environment.
  ScopedEnvironment data_{{"KWIZBLIB_DATA_DIR", KWIZBLIB_SOURCE_DIR "/data"},
                          {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt}};
  fs::path folder_;
};

// The file holds the picture as drawn (its content is tested with the pictures themselves).
class WrittenPicture : public RenderTest, public testing::WithParamInterface<int> {};

TEST_P(WrittenPicture, HoldsEveryPixelOfThePictureAtItsScale) {
  // s is the scale, 1 or 2, passed to both the command and puzzlePicture.
  const int s = GetParam();
  const std::string out = path("puzzle.png");
  const CliRun run = runCommandLine({"render", "--field", fieldLetters(), "--pairs", "RG,BY,GG",
                                     "--chain", "3", "--scale", std::to_string(s), "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  // On success render prints only the path it wrote, followed by a newline.
  EXPECT_EQ(run.out, out + "\n");
  const PngFile png = readPng(out);
  ASSERT_TRUE(png.loaded());
  std::string error;
  // The kit must be opened before the piece images are loaded and the picture is drawn; kit::close
  // comes after every pixel has been read.
  ASSERT_TRUE(kit::openForPictures(error)) << error;
  std::vector<std::string> unloaded;
  const PieceImages images = loadPieceImagesFromDataFolder(unloaded);
  // This is the same puzzle the command was given: the pairs "RG,BY,GG" become these three pairs,
  // and "--chain 3" becomes the goal 3.
  const ShownPuzzle puzzle{
      parseFieldText(fieldLetters()).field, {{Red, Green}, {Blue, Yellow}, {Green, Green}}, 3};
  const std::unique_ptr<kit::Canvas> drawn = puzzlePicture(images, puzzle, s);
  ASSERT_EQ(png.width, drawn->pixelWidth());
  ASSERT_EQ(png.height, drawn->pixelHeight());
  // The picture is 140 pixels wide per unit of scale: 140 at scale 1 and 280 at scale 2.
  EXPECT_EQ(png.width, 140 * s);
  // Every differing pixel is counted instead of stopping at the first one, so a failure reports
  // how much of the picture differs.
  int differing = 0;
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) differing += png.at(x, y) != drawn->pixelAt(x, y) ? 1 : 0;
  }
  kit::close();
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, WrittenPicture, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           // Each case is named from its scale through numberName, since an int
                           // parameter has no name of its own.
                           return numberName("Scale", info.param);
                         });

TEST_F(RenderTest, ALinkDrawsAsItsFieldAndPairs) {
  // The link of a red pair lifted off four reds in column 1.
  ASSERT_EQ(
      runCommandLine({"render", "--link", "800800_01__u01", "--out", path("link.png")}).status, 0);
  // These are 78 letters, 13 rows of six, with reds only in column 1 of the last two rows; with
  // the pair RR given separately, this is the field and pairs the link is compared against.
  const std::string reds = std::string(66, '.') + "R.....R.....";
  ASSERT_EQ(runCommandLine({"render", "--field", reds, "--pairs", "RR", "--out", path("field.png")})
                .status,
            0);
  // Only decoded pixels are compared, not file bytes.
  EXPECT_EQ(readPng(path("link.png")).pixels, readPng(path("field.png")).pixels);
}

struct RenderRefusal {
  const char* name;
  std::vector<std::string> args;
  // This text must appear in the one-line refusal on standard error.
  const char* mentions;
};

class RenderRefused : public RenderTest, public testing::WithParamInterface<RenderRefusal> {};

TEST_P(RenderRefused, InOneLineWritingNothing) {
  std::vector<std::string> args = GetParam().args;
  // Every case names an output in the test folder, so it can be checked below that the refusal
  // created no file.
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
  // This folder is never created, so the piece images cannot be found.
  ScopedEnvironment nowhere{{"KWIZBLIB_DATA_DIR", path("nowhere")}};
  const CliRun run = runCommandLine({"render", "--link", "800800_01__u01", "--out", path("p.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("blib_red.png"), std::string::npos) << run.err;
  // The only newline is the last character, so the message is a single line.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_FALSE(fs::exists(path("p.png")));
}

TEST_F(RenderTest, APieceImageClaimingAHugeSizeIsRefusedInOneLine) {
  // The images, the red one a few kilobytes that claim 60000 x 60000 pixels.
  fs::create_directories(folder_ / "data" / "blib");
  // The four other images are copied unchanged, so only the red one can be the cause of the
  // refusal.
  for (const char* name :
       {"blib_green.png", "blib_blue.png", "blib_yellow.png", "blib_ojama.png"}) {
    fs::copy_file(fs::path(KWIZBLIB_SOURCE_DIR) / "data" / "blib" / name,
                  folder_ / "data" / "blib" / name);
  }
  // Only 24 header bytes are written, followed by 4000 zero bytes, which makes the file a few
  // kilobytes.
  std::ofstream(folder_ / "data" / "blib" / "blib_red.png", std::ios::binary)
      << std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\xEA\x60\0\0\xEA\x60", 24)
      << std::string(4000, '\0');
  ScopedEnvironment data{{"KWIZBLIB_DATA_DIR", path("data")}};
  const CliRun run = runCommandLine({"render", "--link", "800800_01__u01", "--out", path("p.png")});
  EXPECT_EQ(run.status, 1);
  // The whole message is fixed: the image's path, the size its header claims, the 1024 x 1024
  // limit, and the variable to set.
  EXPECT_EQ(run.err, "kwizblib-cli: cannot draw: cannot load the piece image " +
                         path("data/blib/blib_red.png") +
                         " (its header claims 60000 x 60000 pixels; an image has at most 1024 x "
                         "1024); KWIZBLIB_DATA_DIR names the folder holding blib/\n");
  EXPECT_FALSE(fs::exists(path("p.png")));
}

TEST_F(RenderTest, AMissingFontIsSaidInOneLine) {
  const std::string config = path("fonts.conf");
  // This is a fontconfig configuration naming no fonts, so the run finds none.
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
    // The hook records the text and its position; the last two ints are ignored.
    kit::hooks().textDrawn = [this](std::string_view text, int x, int y, int, int) {
      texts_.push_back({std::string(text), x, y});
    };
  }
  void TearDown() override {
    // The lambda captures this, so the hook is cleared before the fixture and its texts_ go away.
    kit::hooks().textDrawn = nullptr;
    RenderTest::TearDown();
  }
  // The first `count` puzzle lines of a puzzles run (with their answer counts).
  static std::string puzzleLines(int count) {
    // These are the same field, turns and seed as the other tests, with --answers so each line
    // carries its answer counts.
    const CliRun run = runCommandLine(
        {"puzzles", "--field",
         ".................................................G.....RB...RRB...RGG...BBG...",
         "--turns", "2", "--seed", "3", "--answers"});
    std::istringstream lines(run.out);
    std::string text, line;
    // The loop stops at count lines, or earlier if the run printed fewer.
    for (int i = 0; i < count && std::getline(lines, line); ++i) text += line + "\n";
    return text;
  }
  // The list reaches render on standard input, as runCli's fifth argument.
  CliRun sheet(const std::string& list, const std::string& out) {
    std::istringstream in(list);
    std::vector<const char*> argv{"kwizblib-cli", "render", "--sheet", "--out", out.c_str()};
    std::ostringstream stdoutText, stderrText;
    // runCli is called directly here because the input has to come from a stream.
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

TEST_F(SheetTest, ThirteenPuzzlesGoOnTwoNumberedFiles) {
  const std::string out = path("sheet.png");
  const CliRun run = sheet(puzzleLines(13), out);
  ASSERT_EQ(run.status, 0) << run.err;
  // With more than one sheet, each file gets a number before .png, and the plain --out name is
  // never written.
  EXPECT_EQ(run.out, path("sheet-1.png") + "\n" + path("sheet-2.png") + "\n");
  EXPECT_FALSE(fs::exists(out));
  const PngFile first = readPng(path("sheet-1.png"));
  const PngFile second = readPng(path("sheet-2.png"));
  // Sheets hold 12 puzzles each, as 2 rows of 6. The first sheet is 6 × 150 = 900 wide and 2 × 440
  // = 880 high; the second holds only #13, so it is 150 by 440.
  EXPECT_EQ(first.width, 900);
  EXPECT_EQ(first.height, 880);
  EXPECT_EQ(second.width, 150);
  EXPECT_EQ(second.height, 440);
  EXPECT_TRUE(std::any_of(texts_.begin(), texts_.end(), [](const Text& t) {
    return t.text == "#13";
  })) << "the second sheet numbers its puzzle as the list does";
}

TEST_F(SheetTest, GradedPuzzlesShowTheirGradeUnderTheirNumber) {
  const CliRun graded = runCommandLine(
      {"puzzles", "--field",
       ".................................................G.....RB...RRB...RGG...BBG...", "--turns",
       "2", "--seed", "3", "--design", "--grade"});
  ASSERT_EQ(graded.status, 0) << graded.err;
  // Each printed line is one puzzle, so the newline count is the puzzle count.
  const int count = static_cast<int>(std::count(graded.out.begin(), graded.out.end(), '\n'));
  ASSERT_GE(count, 2);
  const std::string out = path("sheet.png");
  const CliRun run = sheet(graded.out, out);
  ASSERT_EQ(run.status, 0) << run.err;
  const PngFile png = readPng(out);
  ASSERT_TRUE(png.loaded());
  // A line more per row, for the grades.
  EXPECT_EQ(png.height, 440 + 22);
  std::istringstream lines(graded.out);
  std::string line;
  for (int i = 0; i < count && std::getline(lines, line); ++i) {
    // The grade is the line's last character, a digit from 1 to 4.
    const int grade = line.back() - '0';
    ASSERT_TRUE(grade >= 1 && grade <= 4) << line;
    std::string stars;
    // The grade is drawn as one star per level; for example, grade 3 becomes "★★★".
    for (int star = 0; star < grade; ++star) stars += "★";
    // Puzzle i sits in a column 150 wide, after a 10-pixel margin; for example, i = 2 gives x =
    // 310.
    const int x = i * 150 + 10;
    const int y = 10;
    EXPECT_TRUE(std::any_of(
        texts_.begin(), texts_.end(),
        [&](const Text& t) { return t.text == "難易度 " + stars && t.x == x && t.y == y + 24; }))
        << "#" << i + 1 << " grade " << grade;
    // The puzzle below the grade's line.
    EXPECT_EQ(png.at(x + 1, y + 24 + 22 + 101), BandGrey) << i;
  }
}

TEST_F(SheetTest, AListOfChainFieldsOrNoListIsRefused) {
  // A three-step chain field (red, green, blue): a list of chain fields that fire.
  const std::string chainField =
      ".................................................G.....RB...RRB...RGG...BBG...\n";
  // A list of chain fields and a line that is no list are both refused. The refusal must name
  // standard input, and no sheet may be written.
  for (const std::string& list : {chainField, std::string("no list\n")}) {
    const CliRun run = sheet(list, path("sheet.png"));
    EXPECT_TRUE(refusedInOneLine(run)) << run.err;
    EXPECT_NE(run.err.find("standard input"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(path("sheet.png")));
  }
}

}  // namespace
