#pragma once
// A state store in memory, for tests: seed records, read what holders wrote, count writes, make reads or
// writes fail.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/state_store.h"

namespace test_support {

class InMemoryStateStore : public foundation::StateStore {
 public:
  std::optional<foundation::Json> read(std::string_view key) override;
  void write(std::string_view key, const foundation::Json& record) override;

  // Puts a record as if an earlier run had written it; counts no write.
  void seed(std::string_view key, foundation::Json record);
  std::optional<foundation::Json> record(std::string_view key) const;
  int writes(std::string_view key) const;
  int reads(std::string_view key) const;
  // The keys of every record held, in order.
  std::vector<std::string> keys() const;

  bool failReads = false;   // reads throw foundation::Exception
  bool failWrites = false;  // writes throw foundation::Exception and keep nothing

 private:
  std::map<std::string, foundation::Json, std::less<>> _records;
  std::map<std::string, int, std::less<>> _writes;
  std::map<std::string, int, std::less<>> _reads;
};

}  // namespace test_support
