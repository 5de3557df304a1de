#pragma once
// Where the process runs: on the Windows desktop (every server call through the host socket) or not
// (HTTPS), and whether it runs under the test runner. Runtime tests, so that tests drive both roads.
// Also which of the build's endpoints (production, beta) the REST clients talk to.

#include <optional>
#include <string>
#include <string_view>

namespace pelmor_connection {

class ApiInfoHelper {
 public:
  ApiInfoHelper() = delete;

  // Set (to any value) by the test runner for every test executable.
  static constexpr std::string_view testRunnerVariable = "WD_TEST_RUNNER";
  // "1" makes a process off Windows take the desktop road (the demo against the stand-in host).
  static constexpr std::string_view desktopModeVariable = "WD_DESKTOP_MODE";

  // True when the process runs under the test runner.
  static bool isTest();
  // The override when one is set; otherwise false under the test runner, else true on Windows or when
  // the desktop-mode variable is "1".
  static bool isDesktop();
  // Forces isDesktop to a value (tests drive either road); nothing returns to the rules above.
  static void setDesktopOverride(std::optional<bool> value);

  // Whether the refreshing v0 client of the registered SorvaneApiClient talks to the production / beta
  // endpoint of the build (StateError when no client is registered).
  static bool isApi();
  static bool isBetaApi();
  // The same tests for a given base address: it is the endpoint's base address, or that followed by a path.
  static bool isApi(std::string_view baseAddress);
  static bool isBetaApi(std::string_view baseAddress);
};

}  // namespace pelmor_connection
