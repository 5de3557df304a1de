#pragma once
// One running program per user and data folder. The running program keeps the lock of a lock file in the
// data folder and listens on a local socket in the user's runtime folder, named after the data folder; a
// later start finds the lock kept and asks the running one through the socket to bring its window to the
// front. A program that keeps it and does not answer within the wait keeps the later start out.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QLocalServer>
#include <QObject>
#include <QPointer>

#include "wd_desktop/application/lock_file.h"

class QLocalSocket;

namespace wd_desktop {

struct SingleInstanceOptions {
  // How long a connection to the running program may last: a later start waits no longer either.
  std::chrono::milliseconds connectionLimit{5000};
  LockFile::Pause between;  // tests hold a start up between two of its steps here
};

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    ours,          // this process runs the program for the folder
    shown,         // the running program brought its window to the front
    notAnswering,  // a program keeps the folder's lock and did not answer within the wait
    unguarded,  // no lock can be kept there (no lock file can be made or read, something else in its
                // place): the run goes on without one
  };

  // The lock file in the data folder.
  static constexpr const char* lockFileName = "wd_desktop.lock";

  explicit SingleInstance(std::filesystem::path dataFolder, SingleInstanceOptions options = {},
                          QObject* parent = nullptr);

  // Takes the folder's lock and, with it, starts listening for later starts. While a program keeps it, asks
  // whoever keeps it for its window, for at most `wait` in all.
  Claim claim(std::chrono::milliseconds wait);

  // What the running program does when a later start asks for its window: true when a window was shown.
  // Requests that came before are answered now; until then they wait.
  void onShowRequested(std::function<bool()> show);
  // The program's exit has begun: later starts get no answer any more (the lock stays until the end).
  void stopAnswering();

  // The local socket of the folder's running program: in the user's runtime folder, named after a hash of
  // the folder's path.
  static QString serverName(const std::filesystem::path& dataFolder);

 private:
  enum class Asked { shown, noAnswer };

  Claim _listen();
  Asked _askOnce(const std::chrono::steady_clock::time_point& deadline);
  void _accept();
  void _read(QLocalSocket* socket);
  void _serveWaiting();

  std::filesystem::path _dataFolder;
  LockFile _lock;
  std::chrono::milliseconds _connectionLimit;
  std::unique_ptr<QLocalServer> _server;
  std::function<bool()> _show;
  std::vector<QPointer<QLocalSocket>> _waiting;
};

}  // namespace wd_desktop
