/*
 * Checks how ErrorCodes turns a failed API call into dialog texts and an error model. Each test
 * builds an IApiException from an HTTP status and a message text, usually a JSON error body, and
 * compares the result with translated keys. An error code in the body picks the texts when there
 * is one; otherwise the status supplies a default code. One test sets process-wide state holders
 * through useStateHolders and clears them at its end, so the other tests run without them.
 */
#include "vidarivoz/api_exception/error_codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/in_memory_state_store.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace {

using pelmor_connection::IApiException;
using vidarivoz::ErrorCodes;
using vidarivoz::translated;

// The status and optional message as the API layer reports them; std::nullopt models a failure
// that came with no text at all.
IApiException failure(int code, std::optional<std::string> message) {
  return IApiException(wd_api_v1::ApiException(code, std::move(message)));
}

// Builds the error body with the given message and code through the connection layer's own helper,
// so the tests do not spell out its field names.
std::string body(const std::string& errorMessage, std::optional<std::string> errorCode) {
  return pelmor_connection::errorBodyJson(errorMessage, errorCode);
}

// One row of the dialog table: the failure fed in, the translation keys expected for message,
// header and details, and whether a setup help link must appear.
struct DialogCase {
  const char* name;
  int code;
  std::optional<std::string> message;
  const char* messageKey;
  const char* headerKey;   // "" for none
  const char* detailsKey;  // "" for none
  bool setupHelpLink;
};

// The rows show the order of choice: a non-empty string code decides alone, so "Forbidden", which
// differs only in case, gives the unknown-error texts and not the 403 texts. An empty, missing or
// non-string code, or a message that is no JSON object with errorMessage, falls back to the
// status: 403 with errorCode 7 becomes forbidden and shows the missing-rights text with its link.
TEST(ErrorCodes, ChoosesTheDialogTextsByErrorCodeElseByTheStatus) {
  const std::vector<DialogCase> cases = {
      {"empty code falls back to the status", 404, body("x", ""),
       "The_requested_data_could_not_be_found_in_Pelmor_Choose_another_data", "", "", false},
      {"codes compare case-sensitively", 403, body("x", "Forbidden"), "Unknown_error",
       "Something_ran_unexpectedly", "", false},
      {"no internet", 1, body("", "no_internet_error"),
       "No_internet_connection_Establish_An_intetnet_connection", "", "", false},
      {"bad gateway carries the details", 502, body("x", std::nullopt),
       "No_connection_to_the_Pelmor_Webservice_Please_contact_admin", "", "No_connection_common_reasons",
       false},
      {"a status outside the table", 405, body("x", std::nullopt),
       "Internal_server_problem_Close_the_app_and_inform_Wendrake", "Something_ran_unexpectedly", "", false},
      {"ignore code 2", 2, body("x", std::nullopt),
       "Internal_server_problem_Close_the_app_and_inform_Wendrake", "Something_ran_unexpectedly", "", false},
      {"unauthorised without code", 401, body("x", std::nullopt),
       "Username_and_login_data_do_not_match_Enter_correct_login_data", "", "", false},
      {"missing rights carry the link", 200, body("x", "access_no_scope"), "general_missing_rights", "", "",
       true},
      {"unregistered device carries the link", 200, body("x", "authorization_device_not_registered"),
       "Current_device_is_not_registered_to_use_with_Wendrake", "", "", true},
      {"program path shares a row", 500, body("x", "sorvane_invalid_PELMOR_program_path"),
       "sorvane_additional_lib_failed", "", "", false},
      {"data path shares a row", 500, body("x", "sorvane_invalid_PELMOR_data_path"),
       "sorvane_additional_lib_failed", "", "", false},
      {"search cache shares a row", 500, body("x", "sorvane_search_cache_failed"),
       "platform_initialization_cache_failed", "", "", false},
      {"gateway time-out has a header", 504, body("x", std::nullopt),
       "Aborted_due_to_too_long_response_time_Try_again_later", "Something_ran_unexpectedly", "", false},
      {"last row", 409, body("x", "time_tracking_employee_cannot_be_used"),
       "time_tracking_entry_employee_cannot_be_used", "", "", false},
      {"conflict", 409, body("x", std::nullopt), "Internal_data_problem_Quit_the_app_and_restart_it",
       "Something_ran_unexpectedly", "", false},
      {"code beats status", 404, body("x", "ed_wrong_db"),
       "Unknown_database_error_Close_the_app_and_inform_Wendrake", "Something_ran_unexpectedly", "", false},
      // Messages that are no JSON error body: read as text, coded by the status.
      {"proxy HTML page", 502, std::string("<html><body><h1>502 Bad Gateway</h1></body></html>"),
       "No_connection_to_the_Pelmor_Webservice_Please_contact_admin", "", "No_connection_common_reasons",
       false},
      {"plain text", 500, std::string("Internal Server Error"),
       "Internal_server_problem_Close_the_app_and_inform_Wendrake", "Something_ran_unexpectedly", "", false},
      {"empty text", 401, std::string(""), "Username_and_login_data_do_not_match_Enter_correct_login_data",
       "", "", false},
      {"JSON list", 404, std::string(R"([{"errorCode":"forbidden"}])"),
       "The_requested_data_could_not_be_found_in_Pelmor_Choose_another_data", "", "", false},
      {"object without errorMessage", 404, std::string(R"({"errorCode":"forbidden"})"),
       "The_requested_data_could_not_be_found_in_Pelmor_Choose_another_data", "", "", false},
      {"code of the wrong type", 403, std::string(R"({"errorMessage":"x","errorCode":7})"),
       "general_missing_rights", "", "", true},
      {"malformed JSON", 0, std::string(R"({"errorMessage":)"), "Unknown_error", "Something_ran_unexpectedly",
       "", false},
  };
  for (const auto& c : cases) {
    // Names the row in any failure report, since all rows share one test.
    SCOPED_TRACE(c.name);
    IApiException exception = failure(c.code, c.message);
    const vidarivoz::IApiExceptionMessage texts = ErrorCodes::getApiExceptionMessage(exception);
    EXPECT_EQ(texts.message(), translated(c.messageKey));
    // An empty key in the row stands for no text, so the expected value is then the empty string,
    // not a translation of an empty key.
    EXPECT_EQ(texts.header(), std::string(c.headerKey).empty() ? "" : translated(c.headerKey));
    EXPECT_EQ(texts.details(), std::string(c.detailsKey).empty() ? "" : translated(c.detailsKey));
    // ASSERT rather than EXPECT: on a mismatch the test stops before the optional is dereferenced
    // below.
    ASSERT_EQ(texts.setupInstructionsUrl().has_value(), c.setupHelpLink);
    if (c.setupHelpLink) {
      EXPECT_EQ(texts.setupInstructionsUrl()->text().text, translated("Setup_help"));
      EXPECT_TRUE(texts.setupInstructionsUrl()->text().underline);
    }
    // Choosing the texts leaves a message that was present unchanged, unlike the missing message
    // in the next test.
    EXPECT_EQ(exception.messageText(), c.message) << "the message stays as it came";
  }
}

TEST(ErrorCodes, AnExceptionWithoutMessageGetsTheUnexpectedErrorMessage) {
  IApiException exception = failure(404, std::nullopt);
  const auto texts = ErrorCodes::getApiExceptionMessage(exception);
  EXPECT_EQ(texts.message(), translated("Unknown_error"));
  EXPECT_EQ(texts.header(), translated("Something_ran_unexpectedly"));
  // The missing message is filled in on the exception itself with an unknown_error body carrying
  // the translated text, so the error model read afterwards returns that message and code.
  EXPECT_EQ(exception.messageText(), body(translated("Unknown_error"), "unknown_error"));

  const pelmor_connection::ErrorModel model = ErrorCodes::getErrorModelFromApiException(exception);
  EXPECT_EQ(model.errorMessage(), translated("Unknown_error"));
  EXPECT_EQ(model.errorCode(), "unknown_error");
}

TEST(ErrorCodes, ErrorBodyKeepsTheMessageAndFillsTheCode) {
  IApiException coded = failure(500, body("Fehler", "database_save_failed"));
  EXPECT_EQ(ErrorCodes::getErrorModelFromApiException(coded),
            pelmor_connection::ErrorModel({.errorMessage = "Fehler", .errorCode = "database_save_failed"}));

  // Without a code in the body, the code comes from the status table (423 gives locked) while the
  // server's message is kept.
  IApiException uncoded = failure(423, body("Satz gesperrt", std::nullopt));
  EXPECT_EQ(ErrorCodes::getErrorModelFromApiException(uncoded),
            pelmor_connection::ErrorModel({.errorMessage = "Satz gesperrt", .errorCode = "locked"}));

  // A message that is not JSON becomes the error message unchanged, with bad_gateway taken from
  // status 502.
  IApiException html = failure(502, "<html>Bad Gateway</html>");
  EXPECT_EQ(ErrorCodes::getErrorModelFromApiException(html),
            pelmor_connection::ErrorModel(
                {.errorMessage = "<html>Bad Gateway</html>", .errorCode = "bad_gateway"}));
}

// Statuses outside the named ones, here 2, 405, 503 and -1, each map to internal_server_error; 0
// and 1 have codes of their own.
TEST(ErrorCodes, DefaultCodeByStatus) {
  const std::vector<std::pair<int, const char*>> cases = {
      {0, "unknown_error"},
      {1, "no_internet_error"},
      {2, "internal_server_error"},
      {400, "bad_request"},
      {401, "unauthorized"},
      {403, "forbidden"},
      {404, "not_found"},
      {405, "internal_server_error"},
      {409, "conflict"},
      {412, "precondition_failed"},
      {423, "locked"},
      {500, "internal_server_error"},
      {501, "not_implemented"},
      {502, "bad_gateway"},
      {503, "internal_server_error"},
      {504, "gateway_timeout"},
      {-1, "internal_server_error"},
  };
  for (const auto& [status, code] : cases) {
    EXPECT_EQ(ErrorCodes::getDefaultErrorCodeForHttpStatus(status), code) << status;
  }
}

// The value is what lies between the key and the ";" that ends it, without the closing quote. It
// is empty when no ";" follows, when the value is empty, or when ";" comes right after the key.
// Non-ASCII text comes back unchanged.
TEST(ErrorCodes, ValueExtractionFromTheServerMessage) {
  const std::string locked = "Datensatz gesperrt UserName:'MAYER';WorkStation:'PC-07';";
  struct Case {
    const char* key;
    std::string text;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"UserName:'", locked, "MAYER"},
      {"WorkStation:'", locked, "PC-07"},
      {"UserName:'", "no user here;", ""},
      {"UserName:'", "UserName:'MAYER' without end", ""},
      {"UserName:'", "UserName:'';", ""},
      {"UserName:'", "UserName:';WorkStation:'PC-07';", ""},  // ";" right after the key
      {"UserName:'", "UserName:'A';", "A"},
      {"UserName:'", "UserName:'Ä Ö';", "Ä Ö"},
      {"UserName:'", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorCodes::getDataFromErrorMessage(c.key, c.text), c.value) << c.text;
  }
}

// Status 423 with both a user and a workstation value gives the locked text, with the user as
// first argument and the workstation as second; the find order checks that.
TEST(ErrorCodes, LockedDataNamesUserAndWorkstationWhenBothAreGiven) {
  IApiException both = failure(423, body("Gesperrt UserName:'MAYER';WorkStation:'PC-07';", std::nullopt));
  const std::string lockedText = ErrorCodes::getApiExceptionMessage(both).message();
  EXPECT_EQ(lockedText, translated("The_data_is_locked", {"MAYER", "PC-07"}));
  EXPECT_LT(lockedText.find("MAYER"), lockedText.find("PC-07")) << "the user first, the workstation second";

  // With the user alone the locked text is not used; a generic try-again text appears instead.
  IApiException userOnly = failure(423, body("Gesperrt UserName:'MAYER';", std::nullopt));
  EXPECT_EQ(ErrorCodes::getApiExceptionMessage(userOnly).message(),
            translated("The_data_is_being_processed_by_another_user_Try_again_later"));

  // The code database_lock_failed also leads to the locked text, here at status 500, and brings no
  // header.
  IApiException byCode = failure(500, body("UserName:'B';WorkStation:'W1';", "database_lock_failed"));
  const auto texts = ErrorCodes::getApiExceptionMessage(byCode);
  EXPECT_EQ(texts.message(), translated("The_data_is_locked", {"B", "W1"}));
  EXPECT_EQ(texts.header(), "");
}

// Two texts take arguments from state holders: the company name from FirmPickBloc and a version
// from VersionCubit.
TEST(ErrorCodes, ArgumentsComeFromTheCompanyPickAndTheHostVersion) {
  auto store = std::make_shared<test_support::InMemoryStateStore>();
  // The test expects FirmPickBloc to start from this seeded record, so its firm becomes the
  // company argument.
  store->seed("FirmPickBloc", nlohmann::ordered_json{{"firmData", nlohmann::ordered_json::array()},
                                                     {"firm", "Musterbau GmbH"},
                                                     {"isProcessing", false}});
  auto firmPick = std::make_shared<vidarivoz::FirmPickBloc>(store, nullptr);
  auto versions =
      std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("23.00.30"));

  IApiException notConverted = failure(500, body("x", "database_not_converted"));
  IApiException signature = failure(404, body("x", "documents_image_not_found"));

  // Without holders the company argument is empty and the signature text uses the fixed version
  // text 2022.88.
  ErrorCodes::useStateHolders({}, {});
  EXPECT_EQ(ErrorCodes::getApiExceptionMessage(notConverted).message(),
            translated("platform_databases_not_converted", {""}));
  EXPECT_EQ(ErrorCodes::getApiExceptionMessage(signature).message(),
            translated("Cannot_delete_signature", {"2022.88"}));

  // useStateHolders is static, so these holders stay in effect for every later call until they are
  // replaced.
  ErrorCodes::useStateHolders(firmPick, versions);
  EXPECT_EQ(ErrorCodes::getApiExceptionMessage(notConverted).message(),
            translated("platform_databases_not_converted", {"Musterbau GmbH"}));
  IApiException sorvane = failure(500, body("x", "sorvane_databases_not_converted"));
  EXPECT_NE(ErrorCodes::getApiExceptionMessage(sorvane).message().find("Musterbau GmbH"), std::string::npos);
  // The version in the text is not the 23.00.30 given to the cubit; the test only checks that
  // 23.00.33 appears somewhere in the message.
  EXPECT_NE(ErrorCodes::getApiExceptionMessage(signature).message().find("23.00.33"), std::string::npos);

  firmPick.reset();  // a holder that has gone gives the empty company
  EXPECT_EQ(ErrorCodes::getApiExceptionMessage(notConverted).message(),
            translated("platform_databases_not_converted", {""}));
  // Clears the static holders so that later tests in this process start without them.
  ErrorCodes::useStateHolders({}, {});
}

}  // namespace
