// The clipboard held for a test: the answers to selection requests as the X conventions ask
// (TARGETS lists the forms, UTF8_STRING and STRING give the text).

#include "tests/kit/clipboard_owner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>

namespace {

// display_ is kept as a void pointer and is cast back to the Xlib Display here.
Display* ownersDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

ClipboardOwner::ClipboardOwner(const std::string& display, std::string text)
    : text_(std::move(text)) {
  Display* x = XOpenDisplay(display.c_str());
  // Without a display, nothing is created and no serving thread starts.
  if (x == nullptr) return;
  display_ = x;
  window_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(x, "CLIPBOARD", False);
  XSetSelectionOwner(x, clipboard, window_, CurrentTime);
  XSync(x, False);
  // The XSync above makes the ownership request reach the server before this check, so owning_
  // reflects the server's answer.
  owning_ = XGetSelectionOwner(x, clipboard) == window_;
  server_ = std::thread([this] { serve(); });
}

ClipboardOwner::~ClipboardOwner() {
  // serve checks stop_ at least every 5 ms while idle, so the join returns soon. The window and
  // display are closed only after the join, so the thread never uses a closed display.
  stop_ = true;
  if (server_.joinable()) server_.join();
  if (display_ != nullptr) {
    XDestroyWindow(ownersDisplay(display_), window_);
    XCloseDisplay(ownersDisplay(display_));
  }
}

void ClipboardOwner::serve() {
  Display* x = ownersDisplay(display_);
  const Atom targets = XInternAtom(x, "TARGETS", False);
  const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
  while (!stop_) {
    // Polling with XPending, rather than blocking in XNextEvent, lets the loop notice stop_.
    if (XPending(x) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    XEvent event{};
    XNextEvent(x, &event);
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // An old client names no property: the target itself is the place for the answer.
    reply.property = request.property != None ? request.property : request.target;
    if (request.target == targets) {
      const Atom forms[] = {targets, utf8, XA_STRING};
      XChangeProperty(x, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(forms), 3);
    } else if (request.target == utf8 || request.target == XA_STRING) {
      // The same text bytes answer both UTF8_STRING and STRING, in 8-bit format.
      XChangeProperty(x, request.requestor, reply.property, request.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text_.data()),
                      static_cast<int>(text_.size()));
    } else {
      // A reply with property None tells the requestor that this target is refused.
      reply.property = None;
    }
    // A reply goes out for every request, refused ones too, so no requestor waits without an
    // answer.
    XSendEvent(x, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(x);
  }
}
