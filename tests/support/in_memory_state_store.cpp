/*
 * Records are kept in a map whose transparent comparator lets `string_view` keys be looked up
 * without a copy, and parallel maps count reads and writes per key. `seed` and `record` bypass
 * both the counts and the failure switches.
 */
#include "support/in_memory_state_store.h"

#include "foundation/errors.h"

namespace test_support {

namespace {
// A key that was never read or written counts 0.
int countOf(const std::map<std::string, int, std::less<>>& counts, std::string_view key) {
  auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}
}  // namespace

std::optional<foundation::Json> InMemoryStateStore::read(std::string_view key) {
  // Counted before the failure check, so a read that throws still counts.
  ++_reads[std::string(key)];
  if (failReads) throw foundation::Exception("in-memory store: read failure");
  return record(key);
}

void InMemoryStateStore::write(std::string_view key, const foundation::Json& record) {
  // Checked first, so a failed write neither counts nor replaces the record.
  if (failWrites) throw foundation::Exception("in-memory store: write failure");
  ++_writes[std::string(key)];
  _records.insert_or_assign(std::string(key), record);
}

void InMemoryStateStore::seed(std::string_view key, foundation::Json record) {
  _records.insert_or_assign(std::string(key), std::move(record));
}

std::optional<foundation::Json> InMemoryStateStore::record(std::string_view key) const {
  auto found = _records.find(key);
  if (found == _records.end()) return std::nullopt;
  return found->second;
}

int InMemoryStateStore::writes(std::string_view key) const { return countOf(_writes, key); }
int InMemoryStateStore::reads(std::string_view key) const { return countOf(_reads, key); }

std::vector<std::string> InMemoryStateStore::keys() const {
  std::vector<std::string> out;
  for (const auto& entry : _records) out.push_back(entry.first);
  return out;
}

}  // namespace test_support
