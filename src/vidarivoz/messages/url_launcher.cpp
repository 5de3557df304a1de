/*
 * Opens a web address through a replaceable opener, which is QDesktopServices unless setOpener has
 * installed another. A bad address or a refused open goes to the crash reporter, never to the
 * caller.
 */
#include "vidarivoz/messages/url_launcher.h"

#include <QDesktopServices>

#include "foundation/errors.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"

namespace vidarivoz {

namespace {

UrlLauncher::Opener& installedOpener() {
  // One opener for the whole program; it stays empty until setOpener fills it.
  static UrlLauncher::Opener opener;
  return opener;
}

void open(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  // Strict parsing; a relative address such as "help/setup" is rejected here.
  if (!url.isValid() || url.isRelative())
    throw foundation::FormatException("No absolute web address", address);
  const auto& opener = installedOpener();
  // An opener that returns false is treated the same as a platform refusal.
  const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
  if (!opened) throw foundation::Exception("Could not launch " + address);
}

}  // namespace

QCoro::Task<> UrlLauncher::launchURL(std::string address) {
  try {
    open(address);
  } catch (const std::exception& error) {
    CrashReporter::report(error, "UrlLauncher.launchURL");
  }
  // The task has no suspension point, so all of the work is done before launchURL returns.
  co_return;
}

void UrlLauncher::setOpener(Opener opener) { installedOpener() = std::move(opener); }

}  // namespace vidarivoz
