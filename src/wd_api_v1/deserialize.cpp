#include "wd_api_v1/deserialize.h"

#include <algorithm>
#include <regex>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/parsed_number.h"
#include "foundation/text_codec.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

namespace {

int64_t parseInteger(const std::string& source) {
  if (auto value = foundation::parseIntegerLiteral(source)) return *value;
  throw foundation::FormatException("Invalid radix-10 number", source);
}

double parseDouble(const std::string& source) {
  if (auto value = foundation::parseFloatLiteral(source)) return *value;
  throw foundation::FormatException("Invalid double", source);
}

struct Patterns {
  std::regex list{"^List<(.*)>$"};
  std::regex set{"^Set<(.*)>$"};
  std::regex map{"^Map<String,(.*)>$"};
};

const Patterns& patterns() {
  static const Patterns shared;
  return shared;
}

// Rows 1 to 7 of the switch; nothing when no row applies.
std::optional<std::any> decodeRow(const foundation::Json& value, const std::string& targetType) {
  if (targetType == "String") {
    if (value.is_string()) return std::any(value.get<std::string>());
    return std::any(foundation::jsonTextForm(value));
  }
  if (targetType == "int") {
    if (auto integer = foundation::jsonInteger(value)) return std::any(*integer);
    return std::any(parseInteger(foundation::jsonTextForm(value)));
  }
  if (targetType == "double") {
    if (value.is_number_float()) return std::any(value.get<double>());
    return std::any(parseDouble(foundation::jsonTextForm(value)));
  }
  if (targetType == "bool") {
    if (value.is_boolean()) return std::any(value.get<bool>());
    const std::string text = foundation::toLower(foundation::jsonTextForm(value));
    return std::any(text == "true" || text == "1");
  }
  if (const auto* decoder = typeRegistry().find(targetType)) return (*decoder)(value);

  std::smatch match;
  if (value.is_array() && std::regex_match(targetType, match, patterns().list)) {
    const std::string inner = match[1];
    AnyList list;
    list.reserve(value.size());
    for (const auto& element : value) list.push_back(_deserialize(element, inner));
    return std::any(std::move(list));
  }
  // The set row needs a set value, which decoded JSON never is.
  if (value.is_object() && std::regex_match(targetType, match, patterns().map)) {
    const std::string inner = match[1];
    AnyMap map;
    for (const auto& [key, element] : value.items()) map.emplace_back(key, _deserialize(element, inner));
    return std::any(std::move(map));
  }
  return std::nullopt;
}

ApiException wrapped(std::shared_ptr<const std::exception> inner, const std::optional<std::string>& trace) {
  return ApiException(500, "Exception during deserialization.", std::move(inner), trace.value_or(""));
}

}  // namespace

const TypeRegistry& typeRegistry() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerAllModels(r);
    return r;
  }();
  return registry;
}

std::any _deserialize(const foundation::Json& value, const std::string& targetType) {
  std::optional<std::any> result;
  try {
    result = decodeRow(value, targetType);
  } catch (const ApiException& e) {
    throw wrapped(std::make_shared<ApiException>(e), e.stackTrace());
  } catch (const foundation::FormatException& e) {
    throw wrapped(std::make_shared<foundation::FormatException>(e), e.stackTrace());
  } catch (const foundation::Exception& e) {
    throw wrapped(std::make_shared<foundation::Exception>(e), e.stackTrace());
  }
  if (!result) throw ApiException(500, "Could not find a suitable class for deserialization");
  return std::move(*result);
}

std::any deserialize(const std::string& text, std::string targetType) {
  std::erase(targetType, ' ');
  if (targetType == "String") return text;
  return _deserialize(foundation::parseJsonText(text), targetType);
}

}  // namespace wd_api_v1
