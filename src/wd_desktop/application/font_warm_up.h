#pragma once
// The first text the login page measures makes fontconfig read its configuration and font caches, in the
// middle of building the page. FontWarmUp has that done on a thread of its own from the program's start,
// beside the libraries' loading and the window's start-up; where Qt does not use fontconfig it does nothing.

#include <thread>

namespace wd_desktop {

class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread _thread;
};

}  // namespace wd_desktop
