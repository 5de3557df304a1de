#pragma once
// The desktop road inside one process, for the start-up test and the screenshots: the sample host suite
// on loopback with its Halvorn.ini in the working directory, and the stand-in host process as Kro.exe.
// Header only: its users link the desktop program's library, the other test programs do not.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>

#include "pelmor_connection/api_client/api_info_helper.h"
#include "support/demo_host_data.h"
#include "support/fake_host_server.h"
#include "support/stand_in_host.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/win32/exe_opener.h"

namespace test_support {

class DemoEnvironment {
 public:
  // The directory takes Halvorn.ini and becomes the working directory until the end; the host arguments go
  // before the ones the companion gives the stand-in host.
  explicit DemoEnvironment(const QString& directory, QStringList hostArguments = {}) {
    pelmor_connection::ApiInfoHelper::setDesktopOverride(true);
    installDemoData(_host);
    _host.writeHalvornIni(directory.toStdString());
    _previousDirectory = QDir::currentPath();
    QDir::setCurrent(directory);
    wd_desktop::ExeOpener::reset();
    wd_desktop::ExeOpener::setPlatform(std::make_shared<StandInHostPlatform>(std::move(hostArguments)));
    // Not this computer's name: the first employee is preselected.
    wd_desktop::EmployeeDropdown::setHostNameSource([] { return std::string("demo-pc"); });
  }

  // Closes a running stand-in host, kills the others it started and puts everything back.
  ~DemoEnvironment() {
    closeHost();
    wd_desktop::EmployeeDropdown::setHostNameSource({});
    wd_desktop::ExeOpener::reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
    QDir::setCurrent(_previousDirectory);
  }

  DemoEnvironment(const DemoEnvironment&) = delete;
  DemoEnvironment& operator=(const DemoEnvironment&) = delete;

  FakeHostServer& host() { return _host; }

  // Asks a running stand-in host to close and waits until its window has gone.
  static void closeHost(int waitMs = 10'000) {
    if (wd_desktop::ExeOpener::getKroHandle() == 0) return;
    wd_desktop::ExeOpener::closeKro();
    (void)QTest::qWaitFor([] { return wd_desktop::ExeOpener::getKroHandle() == 0; }, waitMs);
  }

 private:
  FakeHostServer _host;
  QString _previousDirectory;
};

}  // namespace test_support
