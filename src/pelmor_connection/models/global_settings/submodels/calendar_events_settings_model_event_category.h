/*
 * Holds one event category as three strings, each of which may be absent independently of the
 * others. Fields is both the constructor argument and the field table: fieldTable names each
 * member, marks all three optional and keeps declaration order. Accessors return references into
 * the stored Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One calendar event category; color is an RGB value in hexadecimal, with or without a leading "#".
class CalendarEventsSettingsModelEventCategory {
 public:
  struct Fields {
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> color;

    static constexpr std::string_view className = "CalendarEventsSettingsModelEventCategory";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("name", &Fields::name),
                        fm::optional("description", &Fields::description),
                        fm::optional("color", &Fields::color)};
    }
  };

  // No default constructor is declared in this class, so callers here build a category from a
  // complete Fields value.
  explicit CalendarEventsSettingsModelEventCategory(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& name() const { return _fields.name; }
  const std::optional<std::string>& description() const { return _fields.description; }
  // Returns the color text exactly as stored, so callers must handle both the "#" and the bare
  // form.
  const std::optional<std::string>& color() const { return _fields.color; }

  WD_APP_RECORD_OPERATIONS(CalendarEventsSettingsModelEventCategory)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
