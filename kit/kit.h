#pragma once
// The game kit: window, frame buffer, drawing, images, text, input, clock and the browser.
// Everything above kit/ draws and reads input through these functions only; no SDL type
// crosses this header. One kit exists per process (a window, an off-screen buffer, or pictures
// only), and drawing goes onto its buffer or onto the canvas a DrawingOnto names.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kit {

// 24-bit colour 0xRRGGBB, passed as the screen layout gives it.
using Color = std::uint32_t;

// Handle of a loaded image; InvalidImage for one that failed to load (drawing it draws nothing).
using ImageHandle = int;
inline constexpr ImageHandle InvalidImage = -1;

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// Key scan codes of the keyboard state (the classic PC set-1 codes).
namespace key {
inline constexpr int Escape = 0x01;
inline constexpr int Digit1 = 0x02;  // Digit1..Digit9 are 0x02..0x0A, Digit0 is 0x0B
inline constexpr int Digit2 = 0x03, Digit3 = 0x04, Digit4 = 0x05, Digit5 = 0x06;
inline constexpr int Digit0 = 0x0B;
inline constexpr int Minus = 0x0C;
inline constexpr int Equals = 0x0D;
inline constexpr int Backspace = 0x0E;
inline constexpr int Tab = 0x0F;
inline constexpr int Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15, U = 0x16, I = 0x17,
                     O = 0x18, P = 0x19;
inline constexpr int Enter = 0x1C;
inline constexpr int LeftCtrl = 0x1D;
inline constexpr int RightCtrl = 0x9D;
inline constexpr int A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23, J = 0x24, K = 0x25,
                     L = 0x26;
inline constexpr int Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31, M = 0x32;
inline constexpr int Space = 0x39;
inline constexpr int Up = 0xC8, Left = 0xCB, Right = 0xCD, Down = 0xD0;
}  // namespace key

// 256 entries indexed by scan code: 1 while the key is down, else 0.
using KeyboardState = std::array<std::uint8_t, 256>;

// --- Start and stop -------------------------------------------------------------------------

// Opens the 640 x 480 window with this title, drawing to a back buffer; keeps running while in
// the background and accepts (and ignores) dropped files. False, with `error` set, on failure.
bool openWindow(const std::string& title, std::string& error);

// Starts the kit without a display: drawing goes to a 640 x 480 pixel buffer that pixelAt()
// reads back. Input, clock, sleep and link opener are the replaceable hooks below.
bool openOffscreen(std::string& error);

// Ends the kit: closes the window or frees the buffer, unloads images and the font.
void close();

// --- Frame -----------------------------------------------------------------------------------

// Handles pending window events and notes the keys and buttons that went down; false once the
// window was closed, SIGTERM or SIGINT arrived while the kit was open, or the kit failed.
bool processMessages();

// Clears the back buffer to black. False on failure.
bool clearScreen();

// Shows the back buffer.
void showFrame();

// --- Drawing (onto the back buffer) ----------------------------------------------------------

// Filled box from (x1, y1) to (x2 - 1, y2 - 1): the right and bottom edges are excluded.
void drawBox(int x1, int y1, int x2, int y2, Color color);

// Filled triangle through three corners.
void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color);

// The largest width and height of an image loadImage decodes.
inline constexpr int LargestImageSide = 1024;

// Loads a PNG image (with its transparency). InvalidImage on failure, with `why` (when given)
// saying why in a few words: at once for a path that is no regular file (a FIFO, a device, a
// folder), which is not opened, and before decoding for a file that is no PNG image or whose
// header claims more than LargestImageSide pixels either way.
ImageHandle loadImage(const std::string& path, std::string* why = nullptr);

// Draws the image stretched over the rectangle (x1, y1)-(x2, y2), transparent parts left
// undrawn. Draws nothing for InvalidImage or an unknown handle.
void drawImage(int x1, int y1, int x2, int y2, ImageHandle image);

// The image drawn as drawImage does, its opacity scaled by `alpha` (0 invisible, 255 as is).
void drawFaintImage(int x1, int y1, int x2, int y2, ImageHandle image, int alpha);

// A box as drawBox fills it, laid over what is there with opacity `alpha` (0-255).
void drawBlendedBox(int x1, int y1, int x2, int y2, Color color, int alpha);

// Draws UTF-8 text with its top-left corner at (x, y) in the kit's font, which shows the
// Japanese labels. When no font could be found, draws nothing (said once on standard error).
void drawText(int x, int y, std::string_view text, Color color);

// True when text can be drawn: the kit is open and its font was found.
bool textAvailable();

// The width drawText gives `text`, in drawing units; 0 when no text can be drawn.
int textWidth(std::string_view text);

// printf-style formatted text at (x, y).
void drawFormattedText(int x, int y, Color color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Reads one pixel of the back buffer as 0xRRGGBB (off-screen and window alike).
Color pixelAt(int x, int y);

// --- Pictures: drawing off the screen and encoding it as PNG ---------------------------------

// Starts the kit for drawing pictures only, without any display: images and the font, no
// window, no input, signals left alone. False, with `error` set, when the image loader cannot
// start or no font with Japanese glyphs can be opened (a picture would lack its text).
bool openForPictures(std::string& error);

// An off-screen picture `width` x `height` drawing units large, each unit `scale` pixels
// square, black at first. While a DrawingOnto of it lives, the drawing functions above draw onto
// it at its scale: positions and sizes are multiplied, images are stretched from their originals
// to the larger boxes and text is set in a font `scale` times as large, so a picture at scale 2
// is drawn sharp, never enlarged from scale 1.
class Canvas {
 public:
  Canvas(int width, int height, int scale);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // False when its pixels could not be made (too large, or the kit is not open).
  bool valid() const;
  int scale() const { return scale_; }
  // Its size in pixels.
  int pixelWidth() const;
  int pixelHeight() const;
  // One pixel as 0xRRGGBB; 0 outside.
  Color pixelAt(int x, int y) const;
  // The picture encoded as the bytes of a PNG file, into `bytes`; false, with `error` set, when
  // it cannot be (the pixels could not be made, or the encoder failed).
  bool encodePng(std::string& bytes, std::string& error) const;

  struct Pixels;

 private:
  std::unique_ptr<Pixels> pixels_;
  int scale_;
  friend class DrawingOnto;
};

// While it lives, drawing goes onto the canvas; then back onto what it went onto before.
class DrawingOnto {
 public:
  explicit DrawingOnto(Canvas& canvas);
  ~DrawingOnto();
  DrawingOnto(const DrawingOnto&) = delete;
  DrawingOnto& operator=(const DrawingOnto&) = delete;

 private:
  void* previousTarget_;
  int previousScale_;
  bool previousOntoCanvas_;
};

// --- Files the user keeps (written by filesave/) -----------------------------------------------

// Reads a whole regular file of at most `mostBytes` bytes, close-on-exec; a FIFO, a device or a
// folder is refused unopened, a larger file before more than `mostBytes` of it is read. False,
// with `error` the reason alone (the caller names the file), when it cannot.
bool readRegularFile(const std::string& path, std::size_t mostBytes, std::string& bytes,
                     std::string& error);

// --- Input -----------------------------------------------------------------------------------

// Fills the 256-entry keyboard state.
void readKeyboard(KeyboardState& keys);

// The cursor position in client pixels; false when it cannot be read.
bool mousePosition(int& x, int& y);

// True while the left mouse button is down.
bool leftButtonDown();

// Fills the keys that went down since the previous processMessages(), 1 each, whether or not
// they are still down: a press and release between two frames still counts as a press.
void readKeyPresses(KeyboardState& presses);

// True when the left mouse button went down since the previous processMessages(), whether or
// not it is still down.
bool leftButtonWentDown();

// True while the right mouse button is down.
bool rightButtonDown();

// True when the right mouse button went down since the previous processMessages(), whether or
// not it is still down.
bool rightButtonWentDown();

// --- Clock, sleep, browser -------------------------------------------------------------------

// Milliseconds since some fixed point.
int nowMilliseconds();

// Sleeps this many milliseconds.
void sleepMilliseconds(int milliseconds);

// Opens the link in the default browser (xdg-open, or KWIZBLIB_BROWSER, started without a
// shell) without waiting for it; when it cannot start or fails, one line on standard output
// says so and holds the link.
void openLink(const std::string& link);

// Puts the text on the clipboard; false when the kit has no window or the platform refuses.
bool copyToClipboard(const std::string& text);

// The text on the clipboard; empty when there is none, the kit has no window or the platform
// refuses.
std::string clipboardText();

// --- Platform --------------------------------------------------------------------------------

// The folder holding the running program's executable, or empty when the platform cannot tell.
std::string executableFolder();

// --- Hooks for tests and for the program's set-up --------------------------------------------
// Each hook, when set, replaces the real source; an empty function restores it.
struct Hooks {
  std::function<void(KeyboardState&)> readKeyboard;
  std::function<bool(int& x, int& y)> mousePosition;
  std::function<bool()> leftButtonDown;
  std::function<void(KeyboardState&)> readKeyPresses;
  std::function<bool()> leftButtonWentDown;
  std::function<bool()> rightButtonDown;
  std::function<bool()> rightButtonWentDown;
  std::function<int()> nowMilliseconds;
  std::function<void(int)> sleepMilliseconds;
  std::function<void(const std::string&)> openLink;
  std::function<bool(const std::string&)> copyToClipboard;
  std::function<std::string()> clipboardText;
  // Told of each text drawn and of the box it covers (top-left corner, width, height); the text
  // is drawn as usual. Lets a test see where labels lie.
  std::function<void(std::string_view text, int x, int y, int width, int height)> textDrawn;
  // Told of each box drawBox fills (top-left corner, width, height), after filling it.
  std::function<void(int x, int y, int width, int height)> boxDrawn;
};
Hooks& hooks();

}  // namespace kit
