#pragma once
// What every app record header needs: named-field construction, copy-with arguments and the declarations
// of the common operations. The rules behind them are in app_model_rules.h (for .cpp files only).
//
// A record is an immutable class: its fields live in a private aggregate `Fields` (the engine's model:
// className, fieldTable()), construction takes a `Fields` by designated initialisers, and every field is
// read through a const accessor named like the field (lists as const references: read-only views).
//
//   class ErrorModel {
//    public:
//     struct Fields {
//       foundation::Required<std::string> errorMessage;   // required: must be given
//       std::optional<std::string> errorCode;              // optional: null when not given
//       static constexpr std::string_view className = "ErrorModel";
//       static constexpr auto fieldTable() {
//         namespace fm = foundation::model;
//         return std::tuple{fm::required("errorMessage", &Fields::errorMessage),
//                           fm::optional("errorCode", &Fields::errorCode)};
//       }
//     };
//     struct Changes {                                     // copy-with, only where the record has one
//       foundation::Given<std::optional<std::string>> errorCode;
//     };
//     explicit ErrorModel(Fields fields) : _fields(std::move(fields)) {}
//     const std::string& errorMessage() const { return *_fields.errorMessage; }
//     const std::optional<std::string>& errorCode() const { return _fields.errorCode; }
//     ErrorModel copyWith(Changes changes) const;
//     WD_APP_RECORD_OPERATIONS(ErrorModel)
//     WD_APP_RECORD_READER(ErrorModel)                     // only where the record has a JSON reader
//    private:
//     Fields _fields;                                      // the definitions below expect this name
//   };
//
//   // error_model.cpp
//   WD_APP_RECORD_DEFINE(ErrorModel)
//   WD_APP_RECORD_DEFINE_READER(ErrorModel)
//
//   ErrorModel error({.errorMessage = "m"});
//   error.copyWith({.errorCode = "c"});          // another code
//   error.copyWith({.errorCode = std::nullopt}); // code cleared
//   error.copyWith({});                          // an equal copy
//
// Field kinds: std::string, int64_t, double, bool, foundation::DateTime, an enum class with an enum table
// whose texts are the value names, another record, std::vector of records or texts. Required fields are
// Required<T>, optional ones std::optional<T> (an optional list: std::optional<std::vector<T>>, so a null
// list and an empty list stay different). Mark fields whose value is a secret with .redacted().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/record_arguments.h"

#define WD_APP_RECORD_OPERATIONS(ClassName)      \
  ::foundation::Json toJson() const;             \
  bool operator==(const ClassName& other) const; \
  int64_t hashCode() const;                      \
  std::string toString() const;

// Throws foundation::TypeError for input that is no JSON object, a missing required member or a member of
// the wrong type, foundation::ArgumentError for an unknown enum value name and foundation::FormatException
// for a date-time text that does not parse; never gives a partial record.
#define WD_APP_RECORD_READER(ClassName) static ClassName fromJson(const ::foundation::Json& value);
