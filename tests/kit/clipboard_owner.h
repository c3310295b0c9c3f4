#pragma once
// Text on an X display's clipboard, as a program the user copied from holds it: a window of its
// own owns the CLIPBOARD selection and hands the text to whoever asks, until it is destroyed.
// No X11 type appears here (its macros clash with GoogleTest's names).

#include <atomic>
#include <string>
#include <thread>

class ClipboardOwner {
 public:
  // Connects to the display, takes the clipboard and starts answering requests for `text`;
  // owning() tells whether that worked.
  ClipboardOwner(const std::string& display, std::string text);
  // Stops answering and lets go of the clipboard.
  ~ClipboardOwner();
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  bool owning() const { return owning_; }

 private:
  // Answers selection requests until told to stop.
  void serve();

  void* display_ = nullptr;  // its own X connection (a Display*), used by the serving thread only
  unsigned long window_ = 0;
  std::string text_;
  bool owning_ = false;
  std::atomic<bool> stop_{false};
  std::thread server_;
};
