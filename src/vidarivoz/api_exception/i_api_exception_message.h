#pragma once
// The texts of one error dialog, translated when built.

#include <optional>
#include <string>

#include "vidarivoz/messages/setup_instructions_url.h"

namespace vidarivoz {

class IApiExceptionMessage {
 public:
  // Empty: the dialog has no title.
  const std::string& header() const { return _header; }
  // Empty: no dialog is shown.
  const std::string& message() const { return _message; }
  // Shown behind the "More" expander; empty: none.
  const std::string& details() const { return _details; }
  // The setup-help link behind the "More" expander.
  const std::optional<SetupInstructionsUrl>& setupInstructionsUrl() const { return _setupInstructionsUrl; }

  bool operator==(const IApiExceptionMessage&) const = default;

 private:
  friend class ErrorCodes;
  IApiExceptionMessage(std::string header, std::string message, std::string details,
                       std::optional<SetupInstructionsUrl> setupInstructionsUrl)
      : _header(std::move(header)),
        _message(std::move(message)),
        _details(std::move(details)),
        _setupInstructionsUrl(std::move(setupInstructionsUrl)) {}

  std::string _header;
  std::string _message;
  std::string _details;
  std::optional<SetupInstructionsUrl> _setupInstructionsUrl;
};

}  // namespace vidarivoz
