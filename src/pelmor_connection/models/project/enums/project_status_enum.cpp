/*
 * Converts project states to and from text. Reading accepts either the host's code letter or the
 * state name; writing uses the enum's wire value. The optional overloads pass an absent value
 * through, and getStringSet builds on getString to produce a list without duplicate names.
 */
#include "pelmor_connection/models/project/enums/project_status_enum.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelmor_connection {

std::optional<ProjectStatus> ProjectStatusConverter::getProjectStatus(std::optional<std::string_view> text) {
  using E = ProjectStatus;
  // Six pairs, scanned linearly. For example, "W" and "pending" both give pending, while "w" or
  // "Pending" give nothing.
  static constexpr std::array<std::pair<std::string_view, E>, 6> texts{{{"O", E::active},
                                                                        {"W", E::pending},
                                                                        {"A", E::closed},
                                                                        {"active", E::active},
                                                                        {"pending", E::pending},
                                                                        {"closed", E::closed}}};
  if (!text) return std::nullopt;
  for (const auto& [known, status] : texts) {
    if (known == *text) return status;
  }
  return std::nullopt;
}

std::string ProjectStatusConverter::getString(ProjectStatus status) {
  // Writes the enum's wire value, not one of the code letters listed above.
  return std::string(foundation::model::wireValue(status));
}

std::optional<std::string> ProjectStatusConverter::getString(std::optional<ProjectStatus> status) {
  if (!status) return std::nullopt;
  // Delegates to the plain overload, so both overloads always produce the same text for a present
  // state.
  return getString(*status);
}

std::vector<std::string> ProjectStatusConverter::getStringSet(const std::vector<ProjectStatus>& statuses) {
  std::vector<std::string> names;
  for (const ProjectStatus status : statuses) {
    std::string name = getString(status);
    // The linear search keeps first-seen order. For example, [closed, active, closed] gives two
    // names, closed then active; with three states the result never holds more than three names.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace pelmor_connection
