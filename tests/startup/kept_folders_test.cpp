// Where the window keeps saved pictures and lists: the user's own folder, the desktop's named
// folder, or one under home; and the list file given with --open.

#include "startup/kept_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "startup/window_arguments.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

TEST(KeptFolders, UserDirsNameTheFolderWithHomePutIn) {
  // A user-dirs text: a comment line, then KEY="value" lines, some of them starting with $HOME.
  const std::string dirs =
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
      "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
  // $HOME in a value is replaced by the home passed in, and an absolute value is returned as
  // written.
  EXPECT_EQ(userDirectory(dirs, "XDG_PICTURES_DIR", "/home/u"), fs::path("/home/u/Bilder"));
  EXPECT_EQ(userDirectory(dirs, "XDG_DOCUMENTS_DIR", "/home/u"), fs::path("/srv/docs"));
  // A key missing from the text gives an empty path, and so does a key that only begins the name
  // of another key.
  EXPECT_EQ(userDirectory(dirs, "XDG_MUSIC_DIR", "/home/u"), fs::path());
  EXPECT_EQ(userDirectory("XDG_PICTURES_DIRX=\"$HOME/x\"\n", "XDG_PICTURES_DIR", "/h"), fs::path());
}

TEST(KeptFolders, TheUsersOwnFolderComesFirstThenTheDesktopsThenHome) {
  // The process id keeps this config folder apart from those of other test processes running at
  // the same time.
  const fs::path config =
      fs::temp_directory_path() / ("kwizblib-config-" + std::to_string(getpid()));
  fs::create_directories(config);
  std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  {
    // Each block sets every variable the lookup reads, so the order shows one step at a time: the
    // program's own variable wins over the XDG variable, which wins over the file in
    // XDG_CONFIG_HOME.
    ScopedEnvironment env{{"KWIZBLIB_IMAGE_DIR", "/tmp/mine"},
                          {"XDG_PICTURES_DIR", "/tmp/xdg"},
                          {"HOME", "/home/u"},
                          {"XDG_CONFIG_HOME", config.string()}};
    EXPECT_EQ(picturesFolder(), fs::path("/tmp/mine"));
  }
  {
    ScopedEnvironment env{{"KWIZBLIB_IMAGE_DIR", std::nullopt},
                          {"XDG_PICTURES_DIR", "/tmp/xdg"},
                          {"HOME", "/home/u"},
                          {"XDG_CONFIG_HOME", config.string()}};
    EXPECT_EQ(picturesFolder(), fs::path("/tmp/xdg"));
  }
  {
    ScopedEnvironment env{{"KWIZBLIB_IMAGE_DIR", std::nullopt},
                          {"XDG_PICTURES_DIR", std::nullopt},
                          {"HOME", "/home/u"},
                          {"XDG_CONFIG_HOME", config.string()}};
    // With neither variable set, the file's entry is used, with $HOME taken from HOME.
    EXPECT_EQ(picturesFolder(), fs::path("/home/u/Bilder"));
  }
  {
    ScopedEnvironment env{{"KWIZBLIB_LIST_DIR", std::nullopt},
                          {"XDG_DOCUMENTS_DIR", std::nullopt},
                          {"HOME", "/home/u"},
                          {"XDG_CONFIG_HOME", config.string()}};
    // The file names no documents folder, so lists go to Documents under HOME.
    EXPECT_EQ(listsFolder(), fs::path("/home/u/Documents"));
  }
  fs::remove_all(config);
}

struct OpenCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<std::string> open;
  // Empty when the arguments are accepted.
  const char* error;
};

class OpenArgument : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenArgument, NamesTheListOrSaysWhatIsWrong) {
  const WindowArguments read = readWindowArguments(GetParam().arguments);
  EXPECT_EQ(read.open, GetParam().open);
  EXPECT_EQ(read.error, GetParam().error);
}

// An --open with no file name, whether apart or after '=', is refused. A second --open keeps the
// first file and adds an error.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OpenArgument,
    testing::Values(OpenCase{"Apart", {"--open", "a.txt"}, "a.txt", ""},
                    OpenCase{"Joined", {"--open=b c.txt"}, "b c.txt", ""},
                    OpenCase{"WithSeed", {"--seed", "3", "--open", "a.txt"}, "a.txt", ""},
                    OpenCase{"NoFile", {"--open"}, std::nullopt, "--open needs a file"},
                    OpenCase{"EmptyFile", {"--open="}, std::nullopt, "--open needs a file"},
                    OpenCase{"Twice", {"--open", "a", "--open", "b"}, "a", "--open given twice"}),
    CaseName());

}  // namespace
