#include "wd_desktop/application/os_key_store.h"

#include <utility>

#include <qt6keychain/keychain.h>

namespace wd_desktop {

namespace {

foundation::KeyStore::Answer failure(const QKeychain::Job& job) {
  return {.outcome = foundation::KeyStore::Outcome::unavailable,
          .problem = "the key store failed (" + std::to_string(static_cast<int>(job.error())) +
                     "): " + job.errorString().toStdString()};
}

}  // namespace

OsKeyStore::OsKeyStore(std::string service) : _service(std::move(service)) {}

void OsKeyStore::readSecret(const std::string& name, std::function<void(Answer)> done) {
  auto* job = new QKeychain::ReadPasswordJob(QString::fromStdString(_service));
  job->setAutoDelete(true);
  job->setKey(QString::fromStdString(name));
  QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
    auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
    if (read->error() == QKeychain::NoError) {
      done({.outcome = Outcome::found, .secret = read->textData().toStdString()});
    } else if (read->error() == QKeychain::EntryNotFound) {
      done({.outcome = Outcome::missing});
    } else {
      done(failure(*read));
    }
  });
  job->start();
}

void OsKeyStore::writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) {
  auto* job = new QKeychain::WritePasswordJob(QString::fromStdString(_service));
  job->setAutoDelete(true);
  job->setKey(QString::fromStdString(name));
  job->setTextData(QString::fromStdString(secret));
  QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
    if (finished->error() == QKeychain::NoError) {
      done({.outcome = Outcome::found});
    } else {
      done(failure(*finished));
    }
  });
  job->start();
}

}  // namespace wd_desktop
