// Keeping puzzles and lists: I saves a picture, S a list, --open shows it again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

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
