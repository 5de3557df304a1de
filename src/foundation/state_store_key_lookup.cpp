#include "foundation/state_store_key_lookup.h"

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <openssl/crypto.h>

#include "foundation/errors.h"
#include "foundation/logging.h"

namespace foundation {

namespace {

void wipe(std::string& text) {
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

struct StateStoreKeyLookup::Lookup {
  // Kept until the choice is made: the read and, for a new key, the write answer through it.
  std::shared_ptr<KeyStore> keyStore;
  bool asked = false;
  bool done = false;
  std::string keyText;  // the key store's key once done; empty when it gave none
  std::string problem;
  std::function<void()> onDone;

  ~Lookup() { wipe(keyText); }

  void finish(std::string text, std::string why) {
    done = true;
    keyText = std::move(text);
    problem = std::move(why);
    if (onDone) onDone();
  }
};

StateStoreKeyLookup::StateStoreKeyLookup(std::shared_ptr<KeyStore> keyStore, std::string name)
    : _lookup(std::make_shared<Lookup>()) {
  if (!keyStore) return;
  _lookup->asked = true;
  _lookup->keyStore = keyStore;
  const std::weak_ptr<Lookup> weak = _lookup;
  keyStore->readSecret(name, [weak, name](KeyStore::Answer answer) {
    const std::shared_ptr<Lookup> lookup = weak.lock();
    if (!lookup || lookup->done) {
      wipe(answer.secret);
      return;
    }
    switch (answer.outcome) {
      case KeyStore::Outcome::found:
        try {
          StateStoreKey::fromText(answer.secret);
          lookup->finish(std::move(answer.secret), {});
        } catch (const std::exception&) {
          wipe(answer.secret);
          lookup->finish({}, "the key store holds no valid key under the program's name");
        }
        return;
      case KeyStore::Outcome::missing: {
        // First start: a new key, used only once the key store keeps it.
        std::string text;
        try {
          StateStoreKey::random(text);
        } catch (const std::exception& error) {
          lookup->finish({}, error.what());
          return;
        }
        // The new key counts once the key store has confirmed it.
        lookup->keyStore->writeSecret(name, text, [weak, text](KeyStore::Answer written) mutable {
          const std::shared_ptr<Lookup> lookup = weak.lock();
          if (lookup && !lookup->done) {
            if (written.outcome == KeyStore::Outcome::found) {
              lookup->finish(std::move(text), {});
            } else {
              lookup->finish({}, "the key store did not keep the new key: " + written.problem);
            }
          }
          wipe(text);
        });
        wipe(text);
        return;
      }
      case KeyStore::Outcome::unavailable:
        lookup->finish({}, answer.problem.empty() ? "no key store is available" : answer.problem);
        return;
    }
  });
}

StateStoreKeyLookup::~StateStoreKeyLookup() = default;

bool StateStoreKeyLookup::waitForAnswer(std::chrono::milliseconds longest) {
  Lookup& lookup = *_lookup;
  if (!lookup.asked) return true;
  // An answer that came from another thread while this one was busy is already waiting in the queue.
  if (!lookup.done && QCoreApplication::instance() != nullptr) QCoreApplication::sendPostedEvents();
  if (!lookup.done && QCoreApplication::instance() != nullptr && longest.count() > 0) {
    QEventLoop loop;
    QTimer::singleShot(longest, &loop, &QEventLoop::quit);
    lookup.onDone = [&loop] { loop.quit(); };
    loop.exec();
    lookup.onDone = nullptr;
  }
  return lookup.done;
}

StateStoreKeyChoice StateStoreKeyLookup::result(std::chrono::milliseconds bound) {
  Lookup& lookup = *_lookup;
  if (!lookup.asked) {
    qCInfo(lcFoundation) << "state store: no key store is asked; the key comes from WD_STATE_STORE_KEY or the "
                            "build setting";
    return {.key = StateStoreKey::fromBuildSettings()};
  }
  waitForAnswer(bound);
  if (!lookup.done) lookup.finish({}, "the key store did not answer in time");
  // A late answer is dropped with the key store.
  lookup.keyStore.reset();

  if (!lookup.keyText.empty()) {
    StateStoreKeyChoice choice{.key = StateStoreKey::fromText(lookup.keyText), .fromKeyStore = true};
    wipe(lookup.keyText);
    try {
      choice.formerKey = StateStoreKey::fromBuildSettings();
    } catch (const std::exception&) {
      // No usable fallback key: nothing to move from.
    }
    return choice;
  }
  qCWarning(lcFoundation).noquote() << qtext("state store: the key store is not used (" + lookup.problem +
                                          "); the key comes from WD_STATE_STORE_KEY or the build setting");
  return {.key = StateStoreKey::fromBuildSettings()};
}

}  // namespace foundation
