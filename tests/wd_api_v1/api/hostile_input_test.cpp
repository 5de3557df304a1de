// Input no peer should send and bodies JSON cannot carry. An answer nested far too deep or holding a number
// beyond a double fails every operation as malformed text does, and the process lives on; a body with a text
// that is not UTF-8 or a number that is not finite fails before anything is sent.

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "endpoint_fixture.h"
#include "wd_api_v1/api/addresses_api.h"
#include "wd_api_v1/api/authorization_api.h"
#include "wd_api_v1/api/calendar_events_api.h"
#include "wd_api_v1/api/companies_api.h"
#include "wd_api_v1/api/default_api.h"
#include "wd_api_v1/api/documents_api.h"
#include "wd_api_v1/api/employees_api.h"
#include "wd_api_v1/api/global_settings_api.h"
#include "wd_api_v1/api/licenses_api.h"
#include "wd_api_v1/api/projects_api.h"
#include "wd_api_v1/api/search_api.h"
#include "wd_api_v1/api/system_api.h"

using foundation::DateTime;
using namespace wd_api_v1;

namespace {

using Client = std::shared_ptr<ApiClient>;

// Builds a TextCollection from a brace list; texts({}) gives an empty one, as getCompany passes
// below.
TextCollection texts(std::initializer_list<std::string> elements) { return std::vector<std::string>(elements); }

using test_support::discard;

// Each named call builds its API wrapper on the client it is handed and passes the call's result
// through discard, so one list can be run against every hostile answer.
std::vector<test_support::NamedCall<ApiClient>> operations() {
  // These models are captured by value ([=]) in the lambdas below, so each lambda holds its own
  // copy and stays usable after operations returns.
  const PostTokenModel token{PostTokenGrantTypeModel::password, "app", "s3cret", "L-1", "max", "pw", ""};
  const CredentialsModel credentials{"L-1", "max", "pw"};
  const HandleEmployeeActionModel action{.employeeAction = HandleEmployeeActionModelEmployeeActionEnum::reject};
  const PatchDocumentFormModel form{.editableFieldsValues = {{.fieldID = "F1", .fieldValue = "ja"}}};
  // The bounds are a week apart and are copied into the getCalendarEvents lambda the same way.
  const DateTime from = DateTime::utc(2024, 3, 4), to = DateTime::utc(2024, 3, 11);
  return {
      {"token", [=](Client c) { return discard(AuthorizationApi(c).token(token)); }},
      {"getServerInfo", [](Client c) { return discard(LicensesApi(c).getServerInfo("L-1")); }},
      {"getLicenseDetails", [](Client c) { return discard(SystemApi(c).getLicenseDetails()); }},
      {"getPELMORState", [](Client c) { return discard(SystemApi(c).getPELMORState()); }},
      {"verifyCredentials", [=](Client c) { return discard(DefaultApi(c).verifyCredentials(credentials)); }},
      {"getCompanies", [](Client c) { return discard(CompaniesApi(c).getCompanies(texts({"companyName"}))); }},
      {"getCompany", [](Client c) { return discard(CompaniesApi(c).getCompany("C1", texts({}))); }},
      {"getEmployees", [](Client c) { return discard(EmployeesApi(c).getEmployees()); }},
      {"getEmployee", [](Client c) { return discard(EmployeesApi(c).getEmployee("E1", texts({"name"}))); }},
      {"getProjects", [](Client c) { return discard(ProjectsApi(c).getProjects("C1")); }},
      {"getDocuments", [](Client c) { return discard(DocumentsApi(c).getDocuments("C1")); }},
      {"handleEmployeeAction",
       [=](Client c) { return discard(DocumentsApi(c).handleEmployeeAction("C1", "D1", action)); }},
      {"patchWorkOrderForm",
       [=](Client c) { return discard(DocumentsApi(c).patchWorkOrderForm("C1", "D1", form)); }},
      {"getAddresses", [](Client c) { return discard(AddressesApi(c).getAddresses("C1")); }},
      {"searchRecommended", [](Client c) { return discard(SearchApi(c).searchRecommended("C1")); }},
      {"getCalendarEventsSettings",
       [](Client c) { return discard(GlobalSettingsApi(c).getCalendarEventsSettings()); }},
      {"getCalendarEvents",
       [=](Client c) { return discard(CalendarEventsApi(c).getCalendarEvents("E1", from, to)); }},
  };
}

class HostileAnswerTest : public test_support::EndpointFixture {};

TEST_F(HostileAnswerTest, EveryOperationFailsToDecodeAsForMalformedText) {
  // The whole list goes to the fixture's check in one call, so each operation meets the same
  // answers.
  expectEveryCallRefusesHostileAnswers(operations());
}

TEST_F(HostileAnswerTest, BodiesJsonCannotCarryFailBeforeAnythingIsSent) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Only positionX changes between the three non-finite cases; the image's other fields stay
  // fixed.
  const auto formWith = [](double x) {
    return PatchDocumentFormModel{.images = {{.image = {.encodedImage = "QUJD", .positionX = x}}}};
  };
  // Capturing by reference is sound here because expectEveryCallFailsUnsent runs every case before
  // nan, infinity and formWith leave scope at the end of this test.
  const std::vector<test_support::NamedCall<ApiClient>> cases = {
      {"NaN", [&](Client c) { return discard(DocumentsApi(c).patchWorkOrderForm("C1", "D1", formWith(nan))); }},
      {"Infinity",
       [&](Client c) { return discard(DocumentsApi(c).patchWorkOrderForm("C1", "D1", formWith(infinity))); }},
      {"-Infinity",
       [&](Client c) { return discard(DocumentsApi(c).patchWorkOrderForm("C1", "D1", formWith(-infinity))); }},
      {"invalid UTF-8 in a text",
       [](Client c) {
         // The escaped bytes in rejectReason form no valid UTF-8, while the other fields are
         // valid.
         const HandleEmployeeActionModel action{
             .employeeAction = HandleEmployeeActionModelEmployeeActionEnum::reject, .rejectReason = "Gr\xFC\xDF"};
         return discard(DocumentsApi(c).handleEmployeeAction("C1", "D1", action));
       }},
      {"a cut UTF-8 sequence in a text",
       [](Client c) {
         // The fifth field ends in 0xC3, a UTF-8 lead byte whose continuation byte is missing; the
         // remaining fields keep their defaults.
         return discard(AuthorizationApi(c).token({PostTokenGrantTypeModel::password, "app", "s", "L-1", "M\xC3"}));
       }},
  };
  // All five must fail on the client side, with no request reaching the server.
  expectEveryCallFailsUnsent(cases);
}

}  // namespace
