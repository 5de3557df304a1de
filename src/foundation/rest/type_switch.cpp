/*
 * Decodes JSON, or text parsed as JSON, into a std::any by the name of a type. decodeRow tries the
 * four built-in names, then the registry, then the List and Map patterns, recursing through
 * decodeJsonByType for their elements. decodeJsonByType turns the failures it catches into the
 * package's exception with status 500, and reports a name that no row takes as a second 500.
 * decodeTextByType strips blanks from the name and hands "String" back unparsed.
 */
#include "foundation/rest/type_switch.h"

#include <algorithm>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_text.h"
#include "foundation/parsed_number.h"
#include "foundation/text_codec.h"

namespace foundation::rest {

namespace {

// An array or object never reads as a number; its text in the failure is cut short.
int64_t parseInteger(const foundation::Json& value) {
  if (value.is_structured()) {
    throw foundation::FormatException("Invalid radix-10 number", foundation::shortJsonTextForm(value));
  }
  // Scalars are parsed from their text form; text that parseIntegerLiteral rejects becomes a
  // FormatException, which decodeJsonByType wraps.
  const std::string source = foundation::jsonTextForm(value);
  if (auto integer = foundation::parseIntegerLiteral(source)) return *integer;
  throw foundation::FormatException("Invalid radix-10 number", source);
}

double parseDouble(const foundation::Json& value) {
  if (value.is_structured()) {
    throw foundation::FormatException("Invalid double", foundation::shortJsonTextForm(value));
  }
  const std::string source = foundation::jsonTextForm(value);
  if (auto number = foundation::parseFloatLiteral(source)) return *number;
  throw foundation::FormatException("Invalid double", source);
}

// Compiled once in a function-local static and shared by every call.
struct Patterns {
  std::regex list{"^List<(.*)>$"};
  std::regex set{"^Set<(.*)>$"};
  // Only a String key is taken, written without blanks: "Map<String,int>" matches with inner
  // "int", and decodeTextByType removes the blank from "Map<String, int>" before it gets here.
  std::regex map{"^Map<String,(.*)>$"};
};

const Patterns& patterns() {
  static const Patterns shared;
  return shared;
}

// Rows 1 to 7 of the switch; nothing when no row applies.
std::optional<std::any> decodeRow(const foundation::Json& value, const std::string& targetType,
                                  const TypeRegistry& registry, const ApiExceptionKind& failures) {
  // A JSON string gives its contents; any other value, an object included, gives its JSON text.
  if (targetType == "String") {
    if (value.is_string()) return std::any(value.get<std::string>());
    return std::any(foundation::jsonTextForm(value));
  }
  if (targetType == "int") {
    if (auto integer = foundation::jsonInteger(value)) return std::any(*integer);
    return std::any(parseInteger(value));
  }
  if (targetType == "double") {
    // Only a floating-point JSON number is taken directly; an integer such as 3 goes through
    // parseDouble on its text.
    if (value.is_number_float()) return std::any(value.get<double>());
    return std::any(parseDouble(value));
  }
  if (targetType == "bool") {
    if (value.is_boolean()) return std::any(value.get<bool>());
    // "TRUE" and "1" give true; any other text, "yes" included, gives false and never fails.
    const std::string text = foundation::toLower(foundation::jsonTextForm(value));
    return std::any(text == "true" || text == "1");
  }
  // The registry is consulted only after the four built-in names, so a registered "int" is never
  // reached; a decoder that yields an empty any is still a result.
  if (const auto* decoder = registry.find(targetType)) return (*decoder)(value);

  std::smatch match;
  // The greedy capture keeps nesting whole: "List<List<int>>" gives inner "List<int>". A List name
  // with a non-array value takes no row.
  if (value.is_array() && std::regex_match(targetType, match, patterns().list)) {
    const std::string inner = match[1];
    AnyList list;
    list.reserve(value.size());
    for (const auto& element : value) list.push_back(decodeJsonByType(element, inner, registry, failures));
    return std::any(std::move(list));
  }
  // The set row needs a set value, which decoded JSON never is.
  if (value.is_object() && std::regex_match(targetType, match, patterns().map)) {
    const std::string inner = match[1];
    AnyMap map;
    // Pairs are kept in a vector, in the order items() yields them.
    for (const auto& [key, element] : value.items()) {
      map.emplace_back(key, decodeJsonByType(element, inner, registry, failures));
    }
    return std::any(std::move(map));
  }
  return std::nullopt;
}

}  // namespace

std::any decodeJsonByType(const foundation::Json& value, const std::string& targetType,
                          const TypeRegistry& registry, const ApiExceptionKind& failures) {
  std::optional<std::any> result;
  std::shared_ptr<const std::exception> inner;
  std::optional<std::string> trace;
  // Only these three kinds are caught; any other exception leaves the function unchanged. An
  // ApiExceptionBase from a nested element is copied through failures and wrapped again.
  try {
    result = decodeRow(value, targetType, registry, failures);
  } catch (const ApiExceptionBase& e) {
    inner = failures.copy(e);
    trace = e.stackTrace();
  } catch (const foundation::FormatException& e) {
    inner = std::make_shared<foundation::FormatException>(e);
    trace = e.stackTrace();
  } catch (const foundation::Exception& e) {
    inner = std::make_shared<foundation::Exception>(e);
    trace = e.stackTrace();
  }
  // raise is called after the try block, so what it throws leaves this function instead of landing
  // in the handlers above.
  if (inner) failures.raise(500, "Exception during deserialization.", std::move(inner), trace.value_or(""));
  // An empty optional means no row applied, which differs from a decoder returning an empty any.
  if (!result) failures.raise(500, "Could not find a suitable class for deserialization");
  return std::move(*result);
}

std::any decodeTextByType(const std::string& text, std::string targetType, const TypeRegistry& registry,
                          const ApiExceptionKind& failures) {
  // "Map<String, List<int>>" becomes "Map<String,List<int>>", the form the patterns and the
  // registry expect.
  std::erase(targetType, ' ');
  if (targetType == "String") return text;
  return decodeJsonByType(foundation::parseJsonText(text), targetType, registry, failures);
}

}  // namespace foundation::rest
