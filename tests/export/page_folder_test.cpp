/*
 * Tests for finding and addressing the folder of web pages. firstPagesFolder takes candidate
 * folders in order and must return the first one that holds both simu/pn.html and
 * blib/rensim/index.html as files. pagesFolderCandidates must list the folders to try. fileAddress
 * must turn a folder into a file: address that ends in a slash. Each fixture test works in its own
 * folder under the temporary folder, rebuilt in SetUp and deleted in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "export/link_hosts.h"
#include "export/links.h"
#include "tests/support/case_names.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed at the end of the test.
class PageFolders : public testing::Test {
 protected:
  void SetUp() override {
    // The test's own name goes into the folder name, so tests in the same suite never share a
    // folder.
    root_ = fs::temp_directory_path() /
            ("kwizblib-pages-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing first removes anything left behind by a run that stopped before TearDown.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder holding the pages given, as empty files.
  fs::path folderWith(const std::string& name, const std::vector<std::string>& pages) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder);
    for (const std::string& page : pages) {
      // Pages such as blib/rensim/index.html sit in subfolders, and those must exist before the
      // file can be opened for writing.
      fs::create_directories((folder / page).parent_path());
      // Writing an empty string through a temporary stream only creates the file, since the search
      // looks at whether the page exists and not at what it holds.
      std::ofstream(folder / page) << "";
    }
    return folder;
  }

  fs::path root_;
};

TEST_F(PageFolders, TheFirstFolderHoldingBothPagesIsTaken) {
  const fs::path onlyPuzzle = folderWith("only-puzzle", {"simu/pn.html"});
  const fs::path onlyChain = folderWith("only-chain", {"blib/rensim/index.html"});
  const fs::path pageIsFolder = folderWith("page-is-a-folder", {"blib/rensim/index.html"});
  // Here simu/pn.html exists but as a folder, so this candidate must be passed over just like one
  // missing the page.
  fs::create_directories(pageIsFolder / "simu" / "pn.html");
  const fs::path both = folderWith("both", {"simu/pn.html", "blib/rensim/index.html"});
  const fs::path alsoBoth = folderWith("also-both", {"simu/pn.html", "blib/rensim/index.html"});

  // The candidate that does not exist is skipped without error, and both wins over alsoBoth only
  // because it comes earlier in the list.
  EXPECT_EQ(
      firstPagesFolder({onlyPuzzle, onlyChain, pageIsFolder, root_ / "missing", both, alsoBoth}),
      both);
  EXPECT_EQ(firstPagesFolder({onlyPuzzle, onlyChain}), std::nullopt);
  EXPECT_EQ(firstPagesFolder({}), std::nullopt);
}

TEST(PagesFolderCandidates, BesideTheProgramThenInstalledBesideItThenThePrefix) {
  const std::vector<fs::path> withProgram = pagesFolderCandidates(fs::path("/opt/kb/bin"));
  ASSERT_EQ(withProgram.size(), 3u);
  EXPECT_EQ(withProgram[0], fs::path("/opt/kb/bin/web"));
  // The second candidate is a kwizblib/web folder near the program. Only its last two names and
  // its normal form are checked, so no . or .. parts may remain in it.
  EXPECT_EQ(withProgram[1].filename(), "web");
  EXPECT_EQ(withProgram[1].parent_path().filename(), "kwizblib");
  EXPECT_TRUE(withProgram[1].lexically_normal() == withProgram[1]) << withProgram[1];
  // The installed folder of the build's prefix comes last, with or without the program's folder.
  const std::vector<fs::path> withoutProgram = pagesFolderCandidates(std::nullopt);
  ASSERT_EQ(withoutProgram.size(), 1u);
  EXPECT_EQ(withoutProgram[0], withProgram[2]);
  EXPECT_TRUE(withoutProgram[0].is_absolute());
}

struct AddressCase {
  const char* name;
  const char* folder;
  const char* address;
};

// Failure output names a case by its name field instead of printing the whole struct.
void PrintTo(const AddressCase& c, std::ostream* out) {
  *out << c.name;
}

class FileAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(FileAddress, KeepsThePathOneWordAndEndsInASlash) {
  EXPECT_EQ(fileAddress(GetParam().folder), GetParam().address);
}

// The cases trace the rules. "/srv/./x/../web" is tidied to /srv/web before the slash is added.
// Space, ?, # and % become %20, %3F, %23 and %25. Each of the two UTF-8 bytes of ä is written as
// %XX, while - _ . ~ stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Folders, FileAddress,
    testing::Values(AddressCase{"Plain", "/usr/share/kwizblib/web",
                                "file:///usr/share/kwizblib/web/"},
                    AddressCase{"TrailingSlash", "/srv/web/", "file:///srv/web/"},
                    AddressCase{"Untidy", "/srv/./x/../web", "file:///srv/web/"},
                    AddressCase{"Space", "/home/a b/web", "file:///home/a%20b/web/"},
                    AddressCase{"QueryAndHashMarks", "/x?y#z", "file:///x%3Fy%23z/"},
                    AddressCase{"Percent", "/100%", "file:///100%25/"},
                    AddressCase{"LineEnd", "/a\nb", "file:///a%0Ab/"},
                    AddressCase{"BeyondAscii", "/r\u00e4tsel", "file:///r%C3%A4tsel/"},
                    AddressCase{"KeptMarks", "/a-b_c.d~e", "file:///a-b_c.d~e/"}),
    CaseName());

TEST(FileAddress, ARelativeFolderIsMadeAbsolute) {
  const std::string address = fileAddress("web");
  // Only the start and the end are checked, because the absolute form depends on the folder the
  // test runs in.
  EXPECT_TRUE(address.starts_with("file:///")) << address;
  EXPECT_TRUE(address.ends_with("/web/")) << address;
}

}  // namespace
