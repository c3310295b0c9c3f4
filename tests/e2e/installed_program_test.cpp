// The program as installed: started from the root folder, from the build tree or the install,
// and the desktop entry that starts it from a menu.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

#include "tests/e2e/program_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"

namespace {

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

}  // namespace
