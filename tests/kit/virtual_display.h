#pragma once
// A private virtual X server (Xvfb) for the window tests, and a few direct X11 look-ups.

#include <sys/types.h>

#include <initializer_list>
#include <string>

class VirtualDisplay {
 public:
  // Starts Xvfb on a free display number; running() tells whether that worked.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return pid_ > 0 && !name_.empty(); }
  // The display name, e.g. ":99".
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Runs a program with these arguments (no shell) and gives its exit status, or -1.
int runProgram(const char* program, const std::initializer_list<const char*>& arguments);
