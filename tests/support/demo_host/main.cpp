// The demo's host suite: the fake host socket server on loopback with the sample data, for the companion
// started on the desktop road (scripts/demo). Writes Halvorn.ini into the given directory, the companion's
// working directory, prints "ready" with the port once it listens, then one line per request.
//
// demo_host --directory DIR [--port N] [--drop-first-employee-list] [--lock FILE] [--serve FILE]
//           [--ready-fd N]
//
// --drop-first-employee-list: the connection is dropped in the middle of the answer to the first request
// for the employee list (a host that restarts while the companion starts).
// --lock FILE: keeps the lock of FILE while it runs (it ends at once where another process keeps it).
// --serve FILE: ends once no other process keeps a lock of FILE (the demo's programs keep a shared one),
// letting the --lock file go before it ends.
// --ready-fd N: closes the inherited descriptor N once it is ready (the demo hands its start lock over
// there).

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "support/demo_host_data.h"
#include "support/fake_host_server.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  const QString directoryOption = QStringLiteral("directory"), portOption = QStringLiteral("port"),
                dropOption = QStringLiteral("drop-first-employee-list"), lockOption = QStringLiteral("lock"),
                serveOption = QStringLiteral("serve"), readyFdOption = QStringLiteral("ready-fd");
  parser.addOptions(
      {{directoryOption, QStringLiteral("Where Halvorn.ini is written."), QStringLiteral("dir")},
       {portOption, QStringLiteral("The port to listen on (default: a free one)."), QStringLiteral("n")},
       {dropOption, QStringLiteral("Drop the connection while answering the first employee-list request.")},
       {lockOption, QStringLiteral("Keep the lock of this file while running."), QStringLiteral("file")},
       {serveOption, QStringLiteral("End once no other process keeps a lock of this file."),
        QStringLiteral("file")},
       {readyFdOption, QStringLiteral("Close this inherited descriptor once ready."), QStringLiteral("n")}});
  parser.addHelpOption();
  parser.process(app);
  const QString directory = parser.value(directoryOption);
  if (directory.isEmpty() || !QDir().mkpath(directory)) {
    std::fprintf(stderr, "demo_host: give a directory with --directory\n");
    return 2;
  }

  const auto openLockFile = [](const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  };
  int kept = -1;
  if (parser.isSet(lockOption)) {
    kept = openLockFile(parser.value(lockOption));
    if (kept < 0 || ::flock(kept, LOCK_EX | LOCK_NB) != 0) {
      std::fprintf(stderr, "demo_host: another demo host keeps %s\n", qPrintable(parser.value(lockOption)));
      return 1;
    }
  }
  const int served = parser.isSet(serveOption) ? openLockFile(parser.value(serveOption)) : -1;
  if (parser.isSet(serveOption) && served < 0) {
    std::fprintf(stderr, "demo_host: cannot open %s\n", qPrintable(parser.value(serveOption)));
    return 1;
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
  if (parser.isSet(readyFdOption)) ::close(parser.value(readyFdOption).toInt());

  QTimer servedWatch;
  if (served >= 0) {
    QObject::connect(&servedWatch, &QTimer::timeout, [served, kept] {
      if (::flock(served, LOCK_EX | LOCK_NB) != 0) return;
      // Whoever then finds the served file unlocked finds no demo host either.
      if (kept >= 0) ::close(kept);
      QCoreApplication::exit(0);
    });
    servedWatch.start(100);
  }
  return app.exec();
}
