/*
 * Three events without fields, joined in one variant. Any two events of the same type compare
 * equal, and each gives a text form through toString.
 */
#pragma once
// The events of PelmorStateBloc; each fetches the host's state.

#include <string>
#include <variant>

namespace wd_desktop {

struct GetActiveUsersCounter {
  bool operator==(const GetActiveUsersCounter&) const = default;
  std::string toString() const;  // "PelmorStateEvent.getActiveUsersCounter()"
};

struct GetBackupStatus {
  bool operator==(const GetBackupStatus&) const = default;
  std::string toString() const;
};

struct GetLastBackupDateTime {
  bool operator==(const GetLastBackupDateTime&) const = default;
  std::string toString() const;
};

using PelmorStateEvent = std::variant<GetActiveUsersCounter, GetBackupStatus, GetLastBackupDateTime>;

}  // namespace wd_desktop
