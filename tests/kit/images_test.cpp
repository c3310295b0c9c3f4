// Loading and drawing the piece images.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"
#include "tests/support/case_names.h"

namespace {

using ImagesTest = OffscreenKit;

// These pick the red, green and blue bytes out of a 0xRRGGBB colour, the layout
// ColoursKeepTheirChannelOrder checks for pixelAt.
int red(kit::Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
int green(kit::Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
int blue(kit::Color c) {
  return static_cast<int>(c & 0xFF);
}

struct PieceImage {
  const char* file;
  // Whether the centre's colour is the one this piece should have.
  bool (*looksRight)(kit::Color centre);
};

// Each check wants the piece's own channel above twice the others, which allows shading but not a
// wrong hue. Yellow needs both red and green above twice blue. Ojama needs a grey brighter than
// 40, with neighbouring channels within 24 of each other.
const PieceImage PieceImages[] = {
    {"blib_red.png", [](kit::Color c) { return red(c) > 2 * green(c) && red(c) > 2 * blue(c); }},
    {"blib_green.png",
     [](kit::Color c) { return green(c) > 2 * red(c) && green(c) > 2 * blue(c); }},
    {"blib_blue.png", [](kit::Color c) { return blue(c) > 2 * red(c) && blue(c) > 2 * green(c); }},
    {"blib_yellow.png",
     [](kit::Color c) { return red(c) > 2 * blue(c) && green(c) > 2 * blue(c); }},
    {"blib_ojama.png",
     [](kit::Color c) {
       return red(c) > 40 && std::abs(red(c) - green(c)) < 24 && std::abs(green(c) - blue(c)) < 24;
     }},
};

TEST_F(ImagesTest, EachPieceImageLoadsAndShowsItsColourInTheMiddle) {
  // The set collapses equal handles, so a size equal to the number of images means every load
  // returned a distinct handle.
  std::set<kit::ImageHandle> handles;
  for (const PieceImage& piece : PieceImages) {
    const kit::ImageHandle image = kit::loadImage(pieceImagePath(piece.file));
    ASSERT_NE(image, kit::InvalidImage) << piece.file;
    handles.insert(image);
    ASSERT_TRUE(kit::clearScreen());
    kit::drawImage(0, 0, 64, 64, image);
    const kit::Color centre = kit::pixelAt(32, 32);
    EXPECT_TRUE(piece.looksRight(centre)) << piece.file << " centre " << std::hex << centre;
    // The image's top-left pixel is transparent, so the cleared black must still show there.
    EXPECT_EQ(kit::pixelAt(0, 0), 0u) << piece.file << " corner is transparent";
  }
  EXPECT_EQ(handles.size(), std::size(PieceImages)) << "every image has its own handle";
}

struct Stretch {
  const char* what;
  int x1, y1, x2, y2;
};

const Stretch Stretches[] = {
    {"enlarged", 200, 100, 296, 196},
    {"shrunk", 10, 10, 42, 42},
    {"widened", 300, 300, 428, 364},
    {"native size", 500, 50, 564, 114},
};

TEST_F(ImagesTest, StretchedImageFillsItsRectangleAndLeavesTransparentCornersShowing) {
  const kit::ImageHandle image = kit::loadImage(pieceImagePath("blib_blue.png"));
  ASSERT_NE(image, kit::InvalidImage);
  // The background is green, which differs from the blue piece, so transparent pixels and covered
  // pixels can be told apart.
  constexpr kit::Color Background = 0x40FF40;
  for (const Stretch& s : Stretches) {
    kit::drawBox(0, 0, kit::ScreenWidth, kit::ScreenHeight, Background);
    kit::drawImage(s.x1, s.y1, s.x2, s.y2, image);
    const kit::Color centre = kit::pixelAt((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
    EXPECT_GT(blue(centre), 2 * green(centre)) << s.what;
    // Transparent corners of the piece blend to exactly the background.
    EXPECT_EQ(kit::pixelAt(s.x1, s.y1), Background) << s.what;
    // x2 - 1 and y2 - 1 are the last pixels inside the half-open rectangle, which is the image's
    // bottom-right corner.
    EXPECT_EQ(kit::pixelAt(s.x2 - 1, s.y2 - 1), Background) << s.what;
    // The piece reaches near each edge's middle but not past the rectangle.
    const int midX = (s.x1 + s.x2) / 2, midY = (s.y1 + s.y2) / 2;
    // The probes sit 3 pixels in from the left and top edges and 4 in from the right and bottom.
    // Since the last inside pixel is at x2 - 1, x2 - 4 is also 3 pixels in, and all four must be
    // covered by the piece.
    EXPECT_NE(kit::pixelAt(s.x1 + 3, midY), Background) << s.what;
    EXPECT_NE(kit::pixelAt(s.x2 - 4, midY), Background) << s.what;
    EXPECT_NE(kit::pixelAt(midX, s.y1 + 3), Background) << s.what;
    EXPECT_NE(kit::pixelAt(midX, s.y2 - 4), Background) << s.what;
    // One step outside each side the background must be untouched, so a stretched image never
    // spills past its rectangle.
    EXPECT_EQ(kit::pixelAt(s.x1 - 1, midY), Background) << s.what;
    EXPECT_EQ(kit::pixelAt(s.x2, midY), Background) << s.what;
    EXPECT_EQ(kit::pixelAt(midX, s.y1 - 1), Background) << s.what;
    EXPECT_EQ(kit::pixelAt(midX, s.y2), Background) << s.what;
  }
}

// Drawing at 80 x 80 in between must not change how the later 40 x 40 draw comes out, so scaling
// for one size cannot leak into the next.
TEST_F(ImagesTest, ImageDrawnAtTwoSizesInTurnComesOutTheSameEachTime) {
  const kit::ImageHandle image = kit::loadImage(pieceImagePath("blib_red.png"));
  ASSERT_NE(image, kit::InvalidImage);
  kit::drawImage(0, 0, 40, 40, image);
  const auto first = snapshot();
  ASSERT_TRUE(kit::clearScreen());
  kit::drawImage(100, 100, 180, 180, image);
  ASSERT_TRUE(kit::clearScreen());
  kit::drawImage(0, 0, 40, 40, image);
  EXPECT_EQ(snapshot(), first);
}

TEST_F(ImagesTest, MissingFileGivesInvalidImageAndDrawingItChangesNoPixel) {
  const kit::ImageHandle missing = kit::loadImage(pieceImagePath("no_such_piece.png"));
  EXPECT_EQ(missing, kit::InvalidImage);
  const kit::ImageHandle notAnImage =
      kit::loadImage(std::string(KWIZBLIB_SOURCE_DIR) + "/kit/kit.h");
  EXPECT_EQ(notAnImage, kit::InvalidImage);
  kit::drawBox(0, 0, kit::ScreenWidth, kit::ScreenHeight, 0x336699);
  const auto before = snapshot();
  // Besides the two failed loads, this tries 0, 7 and -2, none of which a load in this open kit
  // has returned. drawImage must ignore each of them, and the snapshot shows no pixel changed.
  for (kit::ImageHandle handle : {missing, notAnImage, 0, 7, -2}) {
    kit::drawImage(0, 0, kit::ScreenWidth, kit::ScreenHeight, handle);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ImagesTest, HandlesFromBeforeClosingDrawNothingAfterReopening) {
  const kit::ImageHandle image = kit::loadImage(pieceImagePath("blib_green.png"));
  ASSERT_NE(image, kit::InvalidImage);
  // The handle came from the earlier opening, and after close and reopen it must draw nothing.
  kit::close();
  std::string error;
  ASSERT_TRUE(kit::openOffscreen(error)) << error;
  kit::drawImage(0, 0, 64, 64, image);
  EXPECT_EQ(litPixels(0, 0, 64, 64), 0);
}

// Something that is not an image file, where an image is looked for.
struct OddEntry {
  const char* name;
  void (*make)(const std::filesystem::path& at);
};

void PrintTo(const OddEntry& entry, std::ostream* out) {
  *out << entry.name;
}

class OddImageEntry : public OffscreenKit, public ::testing::WithParamInterface<OddEntry> {
 protected:
  void SetUp() override {
    OffscreenKit::SetUp();
    // mkdtemp replaces the trailing XXXXXX in the buffer with a unique name and creates the
    // folder, so each case gets its own directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "kit-images-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // This removes the folder together with whatever entry the case made, before the kit is
    // closed.
    std::filesystem::remove_all(folder_);
    OffscreenKit::TearDown();
  }
  std::filesystem::path folder_;
};

// A FIFO opened for reading waits for a writer: the load must not wait. Should it wait all the
// same, a writer comes after 20 s, so the test fails instead of hanging.
TEST_P(OddImageEntry, IsRefusedWithoutWaiting) {
  // The odd entry carries a piece image's file name, so the load can refuse it only for what kind
  // of entry it is.
  const std::filesystem::path path = folder_ / "blib_red.png";
  ASSERT_NO_FATAL_FAILURE(GetParam().make(path));
  std::atomic<bool> loaded = false;
  std::atomic<bool> rescued = false;
  std::thread rescuer([&] {
    // First phase: wait up to 20 s for the load to return. If the load is quick, this ends the
    // thread with rescued still false.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!loaded && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    while (!loaded) {
      // With O_NONBLOCK, opening a FIFO for writing fails at once while no reader holds it open,
      // and it always fails for a folder. Success therefore means the load is stuck opening or
      // reading the FIFO, and the writer's open and close release it.
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        rescued = true;
        ::close(writer);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const kit::ImageHandle image = kit::loadImage(path.string());
  // This is set only after loadImage returns, and it is what ends both of the rescuer's loops.
  loaded = true;
  rescuer.join();
  EXPECT_EQ(image, kit::InvalidImage);
  EXPECT_FALSE(rescued) << "the load waited for a writer";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OddImageEntry,
    ::testing::Values(
        OddEntry{"Fifo",
                 [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        OddEntry{"Folder", [](const std::filesystem::path& at) { create_directory(at); }},
        OddEntry{"LinkToAFifo",
                 [](const std::filesystem::path& at) {
                   // The FIFO sits next to the link under another name, so the link alone carries
                   // the image name and must be followed to reach the FIFO.
                   const std::filesystem::path fifo = at.parent_path() / "fifo";
                   ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
                   create_symlink(fifo, at);
                 }}),
    CaseName());

// An image of the given size, encoded by the kit, or only the header of one claiming it.
struct ImageSize {
  const char* name;
  int width, height;
  bool headerOnly;
  const char* why;  // empty: loaded
};

class ImageOfASize : public ImagesTest, public ::testing::WithParamInterface<ImageSize> {};

TEST_P(ImageOfASize, LoadsWithinTheLargestSideAndIsRefusedBeyondBeforeDecoding) {
  const ImageSize& size = GetParam();
  std::string bytes;
  if (size.headerOnly) {
    const auto big = [](int n) {
      // Writes n as four bytes, most significant first. For example -1 becomes four 0xFF bytes,
      // which the expected message reads as 4294967295.
      return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                         static_cast<char>(n >> 8), static_cast<char>(n)};
    };
    // A fixed 16-byte prefix is followed by width, height and 4000 zero bytes. The length 16 is
    // given explicitly because the prefix contains zero bytes, which would end a plain C string
    // early. The file is about 4 KB and claims a size with no pixel data behind it.
    bytes = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + big(size.width) +
            big(size.height) + std::string(4000, '\0');
  } else {
    kit::Canvas canvas(size.width, size.height, 1);
    std::string error;
    ASSERT_TRUE(canvas.encodePng(bytes, error)) << error;
  }
  // The process id and the case name keep concurrent runs and different cases from writing the
  // same file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("kwizblib-size-" + std::to_string(getpid()) + "-" + size.name + ".png");
  // The temporary ofstream is flushed and closed at the end of this statement, before loadImage
  // opens the file.
  std::ofstream(file, std::ios::binary) << bytes;
  std::string why;
  const kit::ImageHandle image = kit::loadImage(file.string(), &why);
  // The file is removed before the checks, so a failing expectation does not leave it behind.
  std::filesystem::remove(file);
  // An empty why in the case means the load must succeed. Otherwise the refusal message must match
  // word for word.
  if (std::string(size.why).empty()) {
    EXPECT_NE(image, kit::InvalidImage) << why;
  } else {
    EXPECT_EQ(image, kit::InvalidImage);
    EXPECT_EQ(why, size.why);
  }
}

// 1024 is the largest side accepted in each direction: 1024 x 1024 loads, one more pixel either
// way is refused. The huge, wrapped and zero claims are refused from their headers alone.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ImageOfASize,
    ::testing::Values(
        ImageSize{"LargestSquare", 1024, 1024, false, ""},
        ImageSize{"OneTooWide", 1025, 1, false,
                  "its header claims 1025 x 1 pixels; an image has at most 1024 x 1024"},
        ImageSize{"OneTooHigh", 1, 1025, false,
                  "its header claims 1 x 1025 pixels; an image has at most 1024 x 1024"},
        ImageSize{"HugeClaimInFourKilobytes", 60000, 60000, true,
                  "its header claims 60000 x 60000 pixels; an image has at most 1024 x 1024"},
        ImageSize{"ClaimBeyondSignedNumbers", -1, 5, true,
                  "its header claims 4294967295 x 5 pixels; an image has at most 1024 x 1024"},
        ImageSize{"NoPixelsAtAll", 0, 0, true,
                  "its header claims 0 x 0 pixels; an image has at most 1024 x 1024"}),
    CaseName());

TEST_F(ImagesTest, AFileThatIsNoPngIsRefusedBeforeDecoding) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kwizblib-nopng-" + std::to_string(getpid()));
  for (const std::string& bytes :
       {std::string("GIF89a") + std::string(100, '\0'), std::string("\x89PNG"), std::string()}) {
    // One file is rewritten for each content, since an ofstream truncates it on opening.
    std::ofstream(file, std::ios::binary) << bytes;
    std::string why;
    EXPECT_EQ(kit::loadImage(file.string(), &why), kit::InvalidImage);
    EXPECT_EQ(why, "it is no PNG image");
  }
  std::filesystem::remove(file);
}

}  // namespace
