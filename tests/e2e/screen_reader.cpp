// Direct X11 look-ups of the program's window for the end-to-end tests.

#include "tests/e2e/screen_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Turns the untyped display handle back into Xlib's Display pointer, so the cast to X11 types
// stays in this file.
Display* asDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

std::uint32_t Screenshot::at(int x, int y) const {
  // Callers get 0xFFFFFFFF outside the picture; capture masks every pixel to 24 bits, so this
  // value never equals a real colour.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
  // Pixels are stored row by row: with width 640, the point (3, 2) sits at index 2 * 640 + 3 =
  // 1283.
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

bool sameInArea(const Screenshot& a, const Screenshot& b, const Area& area) {
  // Both ends are included, so an Area with left 10 and right 12 checks three columns; an area
  // whose left exceeds right checks nothing and returns true.
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (a.at(x, y) != b.at(x, y)) return false;
    }
  }
  return true;
}

ScreenReader::WindowId ScreenReader::windowOf(pid_t pid) {
  Display* x = asDisplay(display_);
  // The predicate accepts a window only when its _NET_WM_PID names `pid` and the window is
  // currently viewable.
  return findWindowWhere([&](WindowId window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool owned = false;
    // Asks for one 32-bit CARDINAL item at offset 0 and trusts the result only when exactly one
    // item of format 32 came back.
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1) {
      // Xlib hands format-32 property data back as an array of unsigned long, so the item is read
      // at that width.
      owned = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data)) == pid;
    }
    // Xlib can allocate `data` even when the checks above fail, so it is freed whenever it is set.
    if (data != nullptr) XFree(data);
    XWindowAttributes attributes{};
    // A window of the right process that is not mapped, or whose attributes cannot be read, is
    // rejected.
    return owned && XGetWindowAttributes(x, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
  });
}

std::string ScreenReader::plainTitle(WindowId window) {
  char* name = nullptr;
  std::string title;
  // `title` stays empty when the window has no WM_NAME.
  if (XFetchName(asDisplay(display_), window, &name) != 0 && name != nullptr) title = name;
  if (name != nullptr) XFree(name);
  return title;
}

bool ScreenReader::capture(WindowId window, Screenshot& shot) {
  Display* x = asDisplay(display_);
  XWindowAttributes attributes{};
  // Only a viewable window is read, since XGetImage cannot read an unmapped one.
  if (XGetWindowAttributes(x, window, &attributes) == 0 || attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.pixels.assign(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height),
                     0);
  for (int row = 0; row < shot.height; ++row) {
    for (int column = 0; column < shot.width; ++column) {
      shot.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(shot.width) +
                  static_cast<std::size_t>(column)] =
          static_cast<std::uint32_t>(XGetPixel(image, column, row) & 0xFFFFFF);
    }
  }
  // The screenshot keeps its own copy of the pixels, so the XImage is released here.
  XDestroyImage(image);
  return true;
}
