// Input no peer should send and bodies JSON cannot carry. An answer nested far too deep or holding a number
// beyond a double fails every operation as malformed text does, and the process lives on; a body with a text
// that is not UTF-8 or a number that is not finite fails before anything is sent.

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "endpoint_fixture.h"
#include "foundation/parsed_number.h"
#include "wd_api_v0/api/addresses_api.h"
#include "wd_api_v0/api/documents_api.h"
#include "wd_api_v0/api/employees_api.h"
#include "wd_api_v0/api/firms_api.h"
#include "wd_api_v0/api/projects_api.h"

using namespace wd_api_v0;

namespace {

using Client = std::shared_ptr<ApiClient>;

using test_support::discard;

// Builds one named call for each of eight endpoints, mixing GET operations with a POST and a PATCH
// that carry bodies. The lambdas that use `action` and `form` capture them by value (`[=]`), so
// the copies stay valid after this function returns and the list is run.
std::vector<test_support::NamedCall<ApiClient>> operations() {
  // Both bodies hold only finite numbers and ASCII text, so they pass the checks that the second
  // test in this file expects to fail. Any failure in these calls must then come from the answer.
  const HandleEmployeeActionModel action{.employeeAction = 3, .rejectReason = "no access"};
  const PatchDocumentFormModel form{.editableFieldsValues = {{.fieldID = "F1", .boolFieldValue = true}}};
  return {
      {"firmsFirmDocumentsV2Get", [](Client c) { return discard(DocumentsApi(c).firmsFirmDocumentsV2Get("F")); }},
      {"firmsFirmProjectsV2Get", [](Client c) { return discard(ProjectsApi(c).firmsFirmProjectsV2Get("F")); }},
      {"firmsFirmAddressesV2Get", [](Client c) { return discard(AddressesApi(c).firmsFirmAddressesV2Get("F")); }},
      {"firmsGet", [](Client c) { return discard(FirmsApi(c).firmsGet()); }},
      {"firmsFirmGet", [](Client c) { return discard(FirmsApi(c).firmsFirmGet("F")); }},
      {"employeesKeyGet", [](Client c) { return discard(EmployeesApi(c).employeesKeyGet("E1")); }},
      {"firmsFirmDocumentsKeyHandleEmployeeActionPost",
       [=](Client c) {
         return discard(DocumentsApi(c).firmsFirmDocumentsKeyHandleEmployeeActionPost("F", "D1", action));
       }},
      {"firmsFirmDocumentsKeyWorkOrderFormPatch",
       [=](Client c) { return discard(DocumentsApi(c).firmsFirmDocumentsKeyWorkOrderFormPatch("F", "D1", form)); }},
  };
}

// The fixture adds nothing; the server and every check it runs come from `EndpointFixture`.
class HostileAnswerTest : public test_support::v0::EndpointFixture {};

TEST_F(HostileAnswerTest, EveryOperationFailsToDecodeAsForMalformedText) {
  expectEveryCallRefusesHostileAnswers(operations());
}

TEST_F(HostileAnswerTest, BodiesJsonCannotCarryFailBeforeAnythingIsSent) {
  // Puts the given width into a single image, so the NaN case and the infinity case differ only in
  // that one `ParsedNumber`.
  const auto formWith = [](double width) {
    return PatchDocumentFormModel{.images = {{.encodedImage = "iVBO", .width = foundation::ParsedNumber(width)}}};
  };
  // The `[&]` lambdas capture `formWith` by reference. This holds only because `cases` is used
  // before this scope ends.
  const std::vector<test_support::NamedCall<ApiClient>> cases = {
      {"NaN in a parsed number",
       [&](Client c) {
         return discard(DocumentsApi(c).firmsFirmDocumentsKeyWorkOrderFormPatch(
             "F", "D1", formWith(std::numeric_limits<double>::quiet_NaN())));
       }},
      {"Infinity in a parsed number",
       [&](Client c) {
         return discard(DocumentsApi(c).firmsFirmDocumentsKeyWorkOrderFormPatch(
             "F", "D1", formWith(std::numeric_limits<double>::infinity())));
       }},
      {"invalid UTF-8 in a text",
       [](Client c) {
         // The byte 0xFF never occurs in well-formed UTF-8, so this one-byte reject reason is
         // invalid whatever bytes surround it.
         const HandleEmployeeActionModel action{.employeeAction = 3, .rejectReason = "\xFF"};
         return discard(DocumentsApi(c).firmsFirmDocumentsKeyHandleEmployeeActionPost("F", "D1", action));
       }},
  };
  expectEveryCallFailsUnsent(cases);
}

}  // namespace
