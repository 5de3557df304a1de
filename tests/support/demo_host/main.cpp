// The demo's host suite: the fake host socket server on loopback with the sample data, for the companion
// started on the desktop road (scripts/demo). Writes Halvorn.ini into the given directory, the companion's
// working directory, prints "ready" with the port once it listens, then one line per request.
//
// demo_host --directory DIR [--port N] [--drop-first-employee-list]
//
// --drop-first-employee-list: the connection is dropped in the middle of the answer to the first request
// for the employee list (a host that restarts while the companion starts).

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "support/demo_host_data.h"
#include "support/fake_host_server.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  const QString directoryOption = QStringLiteral("directory"), portOption = QStringLiteral("port"),
                dropOption = QStringLiteral("drop-first-employee-list");
  parser.addOptions(
      {{directoryOption, QStringLiteral("Where Halvorn.ini is written."), QStringLiteral("dir")},
       {portOption, QStringLiteral("The port to listen on (default: a free one)."), QStringLiteral("n")},
       {dropOption, QStringLiteral("Drop the connection while answering the first employee-list request.")}});
  parser.addHelpOption();
  parser.process(app);
  const QString directory = parser.value(directoryOption);
  if (directory.isEmpty() || !QDir().mkpath(directory)) {
    std::fprintf(stderr, "demo_host: give a directory with --directory\n");
    return 2;
  }

  test_support::FakeHostServer host(static_cast<uint16_t>(parser.value(portOption).toUInt()));
  if (host.port() == 0) {
    std::fprintf(stderr, "demo_host: cannot listen\n");
    return 1;
  }
  bool dropEmployeeList = parser.isSet(dropOption);
  host.setFallback([&dropEmployeeList](const test_support::HostRequest& request) {
    test_support::HostAnswer answer = test_support::demoAnswer(request);
    if (dropEmployeeList && request.path().ends_with("/employees")) {
      dropEmployeeList = false;
      std::printf("dropping the connection while answering ");
      answer.cutAfter(40).thenDrop();
    }
    std::printf("%s %s\n", request.method.c_str(), request.url.c_str());
    std::fflush(stdout);
    return answer;
  });
  host.writeHalvornIni(directory.toStdString());

  std::printf("ready port=%u directory=%s\n", static_cast<unsigned>(host.port()), qPrintable(directory));
  std::printf("sign in as one of:");
  for (const auto& employee : test_support::DemoData::employees()) std::printf(" %s", employee.key.c_str());
  std::printf(" with the password \"%s\"\n", test_support::DemoData::password);
  std::fflush(stdout);
  return app.exec();
}
