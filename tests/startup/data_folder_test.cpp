// The window's data folder: the places are looked at in order, and the first that holds every
// image wins; a chosen folder is the only place.

#include "startup/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

// The two image paths, relative to a data folder, that a candidate must hold to be picked; stock
// puts in both, or only the first one, which leaves out the ojama image.
const std::vector<fs::path> Needed = {"blib/blib_red.png", "blib/blib_ojama.png"};

// The folders of a made-up machine, under one temporary root.
struct Machine {
  fs::path root;
  // machineUnder fills every place under the temporary root, or with a relative path, so the
  // search never looks outside that root.
  DataFolderPlaces places;
};

// The chosen folder is set only when asked. The installed-from-executable place is relative and
// joined to the executable folder: root/prefix/bin/../share/kwizblib, which the candidate list
// gives as root/prefix/share/kwizblib.
Machine machineUnder(const fs::path& root, bool chosen) {
  Machine machine{root, {}};
  if (chosen) machine.places.chosen = root / "chosen";
  machine.places.workingFolder = root / "work";
  machine.places.executableFolder = root / "prefix" / "bin";
  machine.places.installedFromExecutable = "../share/kwizblib";
  machine.places.installed = root / "usr" / "share" / "kwizblib";
  return machine;
}

// Puts the needed images (all, or only the first) into the folder.
void stock(const fs::path& folder, bool complete) {
  // The blib subfolder is made first, since an ofstream does not create missing directories.
  fs::create_directories(folder / "blib");
  for (std::size_t i = 0; i < (complete ? Needed.size() : 1); ++i) {
    // Each file holds three bytes; the cases differ only in which files exist.
    std::ofstream(folder / Needed[i]) << "png";
  }
}

class DataFolderSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "data-folder-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, so
    // each test gets its own root. A null return fails SetUp, and the test body does not run.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  // Removes the root together with everything stock put under it.
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(DataFolderSearch, CandidatesInOrderAndTheInstalledFolderBesideTheExecutableIsNormal) {
  const Machine machine = machineUnder(root_, false);
  // The expected order is the working folder's data, the executable folder's data, the installed
  // folder reached from the executable, and then the fixed installed folder. None of these folders
  // need exist for the candidates to be listed.
  EXPECT_EQ(dataFolderCandidates(machine.places),
            (std::vector<fs::path>{root_ / "work" / "data", root_ / "prefix" / "bin" / "data",
                                   root_ / "prefix" / "share" / "kwizblib",
                                   root_ / "usr" / "share" / "kwizblib"}));
}

TEST_F(DataFolderSearch, UnknownExecutableFolderSkipsBothPlacesBesideIt) {
  Machine machine = machineUnder(root_, false);
  // With no executable folder, both bin/data and the place reached through ../share are dropped,
  // which leaves two candidates.
  machine.places.executableFolder.reset();
  EXPECT_EQ(dataFolderCandidates(machine.places),
            (std::vector<fs::path>{root_ / "work" / "data", root_ / "usr" / "share" / "kwizblib"}));
}

struct StockCase {
  const char* name;
  bool chosen;
  std::vector<std::string> complete;  // folders (under the root) holding every image
  std::vector<std::string> partial;   // folders holding only some
  const char* found;                  // under the root; empty when none is found
};

void PrintTo(const StockCase& c, std::ostream* out) {
  *out << c.name;
}

class DataFolderStock : public DataFolderSearch, public ::testing::WithParamInterface<StockCase> {};

TEST_P(DataFolderStock, FirstFolderHoldingEveryImageWins) {
  const StockCase& c = GetParam();
  const Machine machine = machineUnder(root_, c.chosen);
  for (const std::string& folder : c.complete) stock(root_ / folder, true);
  for (const std::string& folder : c.partial) stock(root_ / folder, false);
  const std::optional<fs::path> found =
      firstDataFolderHolding(dataFolderCandidates(machine.places), Needed);
  if (std::string(c.found).empty()) {
    // The message dereferences found only when the expectation fails, which is when a folder was
    // found, so it shows which one.
    EXPECT_FALSE(found.has_value()) << *found;
  } else {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, root_ / c.found);
  }
}

// In the last case the chosen folder holds only one image while work/data holds both, and yet
// nothing is found: once a folder is chosen, no other place is a candidate.
INSTANTIATE_TEST_SUITE_P(
    Machines, DataFolderStock,
    ::testing::Values(
        StockCase{"WorkingFolderFirst",
                  false,
                  {"work/data", "prefix/bin/data", "prefix/share/kwizblib", "usr/share/kwizblib"},
                  {},
                  "work/data"},
        StockCase{"BuildTreeBesideTheExecutable",
                  false,
                  {"prefix/bin/data", "prefix/share/kwizblib"},
                  {},
                  "prefix/bin/data"},
        StockCase{"InstalledBesideTheExecutable",
                  false,
                  {"prefix/share/kwizblib", "usr/share/kwizblib"},
                  {},
                  "prefix/share/kwizblib"},
        StockCase{"InstalledUnderTheBuildsPrefix",
                  false,
                  {"usr/share/kwizblib"},
                  {},
                  "usr/share/kwizblib"},
        StockCase{"IncompleteFolderIsPassedOver",
                  false,
                  {"usr/share/kwizblib"},
                  {"work/data", "prefix/bin/data"},
                  "usr/share/kwizblib"},
        StockCase{"NothingAnywhere", false, {}, {"work/data"}, ""},
        StockCase{"ChosenFolderOverrides", true, {"chosen", "work/data"}, {}, "chosen"},
        StockCase{"ChosenFolderIsTheOnlyPlace", true, {"work/data"}, {"chosen"}, ""}),
    CaseName());

TEST(DataFolderPlaces, TheVariableChoosesAndAnEmptyOneDoesNot) {
  {
    const ScopedEnvironment environment{{"KWIZBLIB_DATA_DIR", "/somewhere/data"}};
    // A non-empty variable becomes the chosen folder.
    EXPECT_EQ(dataFolderPlaces(std::nullopt).chosen, fs::path("/somewhere/data"));
  }
  {
    const ScopedEnvironment environment{{"KWIZBLIB_DATA_DIR", ""}};
    // An empty variable leaves the chosen folder unset, the same as no variable.
    EXPECT_FALSE(dataFolderPlaces(std::nullopt).chosen.has_value());
  }
  const ScopedEnvironment environment{{"KWIZBLIB_DATA_DIR", std::nullopt}};
  // With no chosen folder, the working folder is the process's current folder and the executable
  // folder is passed through as given.
  const DataFolderPlaces places = dataFolderPlaces(fs::path("/opt/kb/bin"));
  EXPECT_FALSE(places.chosen.has_value());
  EXPECT_EQ(places.workingFolder, fs::current_path());
  EXPECT_EQ(places.executableFolder, fs::path("/opt/kb/bin"));
  EXPECT_TRUE(places.installed.is_absolute()) << places.installed;
  EXPECT_TRUE(places.installedFromExecutable.is_relative()) << places.installedFromExecutable;
}

}  // namespace
