#pragma once
// Argument types for records that are built with named fields (designated initialisers):
//   Required<T>  a field that construction must give: leaving it out of the initialiser does not compile.
//   Given<T>     a copy-with argument: "not given" keeps the source's value, a given value (also a given
//                null, std::nullopt) replaces it.

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/model_fields.h"

namespace foundation {

namespace model {
template <class Rules, Model M>
struct Engine;
}  // namespace model

template <class T>
class Required {
 public:
  template <class U = T>
  requires(std::constructible_from<T, U&&> && !std::same_as<std::remove_cvref_t<U>, Required>)
      Required(U&& value)
      : _value(std::in_place, std::forward<U>(value)) {}

  const T& get() const { return *_value; }
  const T& operator*() const { return *_value; }
  const T* operator->() const { return &*_value; }

  bool operator==(const Required& other) const { return *_value == *other._value; }

 private:
  // Only a JSON reader starts from a blank value, and it fills every required field or fails.
  template <class Rules, model::Model M>
  friend struct model::Engine;
  Required() = default;

  std::optional<T> _value;
};

template <class T>
class Given {
 public:
  Given() = default;  // not given

  template <class U = T>
  requires(std::constructible_from<T, U&&> && !std::same_as<std::remove_cvref_t<U>, Given>) Given(U&& value)
      : _value(std::in_place, std::forward<U>(value)) {}

  bool isGiven() const { return _value.has_value(); }

  // Replaces target with the given value; leaves it alone when nothing was given.
  template <class Target>
  void applyTo(Target& target) const {
    if (_value) target = *_value;
  }

 private:
  std::optional<T> _value;
};

}  // namespace foundation
