#include "support/stand_in_host.h"

#include <fstream>
#include <sstream>

namespace test_support {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  // std::getline yields no empty field after a final tab, so "arguments\ta\t" would give two
  // fields instead of three without this.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

}  // namespace

StandInHostRecord readStandInHostRecord(const std::string& path) {
  StandInHostRecord record;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const auto fields = splitTabs(line);
    if (fields.empty()) continue;
    if (fields[0] == "arguments") {
      record.arguments.insert(record.arguments.end(), fields.begin() + 1, fields.end());
    } else if (fields[0] == "message" && fields.size() == 5) {
      record.messages.push_back({.kind = std::stoull(fields[1]),
                                 .byteLength = static_cast<std::uint32_t>(std::stoul(fields[2])),
                                 .text = fields[3],
                                 .reply = std::stoll(fields[4])});
    } else if (fields[0] == "sigterm") {
      ++record.sigterms;
    }
  }
  return record;
}

}  // namespace test_support
