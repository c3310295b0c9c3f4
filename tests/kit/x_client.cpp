// Direct X11 look-ups of the kit's window for the window tests.

#include "tests/kit/x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// display_ is kept as a void* so the header needs no X11 type; every member casts it back through
// here.
Display* asDisplay(void* display) {
  return static_cast<Display*>(display);
}

// Reading a window that is not (yet) mapped raises an X error; the tests poll instead.
int ignoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

XClient::XClient(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ != nullptr) XSetErrorHandler(ignoreXErrors);
}

XClient::~XClient() {
  if (display_ != nullptr) XCloseDisplay(asDisplay(display_));
}

std::string XClient::titleOf(WindowId window) {
  Display* x = asDisplay(display_);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // Asks for up to 1024 32-bit units of _NET_WM_NAME as UTF8_STRING; a window without that
  // property yields an empty title.
  if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    // With 8-bit items, count is the byte count, so the title does not need to end in a NUL.
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return title;
}

XClient::WindowId XClient::findWindow(const std::string& title) {
  return findWindowWhere([&](WindowId window) { return titleOf(window) == title; });
}

XClient::WindowId XClient::findWindowWhere(const std::function<bool(WindowId)>& matches) {
  return findBelow(DefaultRootWindow(asDisplay(display_)), matches);
}

XClient::WindowId XClient::findBelow(WindowId parent,
                                     const std::function<bool(WindowId)>& matches) {
  // Pre-order: a matching window is returned before any of its children are searched.
  if (matches(parent)) return parent;
  Window root = None, ownParent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  WindowId found = 0;
  if (XQueryTree(asDisplay(display_), parent, &root, &ownParent, &children, &count) != 0) {
    // Stops at the first nonzero id; 0 is None, the not-found value.
    for (unsigned int i = 0; i < count && found == 0; ++i) found = findBelow(children[i], matches);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool XClient::viewable(WindowId window, int& width, int& height) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(asDisplay(display_), window, &attributes) == 0) return false;
  width = attributes.width;
  height = attributes.height;
  return attributes.map_state == IsViewable;
}

std::uint32_t XClient::shownPixel(WindowId window, int x, int y) {
  XImage* image = XGetImage(asDisplay(display_), window, x, y, 1, 1, AllPlanes, ZPixmap);
  // 0xFFFFFFFF cannot come out of the 24-bit mask below, so it never equals a shown colour.
  if (image == nullptr) return 0xFFFFFFFF;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
}

// The ClientMessage carries WM_PROTOCOLS with WM_DELETE_WINDOW in l[0], as a window manager sends
// it. An empty event mask delivers it to the client that created the window. XFlush sends it at
// once, because no reply follows to flush it.
void XClient::requestClose(WindowId window) {
  Display* x = asDisplay(display_);
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, window, False, NoEventMask, &close);
  XFlush(x);
}
