/*
 * Builds a row of four tool buttons that act on the top-level window(): minimise, maximise,
 * restore and close. A stretch pushes them to the right. Maximise and restore share one slot, and
 * _rebuild shows at most one of them, based on the window's maximised state and the show-maximise
 * flag. The constructor, the setter, clicks, showEvent and a WindowStateChange filter on the
 * top-level window all call _rebuild. The visible button therefore follows the window's state
 * however that state changed.
 */
#include "wd_desktop/window_buttons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"

namespace wd_desktop {

namespace {

// The glyph in the header's text colour; the hover background from the theme.
QToolButton* windowButton(const char* name, const QString& glyph, const QString& label, const QColor& hover,
                          QWidget* parent) {
  // The glyph colour is the readable text colour on the theme's primary colour. On hover, the text
  // colour is recomputed against the hover background.
  const QColor glyphColor =
      vidarivoz::ReadableTextColor::getColor(vidarivoz::ThemeManager::current().primaryColor);
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(glyph);
  button->setToolTip(label);
  button->setAccessibleName(label);
  button->setAutoRaise(true);
  // With at most three of the four buttons visible at once, WindowButtons::fullWidth (3 × 46) is
  // enough room.
  button->setFixedSize(WindowButtons::buttonWidth, 30);
  // Without focus, clicking a button leaves keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(
      QStringLiteral("QToolButton { border: none; background: transparent; color: %1; }"
                     "QToolButton:hover { background: %2; color: %3; }")
          .arg(glyphColor.name(), hover.name(), vidarivoz::ReadableTextColor::getColor(hover).name()));
  return button;
}

}  // namespace

// Does nothing for a null widget.
void toggleMaximized(QWidget* window) {
  if (window == nullptr) return;
  if (window->isMaximized()) {
    window->showNormal();
  } else {
    window->showMaximized();
  }
}

WindowButtons::WindowButtons(bool showMaximizeButton, QWidget* parent)
    : QWidget(parent), _showMaximizeButton(showMaximizeButton) {
  setObjectName(QStringLiteral("windowButtons"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  _minimize = windowButton("minimizeButton", QStringLiteral("\u2014"), QStringLiteral("Minimieren"),
                           theme.primaryColorDark, this);
  _maximize = windowButton("maximizeButton", QStringLiteral("\u2610"), QStringLiteral("Maximieren"),
                           theme.primaryColorDark, this);
  _restore = windowButton("restoreButton", QStringLiteral("\u2750"), QStringLiteral("Wiederherstellen"),
                          theme.primaryColorDark, this);
  _close = windowButton("closeButton", QStringLiteral("\u2715"), QStringLiteral("Schlie\u00dfen"),
                        theme.indicatorColor, this);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  // Order from the left: minimise, maximise, restore, close.
  for (QToolButton* button : {_minimize, _maximize, _restore, _close}) row->addWidget(button, 0, Qt::AlignTop);

  connect(_minimize, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
  connect(_maximize, &QToolButton::clicked, this, &WindowButtons::maximizeOrRestore);
  connect(_restore, &QToolButton::clicked, this, &WindowButtons::maximizeOrRestore);
  // close() sends a close event, which the window's own handler may refuse.
  connect(_close, &QToolButton::clicked, this, [this] { window()->close(); });
  _rebuild();
}

void WindowButtons::setShowMaximizeButton(bool show) {
  _showMaximizeButton = show;
  _rebuild();
}

void WindowButtons::maximizeOrRestore() {
  toggleMaximized(window());
  _rebuild();
}

void WindowButtons::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Maximising by other means (the move strip, the system) changes the window's state too.
  if (_watchedWindow != window()) {
    if (_watchedWindow != nullptr) _watchedWindow->removeEventFilter(this);
    _watchedWindow = window();
    _watchedWindow->installEventFilter(this);
  }
  _rebuild();
}

bool WindowButtons::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on to the watched window rather than consumed.
  if (watched == _watchedWindow && event->type() == QEvent::WindowStateChange) _rebuild();
  return QWidget::eventFilter(watched, event);
}

void WindowButtons::_rebuild() {
  // Without a parent, window() is this widget itself, so _rebuild also works before the widget is
  // placed.
  const bool maximized = window()->isMaximized();
  _maximize->setVisible(_showMaximizeButton && !maximized);
  _restore->setVisible(_showMaximizeButton && maximized);
}

}  // namespace wd_desktop
