/*
 * A push button on a green fill that shows either its label or a spinner. The constructor builds
 * both children in one centred row, and setProcessing swaps which one is visible and enables or
 * disables the button. Clicks reach the stored callback only while not processing. Both children
 * let mouse events through, so a press over either lands on the button.
 */
#include "vidarivoz/progress_button.h"

#include <QHBoxLayout>
#include <QLabel>

#include "vidarivoz/circular_progress_indicator.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

ProgressButton::ProgressButton(std::function<void()> onPressed, bool isProcessing, QString text,
                               QWidget* parent)
    : QPushButton(parent), _onPressed(std::move(onPressed)) {
  const QColor fill = QColor::fromRgba(green);
  const QColor foreground = ReadableTextColor::getColor(fill);
  // The disabled rule applies while processing, because setProcessing disables the button, so the
  // spinner then sits on a translucent grey fill instead of green.
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none; border-radius: 4px; "
                               "padding: 8px 16px; }"
                               "QPushButton:disabled { background-color: rgba(0, 0, 0, 31); }")
                    .arg(fill.name()));
  setCursor(Qt::PointingHandCursor);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 6, 16, 6);
  layout->setAlignment(Qt::AlignCenter);

  _label = new QLabel(text, this);
  _label->setObjectName(textKey);
  _label->setFont(ThemeManager::current().textTheme.labelLarge);
  _label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(foreground.name()));
  // Without this, a click on the text would stop at the label and never emit clicked.
  _label->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(_label, 0, Qt::AlignCenter);

  _spinner = new CircularProgressIndicator(4, {}, this);
  _spinner->setObjectName(QStringLiteral("progressIndicator"));
  _spinner->setFixedSize(30, 30);
  // Like the label, the spinner passes presses through to the button.
  _spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(_spinner, 0, Qt::AlignCenter);

  connect(this, &QPushButton::clicked, this, [this] {
    if (!_isProcessing && _onPressed) _onPressed();
  });
  _isProcessing = !isProcessing;  // makes setProcessing apply the first state
  setProcessing(isProcessing);
}

void ProgressButton::setProcessing(bool isProcessing) {
  // A call with the current state does nothing. Seeding the opposite value in the constructor is
  // what gets past this check; otherwise a first state of false would leave both label and spinner
  // visible.
  if (_isProcessing == isProcessing) return;
  _isProcessing = isProcessing;
  setEnabled(!isProcessing);
  _label->setVisible(!isProcessing);
  _spinner->setVisible(isProcessing);
}

void ProgressButton::setText(const QString& text) { _label->setText(text); }

// The layout's hint is only ever enlarged, to at least 64 by 42: a hint of 50 by 30 becomes 64 by
// 42, and 120 by 30 becomes 120 by 42.
QSize ProgressButton::sizeHint() const { return layout()->sizeHint().expandedTo(QSize(64, 42)); }

}  // namespace vidarivoz
