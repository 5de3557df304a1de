#pragma once
// The process-wide dependency container: objects registered by type, looked up by type.
//
//   auto& locator = foundation::ServiceLocator::instance();
//   locator.registerSingleton<ConnectivityService>(std::make_shared<MockedConnectivityService>(...));
//   locator.registerLazySingleton<DashboardBloc>([] { return std::make_shared<DashboardBloc>(); });
//   locator.registerFactory<IRecentRecordsService>([] { return std::make_shared<RecentRecordsService>(); });
//   locator.get<ConnectivityService>()->isConnected();
//
// A singleton is the object given; a lazy singleton is built on its first lookup and kept; a factory builds a
// new object on every lookup. Each type is registered once. Only the event-loop thread uses the container.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace foundation {

class ServiceLocator {
 public:
  template <class T>
  using Builder = std::function<std::shared_ptr<T>()>;

  // The container of the process. The program resets it before its application object ends.
  static ServiceLocator& instance();

  ServiceLocator() = default;
  // Drops every registration, as reset() does.
  ~ServiceLocator();
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  // StateError when T is registered already; ArgumentError for no object or no builder.
  template <class T>
  void registerSingleton(std::shared_ptr<T> object) {
    if (!object) _throwArgumentError(typeid(T), "a singleton needs an object");
    _add(typeid(T), Kind::singleton, std::move(object), nullptr);
  }
  template <class T>
  void registerLazySingleton(Builder<T> build) {
    if (!build) _throwArgumentError(typeid(T), "a lazy singleton needs a builder");
    _add(typeid(T), Kind::lazySingleton, nullptr, [build = std::move(build)] { return build(); });
  }
  template <class T>
  void registerFactory(Builder<T> build) {
    if (!build) _throwArgumentError(typeid(T), "a factory needs a builder");
    _add(typeid(T), Kind::factory, nullptr, [build = std::move(build)] { return build(); });
  }

  // The object registered for T; StateError when nothing is registered for T, when a builder gives no
  // object, or when building a lazy singleton needs that very singleton. A builder's failure passes on, and
  // a lazy singleton whose builder failed is built again on the next lookup.
  template <class T>
  std::shared_ptr<T> get() {
    return std::static_pointer_cast<T>(_get(typeid(T)));
  }

  template <class T>
  bool isRegistered() const {
    return _entries.contains(std::type_index(typeid(T)));
  }

  // Drops the registration of T; nothing when there is none.
  template <class T>
  void unregister() {
    _unregister(typeid(T));
  }

  // Drops every registration; the objects held go in the reverse order of their registration.
  void reset();

 private:
  enum class Kind { singleton, lazySingleton, factory };
  struct Entry {
    Kind kind;
    std::shared_ptr<void> object;
    std::function<std::shared_ptr<void>()> build;
    uint64_t order = 0;
    bool building = false;
  };

  void _add(const std::type_info& type, Kind kind, std::shared_ptr<void> object,
            std::function<std::shared_ptr<void>()> build);
  std::shared_ptr<void> _get(const std::type_info& type);
  void _unregister(const std::type_info& type);
  [[noreturn]] static void _throwArgumentError(const std::type_info& type, const std::string& text);

  std::unordered_map<std::type_index, Entry> _entries;
  uint64_t _nextOrder = 0;
};

// The readable name of a type, for messages.
std::string typeName(const std::type_info& type);

}  // namespace foundation
