/*
 * Rebuilds queued request records from their stored JSON text. One template parses the text,
 * requires a top-level object and hands that object to the record's own fromJson. The two public
 * functions only choose the record type.
 */
#include "pelmor_connection/models/waiting_request/conversions/parse_to_companion.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"

namespace pelmor_connection {

namespace {
template <class Record>
Record parseQueuedRequestModel(std::string_view requestModel) {
  const foundation::Json value = foundation::parseJsonText(requestModel);
  // An array or a scalar fails here with the record's name, before fromJson ever sees it.
  if (!value.is_object()) {
    throw foundation::TypeError(std::string(Record::Fields::className) + ": expected a JSON object, got " +
                                value.type_name());
  }
  return Record::fromJson(value);
}
}  // namespace

namespace ParseToCompanion {

HandleEmployeeActionModel toHandleEmployeeActionModel(std::string_view requestModel) {
  return parseQueuedRequestModel<HandleEmployeeActionModel>(requestModel);
}

PatchWorkOrderFormModel toPatchWorkOrderFormModel(std::string_view requestModel) {
  return parseQueuedRequestModel<PatchWorkOrderFormModel>(requestModel);
}

}  // namespace ParseToCompanion

}  // namespace pelmor_connection
