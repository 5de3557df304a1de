#pragma once
// Opens a web address with the platform's default handler (the default browser).

#include <functional>
#include <string>

#include <QCoroTask>
#include <QUrl>

namespace vidarivoz {

class UrlLauncher {
 public:
  UrlLauncher() = delete;

  // Asks the platform to open the address: true when it took it.
  using Opener = std::function<bool(const QUrl& address)>;

  // Completes once the platform has been asked. An address that is no absolute address, or that the
  // platform does not open, goes to the crash reporter (nothing on the desktop road) and nowhere else.
  static QCoro::Task<> launchURL(std::string address);

  // Replaces the platform's opener (QDesktopServices); an empty function puts it back.
  static void setOpener(Opener opener);
};

}  // namespace vidarivoz
