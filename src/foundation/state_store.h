#pragma once
// Where persisted state holders keep their records: one JSON record per holder, keyed by its class name.

#include <optional>
#include <string_view>

#include "foundation/json_value.h"

namespace foundation {

class StateStore {
 public:
  virtual ~StateStore() = default;
  // The record under key; nothing when there is none. Throws when a record exists but cannot be read.
  virtual std::optional<Json> read(std::string_view key) = 0;
  // Replaces the record under key. Throws when it cannot be written.
  virtual void write(std::string_view key, const Json& record) = 0;
};

}  // namespace foundation
