#pragma once
// One running program per user and data folder. The running program holds a lock file in the data folder
// and listens on a local socket in the user's runtime folder, named after the data folder; a later start
// finds the lock held and asks the running one through the socket to bring its window to the front. A lock
// left by a program that ended without releasing it (a crash, kill -9) is taken over.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include <QLockFile>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace wd_desktop {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    ours,          // this process runs the program for the folder
    heldElsewhere, // a running program holds the folder
    unguarded,     // no lock can be made there (a read-only folder): the run goes on without one
  };

  // The lock file in the data folder.
  static constexpr const char* lockFileName = "wd_desktop.lock";

  explicit SingleInstance(std::filesystem::path dataFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder's lock and, with it, starts listening for later starts.
  Claim claim();
  // For a later start: asks the running program to bring its window to the front; true when it confirmed
  // within the bound.
  bool askToShowWindow(std::chrono::milliseconds bound);
  // What the running program does when a later start asks for its window.
  void onShowRequested(std::function<void()> show) { _show = std::move(show); }

  // The local socket of the folder's running program: in the user's runtime folder, named after a hash of
  // the folder's path.
  static QString serverName(const std::filesystem::path& dataFolder);

 private:
  void _answer();

  std::filesystem::path _dataFolder;
  QLockFile _lock;
  std::unique_ptr<QLocalServer> _server;
  std::function<void()> _show;
};

}  // namespace wd_desktop
