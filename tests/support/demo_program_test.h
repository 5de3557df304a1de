#pragma once
// Tests of the whole desktop program in this process: the sample host on loopback with its Halvorn.ini in a
// temporary working directory, the stand-in host as Kro.exe, the state store in that directory and a watchdog
// that counts its ends instead of ending the test program. Header only, like the environment it sets up.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <memory>

#include "foundation/service_locator.h"
#include "support/demo_environment.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/start_up.h"

namespace test_support {

class DemoProgramTest : public testing::Test {
 protected:
  // Options of the sample host besides its working directory.
  virtual QStringList hostArguments() const { return {QStringLiteral("--busy-ms"), QStringLiteral("200")}; }

  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    environment = std::make_unique<DemoEnvironment>(directory.path(), hostArguments());
    wd_desktop::homePagePlugins() = {};
  }

  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget != started.window.get() && widget->isVisible()) widget->close();
    }
    DemoEnvironment::closeHost();
    started.window.reset();
    foundation::ServiceLocator::instance().reset();
    wd_desktop::homePagePlugins() = {};
    environment.reset();
  }

  std::filesystem::path storageDirectory() const {
    return std::filesystem::path(directory.filePath(QStringLiteral("support")).toStdString());
  }

  wd_desktop::DependencyOptions dependencyOptions() {
    return {.appClose = {.interval = std::chrono::milliseconds(20), .endProgram = [this] { ++programEnds; }}};
  }

  // Starts the program with the test's storage directory and dependencies.
  void startDemoProgram(wd_desktop::StartupOptions options = {}) {
    options.storageDirectory = storageDirectory();
    options.dependencies = dependencyOptions();
    started = wd_desktop::startApplication(std::move(options));
    ASSERT_NE(started.window, nullptr);
    ASSERT_NE(started.app, nullptr);
    ASSERT_NE(started.store, nullptr);
  }

  QTemporaryDir directory;
  std::unique_ptr<DemoEnvironment> environment;
  wd_desktop::StartedApplication started;
  int programEnds = 0;
};

}  // namespace test_support
