#pragma once
// A direct X11 connection for the window tests, so that they can look at the kit's window the
// way the X server sees it. No X11 type appears here (its macros clash with GoogleTest's names).

#include <cstdint>
#include <functional>
#include <string>

class XClient {
 public:
  using WindowId = unsigned long;

  // Connects to the X display of this name; connected() tells whether that worked.
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool connected() const { return display_ != nullptr; }

  // The window whose UTF-8 title is `title`, or 0.
  WindowId findWindow(const std::string& title);
  // The UTF-8 title of the window, or empty.
  std::string titleOf(WindowId window);
  // True when the window is mapped and viewable; its size goes to width and height.
  bool viewable(WindowId window, int& width, int& height);
  // The colour shown at (x, y) of the window as 0xRRGGBB; 0xFFFFFFFF when it cannot be read.
  std::uint32_t shownPixel(WindowId window, int x, int y);
  // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
  void requestClose(WindowId window);

 protected:
  // The first window, depth first from the root, for which `matches` holds, or 0.
  WindowId findWindowWhere(const std::function<bool(WindowId)>& matches);

  void* display_ = nullptr;  // the X connection (a Display*), null when not connected

 private:
  WindowId findBelow(WindowId parent, const std::function<bool(WindowId)>& matches);
};
