/*
 * Turns a failed API call into the header, message, details and optional setup link shown to the
 * user. getApiExceptionMessage first gets an ErrorModel from the exception. It parses the JSON
 * error body or falls back to the raw text, and it fills a missing code from the HTTP status. It
 * then finds the table row for that code, where several codes share one row, and builds the
 * message according to the row's Texts kind. The chosen company and the host version come from
 * state holders that useStateHolders registers. These are weak references, so when they are absent
 * or expired the text uses fallbacks. localisationKeys lists every key that these functions can
 * translate.
 */
#include "vidarivoz/api_exception/error_codes.h"

#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "vidarivoz/version/version_cubit/version_helper.h"

namespace vidarivoz {

namespace {

// How a row's message is made.
enum class Texts {
  plain,          // the message key alone
  locked,         // the locked-data text
  chosenCompany,  // the message key with the chosen company
  hostVersion,    // the message key with the host version text
};

// One entry of the message table. An empty headerKey or detailsKey gives an empty text through
// translatedOrEmpty. messageKey is not used for Texts::locked.
struct ErrorRow {
  // Every API error code that shows this row's texts. Lookup in rowFor goes through these codes.
  std::vector<std::string_view> codes;
  std::string_view messageKey;
  std::string_view headerKey;
  std::string_view detailsKey;
  // When set, getApiExceptionMessage attaches the setup help link.
  bool setupHelpLink;
  Texts texts;
};

// In the order of comparison; each code stands in one row only.
const std::vector<ErrorRow>& errorRows() {
  // clang-format off
  static const std::vector<ErrorRow> rows = {
      {{"unknown_error"},
       "Unknown_error", "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"no_internet_error"},
       "No_internet_connection_Establish_An_intetnet_connection", "", "", false, Texts::plain},
      {{"unauthorized", "authorization_wrong_credentials"},
       "Username_and_login_data_do_not_match_Enter_correct_login_data", "", "", false, Texts::plain},
      {{"attack_prevention_active", "authorization_too_many_attempts"},
       "Logging_attempts_block_active", "", "", false, Texts::plain},
      {{"forbidden", "access_no_scope", "access_no_rights", "access_company_denied",
        "documents_already_imported"},
       "general_missing_rights", "", "", true, Texts::plain},
      {{"bad_gateway"},
       "No_connection_to_the_Pelmor_Webservice_Please_contact_admin",
       "", "No_connection_common_reasons", false, Texts::plain},
      {{"gateway_timeout"},
       "Aborted_due_to_too_long_response_time_Try_again_later",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"bad_body", "verifier_bad_body", "verifier_bad_body_parameter"},
       "The_entered_data_does_not_meet_the_requirements", "", "", false, Texts::plain},
      {{"bad_request", "bad_method", "internal_server_error", "not_implemented", "bad_operation",
        "bad_parameter", "bad_status_code", "bad_json_in_output_body", "bad_output_body",
        "bad_response_schema", "bad_token_load", "api_bad_json_body", "api_wrong_api_source",
        "api_token_error", "api_pelmor_data_error", "verifier_bad_query", "verifier_bad_method",
        "verifier_bad_path_parameter", "verifier_bad_query_parameter", "critical_bad_query",
        "critical_bad_status_code", "critical_bad_api_specification", "critical_bad_output_body",
        "critical_bad_token_load", "critical_request_raised_exception", "database_save_failed",
        "database_unknown_error", "database_document_broken", "documents_field_update_error",
        "documents_add_image_error", "documents_not_assigned_as_fitter", "documents_cannot_add_empty_image",
        "documents_cannot_modify_image", "documents_work_order_form_parse_error", "ed_miniature_not_created",
        "attachments_thumbnail_not_created", "employees_change_password_not_allowed",
        "employees_change_password_same_password", "employees_change_password_too_weak",
        "printouts_resource_type_resolve_error", "printouts_resource_keys_resolve_error",
        "printouts_printout_type_resolve_error", "printouts_wrong_printout_type",
        "printouts_scheme_not_exists", "printouts_unknown_error"},
       "Internal_server_problem_Close_the_app_and_inform_Wendrake",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"not_found", "verifier_company_not_exists", "resource_field_not_found", "database_not_found",
        "database_missing_error", "documents_work_order_form_not_found"},
       "The_requested_data_could_not_be_found_in_Pelmor_Choose_another_data", "", "", false, Texts::plain},
      {{"precondition_failed"},
       "Incorrect_input_data_Correct_your_entry_and_try_again", "", "", false, Texts::plain},
      {{"locked", "database_lock_failed"},
       "", "", "", false, Texts::locked},
      {{"conflict", "database_save_conflict"},
       "Internal_data_problem_Quit_the_app_and_restart_it",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"ed_wrong_db"},
       "Unknown_database_error_Close_the_app_and_inform_Wendrake",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"ed_doc_not_exist"},
       "The_document_does_not_exist_in_Pelmor_Select_another_document", "", "", false, Texts::plain},
      {{"ed_no_user_access", "attachments_no_user_access"},
       "You_have_no_right_to_see_or_edit_data_from_the_document_repository_Contact_your_Pelmor_administrator",
       "", "", false, Texts::plain},
      {{"ed_name_too_long", "verifier_file_name_too_long"},
       "The_file_name_is_too_long_Change_the_file_name_and_try_again", "", "", false, Texts::plain},
      {{"ed_add_file_error", "attachments_add_file_error"},
       "The_object_was_not_saved_in_the_document_repository",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"ed_file_not_arrive", "verifier_file_missing"},
       "File_transfer_failure_Quit_the_app_and_restart_it",
       "Something_ran_unexpectedly", "", false, Texts::plain},
      {{"ed_file_size_not_allowed", "verifier_file_too_big", "api_entity_too_large"},
       "The_file_size_is_too_big_Reduce_the_file_size_and_try_again", "", "", false, Texts::plain},
      {{"ed_adress_not_exist"},
       "The_address_does_not_exist_in_Pelmor_Select_another_address", "", "", false, Texts::plain},
      {{"ed_service_not_exist"},
       "The_service_object_does_not_exist_in_Pelmor_Select_another_service_object",
       "", "", false, Texts::plain},
      {{"ed_project_not_exist"},
       "The_project_does_not_exist_in_Pelmor_Select_another_project", "", "", false, Texts::plain},
      {{"ed_article_not_exist"},
       "The_article_does_not_exist_in_Pelmor_Select_another_article", "", "", false, Texts::plain},
      {{"ed_employee_not_exist"},
       "The_employee_does_not_exist_in_Pelmor_Select_another_employee", "", "", false, Texts::plain},
      {{"akq_intern_wrong_ausfallgrung"},
       "The_reason_for_failure_does_not_exist_In_this_situation_it_is_imperative_to_select_a_reason_for_failure_Please_select_an_entry_from_the_available_suggestions",
       "", "", false, Texts::plain},
      {{"akq_intern_wrong_art"},
       "An_entry_that_is_not_permitted_was_made_in_the_Type_field_Please_select_an_entry_from_the_list",
       "", "", false, Texts::plain},
      {{"akq_internal_akq_empty"},
       "One_of_the_fields_is_empty_Please_fill_in_all_fields", "", "", false, Texts::plain},
      {{"akq_no_zul_termin"},
       "You_have_set_the_status_to_18_but_have_not_entered_a_ZUL_date_Please_enter_the_date_and_time",
       "", "", false, Texts::plain},
      {{"akq_no_date_time"},
       "You_specified_a_date_without_a_time_or_a_time_without_a_date_Please_complete_the_date",
       "", "", false, Texts::plain},
      {{"akq_no_kurztermin"},
       "You_have_set_the_status_to_19_but_have_not_entered_a_short_appointment_Please_enter_the_date_and_time",
       "", "", false, Texts::plain},
      {{"akq_no_termin"},
       "You_have_set_the_status_to_20_but_have_not_entered_a_demonstration_date_Please_enter_the_date_and_time",
       "", "", false, Texts::plain},
      {{"akq_intern_wrong_status"},
       "An_entry_that_is_not_permitted_was_made_in_the_Status_field_Please_select_an_entry_from_the_list",
       "", "", false, Texts::plain},
      {{"akq_intern_old_status"},
       "The_set_status_is_no_longer_available_Please_change_the_status_by_selecting_an_entry_from_the_list",
       "", "", false, Texts::plain},
      {{"akq_need_status_above_17"},
       "You_have_entered_a_new_date_for_ZUL_short_appointment_or_demonstration_appointment_but_the_status_is_not_set_to_18_19_or_20_Please_change_the_status_accordingly",
       "", "", false, Texts::plain},
      {{"api_bad_token_format", "api_no_token", "api_unauthorized", "api_revoked_token"},
       "Error_in_the_authorization_check_Quit_the_app_and_restart_it", "", "", false, Texts::plain},
      {{"api_search_timeout", "search_timeout"},
       "The_search_has_timed_out_Add_keywords_and_search_again", "", "", false, Texts::plain},
      {{"ed_file_type_restricted", "verifier_file_type_restricted"},
       "File_type_not_allowed", "", "", false, Texts::plain},
      {{"device_not_registered", "authorization_device_not_registered"},
       "Current_device_is_not_registered_to_use_with_Wendrake", "", "", true, Texts::plain},
      {{"ed_file_link_not_reachable", "attachments_file_link_not_reachable"},
       "Linked_file_not_reachable", "", "", false, Texts::plain},
      {{"sorvane_not_initialized_yet"},
       "sorvane_not_initialized_yet", "", "", false, Texts::plain},
      {{"sorvane_load_mainDll_failed"},
       "sorvane_load_mainDll_failed", "", "", false, Texts::plain},
      {{"sorvane_shared_memory_failed"},
       "sorvane_shared_memory_failed", "", "", false, Texts::plain},
      {{"sorvane_invalid_PELMOR_program_path", "sorvane_invalid_PELMOR_firm_path",
        "sorvane_invalid_PELMOR_data_path", "sorvane_additional_lib_failed"},
       "sorvane_additional_lib_failed", "", "", false, Texts::plain},
      {{"sorvane_download_OpenApi_Failed"},
       "sorvane_download_OpenApi_Failed", "", "", false, Texts::plain},
      {{"sorvane_disabled"},
       "sorvane_disabled", "", "", false, Texts::plain},
      {{"sorvane_databases_not_converted"},
       "sorvane_databases_not_converted", "", "", false, Texts::chosenCompany},
      {{"platform_not_initialized"},
       "platform_not_initialized", "", "", false, Texts::plain},
      {{"platform_initialization_failed"},
       "platform_initialization_failed", "", "", false, Texts::plain},
      {{"platform_initialization_memory_failed"},
       "platform_initialization_memory_failed", "", "", false, Texts::plain},
      {{"platform_initialization_library_failed"},
       "platform_initialization_library_failed", "", "", false, Texts::plain},
      {{"sorvane_search_cache_failed", "platform_initialization_cache_failed"},
       "platform_initialization_cache_failed", "", "", false, Texts::plain},
      {{"platform_download_openapi_failed"},
       "platform_download_openapi_failed", "", "", false, Texts::plain},
      {{"sorvane_database_unavailable", "platform_database_unavailable", "database_open_failed"},
       "platform_database_unavailable", "", "", false, Texts::plain},
      {{"platform_databases_not_converted", "database_not_converted"},
       "platform_databases_not_converted", "", "", false, Texts::chosenCompany},
      {{"sorvane_pelmor_opened_from_other_location", "platform_pelmor_opened_from_other_location"},
       "platform_pelmor_opened_from_other_location", "", "", false, Texts::plain},
      {{"sorvane_cannot_open_GPARAM_DB", "platform_open_global_settings_database_failed",
        "platform_global_settings_unavailable"},
       "platform_open_global_settings_database_failed", "", "", false, Texts::plain},
      {{"sorvane_incorrect_db_prefix", "platform_incorrect_database_prefix"},
       "platform_incorrect_database_prefix", "", "", false, Texts::plain},
      {{"sorvane_unicode_codepage_is_enabled", "platform_unicode_codepage_enabled"},
       "platform_unicode_codepage_enabled", "", "", false, Texts::plain},
      {{"sorvane_disabled_sql_service", "platform_sql_server_stopped"},
       "platform_sql_server_stopped", "", "", false, Texts::plain},
      {{"platform_sql_version_incompatible", "database_version_incompatible"},
       "platform_sql_version_incompatible", "", "", false, Texts::plain},
      {{"attachments_delete_protection"},
       "Attachment_delete_protection", "", "", false, Texts::plain},
      {{"attachments_expiration_date_not_reached"},
       "Attachment_expiration_date_not_reached", "", "", false, Texts::plain},
      {{"attachments_cannot_delete_work_report"},
       "Attachment_cannot_delete_work_report", "", "", false, Texts::plain},
      {{"documents_image_not_found"},
       "Cannot_delete_signature", "", "", false, Texts::hostVersion},
      {{"time_tracking_already_exported"},
       "time_tracking_entry_already_exported", "", "", false, Texts::plain},
      {{"time_tracking_previous_entry_not_ended"},
       "time_tracking_previous_entry_not_ended", "", "", false, Texts::plain},
      {{"time_tracking_modification_right_expired"},
       "time_tracking_entry_modification_right_expired", "", "", false, Texts::plain},
      {{"time_tracking_project_cannot_be_used"},
       "time_tracking_entry_project_cannot_be_used", "", "", false, Texts::plain},
      {{"time_tracking_category_cannot_be_used"},
       "time_tracking_entry_category_cannot_be_used", "", "", false, Texts::plain},
      {{"time_tracking_employee_cannot_be_used"},
       "time_tracking_entry_employee_cannot_be_used", "", "", false, Texts::plain},
  };
  // clang-format on
  return rows;
}

// The map is built once, on the first call, from the static table. Its string_view keys point into
// that static data, so they stay valid. emplace keeps the first row for a code that appears twice.
// Example: "database_lock_failed" finds the locked row, while an unlisted code such as "foo" gets
// the unknown_error row.
const ErrorRow& rowFor(const std::string& code) {
  static const std::unordered_map<std::string_view, const ErrorRow*> byCode = [] {
    std::unordered_map<std::string_view, const ErrorRow*> map;
    for (const ErrorRow& row : errorRows()) {
      for (std::string_view rowCode : row.codes) map.emplace(rowCode, &row);
    }
    return map;
  }();
  const auto found = byCode.find(code);
  if (found != byCode.end()) return *found->second;
  // The unknown_error row is the fallback. at would throw only if that row were absent from the
  // table.
  return *byCode.at("unknown_error");
}

// Weak pointers, so the error texts never keep the bloc or cubit alive. An expired pointer makes
// the helpers below use their fallbacks.
struct StateHolders {
  std::weak_ptr<const FirmPickBloc> firmPick;
  std::weak_ptr<const VersionCubit> versions;
};

// One function-local instance for the process, replaced as a whole by useStateHolders.
StateHolders& stateHolders() {
  static StateHolders holders;
  return holders;
}

// Gives the empty string when no firm-pick bloc is registered or it has expired.
std::string chosenCompany() {
  if (auto firmPick = stateHolders().firmPick.lock()) return firmPick->state().firm();
  return "";
}

// When a VersionCubit is registered and still alive, the text comes from
// VersionHelper::byLanguage.
std::string hostVersionText() {
  if (auto versions = stateHolders().versions.lock()) return VersionHelper::byLanguage(*versions);
  return "2022.88";  // what a German host (the initial version) gives
}

// Built on each call, so it takes the translation and the theme's secondary colour current at that
// moment.
SetupInstructionsUrl setupHelpLink() {
  return SetupInstructionsUrl({.text = translated("Setup_help"),
                               .color = ThemeManager::current().colorSchemeSecondary,
                               .underline = true});
}

// Empty keys skip translated and give an empty string. This is how rows without a header or
// details produce empty texts.
std::string translatedOrEmpty(std::string_view key) { return key.empty() ? std::string() : translated(key); }

}  // namespace

// Codes 0 and 1 are not HTTP statuses; they stand for an unknown failure and a missing connection.
// Any unlisted status falls to internal_server_error, e.g. 418, as does 500 explicitly.
std::string ErrorCodes::getDefaultErrorCodeForHttpStatus(int code) {
  switch (code) {
    case 0:
      return "unknown_error";
    case 1:
      return "no_internet_error";
    case 400:
      return "bad_request";
    case 401:
      return "unauthorized";
    case 403:
      return "forbidden";
    case 404:
      return "not_found";
    case 409:
      return "conflict";
    case 412:
      return "precondition_failed";
    case 423:
      return "locked";
    case 500:
      return "internal_server_error";
    case 501:
      return "not_implemented";
    case 502:
      return "bad_gateway";
    case 504:
      return "gateway_timeout";
    default:
      return "internal_server_error";
  }
}

// When the exception has no message, this writes a generated error body into the exception itself,
// so the caller sees the change. That body carries the code unknown_error, so it is kept as is
// below.
pelmor_connection::ErrorModel ErrorCodes::getErrorModelFromApiException(
    pelmor_connection::IApiException& exception) {
  if (!exception.messageText()) {
    exception.setMessage(pelmor_connection::errorBodyJson(translated("Unknown_error"), "unknown_error"));
  }
  const std::string& message = *exception.messageText();
  std::optional<pelmor_connection::ErrorModel> body;
  try {
    body = pelmor_connection::ErrorModel::fromJson(foundation::parseJsonText(message));
  } catch (const std::exception&) {
    // No JSON error body (a proxy's HTML page, plain text, the empty text): the text is the message.
    body = pelmor_connection::ErrorModel({.errorMessage = message});
  }
  // An empty code string is treated like a missing one. Example: a body without a code on a 404
  // response gets not_found.
  if (body->errorCode() && !body->errorCode()->empty()) return *body;
  return body->copyWith({.errorCode = getDefaultErrorCodeForHttpStatus(exception.apiException().code())});
}

// Returns the text between the key and the character before the next semicolon. Example: in
// "UserName:'u1';WorkStation:'w7';" the key "UserName:'" ends at 10 and the semicolon is at 13, so
// the result is the 13-1-10=2 characters "u1". The closing quote is dropped.
std::string ErrorCodes::getDataFromErrorMessage(std::string_view key, std::string_view errorMessage) {
  const std::size_t at = errorMessage.find(key);
  if (at == std::string_view::npos) return "";
  const std::size_t start = at + key.size();
  const std::size_t semicolon = errorMessage.find(';', start);
  // The check on start is needed because for a semicolon right at start, semicolon - 1 - start
  // would wrap around to a huge size_t. A missing key or missing semicolon gives the empty string.
  if (semicolon == std::string_view::npos || semicolon == start) return "";
  return std::string(errorMessage.substr(start, semicolon - 1 - start));
}

std::string ErrorCodes::getLockedErrorMessage(const std::string& errorMessage) {
  const std::string user = getDataFromErrorMessage("UserName:'", errorMessage);
  const std::string workStation = getDataFromErrorMessage("WorkStation:'", errorMessage);
  // Both the user and the workstation must be found; otherwise the generic text is used without
  // names.
  if (user.empty() || workStation.empty()) {
    return translated("The_data_is_being_processed_by_another_user_Try_again_later");
  }
  return translated("The_data_is_locked", {user, workStation});
}

IApiExceptionMessage ErrorCodes::getApiExceptionMessage(pelmor_connection::IApiException& exception) {
  const pelmor_connection::ErrorModel body = getErrorModelFromApiException(exception);
  // The dereference relies on getErrorModelFromApiException, which always returns a model with a
  // non-empty code: either the body's own code or one derived from the status.
  const ErrorRow& row = rowFor(*body.errorCode());
  std::string message;
  switch (row.texts) {
    case Texts::plain:
      message = translated(row.messageKey);
      break;
    case Texts::locked:
      // The locked text is built from the server's errorMessage rather than from a message key.
      message = getLockedErrorMessage(body.errorMessage());
      break;
    case Texts::chosenCompany:
      message = translated(row.messageKey, {chosenCompany()});
      break;
    case Texts::hostVersion:
      message = translated(row.messageKey, {hostVersionText()});
      break;
  }
  std::optional<SetupInstructionsUrl> link;
  if (row.setupHelpLink) link = setupHelpLink();
  // The arguments go in the order header, message, details, link.
  return IApiExceptionMessage(translatedOrEmpty(row.headerKey), std::move(message),
                              translatedOrEmpty(row.detailsKey), std::move(link));
}

// Replaces both holders at once. Passing empty weak pointers resets both to their fallbacks.
void ErrorCodes::useStateHolders(std::weak_ptr<const FirmPickBloc> firmPick,
                                 std::weak_ptr<const VersionCubit> versions) {
  stateHolders() = {.firmPick = std::move(firmPick), .versions = std::move(versions)};
}

// The four fixed keys are the ones translated outside the table. The list is not deduplicated, so,
// for example, Unknown_error and Something_ran_unexpectedly appear more than once.
std::vector<std::string> ErrorCodes::localisationKeys() {
  std::vector<std::string> keys = {"Setup_help",
                                   "The_data_is_being_processed_by_another_user_Try_again_later",
                                   "The_data_is_locked", "Unknown_error"};
  for (const ErrorRow& row : errorRows()) {
    for (std::string_view key : {row.messageKey, row.headerKey, row.detailsKey}) {
      // Empty keys are skipped, such as the empty message key of the locked row and the header and
      // details keys that rows leave empty.
      if (!key.empty()) keys.emplace_back(key);
    }
  }
  return keys;
}

}  // namespace vidarivoz
