// libFuzzer target: whatever a server answers, the v1 and v0 decoders of the list answers and of the large
// models, and the error-body reader, end in a value or in one of the two error roots: never a crash, never
// another exception.

#include <cstddef>
#include <cstdint>
#include <string>

#include <QLoggingCategory>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "foundation/rest/api_values.h"
#include "foundation/rest/type_switch.h"
#include "pelmor_connection/models/commons/error/error_model.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/model/address_list_model_v2.h"
#include "wd_api_v0/model/address_model.h"
#include "wd_api_v0/model/document_list_model_v2.h"
#include "wd_api_v0/model/document_model.h"
#include "wd_api_v0/model/employee_model_v2.h"
#include "wd_api_v0/model/error_model.h"
#include "wd_api_v0/model/firm_model.h"
#include "wd_api_v0/model/get_document_form_model.h"
#include "wd_api_v0/model/keys_model.h"
#include "wd_api_v0/model/project_list_model_v2.h"
#include "wd_api_v0/model/project_model.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/model/address_list_model.h"
#include "wd_api_v1/model/address_model.h"
#include "wd_api_v1/model/calendar_events_list_model.h"
#include "wd_api_v1/model/company_list_model.h"
#include "wd_api_v1/model/document_list_model.h"
#include "wd_api_v1/model/document_model.h"
#include "wd_api_v1/model/employees_model.h"
#include "wd_api_v1/model/error_model.h"
#include "wd_api_v1/model/get_document_form_model.h"
#include "wd_api_v1/model/license_details_model.h"
#include "wd_api_v1/model/project_list_model.h"
#include "wd_api_v1/model/project_model.h"
#include "wd_api_v1/model/recommended_search_model.h"

// The v1 client defines this category; the target leaves the client out.
Q_LOGGING_CATEGORY(lcApiV1, "wd.api.v1")

namespace {

using foundation::rest::TypeRegistry;

// Runs one decoding step; a failure under either root is an answer, anything else escapes to the fuzzer.
template <class F>
void decoding(F step) {
  try {
    step();
  } catch (const foundation::Exception&) {
  } catch (const foundation::ProgrammingError&) {
  }
}

// Decodes, then writes and prints what was decoded.
template <class M>
void roundTrip(const foundation::Json& value) {
  decoding([&] {
    if (auto model = M::fromJson(value)) {
      (void)foundation::toJsonText(model->toJson());
      (void)model->toString();
      (void)model->hashCode();
    }
  });
}

template <class... M>
TypeRegistry registryOf() {
  TypeRegistry registry;
  (registry.addModel<M>(), ...);
  return registry;
}

const TypeRegistry& v1Registry() {
  using namespace wd_api_v1;
  static const TypeRegistry registry =
      registryOf<CompanyListModel, EmployeesModel, ProjectListModel, DocumentListModel, AddressListModel,
                 CalendarEventsListModel, RecommendedSearchModel, DocumentModel, GetDocumentFormModel,
                 AddressModel, ProjectModel, LicenseDetailsModel, ErrorModel>();
  return registry;
}

const TypeRegistry& v0Registry() {
  using namespace wd_api_v0;
  static const TypeRegistry registry =
      registryOf<DocumentListModelV2, ProjectListModelV2, AddressListModelV2, KeysModel, FirmModel,
                 EmployeeModelV2, DocumentModel, GetDocumentFormModel, AddressModel, ProjectModel, ErrorModel>();
  return registry;
}

// The list answers and large models of both versions, a list and a map of one, and the scalar rows.
const char* const kV1Types[] = {
    "CompanyListModel",      "EmployeesModel",     "ProjectListModel",     "DocumentListModel",
    "AddressListModel",      "CalendarEventsListModel", "RecommendedSearchModel", "DocumentModel",
    "GetDocumentFormModel",  "AddressModel",       "ProjectModel",         "LicenseDetailsModel",
    "ErrorModel",            "List<DocumentModel>", "Map<String,ProjectModel>", "String", "int", "double", "bool",
};
const char* const kV0Types[] = {
    "DocumentListModelV2", "ProjectListModelV2", "AddressListModelV2",   "KeysModel",    "FirmModel",
    "EmployeeModelV2",     "DocumentModel",      "GetDocumentFormModel", "AddressModel", "ProjectModel",
    "ErrorModel",          "List<DocumentModel>", "Map<String,int>",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // The error-body reader: the body as text, then the error model, as the failure handler reads it.
  foundation::HttpResponse response;
  response.statusCode = 400;
  response.headers["content-type"] = "application/json";
  response.bodyBytes = bytes;
  std::string text;
  decoding([&] { text = foundation::rest::decodeErrorBodyBytes(response); });
  decoding([&] { (void)pelmor_connection::ErrorModel::fromJson(foundation::parseJsonText(text)); });

  const auto& v1Failures = foundation::rest::ApiExceptionKindOf<wd_api_v1::ApiException>::instance();
  const auto& v0Failures = foundation::rest::ApiExceptionKindOf<wd_api_v0::ApiException>::instance();
  for (const char* type : kV1Types) {
    decoding([&] { (void)foundation::rest::decodeTextByType(bytes, type, v1Registry(), v1Failures); });
  }
  for (const char* type : kV0Types) {
    decoding([&] { (void)foundation::rest::decodeTextByType(bytes, type, v0Registry(), v0Failures); });
  }

  foundation::Json value;
  try {
    value = foundation::parseJsonText(bytes);
  } catch (const foundation::FormatException&) {
    return 0;
  }
  roundTrip<wd_api_v1::DocumentListModel>(value);
  roundTrip<wd_api_v1::GetDocumentFormModel>(value);
  roundTrip<wd_api_v1::LicenseDetailsModel>(value);
  roundTrip<wd_api_v1::AddressListModel>(value);
  roundTrip<wd_api_v1::ProjectListModel>(value);
  roundTrip<wd_api_v0::DocumentListModelV2>(value);
  roundTrip<wd_api_v0::GetDocumentFormModel>(value);
  roundTrip<wd_api_v0::AddressListModelV2>(value);
  roundTrip<wd_api_v0::ProjectListModelV2>(value);
  return 0;
}
