/*
 * Installs a Qt message handler on construction and restores the earlier one on destruction. A
 * static pointer routes that free handler to the living instance, which appends each warning of
 * its category to messages. Creating a second instance moves the pointer to it, and destroying
 * either one clears it.
 */
#pragma once
// Collects the warnings of one logging category while it lives (one at a time).

#include <string>
#include <string_view>
#include <vector>

#include <QtGlobal>

namespace test_support {

class CapturedWarnings {
 public:
  explicit CapturedWarnings(std::string category) : _category(std::move(category)) {
    // Set before the handler is installed, so the first message it sees already finds this
    // instance.
    active() = this;
    _previous = qInstallMessageHandler(&CapturedWarnings::handle);
  }
  ~CapturedWarnings() {
    qInstallMessageHandler(_previous);
    active() = nullptr;
  }
  CapturedWarnings(const CapturedWarnings&) = delete;
  CapturedWarnings& operator=(const CapturedWarnings&) = delete;

  std::vector<std::string> messages;

  // How many messages hold the text.
  std::size_t containing(std::string_view text) const {
    std::size_t count = 0;
    // A message counts once, however often the text occurs in it.
    for (const std::string& message : messages) count += message.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

 private:
  static CapturedWarnings*& active() {
    static CapturedWarnings* current = nullptr;
    return current;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    CapturedWarnings* self = active();
    // Categories are compared by their name text, not by pointer.
    if (self != nullptr && type == QtWarningMsg && context.category == std::string_view(self->_category)) {
      self->messages.push_back(message.toStdString());
    }
  }

  std::string _category;
  QtMessageHandler _previous = nullptr;
};

}  // namespace test_support
