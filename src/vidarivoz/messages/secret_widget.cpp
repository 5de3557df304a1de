/*
 * Wraps a child view and counts left-button clicks released inside it; when the counter is already
 * at four or more, the click opens a modal sheet with the secret diagnostic text. Each click
 * starts its own five-second delay on the injected clock, and each delay that completes sets the
 * counter back to zero, so the clicks must come within five seconds of the first one in a burst.
 * The sheet is placed over the lower nine tenths of the host window.
 */
#include "vidarivoz/messages/secret_widget.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "vidarivoz/global_navigator.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

SecretWidget::SecretWidget(QWidget* child, QString secret, std::shared_ptr<foundation::Clock> clock,
                           QWidget* parent)
    : QWidget(parent), _child(child), _secret(std::move(secret)), _clock(std::move(clock)) {
  setObjectName(QStringLiteral("secretWidget"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout reparents the child into this widget.
  layout->addWidget(_child);
}

void SecretWidget::mousePressEvent(QMouseEvent* event) {
  // Accepting the left press makes this widget receive the matching release, where the tap is
  // counted.
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QWidget::mousePressEvent(event);
  }
}

void SecretWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the widget cancels the tap, as on a button.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  onLogoTap();
}

void SecretWidget::onLogoTap() {
  // Four taps leave the counter at 4; on the fifth, 4 + 1 >= 5 opens the sheet. Any later tap
  // before a reset opens another one.
  if (_tapCounter + 1 >= tapsToOpen) onSecretWidget();
  increaseTapCounter();
  resetLater();
}

QCoro::Task<> SecretWidget::resetLater() {
  // A local copy keeps the clock alive for the whole delay. The counter is reset only when delay
  // reports true.
  const std::shared_ptr<foundation::Clock> clock = _clock;
  if (co_await clock->delay(tapWindow, this)) resetTapCounter();
}

void SecretWidget::onSecretWidget() {
  // The sheet belongs to the application's window; without one, to the window this view is in.
  QWidget* host = globalNavigatorKey().currentContext();
  // Falls back to this view's own window when the navigator has no current context.
  if (host == nullptr) host = window();

  auto* sheet = new QDialog(host);
  sheet->setObjectName(QStringLiteral("secretSheet"));
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->setModal(true);
  sheet->setWindowTitle(dialogCaption());
  auto* layout = new QVBoxLayout(sheet);
  auto* scroll = new QScrollArea(sheet);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Created without a parent; setWidget makes the scroll area its owner.
  auto* text = new QLabel(_secret);
  text->setObjectName(QStringLiteral("secretText"));
  text->setFont(ThemeManager::current().textTheme.bodyMedium);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Selectable, so the diagnostics can be copied.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  scroll->setWidget(text);
  // The toolkit's own menus of the text and the scroll bar are English.
  text->setContextMenuPolicy(Qt::NoContextMenu);
  scroll->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  layout->addWidget(scroll);

  // 0.9 of the window's height, along its bottom edge.
  const QRect area(host->mapToGlobal(QPoint(0, 0)), host->size());
  // A host 800 pixels tall at global y 100 gives a height of 720 and a top of 100 + 799 + 1 − 720
  // = 180, so the sheet's bottom row matches the host's bottom row at 899.
  const int height = static_cast<int>(area.height() * 0.9);
  sheet->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
  sheet->show();
}

}  // namespace vidarivoz
