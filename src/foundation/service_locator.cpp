/*
 * Implements the locator's registry: each registration becomes an Entry in a map keyed by
 * std::type_index and gets a rising order number. A lookup returns the held object or runs the
 * entry's builder, and keeps the result only for a lazy singleton. The order number lets a lookup
 * tell whether its entry is still the same registration after the builder ran, and sets the order
 * in which reset() releases objects.
 */
#include "foundation/service_locator.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef __GNUG__
#include <cxxabi.h>
#endif

#include "foundation/errors.h"

namespace foundation {

std::string typeName(const std::type_info& type) {
#ifdef __GNUG__
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so std::free releases it; a nonzero status falls
  // back to the raw name.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  if (status == 0 && readable) return readable.get();
#endif
  return type.name();
}

ServiceLocator& ServiceLocator::instance() {
  static ServiceLocator locator;
  return locator;
}

ServiceLocator::~ServiceLocator() { reset(); }

void ServiceLocator::_add(const std::type_info& type, Kind kind, std::shared_ptr<void> object,
                          std::function<std::shared_ptr<void>()> build) {
  const std::type_index key(type);
  if (_entries.contains(key)) {
    throw StateError("The service locator already holds a registration of type " + typeName(type));
  }
  // The order stamp rises with each registration, including one that follows an unregister of the
  // same type.
  _entries.emplace(key, Entry{kind, std::move(object), std::move(build), _nextOrder++});
}

std::shared_ptr<void> ServiceLocator::_get(const std::type_info& type) {
  const std::type_index key(type);
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    throw StateError("No object of type " + typeName(type) + " is registered in the service locator");
  }
  Entry& entry = it->second;
  if (entry.object) return entry.object;
  if (entry.building) {
    throw StateError("Building the object of type " + typeName(type) + " needs that object itself");
  }

  // The builder may register, look up or drop other types; find the entry again afterwards.
  const auto build = entry.build;
  const uint64_t order = entry.order;
  // Example: an entry of order 3 whose builder unregisters and re-registers its type leaves an
  // entry of order 7, so this returns null and the result is returned but not cached.
  const auto sameEntry = [this, &key, order]() -> Entry* {
    auto found = _entries.find(key);
    return found != _entries.end() && found->second.order == order ? &found->second : nullptr;
  };
  // Set before the builder runs so a nested lookup of the same type throws instead of recursing.
  entry.building = true;
  std::shared_ptr<void> object;
  try {
    object = build();
  } catch (...) {
    if (Entry* same = sameEntry()) same->building = false;
    throw;
  }
  Entry* same = sameEntry();
  if (same) same->building = false;
  if (!object) throw StateError("The builder of type " + typeName(type) + " gave no object");
  if (same && same->kind == Kind::lazySingleton) same->object = object;
  return object;
}

void ServiceLocator::_unregister(const std::type_info& type) {
  auto node = _entries.extract(std::type_index(type));
  // The object goes after the container no longer lists it.
}

void ServiceLocator::reset() {
  std::vector<Entry> entries;
  entries.reserve(_entries.size());
  // The map is emptied before any object is released, so destructors that use the locator see no
  // registrations.
  for (auto& [key, entry] : std::exchange(_entries, {})) entries.push_back(std::move(entry));
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order > b.order; });
  for (Entry& entry : entries) entry.object.reset();
}

void ServiceLocator::_throwArgumentError(const std::type_info& type, const std::string& text) {
  throw ArgumentError(text + " (" + typeName(type) + ")");
}

}  // namespace foundation
