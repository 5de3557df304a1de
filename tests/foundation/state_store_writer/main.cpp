// Writes the encrypted state store of a key until it is killed: the key's own file beside BASE (the single
// file of earlier versions), as the program opens it. The key comes from WD_STATE_STORE_KEY; FORMER_KEY, when
// given, is the key a key without a file migrates from. Each round writes "Counter" {n, pad} and then
// "Other" {n}, so a consistent file holds Other.n == Counter.n or Counter.n - 1. Prints "opening" before the
// store is opened (which may migrate records or move a damaged file aside), "ready" once it is open and
// "wrote N" after each round, N the store's file replacements so far. With HOLD_IN_WRITE=N in the
// environment, the N-th write from the open on stops once its temporary file is written, prints "holding"
// and waits to be killed.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "foundation/encrypted_file_store.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: state_store_writer BASE [FORMER_KEY]\n");
    return 2;
  }
  try {
    std::printf("opening\n");
    std::fflush(stdout);
    std::optional<foundation::StateStoreKey> former;
    if (argc == 3) former = foundation::StateStoreKey::fromText(argv[2]);
    const char* holdIn = std::getenv("HOLD_IN_WRITE");
    int writes = 0;
    const auto hold = [&, held = holdIn ? std::atoi(holdIn) : 0] {
      if (++writes != held) return;
      std::printf("holding\n");
      std::fflush(stdout);
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    };
    const auto store = foundation::openKeyStateStore(
        argv[1], foundation::StateStoreKey::fromBuildSettings(), former, {.beforeReplace = hold});
    int64_t n = 0;
    if (auto counter = store->read("Counter")) {
      n = (*counter)["n"].get<int64_t>();
      store->write("Other", foundation::Json{{"n", n}});  // finishes the round a killed writer left open
    }
    const std::string pad(64 * 1024, 'p');
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
      ++n;
      store->write("Counter", foundation::Json{{"n", n}, {"pad", pad}});
      store->write("Other", foundation::Json{{"n", n}});
      std::printf("wrote %zu\n", store->fileReplacements());
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "state_store_writer: %s\n", error.what());
    return 1;
  }
}
