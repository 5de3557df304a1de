#include "wd_desktop/application/app_window.h"

#include <exception>

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "wd_desktop/logging.h"

namespace wd_desktop {

AppWindow::AppWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("appWindow"));
  setMinimumSize(minimumWindowSize);
  resize(minimumWindowSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void AppWindow::setContent(QWidget* content) { layout()->addWidget(content); }

void AppWindow::closeEvent(QCloseEvent* event) {
  if (_closeConfirmed || !_closeHandler) {
    event->accept();
    return;
  }
  event->ignore();
  if (_asking) return;  // the question is open already
  _askToClose();
}

QCoro::Task<> AppWindow::_askToClose() {
  _asking = true;
  const QPointer<AppWindow> self(this);
  const CloseHandler handler = _closeHandler;
  bool answer = false;
  try {
    answer = co_await handler();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "close handler failed:" << error.what();
  }
  if (!self) co_return;
  self->_asking = false;
  if (!answer) co_return;
  self->_closeConfirmed = true;
  // Queued: a handler that answers at once is still inside this close event, where close() does nothing.
  QMetaObject::invokeMethod(
      self.data(),
      [self] {
        if (self) self->close();
      },
      Qt::QueuedConnection);
}

}  // namespace wd_desktop
