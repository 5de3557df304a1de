#pragma once
// The application's window mounted under the global navigator key for the length of a test, and the error
// dialogs shown above it.

#include <memory>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "vidarivoz/global_navigator.h"

namespace vidarivoz_test {

class ErrorDialogWatch {
 public:
  ErrorDialogWatch() : _window(std::make_unique<QWidget>()) {
    _window->resize(900, 600);
    _window->show();
    vidarivoz::globalNavigatorKey().mount(_window.get());
  }
  ~ErrorDialogWatch() {
    closeAll();
    vidarivoz::globalNavigatorKey().mount(nullptr);
    _window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ErrorDialogWatch(const ErrorDialogWatch&) = delete;
  ErrorDialogWatch& operator=(const ErrorDialogWatch&) = delete;

  static std::vector<QDialog*> shown() {
    std::vector<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      if (dialog != nullptr && dialog->isVisible() &&
          dialog->objectName() == QLatin1String("hardMessageDialog"))
        dialogs.push_back(dialog);
    }
    return dialogs;
  }

  // The message text of the one dialog shown; empty when none or several are shown.
  static QString shownMessage() {
    const auto dialogs = shown();
    if (dialogs.size() != 1) return {};
    const auto* label = dialogs.front()->findChild<QLabel*>(QStringLiteral("messageText"));
    return label != nullptr ? label->text() : QString();
  }

  // Closes every dialog (done() bypasses the dialog's refusal to be rejected).
  static void closeAll() {
    for (QDialog* dialog : shown()) dialog->done(QDialog::Accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::unique_ptr<QWidget> _window;
};

}  // namespace vidarivoz_test
