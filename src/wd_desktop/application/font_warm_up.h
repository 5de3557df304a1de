#pragma once
// The first text the login page measures makes fontconfig read its configuration and font caches, in the
// middle of building the page. FontWarmUp has that done on a thread of its own from the program's start,
// beside the libraries' loading and the window's start-up; where Qt does not use fontconfig it does nothing.

#include <thread>

namespace wd_desktop {

class FontWarmUp {
 public:
  FontWarmUp();
  // Joins the thread, when finish() has not.
  ~FontWarmUp();
  // Waits until the warm-up has returned. Called while the application object exists: a load of
  // fontconfig's configuration that returns after it has gone leaves 288 bytes that nothing frees.
  void finish();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread _thread;
};

}  // namespace wd_desktop
