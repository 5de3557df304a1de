/*
 * Checks ServiceLocator, a container keyed by type that hands out shared objects. A singleton is
 * given ready-made, a lazy singleton is built on its first lookup and kept, and a factory builds
 * anew on each lookup. The tests cover duplicate and null registrations, failing and self-needing
 * builders, unregister, reset with the order objects end in, and the single process-wide instance.
 */
#include "foundation/service_locator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors.h"

namespace {

using foundation::ServiceLocator;

// Virtual, so a lookup under the base type can show the derived behaviour.
struct Service {
  virtual ~Service() = default;
  virtual std::string name() const { return "base"; }
};
struct SpecialService : Service {
  std::string name() const override { return "special"; }
};
struct Board {
  int id = 0;
};
// Holds the board it was built with, as a card holder shares the one dashboard holder.
struct Card {
  std::shared_ptr<Board> board;
};
// Tells a list when it ends.
struct Noted {
  // The list lives outside, so the record of ends outlives the object.
  Noted(std::vector<std::string>* ended, std::string name) : ended(ended), name(std::move(name)) {}
  ~Noted() { ended->push_back(name); }
  std::vector<std::string>* ended;
  std::string name;
};
// Two distinct types, since the locator keys by type.
struct First : Noted {
  using Noted::Noted;
};
struct Second : Noted {
  using Noted::Noted;
};

TEST(ServiceLocator, SingletonsLazySingletonsAndFactories) {
  ServiceLocator locator;
  const auto special = std::make_shared<SpecialService>();
  locator.registerSingleton<Service>(special);

  int boardsBuilt = 0;
  locator.registerLazySingleton<Board>([&] {
    ++boardsBuilt;
    return std::make_shared<Board>(Board{boardsBuilt});
  });
  // The factory looks up Board itself, so building the first Card is what builds the lazy Board.
  locator.registerFactory<Card>([&locator] { return std::make_shared<Card>(Card{locator.get<Board>()}); });

  // Looked up under the registered type, the object keeps its own behaviour.
  EXPECT_EQ(locator.get<Service>(), special);
  EXPECT_EQ(locator.get<Service>()->name(), "special");

  EXPECT_EQ(boardsBuilt, 0);  // built on first lookup only
  const auto first = locator.get<Card>();
  const auto second = locator.get<Card>();
  EXPECT_NE(first, second);                // a factory builds anew every time
  EXPECT_EQ(first->board, second->board);  // the lazy singleton is built once and kept
  EXPECT_EQ(boardsBuilt, 1);
  EXPECT_EQ(locator.get<Board>()->id, 1);
}

// A missing type throws StateError naming the type, and a second registration of a type throws
// whatever its kind. A null object or builder throws ArgumentError and leaves nothing registered.
TEST(ServiceLocator, MissingAndDuplicateRegistrationsFailClearly) {
  ServiceLocator locator;
  try {
    locator.get<Board>();
    FAIL() << "no failure";
  } catch (const foundation::StateError& error) {
    EXPECT_NE(std::string(error.what()).find("Board"), std::string::npos) << error.what();
  }

  locator.registerSingleton<Board>(std::make_shared<Board>());
  EXPECT_THROW(locator.registerSingleton<Board>(std::make_shared<Board>()), foundation::StateError);
  EXPECT_THROW(locator.registerFactory<Board>([] { return std::make_shared<Board>(); }),
               foundation::StateError);

  EXPECT_THROW(locator.registerSingleton<Service>(nullptr), foundation::ArgumentError);
  EXPECT_THROW(locator.registerLazySingleton<Service>(nullptr), foundation::ArgumentError);
  EXPECT_FALSE(locator.isRegistered<Service>());

  // A builder that returns an empty pointer makes get throw rather than hand out null.
  locator.registerFactory<Card>([] { return std::shared_ptr<Card>(); });
  EXPECT_THROW(locator.get<Card>(), foundation::StateError);  // a builder that gives nothing
}

// A builder that throws leaves the lazy singleton unbuilt: the caller gets the exception and the
// next lookup calls the builder again.
TEST(ServiceLocator, FailingOrSelfNeedingLazySingletons) {
  ServiceLocator locator;
  int attempts = 0;
  locator.registerLazySingleton<Board>([&] {
    if (++attempts == 1) throw std::runtime_error("not yet");
    return std::make_shared<Board>(Board{attempts});
  });
  EXPECT_THROW(locator.get<Board>(), std::runtime_error);
  EXPECT_EQ(locator.get<Board>()->id, 2);  // built again after the failure, then kept
  EXPECT_EQ(locator.get<Board>()->id, 2);

  // Needing itself would recurse for ever.
  locator.registerLazySingleton<Card>([&locator] {
    locator.get<Card>();
    return std::make_shared<Card>();
  });
  // The builder's own lookup of Card ends in StateError instead of recursing.
  EXPECT_THROW(locator.get<Card>(), foundation::StateError);
}

// unregister drops one type and may be called with nothing registered. reset drops everything,
// ending objects newest first, and the locator then takes new registrations.
TEST(ServiceLocator, ResetAndUnregisterDropObjects) {
  std::vector<std::string> ended;
  ServiceLocator locator;
  locator.registerSingleton<First>(std::make_shared<First>(&ended, "first"));
  locator.registerLazySingleton<Second>([&] { return std::make_shared<Second>(&ended, "second"); });
  locator.get<Second>();
  locator.registerSingleton<Board>(std::make_shared<Board>());

  locator.unregister<Board>();
  EXPECT_FALSE(locator.isRegistered<Board>());
  locator.unregister<Board>();  // nothing to drop
  locator.registerSingleton<Board>(std::make_shared<Board>(Board{7}));
  EXPECT_EQ(locator.get<Board>()->id, 7);

  // Weak, so the test holds no share that would keep First alive past reset.
  const std::weak_ptr<First> first = locator.get<First>();
  locator.reset();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));  // the reverse order of registration
  EXPECT_FALSE(locator.isRegistered<First>());
  EXPECT_THROW(locator.get<Second>(), foundation::StateError);
  locator.registerSingleton<First>(std::make_shared<First>(&ended, "again"));  // usable again
  EXPECT_TRUE(locator.isRegistered<First>());
}

TEST(ServiceLocator, OneContainerPerProcess) {
  EXPECT_EQ(&ServiceLocator::instance(), &ServiceLocator::instance());
}

}  // namespace
