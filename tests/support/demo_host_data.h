#pragma once
// The sample host suite of the demo and the start-up test: the answers a host suite's socket server gives
// the companion, from the company list and the credential check to the dashboard's records and calendar.
//
//   FakeHostServer host;
//   test_support::installDemoData(host);
//   host.writeHalvornIni(directory);

#include <string>
#include <vector>

#include "support/fake_host_server.h"

namespace test_support {

struct DemoEmployee {
  std::string key;
  std::string name;
};

struct DemoData {
  // The companies offered, in order.
  static std::vector<std::string> companies();
  static std::vector<DemoEmployee> employees();
  // Every employee signs in with it.
  static constexpr const char* password = "demo";
  static constexpr const char* licenseNumber = "DEMO-4711";
  static constexpr const char* product = "Pelmor Lindar";
};

// The host's answer to one request of the companion; 404 for what the sample host does not know.
HostAnswer demoAnswer(const HostRequest& request);

// Answers every request by demoAnswer.
void installDemoData(FakeHostServer& host);

}  // namespace test_support
