// What render does to the files it is pointed at: a regular file is replaced whole, through a
// link and with its permissions; anything else, a read-only file and a folder are refused; a full
// disk or a failing step leaves the old file and prints no path; sheets are printed as each is
// written; and an end signal in the middle leaves no temporary file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "filesave/write_faults.h"
#include "tests/support/case_names.h"
#include "tests/support/png_file.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

// Every test renders the one Link puzzle into a fresh folder, then checks what the file system
// holds: the target's inode, mode and bytes, and that no dot-named temporary file is left. Faults
// come from three places: targets of other kinds built by each Target case, a 12-kilobyte tmpfs
// mounted over the folder, and filesave::failNextWriteStep failing one write step. The sheet tests
// feed a list on standard input. One watches each flush through SheetsOnDiskAtEachLine; the other
// runs the built program in a child process and ends it with SIGTERM once a first path arrives.
// TearDown forgets any planned fault and detaches the mount before removing the folder.
const std::string Link = "800800_01__u01";

class RenderWritingTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    folder_ = fs::temp_directory_path() /
              ("kwizblib-render-writing-" + std::to_string(getpid()) + "-" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // A planned fault that was never used must not reach the next test.
    filesave::forgetPlannedWriteFault();
    // The folder is the mount point, so it is unmounted first. MNT_DETACH unmounts it even while
    // it is still busy.
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    // The error_code overload turns a failed removal into a silent one, rather than an exception
    // from TearDown.
    fs::remove_all(folder_, ignored);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // This reads the whole file as raw bytes; a missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Names in the folder starting with a dot: temporary files left behind.
  std::vector<std::string> hiddenNames() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      // Temporary files start with a dot, in the shape planted by the link test:
      // .picture.png.<pid>.<n>.part.
      if (name.starts_with(".")) found.push_back(name);
    }
    return found;
  }
  static CliRun render(const std::string& out, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"render", "--link", Link, "--out", out};
    args.insert(args.end(), more.begin(), more.end());
    return runCommandLine(args);
  }
  // True when the run failed to write: status 1, nothing printed, one line naming the file.
  static bool failedInOneLine(const CliRun& run, const std::string& out) {
    // Beyond status 1 and empty output, the single error line must name the target path.
    return run.status == 1 && run.out.empty() && run.err.find(out) != std::string::npos &&
           run.err.find('\n') == run.err.size() - 1;
  }

  ScopedEnvironment data_{{"KWIZBLIB_DATA_DIR", KWIZBLIB_SOURCE_DIR "/data"},
                          {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt}};
  fs::path folder_;
  bool mounted_ = false;
};

TEST_F(RenderWritingTest, AFileIsReplacedKeepingItsPermissionsAndALinkStays) {
  const std::string picture = path("picture.png");
  std::ofstream(picture) << "old";
  // The old file gets an unusual mode, 0600, which must survive the replacement.
  ASSERT_EQ(chmod(picture.c_str(), 0600), 0);
  fs::create_symlink("picture.png", folder_ / "link.png");
  const CliRun run = render(path("link.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  // The printed path is the link's path, as it was given, not the file the link points to.
  EXPECT_EQ(run.out, path("link.png") + "\n");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.png"));
  EXPECT_TRUE(readPng(picture).loaded());
  struct stat info {};
  ASSERT_EQ(stat(picture.c_str(), &info), 0);
  // 07777 keeps only the permission bits and drops the file-type bits from st_mode.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_TRUE(hiddenNames().empty());
}

struct Target {
  const char* name;
  std::function<std::string(const fs::path& folder)> make;
  int status;
  const char* says;
};

class RenderTarget : public RenderWritingTest, public testing::WithParamInterface<Target> {};

TEST_P(RenderTarget, ThatIsNoWritableFileIsRefusedInOneLine) {
  const std::string out = GetParam().make(folder_);
  struct stat before {};
  // lstat describes a symlink itself, so the checks below see the link and not the file it points
  // to.
  lstat(out.c_str(), &before);
  const CliRun run = render(out);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  // The folder cases must not let the system's "Not a directory" text through.
  EXPECT_EQ(run.err.find("Not a directory"), std::string::npos) << run.err;
  struct stat after {};
  lstat(out.c_str(), &after);
  // Same inode and same mode: the target was neither replaced nor changed.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_TRUE(hiddenNames().empty());
}

// Status 1 is for the fifo, for the device reached through a .png link, and for the read-only
// file. Status 2 is for a folder given with or without a trailing slash.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RenderTarget,
    testing::Values(Target{"Fifo",
                           [](const fs::path& folder) {
                             mkfifo((folder / "fifo").c_str(), 0644);
                             return (folder / "fifo").string();
                           },
                           1, "not a regular file"},
                    Target{"Device",
                           [](const fs::path& folder) {
                             fs::create_symlink("/dev/null", folder / "null.png");
                             return (folder / "null.png").string();
                           },
                           1, "not a regular file"},
                    Target{"ReadOnlyFile",
                           [](const fs::path& folder) {
                             std::ofstream(folder / "kept.png") << "kept";
                             chmod((folder / "kept.png").c_str(), 0444);
                             return (folder / "kept.png").string();
                           },
                           1, "read-only"},
                    Target{"FolderWithSlash",
                           [](const fs::path& folder) { return folder.string() + "/"; }, 2,
                           "is a folder; name a PNG file"},
                    Target{"Folder", [](const fs::path& folder) { return folder.string(); }, 2,
                           "is a folder; name a PNG file"}),
    CaseName());

TEST_F(RenderWritingTest, LinksPlantedAtFormerTemporaryNamesAreNotFollowed) {
  const std::string victim = path("victim.txt");
  std::ofstream(victim) << "the victim's";
  // 21 links are planted, counts 0 to 20, each at a temporary name for this process's id and
  // pointing at the victim.
  for (int count = 0; count <= 20; ++count) {
    fs::create_symlink(victim, folder_ / (".picture.png." + std::to_string(getpid()) + "." +
                                          std::to_string(count) + ".part"));
  }
  ASSERT_EQ(render(path("picture.png")).status, 0);
  // The victim's bytes are unchanged, so no write went through a planted link.
  EXPECT_EQ(bytesOf(victim), "the victim's");
  EXPECT_TRUE(readPng(path("picture.png")).loaded());
}

TEST_F(RenderWritingTest, AFullDiskLeavesTheOldPictureAndPrintsNoPath) {
  // mount needs privileges that an ordinary test run often lacks.
  if (mount("kwizblib-test", folder_.c_str(), "tmpfs", 0, "size=12k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                 << "); AFailingWriteLeavesTheOldPicture stands in for it";
  }
  // This lets TearDown know there is a mount to detach.
  mounted_ = true;
  const std::string out = path("picture.png");
  // At scale 1 the first picture fits in the 12 kilobytes.
  ASSERT_EQ(render(out).status, 0);
  const std::string before = bytesOf(out);
  // Twice as large, the new picture no longer fits beside the old one.
  const CliRun run = render(out, {"--scale", "2"});
  EXPECT_TRUE(failedInOneLine(run, out)) << run.status << " " << run.err;
  // The single error line carries the system's own text for a full disk.
  EXPECT_NE(run.err.find(std::strerror(ENOSPC)), std::string::npos) << run.err;
  EXPECT_TRUE(bytesOf(out) == before) << "the old picture is whole";
  EXPECT_TRUE(hiddenNames().empty());
}

TEST_F(RenderWritingTest, AFailingWriteLeavesTheOldPicture) {
  const std::string out = path("picture.png");
  ASSERT_EQ(render(out).status, 0);
  const std::string before = bytesOf(out);
  for (const filesave::WriteStep step :
       {filesave::WriteStep::Write, filesave::WriteStep::Sync, filesave::WriteStep::Rename}) {
    filesave::failNextWriteStep(step, EIO);
    const CliRun run = render(out, {"--scale", "2"});
    EXPECT_TRUE(failedInOneLine(run, out)) << run.status << " " << run.err;
    EXPECT_TRUE(bytesOf(out) == before) << "the old picture is whole";
    EXPECT_TRUE(hiddenNames().empty());
  }
}

TEST_F(RenderWritingTest, APrintedPathShowsItsControlCharactersEscaped) {
  const std::string out = path("two\nlines\x1b.png");
  const CliRun run = render(out);
  ASSERT_EQ(run.status, 0) << run.err;
  // The newline and the ESC character are printed escaped, as \n and \x1B, so the printed path
  // stays on one line while the file keeps its real name.
  EXPECT_EQ(run.out, path("two\\nlines\\x1B.png") + "\n");
  EXPECT_TRUE(readPng(out).loaded());
}

// The puzzle lines of a puzzles run (with answer counts), each `copies` times.
std::string puzzleList(int copies) {
  const CliRun run = runCommandLine(
      {"puzzles", "--field",
       ".................................................G.....RB...RRB...RGG...BBG...", "--turns",
       "2", "--seed", "3", "--answers"});
  std::string list;
  // The puzzles run's whole output is repeated copies times, to make a longer list.
  for (int i = 0; i < copies; ++i) list += run.out;
  return list;
}

// A stream that notes, for each line printed, which sheets were on disk at that moment.
class SheetsOnDiskAtEachLine : public std::stringbuf {
 public:
  explicit SheetsOnDiskAtEachLine(fs::path folder) : folder_(std::move(folder)) {}
  std::vector<std::size_t> seen;

 protected:
  // This is called on each flush of the stream. It records how many .png files were in the folder
  // when new text had been printed.
  int sync() override {
    // A flush with nothing new printed is no line.
    if (str().size() == printedBefore_) return 0;
    printedBefore_ = str().size();
    std::size_t sheets = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      sheets += entry.path().extension() == ".png" ? 1 : 0;
    }
    seen.push_back(sheets);
    return std::stringbuf::sync();
  }

 private:
  fs::path folder_;
  std::size_t printedBefore_ = 0;
};

TEST_F(RenderWritingTest, EachSheetsPathIsPrintedAsItIsWritten) {
  const std::string list = puzzleList(2);
  // At 12 puzzles per sheet, more than 24 lines need at least three sheets.
  const long lines = std::count(list.begin(), list.end(), '\n');
  ASSERT_GT(lines, 24) << "three sheets at least";
  std::istringstream in(list);
  SheetsOnDiskAtEachLine printed(folder_);
  std::ostream out(&printed);
  std::ostringstream err;
  const std::string sheet = path("sheet.png");
  std::vector<const char*> argv{"kwizblib-cli", "render", "--sheet", "--out", sheet.c_str()};
  ASSERT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err, in), 0) << err.str();
  // The sheet count rounds up: for example, 30 lines give (30 + 11) / 12 = 3 sheets, and the
  // expected record is then 1, 2, 3.
  const std::size_t sheets = static_cast<std::size_t>((lines + 11) / 12);
  std::vector<std::size_t> expected;
  for (std::size_t written = 1; written <= sheets; ++written) expected.push_back(written);
  EXPECT_EQ(printed.seen, expected) << "one line as each sheet is written, not all at the end";
  // The first printed line is the path of the first sheet.
  EXPECT_EQ(printed.str().substr(0, path("sheet-1.png").size() + 1), path("sheet-1.png") + "\n");
}

// Reads what the child prints until a whole line arrived or it closed its end; false on a hang.
bool readFirstLine(int descriptor, std::string& line) {
  char buffer[256];
  while (line.find('\n') == std::string::npos) {
    pollfd ready{descriptor, POLLIN, 0};
    // The wait is 120000 ms, two minutes, at most; if nothing arrives in time, false signals a
    // hang.
    if (poll(&ready, 1, 120000) <= 0) return false;
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    // End of file or a read error ends the wait, returning whatever has arrived.
    if (got <= 0) return true;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

TEST_F(RenderWritingTest, SigtermInTheMiddleOfSheetsLeavesNoTemporaryFile) {
  // 40 copies leave many sheets still to draw when the signal comes.
  const std::string list = puzzleList(40);
  const std::string listFile = path("list.txt");
  std::ofstream(listFile) << list;
  const std::string sheet = path("sheet.png");
  int printed[2];
  ASSERT_EQ(pipe(printed), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // In the child, standard input comes from the list file and standard output goes into the
    // pipe.
    const int input = open(listFile.c_str(), O_RDONLY);
    dup2(input, 0);
    dup2(printed[1], 1);
    close(printed[0]);
    execl(KWIZBLIB_CLI, "kwizblib-cli", "render", "--sheet", "--scale", "2", "--out", sheet.c_str(),
          static_cast<char*>(nullptr));
    // This is reached only if execl fails. _exit leaves without running the test process's exit
    // handlers in the child.
    _exit(127);
  }
  // The parent keeps only the read end, so the read sees end of file once the child's output
  // closes.
  close(printed[1]);
  std::string first;
  const bool read = readFirstLine(printed[0], first);
  kill(child, SIGTERM);
  int status = 0;
  // This waits until the child has ended, so the folder checks see what it left behind.
  waitpid(child, &status, 0);
  close(printed[0]);
  ASSERT_TRUE(read) << "no sheet was printed within two minutes";
  EXPECT_EQ(first.substr(0, first.find('\n')), path("sheet-1.png"));
  // The child must have died from SIGTERM; a normal exit would mean it had finished every sheet
  // before the signal came.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "it had ended by itself";
  EXPECT_TRUE(hiddenNames().empty());
  // Every sheet on disk is whole.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // Only .png names are checked: each one that remains must load as a whole picture.
    if (entry.path().extension() != ".png") continue;
    EXPECT_TRUE(readPng(entry.path().string()).loaded()) << entry.path();
  }
}

}  // namespace
