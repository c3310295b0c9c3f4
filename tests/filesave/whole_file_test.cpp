// Replacing a file the user named: whole or not at all, with its permissions, through a link to
// the file it names, never onto something that is no regular file, never through a file planted
// at a temporary name, and nothing left behind when a step fails or the disk is full.

#include "filesave/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/filesave/file_folder.h"
#include "tests/support/case_names.h"

namespace {

namespace fs = std::filesystem;

using WholeFileTest = FileFolder;

TEST_F(WholeFileTest, ANewFileGetsTheBytesAndTheUmasksPermissions) {
  // A file that did not exist gets 0666 with the umask's bits cleared: 0644 under 022 and 0600
  // under 077.
  for (const mode_t mask : {022, 077}) {
    ScopedUmask scoped(mask);
    const std::string target = path("new-" + std::to_string(mask) + ".png");
    std::string error;
    ASSERT_TRUE(filesave::replaceFile(target, "new bytes", error)) << error;
    EXPECT_EQ(bytesOf(target), "new bytes");
    EXPECT_EQ(modeOf(target), 0666u & ~mask) << "umask " << mask;
  }
  // The names use the masks in decimal: std::to_string(022) is "18" and std::to_string(077) is
  // "63".
  EXPECT_EQ(names(), (std::vector<std::string>{"new-18.png", "new-63.png"}))
      << "no temporary file is left";
}

TEST_F(WholeFileTest, AnExistingFileIsReplacedKeepingItsPermissions) {
  for (const unsigned mode : {0600u, 0640u, 0755u}) {
    const std::string target = path("kept-" + std::to_string(mode) + ".png");
    // The old bytes are longer than the new ones, so a file rewritten in place would keep a tail
    // of old bytes; only "new" must remain.
    put(target, "old bytes, longer than the new");
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    std::string error;
    ASSERT_TRUE(filesave::replaceFile(target, "new", error)) << error;
    EXPECT_EQ(bytesOf(target), "new");
    EXPECT_EQ(modeOf(target), mode);
  }
  EXPECT_EQ(names().size(), 3u) << "no temporary file is left";
}

TEST_F(WholeFileTest, ALinkIsFollowedToTheFileItNamesAndStaysALink) {
  fs::create_directories(folder_ / "real");
  put(path("real/picture.png"), "old");
  ASSERT_EQ(chmod(path("real/picture.png").c_str(), 0600), 0);
  // A relative link to a relative link: each is read from its own folder.
  fs::create_symlink("real/picture.png", folder_ / "first.png");
  // second.png names first.png, which names real/picture.png; each relative target is read from
  // the folder that holds the link.
  fs::create_symlink("first.png", folder_ / "second.png");
  // A link to a file not there yet makes that file.
  fs::create_symlink("real/later.png", folder_ / "dangling.png");
  std::string error;
  ASSERT_TRUE(filesave::replaceFile(path("second.png"), "through two links", error)) << error;
  ASSERT_TRUE(filesave::replaceFile(path("dangling.png"), "made", error)) << error;
  // The links stay links: the bytes go to the file at the end of each chain, not over the link
  // itself.
  EXPECT_TRUE(fs::is_symlink(folder_ / "first.png"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "second.png"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.png"));
  EXPECT_EQ(bytesOf(path("real/picture.png")), "through two links");
  EXPECT_EQ(modeOf(path("real/picture.png")), 0600u);
  EXPECT_EQ(bytesOf(path("real/later.png")), "made");
  EXPECT_EQ(names(), (std::vector<std::string>{"dangling.png", "first.png", "real", "second.png"}));
  // real holds only picture.png and later.png, so no temporary file is left in the target's folder
  // either.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "real"), fs::directory_iterator()), 2);
}

// A target the writer must leave alone, made by `make` inside the folder; the path given.
struct Refusal {
  const char* name;
  // Makes the target inside the folder it is given and returns the path to hand to the writer.
  std::string (*make)(const std::string& folder);
  // A piece of text the error message must contain.
  const char* says;
};

std::string aFifo(const std::string& folder) {
  mkfifo((folder + "/fifo").c_str(), 0644);
  return folder + "/fifo";
}
std::string aFolder(const std::string& folder) {
  fs::create_directories(folder + "/pictures");
  return folder + "/pictures";
}
// The same folder named with a trailing slash, which is refused with its own wording.
std::string aFolderWithSlash(const std::string& folder) {
  return aFolder(folder) + "/";
}
// The link itself resolves, but its target is a device, so the error speaks of the target's kind.
std::string aLinkToADevice(const std::string& folder) {
  fs::create_symlink("/dev/null", folder + "/null");
  return folder + "/null";
}
// Binding a Unix socket leaves a socket entry at the path even after the descriptor is closed;
// copying at most sizeof sun_path - 1 bytes into the zeroed address keeps the path terminated.
std::string aSocket(const std::string& folder) {
  const std::string name = folder + "/socket";
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
  bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  close(listening);
  return name;
}
std::string aReadOnlyFile(const std::string& folder) {
  const std::string name = folder + "/read-only.png";
  std::ofstream(name) << "the user's";
  chmod(name.c_str(), 0444);
  return name;
}
// Two links that name each other, so resolving loop-a never reaches a file.
std::string aLinkLoop(const std::string& folder) {
  fs::create_symlink("loop-b", folder + "/loop-a");
  fs::create_symlink("loop-a", folder + "/loop-b");
  return folder + "/loop-a";
}

class RefusedTarget : public FileFolder, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedTarget, IsLeftAsItWasAndSaidInOneLine) {
  const std::string target = GetParam().make(folder_.string());
  const std::vector<std::string> before = names();
  struct stat was {};
  // lstat records the entry itself, not a link's target, so the inode and mode checks below show
  // that the entry was not swapped for a new file.
  lstat(target.c_str(), &was);
  std::string error;
  EXPECT_FALSE(filesave::replaceFile(target, "a picture", error));
  EXPECT_EQ(error.rfind("cannot write " + target + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(names(), before) << "nothing is made beside it";
  struct stat is {};
  lstat(target.c_str(), &is);
  EXPECT_EQ(is.st_ino, was.st_ino);
  EXPECT_EQ(is.st_mode, was.st_mode);
  // Only aReadOnlyFile makes a regular file, and it holds "the user's".
  if (S_ISREG(is.st_mode)) {
    EXPECT_EQ(bytesOf(target), "the user's");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedTarget,
    testing::Values(Refusal{"Fifo", aFifo, "not a regular file"},
                    Refusal{"Folder", aFolder, "is a folder"},
                    Refusal{"FolderWithSlash", aFolderWithSlash, "names a folder"},
                    Refusal{"LinkToADevice", aLinkToADevice, "not a regular file"},
                    Refusal{"Socket", aSocket, "not a regular file"},
                    Refusal{"ReadOnlyFile", aReadOnlyFile, "read-only"},
                    Refusal{"LinkLoop", aLinkLoop, "symbolic links"}),
    CaseName());

TEST_F(WholeFileTest, LinksPlantedAtFormerTemporaryNamesAreNeverFollowed) {
  // Another user's links at every name a writer counting from the process id would pick.
  put(path("victim.txt"), "the victim's");
  // Links at counts 0 to 50 that all point to victim.txt, under names built from the process id.
  for (int count = 0; count <= 50; ++count) {
    fs::create_symlink(path("victim.txt"), folder_ / (".picture.png." + std::to_string(getpid()) +
                                                      "." + std::to_string(count) + ".part"));
  }
  const std::vector<std::string> before = names();
  std::string error;
  // The write must succeed without following any of these links, so victim.txt keeps its bytes.
  ASSERT_TRUE(filesave::replaceFile(path("picture.png"), "a picture", error)) << error;
  EXPECT_EQ(bytesOf(path("victim.txt")), "the victim's");
  EXPECT_EQ(bytesOf(path("picture.png")), "a picture");
  std::vector<std::string> expected = before;
  expected.push_back("picture.png");
  std::sort(expected.begin(), expected.end());
  // Every planted link is still there, and picture.png is the only new name.
  EXPECT_EQ(names(), expected);
}

// The temporary files present while the next write is in its Write step.
std::vector<std::string> seenWhileWriting;
// The folder that the signal handler lists; it is set before the handler is installed.
std::string watchedFolder;

// Runs as the SIGUSR1 handler while the Write step is under way, so the temporary file exists;
// names starting with "." are taken as temporary files.
void noteTemporaryFiles(int) {
  for (const auto& entry : fs::directory_iterator(watchedFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".")) seenWhileWriting.push_back(name);
  }
}

TEST_F(WholeFileTest, TemporaryNamesAreNewEachTimeAndTellNothingOfTheProcess) {
  watchedFolder = folder_.string();
  seenWhileWriting.clear();
  struct sigaction watch {
  }, before{};
  watch.sa_handler = noteTemporaryFiles;
  sigemptyset(&watch.sa_mask);
  // The previous action is kept in before and put back once both writes are done.
  sigaction(SIGUSR1, &watch, &before);
  for (int write = 0; write < 2; ++write) {
    // The signal is armed for the next Write step only, so it is armed again before each write.
    filesave::signalDuringNextWriteStep(filesave::WriteStep::Write, SIGUSR1);
    std::string error;
    ASSERT_TRUE(filesave::replaceFile(path("picture.png"), "a picture", error)) << error;
  }
  sigaction(SIGUSR1, &before, nullptr);
  // Exactly one temporary name is seen for each of the two writes.
  ASSERT_EQ(seenWhileWriting.size(), 2u);
  EXPECT_NE(seenWhileWriting[0], seenWhileWriting[1]);
  for (const std::string& name : seenWhileWriting) {
    EXPECT_TRUE(name.starts_with(".picture.png.") && name.ends_with(".part")) << name;
    // The process id's digits appear nowhere in the name.
    EXPECT_EQ(name.find(std::to_string(getpid())), std::string::npos) << name;
  }
  EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
}

struct FailingStep {
  const char* name;
  filesave::WriteStep step;
  int error;
};

class StepThatFails : public FileFolder, public testing::WithParamInterface<FailingStep> {};

// The failure is planned at one step, and every later step of that write is skipped or undone.
TEST_P(StepThatFails, LeavesTheOldFileAndNoTemporaryFile) {
  const std::string target = path("picture.png");
  put(target, "the old picture");
  filesave::failNextWriteStep(GetParam().step, GetParam().error);
  std::string error;
  EXPECT_FALSE(filesave::replaceFile(target, std::string(100000, 'x'), error));
  // The message is "cannot write", the path, then the system's text for the planned error number.
  EXPECT_EQ(error, "cannot write " + target + ": " + std::strerror(GetParam().error));
  EXPECT_EQ(bytesOf(target), "the old picture");
  EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepThatFails,
    testing::Values(FailingStep{"CreateInAFullFolder", filesave::WriteStep::Create, ENOSPC},
                    FailingStep{"WriteOnAFullDisk", filesave::WriteStep::Write, ENOSPC},
                    FailingStep{"SyncOfALostDevice", filesave::WriteStep::Sync, EIO},
                    FailingStep{"CloseOnAFullQuota", filesave::WriteStep::Close, EDQUOT},
                    FailingStep{"RenameOnAReadOnlyDisk", filesave::WriteStep::Rename, EROFS}),
    CaseName());

// A small file system of its own, mounted where the test may mount one.
class FullDiskTest : public FileFolder {
 protected:
  // TearDown unmounts through mounted_, so a skipped test leaves nothing mounted.
  void SetUp() override {
    FileFolder::SetUp();
    if (!mountOwnDisk("64k")) {
      GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                   << "); the failing steps above stand in for a full disk";
    }
  }
};

TEST_F(FullDiskTest, AFileTooLargeForTheDiskLeavesTheOldOneWhole) {
  const std::string target = path("picture.png");
  std::string error;
  // On the 64k file system, 8000 bytes fit and the 200000 below do not.
  ASSERT_TRUE(filesave::replaceFile(target, std::string(8000, 'o'), error)) << error;
  // The disk runs out during the write, so the old 8000 bytes must survive and the partial
  // temporary file must be removed.
  EXPECT_FALSE(filesave::replaceFile(target, std::string(200000, 'n'), error));
  EXPECT_EQ(error, "cannot write " + target + ": " + std::strerror(ENOSPC));
  EXPECT_EQ(bytesOf(target), std::string(8000, 'o'));
  EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
  // Room again: the next write goes through.
  ASSERT_TRUE(filesave::replaceFile(target, std::string(9000, 'n'), error)) << error;
  EXPECT_EQ(bytesOf(target), std::string(9000, 'n'));
}

}  // namespace
