#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The state of a project.
enum class ProjectStatus { active, pending, closed };

constexpr auto enumTable(ProjectStatus) {
  using E = ProjectStatus;
  return foundation::model::EnumTable<E, 3>{
      "ProjectStatus", {{{E::active, "active"}, {E::pending, "pending"}, {E::closed, "closed"}}}};
}

// Texts of project states: the host's code letters ("O", "W", "A", which v0 sends) and the names (which v1
// sends and both versions filter by). Lookups are exact and case-sensitive.
class ProjectStatusConverter {
 public:
  ProjectStatusConverter() = delete;

  // The state whose code letter or name equals the text; nothing for any other text and for nothing.
  static std::optional<ProjectStatus> getProjectStatus(std::optional<std::string_view> text);
  static std::string getString(ProjectStatus status);
  static std::optional<std::string> getString(std::optional<ProjectStatus> status);
  // The names of the states in their order; a name already given is not repeated.
  static std::vector<std::string> getStringSet(const std::vector<ProjectStatus>& statuses);
};

}  // namespace pelmor_connection
