#pragma once
// What the X server shows of the program's window: the window of a process, its plain title,
// and whole-window screenshots. No X11 type appears here (its macros clash with GoogleTest).

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/kit/x_client.h"

// One captured frame of the window, colours as 0xRRGGBB.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // The colour at (x, y); 0xFFFFFFFF outside the picture.
  std::uint32_t at(int x, int y) const;
};

// A rectangle of window pixels, both ends included.
struct Area {
  int left, top, right, bottom;
};

// True when both screenshots hold the same colours everywhere in `area`.
bool sameInArea(const Screenshot& a, const Screenshot& b, const Area& area);

// The kit tests' X connection, with what the end-to-end tests read of the program's window.
class ScreenReader : public XClient {
 public:
  using XClient::XClient;

  // The viewable window that the process `pid` has put up (its _NET_WM_PID), or 0.
  WindowId windowOf(pid_t pid);
  // The window's WM_NAME, the title an older window manager shows, or empty.
  std::string plainTitle(WindowId window);
  // Reads the whole window; false when it cannot be read (not mapped, gone).
  bool capture(WindowId window, Screenshot& shot);
};
