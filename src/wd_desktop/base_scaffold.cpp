#include "wd_desktop/base_scaffold.h"

#include <exception>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/my_navigation_rail.h"
#include "wd_desktop/title_widget.h"
#include "wd_desktop/window_buttons.h"

namespace wd_desktop {

namespace {

constexpr int border = 1;

}  // namespace

BaseScaffold::BaseScaffold(BaseScaffoldOptions options, QWidget* parent)
    : QWidget(parent), _options(std::move(options)) {
  setObjectName(QStringLiteral("baseScaffold"));
  // It takes the focus for the shortcuts when shown, but neither by Tab nor by a click: a click on what
  // is not a control leaves the focus where it was.
  setFocusPolicy(Qt::NoFocus);
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();

  // Bottom to top: header band, header row and body, rail, window buttons, title; the move strip is the
  // frame itself under them all, reached by the presses that no control takes.
  if (_options.showHeaderBar) {
    _headerBand = new QWidget(this);
    _headerBand->setObjectName(QStringLiteral("headerBand"));
    QPalette band = _headerBand->palette();
    band.setColor(QPalette::Window, theme.primaryColor);
    _headerBand->setPalette(band);
    _headerBand->setAutoFillBackground(true);
  }
  if (_options.showHeaderBar && _options.headerRow != nullptr) _options.headerRow->setParent(this);
  if (_options.body != nullptr) _options.body->setParent(this);
  _rail = new MyNavigationRail(_options.showHomeButton, this);
  _windowButtons = new WindowButtons(true, this);
  _title = new TitleWidget(_options.title, this);

  for (const auto& [keys, intent] : _options.shortcuts) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    const QString name = intent;
    connect(shortcut, &QShortcut::activated, this, [this, name] {
      const auto action = _options.actions.find(name);
      if (action == _options.actions.end() || !action->second) return;
      try {
        action->second();
      } catch (const std::exception& error) {
        qCWarning(lcWdDesktop) << "shortcut action failed:" << error.what();
      }
    });
  }
  _layoutLayers();
}

bool BaseScaffold::_shouldShowMaximizeButton() const {
  return routeNameOf(this) != QLatin1String(AppRouter::loginRouteName);
}

QRect BaseScaffold::moveStripRect() const {
  const int left = border + MyNavigationRail::railWidth;
  return {left, border, width() - border - left, stripHeight};
}

void BaseScaffold::paintEvent(QPaintEvent*) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QPainter painter(this);
  painter.fillRect(rect(), theme.scaffoldBackgroundColor);
  painter.setPen(QPen(theme.primaryColor, border));
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void BaseScaffold::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  _layoutLayers();
}

void BaseScaffold::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The route is known once the page is in the router.
  _windowButtons->setShowMaximizeButton(_shouldShowMaximizeButton());
  // The shortcuts work without a click.
  setFocus(Qt::OtherFocusReason);
}

void BaseScaffold::_layoutLayers() {
  const QRect inner = rect().adjusted(border, border, -border, -border);
  const int rail = MyNavigationRail::railWidth;
  int top = inner.top();
  if (_options.showHeaderBar) {
    const int bandLeft = _options.headerRow != nullptr ? inner.left() : inner.left() + rail;
    _headerBand->setGeometry(bandLeft, inner.top(), inner.right() + 1 - bandLeft, stripHeight);
    if (_options.headerRow != nullptr) {
      // Beside the rail, not under it.
      _options.headerRow->setGeometry(inner.left() + rail, inner.top(), inner.width() - rail, stripHeight);
    }
    top += stripHeight;
  }
  if (_options.body != nullptr) {
    _options.body->setGeometry(inner.left() + rail, top, inner.width() - rail, inner.bottom() + 1 - top);
  }
  _rail->setGeometry(inner.left(), inner.top(), rail, inner.height());
  _title->setGeometry(inner.left() + rail, inner.top(), inner.width() - rail, stripHeight);
  const int buttonsWidth = WindowButtons::fullWidth;
  _windowButtons->setGeometry(inner.right() + 1 - buttonsWidth, inner.top(), buttonsWidth, stripHeight);
  _title->raise();
  _windowButtons->raise();
}

void BaseScaffold::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && moveStripRect().contains(event->position().toPoint())) {
    event->accept();
    // The move waits until the pointer has moved: a press that the window system took at once would
    // swallow the second click of a double click.
    _pressedAt = event->globalPosition().toPoint();
    _movingFrom.reset();
    return;
  }
  QWidget::mousePressEvent(event);
}

void BaseScaffold::mouseMoveEvent(QMouseEvent* event) {
  if (!_pressedAt || !event->buttons().testFlag(Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  event->accept();
  QWidget* frame = window();
  const QPoint global = event->globalPosition().toPoint();
  if (_movingFrom) {
    frame->move(global - *_movingFrom);
    return;
  }
  if ((global - *_pressedAt).manhattanLength() < QApplication::startDragDistance()) return;
  QWindow* handle = frame->windowHandle();
  if (handle != nullptr && handle->startSystemMove()) {
    _pressedAt.reset();
    return;
  }
  // Without the window system's move the window follows the pointer from here.
  if (frame->isMaximized()) return;
  _movingFrom = *_pressedAt - frame->pos();
  frame->move(global - *_movingFrom);
}

void BaseScaffold::mouseReleaseEvent(QMouseEvent* event) {
  if (_pressedAt && event->button() == Qt::LeftButton) {
    event->accept();
    _pressedAt.reset();
    _movingFrom.reset();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void BaseScaffold::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && moveStripRect().contains(event->position().toPoint())) {
    event->accept();
    _pressedAt.reset();
    _movingFrom.reset();
    toggleMaximized(window());
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace wd_desktop
