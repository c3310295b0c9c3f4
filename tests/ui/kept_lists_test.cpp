// Lists kept from the window and shown again: S writes the list on display as the command
// line's lines, a list read back shows the same list, and files that are no list are refused in
// one line, changing nothing.

#include "ui/kept_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "filesave/write_faults.h"
#include "solver/effort.h"
#include "tests/support/captured_output.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/step_colors.h"
#include "tests/ui/ui_test_support.h"
#include "text/shown_text.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The path a save printed (">一覧保存:PATH"); empty when none.
std::string savedPath(const std::string& printed) {
  const std::string mark = ">一覧保存:";
  const std::size_t at = printed.find(mark);
  if (at == std::string::npos) return "";
  const std::size_t end = printed.find('\n', at);
  return printed.substr(at + mark.size(), end - at - mark.size());
}

class KeptListsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    folder_ =
        fs::temp_directory_path() / ("kwizblib-lists-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    lists_ = std::make_unique<ScopedEnvironment>(
        std::initializer_list<std::pair<std::string, std::optional<std::string>>>{
            {"KWIZBLIB_LIST_DIR", folder_.string()}});
  }
  void TearDown() override {
    lists_.reset();
    fs::remove_all(folder_);
    WidgetTest::TearDown();
  }
  // Taps S and returns the path it printed.
  std::string save() {
    CapturedOutput printed;
    tap(kit::key::S);
    return savedPath(printed.text());
  }

  fs::path folder_;
  std::unique_ptr<ScopedEnvironment> lists_;
};

struct ListOnDisplay {
  const char* name;
  std::vector<int> keys;  // tapped in order, work finished after each
  ListKind kind;
};

class SavedListOpensAgain : public KeptListsTest,
                            public testing::WithParamInterface<ListOnDisplay> {};

TEST_P(SavedListOpensAgain, AsTheSameListByteForByte) {
  // A short chain with one pair: the one-answer list is designed in moments, even when checked.
  setStepColors(appState().ui.settings, "RGB");
  appState().ui.settings.pairs = 1;
  for (int key : GetParam().keys) tapAndFinish(key);
  const KeptList before = listOnDisplay(appState().ui);
  ASSERT_EQ(before.kind, GetParam().kind);
  const std::string path = save();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), folder_);
  const std::string text = fileText(path);
  EXPECT_EQ(text, keptListText(before));

  // A fresh window opens it and shows the same list, the first entry on display.
  resetAppState();
  KeptList read;
  std::string error;
  ASSERT_TRUE(readKeptListFile(path, read, error)) << error;
  showKeptList(appState().ui, read);
  EXPECT_EQ(keptListText(listOnDisplay(appState().ui)), text);
  const UiState& ui = appState().ui;
  if (GetParam().kind == ListKind::ChainFields) {
    EXPECT_EQ(ui.chainFields.items, before.chainFields);
    EXPECT_EQ(ui.display.chainField.field, before.chainFields.front());
  } else {
    EXPECT_EQ(shownPuzzle(ui), before.puzzles.front());
    EXPECT_EQ(ui.oneAnswer.on, GetParam().kind == ListKind::CollectedPuzzles);
  }
  if (GetParam().kind == ListKind::CollectedPuzzles) {
    // One-answer puzzles are saved with their figures, read back as written, and the first
    // shows the grade the engine gives it, beside its count once counted again.
    ASSERT_EQ(before.efforts.size(), before.puzzles.size());
    EXPECT_NE(text.find(" effort "), std::string::npos);
    EXPECT_EQ(read.efforts, before.efforts);
    frame();
    EXPECT_EQ(gradeLabelDrawn(), gradeLabelOf(puzzleGrade(before.puzzles.front()).value_or(0)));
    EXPECT_NE(gradeLabelDrawn(), "");
  } else {
    EXPECT_TRUE(before.efforts.empty());
  }
  // Saved again, the same bytes in a file of their own.
  const std::string again = save();
  EXPECT_NE(again, path);
  EXPECT_EQ(fileText(again), text);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavedListOpensAgain,
    testing::Values(
        ListOnDisplay{"ChainFields", {kit::key::C}, ListKind::ChainFields},
        ListOnDisplay{"Puzzles", {kit::key::C, kit::key::T}, ListKind::Puzzles},
        ListOnDisplay{"OneAnswerPuzzles", {kit::key::C, kit::key::O}, ListKind::CollectedPuzzles}),
    CaseName());

TEST_F(KeptListsTest, SavesNeverReplaceAFileAndLeaveNoPartsBehind) {
  tapAndFinish(kit::key::C);
  fs::create_directories(folder_);
  std::ofstream(folder_ / "kwizblib-chains-1.txt") << "the user's own\n";
  const std::string path = save();
  EXPECT_EQ(path, (folder_ / "kwizblib-chains-2.txt").string());
  EXPECT_EQ(fileText((folder_ / "kwizblib-chains-1.txt").string()), "the user's own\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names.size(), 2u) << "no temporary file is left";
}

TEST_F(KeptListsTest, NothingToSaveBeforeASearchWritesNothing) {
  EXPECT_EQ(save(), "");
  EXPECT_FALSE(fs::exists(folder_));
  EXPECT_FALSE(appState().ui.screenMessage.text.empty());
}

// A save whose write fails on the way (a full disk, a lost device): nothing is said saved, a
// message shows, and no file, whole or cut, is left in the folder.
struct FailedSave {
  const char* name;
  int key;
  filesave::WriteStep step;
  int error;
};

class SaveThatFails : public KeptListsTest, public testing::WithParamInterface<FailedSave> {};

TEST_P(SaveThatFails, IsNeverSaidSavedAndLeavesNoFile) {
  ScopedEnvironment pictures{{"KWIZBLIB_IMAGE_DIR", folder_.string()}};
  setStepColors(appState().ui.settings, "RGB");
  appState().ui.settings.pairs = 1;
  tapAndFinish(kit::key::C);
  tapAndFinish(kit::key::T);
  fs::create_directories(folder_);
  filesave::failNextWriteStep(GetParam().step, GetParam().error);
  CapturedOutput printed;
  tap(GetParam().key);
  filesave::forgetPlannedWriteFault();
  EXPECT_EQ(printed.text().find("保存:"), std::string::npos) << printed.text();
  EXPECT_FALSE(appState().ui.screenMessage.text.empty());
  EXPECT_TRUE(fs::is_empty(folder_));
  // The disk has room again: the same key saves.
  CapturedOutput again;
  tap(GetParam().key);
  EXPECT_NE(again.text().find("保存:" + (folder_ / "kwizblib-").string()), std::string::npos)
      << again.text();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveThatFails,
    testing::Values(
        FailedSave{"PictureOnAFullDisk", kit::key::I, filesave::WriteStep::Write, ENOSPC},
        FailedSave{"PictureOnALostDevice", kit::key::I, filesave::WriteStep::Sync, EIO},
        FailedSave{"ListOnAFullDisk", kit::key::S, filesave::WriteStep::Write, ENOSPC},
        FailedSave{"ListOnAReadOnlyDisk", kit::key::S, filesave::WriteStep::Rename, EROFS}),
    CaseName());

struct BadFile {
  const char* name;
  std::string content;  // written as the file, unless `kind` says otherwise
  const char* kind;     // "file", "missing", "folder", "fifo" or "large" (past a list's size)
  const char* mentions;
  const char* file = "list.txt";  // its name in the lists folder
};

class BadFileRefused : public KeptListsTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFileRefused, InOneLineChangingNothing) {
  tapAndFinish(kit::key::C);
  const KeptList before = listOnDisplay(appState().ui);
  fs::create_directories(folder_);
  const std::string path = (folder_ / GetParam().file).string();
  const std::string kind = GetParam().kind;
  if (kind == "file") std::ofstream(path, std::ios::binary) << GetParam().content;
  if (kind == "folder") fs::create_directories(path);
  if (kind == "large") std::ofstream(path, std::ios::binary) << std::string(MostListBytes + 1, '.');
  if (kind == "fifo") {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  }
  KeptList read;
  std::string error;
  EXPECT_FALSE(readKeptListFile(path, read, error));
  // The path once, first, its control characters escaped; the window's line says "cannot open".
  EXPECT_TRUE(error.starts_with(shownText(path) + ": ")) << error;
  EXPECT_EQ(error.find(path, 1), std::string::npos) << error;
  EXPECT_EQ(error.find("cannot open"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(keptListText(listOnDisplay(appState().ui)), keptListText(before));
}

// A collect line whose puzzle has one answer, and one whose puzzle has two.
const std::string OneAnswer =
    ".................................................G.....RB...RRB...RGG...BBG... "
    ".......................................................RB....RB....GG....BG... GB,RR "
    "2:3,1:2 1o01o02g03g0_q101__u03 1\n";
const std::string TwoAnswers =
    "..................................................B.....G.....BG...RRG..BBRRG. "
    "..................................................B.....G.....B.....RG..B.RR.. GG,RB "
    "4:1,2:0 o00g00o00a0o90_e1o1__u03 2\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileRefused,
    testing::Values(BadFile{"Missing", "", "missing", "No such file or directory"},
                    BadFile{"Folder", "", "folder", "not a regular file"},
                    BadFile{"Fifo", "", "fifo", "not a regular file"},
                    BadFile{"Empty", "", "file", "empty"},
                    BadFile{"Prose", "Dear user,\nthis is a letter.\n", "file", "line 1"},
                    BadFile{"CollectedWithTwoAnswers", OneAnswer + TwoAnswers, "file",
                            "line 2: the window shows collected puzzles only when each has one "
                            "answer (collect --unique); this one has 2"},
                    BadFile{"LargerThanAList", "", "large", "larger than 16777216 bytes"},
                    BadFile{"MissingWithALineBreakInItsName", "", "missing",
                            "No such file or directory", "list\n.txt"},
                    BadFile{"PuzzleLineWhosePlacementsAreNoAnswer",
                            std::string(66, '.') + "R.....R..... RR 6:1 800800_01__u01\n", "file",
                            "line 1: placement 1 (6:1) puts a piece outside the field"}),
    CaseName());

}  // namespace
