#include "wd_desktop/application/os_key_store.h"

#include <utility>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <qt6keychain/keychain.h>

namespace wd_desktop {

namespace {

foundation::KeyStore::Answer failure(const QKeychain::Job& job) {
  return {.outcome = foundation::KeyStore::Outcome::unavailable,
          .problem = "the key store failed (" + std::to_string(static_cast<int>(job.error())) +
                     "): " + job.errorString().toStdString()};
}

// The thread the key store's jobs run on, with an object living in it; started on first use and ended
// with the application object.
QObject* keyStoreThread() {
  static QPointer<QObject> worker;
  if (worker) return worker;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return nullptr;
  auto* thread = new QThread();
  thread->setObjectName(QStringLiteral("key store"));
  auto* object = new QObject();
  object->moveToThread(thread);
  QObject::connect(thread, &QThread::finished, object, [object] { delete object; }, Qt::DirectConnection);
  QObject::connect(application, &QObject::destroyed, [thread] {
    thread->quit();
    thread->wait();
    delete thread;
  });
  thread->start();
  worker = object;
  return object;
}

// Runs the work on the key store's thread (here when there is none) and hands its answer to `done` from the
// event loop of the calling thread, unless `receiver` has ended by then.
void runOnKeyStoreThread(QObject* receiver,
                         std::function<void(std::function<void(foundation::KeyStore::Answer)>)> work,
                         std::function<void(foundation::KeyStore::Answer)> done) {
  QObject* worker = keyStoreThread();
  if (worker == nullptr) {
    work(std::move(done));
    return;
  }
  // The application object outlives the thread; the receiver is checked in the calling thread.
  QObject* application = QCoreApplication::instance();
  const QPointer<QObject> answerTo = receiver;
  auto deliver = [application, answerTo, done = std::move(done)](foundation::KeyStore::Answer answer) mutable {
    QMetaObject::invokeMethod(
        application,
        [answerTo, done = std::move(done), answer = std::move(answer)]() mutable {
          if (answerTo) done(std::move(answer));  // the receiver wipes the secret
        },
        Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(
      worker, [work = std::move(work), deliver = std::move(deliver)]() mutable { work(std::move(deliver)); },
      Qt::QueuedConnection);
}

}  // namespace

OsKeyStore::OsKeyStore(std::string service) : _service(std::move(service)), _answers(std::make_unique<QObject>()) {
  // The thread starts now: its set-up overlaps the caller's.
  keyStoreThread();
}

OsKeyStore::~OsKeyStore() = default;

void OsKeyStore::readSecret(const std::string& name, std::function<void(Answer)> done) {
  const QString service = QString::fromStdString(_service);
  const QString key = QString::fromStdString(name);
  runOnKeyStoreThread(
      _answers.get(),
      [service, key](std::function<void(Answer)> answer) {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [answer = std::move(answer)](QKeychain::Job* finished) {
          auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
          if (read->error() == QKeychain::NoError) {
            answer({.outcome = Outcome::found, .secret = read->textData().toStdString()});
          } else if (read->error() == QKeychain::EntryNotFound) {
            answer({.outcome = Outcome::missing});
          } else {
            answer(failure(*read));
          }
        });
        job->start();
      },
      std::move(done));
}

void OsKeyStore::writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) {
  const QString service = QString::fromStdString(_service);
  const QString key = QString::fromStdString(name);
  runOnKeyStoreThread(
      _answers.get(),
      [service, key, text = QString::fromStdString(secret)](std::function<void(Answer)> answer) mutable {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->setTextData(text);
        text.fill(QChar(u'0'));
        QObject::connect(job, &QKeychain::Job::finished, [answer = std::move(answer)](QKeychain::Job* finished) {
          if (finished->error() == QKeychain::NoError) {
            answer({.outcome = Outcome::found});
          } else {
            answer(failure(*finished));
          }
        });
        job->start();
      },
      std::move(done));
}

}  // namespace wd_desktop
