#pragma once
// The error dialog: one at a time, opened above the application's window through the global navigator
// key. Its route name "HardMessage" tells whether one is already on top.

#include <optional>
#include <string>
#include <string_view>

#include "pelmor_connection/api_client/i_api_exception.h"
#include "vidarivoz/messages/setup_instructions_url.h"

class QWidget;

namespace vidarivoz {

class MessageHandler {
 public:
  MessageHandler() = delete;

  static constexpr std::string_view hardMessageRouteName = "HardMessage";

  // Shows the dialog unless the message is empty; returns at once. The texts are translated already.
  static void showMessage(const std::string& details,
                          const std::optional<SetupInstructionsUrl>& setupInstructionsUrl,
                          const pelmor_connection::IApiException& exception, const std::string& header,
                          const std::string& message);

  // True when the topmost route above the context is an error dialog; looks at the top only.
  static bool isHardMessageRoute(QWidget* context);

 private:
  static void _showHardMessage(const pelmor_connection::IApiException& exception, const std::string& details,
                               const std::optional<SetupInstructionsUrl>& setupInstructionsUrl,
                               const std::string& header, const std::string& message);
  static bool _shouldPushHardMessage(QWidget* context);
};

}  // namespace vidarivoz
