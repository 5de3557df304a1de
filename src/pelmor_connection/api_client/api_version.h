#pragma once
// The server interface in use.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pelmor_connection {

enum class ApiVersion { v0, v1 };

// Every value in declaration order (the index of each is its position) with its name.
inline constexpr std::array<std::pair<ApiVersion, std::string_view>, 2> apiVersionNames{{
    {ApiVersion::v0, "v0"},
    {ApiVersion::v1, "v1"},
}};

// "v0" or "v1": the name that travels in socket paths and log lines.
std::string_view name(ApiVersion version);
// The value of that name; nothing for any other text.
std::optional<ApiVersion> apiVersionByName(std::string_view name);
// "ApiVersion." followed by the name.
std::string toString(ApiVersion version);

}  // namespace pelmor_connection
