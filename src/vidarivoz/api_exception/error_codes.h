#pragma once
// From a failure to the texts of its error dialog: the server's error code (or the HTTP status's default
// code) chooses the localisation keys.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/models/commons/error/error_model.h"
#include "vidarivoz/api_exception/i_api_exception_message.h"

namespace vidarivoz {

class FirmPickBloc;
class VersionCubit;

class ErrorCodes {
 public:
  ErrorCodes() = delete;

  // The dialog texts of the failure. An exception without a message gets the unexpected-error message.
  static IApiExceptionMessage getApiExceptionMessage(pelmor_connection::IApiException& exception);

  // The error body with a code that is never empty. A message that is no JSON error body (an HTML page,
  // plain text, the empty text) is read as a body whose errorMessage is that text.
  static pelmor_connection::ErrorModel getErrorModelFromApiException(
      pelmor_connection::IApiException& exception);

  // The error code that stands for an exception code when the body names none.
  static std::string getDefaultErrorCodeForHttpStatus(int code);

  // "The_data_is_locked" with the user and workstation named in the server's message, else the general
  // locked-data text.
  static std::string getLockedErrorMessage(const std::string& errorMessage);

  // The text after the key up to the character before the next ";" ("UserName:'MAYER';" gives MAYER);
  // empty without the key, without a ";" after it, or when the ";" follows the key at once.
  static std::string getDataFromErrorMessage(std::string_view key, std::string_view errorMessage);

  // Where the texts' arguments come from: the chosen company and the host's version numbering. Without
  // them the company is empty and the version text that of a German host.
  static void useStateHolders(std::weak_ptr<const FirmPickBloc> firmPick,
                              std::weak_ptr<const VersionCubit> versions);

  // Every localisation key of the table.
  static std::vector<std::string> localisationKeys();
};

}  // namespace vidarivoz
