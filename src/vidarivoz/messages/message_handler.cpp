/*
 * Shows an API failure as a modal error dialog over the global navigator's current context.
 * showMessage drops calls whose message is empty. _showHardMessage also stops when there is no
 * context, or when the topmost route is already an error dialog, which it recognises from the
 * route-name property it sets on each dialog it opens. The body is chosen from the details and the
 * setup-help link, then wrapped in a SecretWidget whose hidden sheet shows the failure's code,
 * message, inner exception and stack trace. The dialog deletes itself when closed, and every way
 * of closing it counts as OK.
 */
#include "vidarivoz/messages/message_handler.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/errors.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/messages/dynamic_message_body.h"
#include "vidarivoz/messages/secret_widget.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

namespace {

// The error dialog. Escape, the frame's close button and Alt+F4 close it as "OK" does; Enter confirms
// wherever the focus stands in it.
class HardMessageDialog : public QDialog {
 public:
  // CustomizeWindowHint clears the default frame buttons, so only the title, the system menu and
  // the close button remain.
  explicit HardMessageDialog(QWidget* parent)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint) {}

  // Escape and the frame's close button both call reject(); routing that to accept() ends every
  // close the same way "OK" does.
  void reject() override { accept(); }
};

// Stands in for an absent optional text, so each line of the diagnostics is always present.
std::string orNull(const std::optional<std::string>& text) { return text ? *text : "null"; }

// Four lines about the wrapped failure; what is missing is written null.
QString diagnosticText(const pelmor_connection::IApiException& exception) {
  const wd_api_v1::ApiException& failure = exception.apiException();
  std::string inner = "null";
  // Only a present inner exception is described; otherwise that line reads null.
  if (failure.innerException()) inner = foundation::describe(*failure.innerException());
  // With code 500 and nothing else set, the text reads "code: 500", "message: null",
  // "innerException: null" and " stackTrace:null" on four lines.
  const std::string text = "code: " + std::to_string(failure.code()) +
                           "\nmessage: " + orNull(failure.messageText()) + "\ninnerException: " + inner +
                           "\n stackTrace:" + orNull(failure.stackTrace());
  return QString::fromStdString(text);
}

QWidget* plainText(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(QStringLiteral("messageText"));
  label->setWordWrap(true);
  return label;
}

}  // namespace

void MessageHandler::showMessage(const std::string& details,
                                 const std::optional<SetupInstructionsUrl>& setupInstructionsUrl,
                                 const pelmor_connection::IApiException& exception, const std::string& header,
                                 const std::string& message) {
  // An empty message shows nothing, even when a header or details are given.
  if (message.empty()) return;
  _showHardMessage(exception, details, setupInstructionsUrl, header, message);
}

bool MessageHandler::isHardMessageRoute(QWidget* context) {
  return NavigatorKey::topmostRouteName(context) == QLatin1String(hardMessageRouteName);
}

bool MessageHandler::_shouldPushHardMessage(QWidget* context) { return !isHardMessageRoute(context); }

void MessageHandler::_showHardMessage(const pelmor_connection::IApiException& exception,
                                      const std::string& details,
                                      const std::optional<SetupInstructionsUrl>& setupInstructionsUrl,
                                      const std::string& header, const std::string& message) {
  QWidget* context = globalNavigatorKey().currentContext();
  // Without a context there is no window to open the dialog above.
  if (context == nullptr) return;
  // A second failure while an error dialog is on top is dropped, not queued.
  if (!_shouldPushHardMessage(context)) return;

  const WdTheme theme = ThemeManager::current();
  auto* dialog = new HardMessageDialog(context);
  dialog->setObjectName(QStringLiteral("hardMessageDialog"));
  // This property is what isHardMessageRoute reads, so it blocks further dialogs while this one is
  // open.
  dialog->setProperty(NavigatorKey::routeNameProperty, QLatin1String(hardMessageRouteName));
  // Qt frees the dialog and its children once it closes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  // An empty header falls back to dialogCaption() for the frame title, and then no header label is
  // added.
  dialog->setWindowTitle(header.empty() ? dialogCaption() : QString::fromStdString(header));
  dialog->setMinimumWidth(360);
  dialog->setMaximumWidth(560);
  QPalette surface = dialog->palette();
  surface.setColor(QPalette::Window, theme.cardColor);
  dialog->setPalette(surface);
  dialog->setAutoFillBackground(true);

  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(24, 20, 24, 12);
  column->setSpacing(16);
  if (!header.empty()) {
    auto* title = new QLabel(QString::fromStdString(header), dialog);
    title->setObjectName(QStringLiteral("hardMessageHeader"));
    title->setFont(theme.textTheme.titleMedium);
    title->setWordWrap(true);
    column->addWidget(title);
  }

  // Details given: an expander holding the details, and the link is ignored. No details and no
  // link: a plain label. Only a link: an expander whose box holds the link.
  QWidget* body = nullptr;
  if (!details.empty()) {
    body = new DynamicMessageBody(QString::fromStdString(message), QString::fromStdString(details),
                                  std::nullopt);
  } else if (!setupInstructionsUrl) {
    // Created without a parent; adding it to the SecretWidget's layout reparents it into the
    // dialog.
    body = plainText(message, nullptr);
  } else {
    body = new DynamicMessageBody(QString::fromStdString(message), QString(), setupInstructionsUrl);
  }
  // The system clock times the SecretWidget's five-second tap window.
  column->addWidget(new SecretWidget(body, diagnosticText(exception), foundation::systemClock(), dialog));

  auto* actions = new QHBoxLayout();
  actions->addStretch(1);
  auto* ok = new QPushButton(qTranslated("OK"), dialog);
  ok->setObjectName(QStringLiteral("hardMessageOkButton"));
  // The default button takes Enter.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  actions->addWidget(ok);
  column->addLayout(actions);
  // Enter confirms wherever the focus stands: the other buttons leave it to the default button.
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    // Push buttons in a dialog take Enter themselves when they have focus, such as the body's
    // "More" button; turning that off leaves Enter to "OK".
    if (button != ok) button->setAutoDefault(false);
  }

  // show(), not exec(): the call returns at once while the modal dialog stays open.
  dialog->show();
}

}  // namespace vidarivoz
