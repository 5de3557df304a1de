/*
 * The frameless application window, whose one content fills a margin-free vertical layout. Once
 * shown, it filters its native window's mouse events: near an edge, resizeEdgesAt picks the edges,
 * _showCursorFor sets the matching cursor, and a left press hands the resize to the window system.
 * Each close is refused while the close handler runs in _askToClose; a true answer sets
 * _closeConfirmed and closes again, and that close is accepted.
 */
#include "wd_desktop/application/app_window.h"

#include <exception>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

#include "vidarivoz/focus_mark.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

// Without a system frame there are no native resize borders, so the edges are handled in
// eventFilter below.
AppWindow::AppWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("appWindow"));
  setMinimumSize(minimumWindowSize);
  resize(minimumWindowSize);
  // Zero margins let the content reach the window's edges; the resize band is found from the
  // native window's events, on top of the content.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Every control that the keyboard reaches shows that it has the focus.
  vidarivoz::FocusMark::install();
}

void AppWindow::setContent(QWidget* content) { layout()->addWidget(content); }

namespace {

Qt::CursorShape resizeCursor(Qt::Edges edges) {
  const bool left = edges.testFlag(Qt::LeftEdge), right = edges.testFlag(Qt::RightEdge);
  const bool top = edges.testFlag(Qt::TopEdge), bottom = edges.testFlag(Qt::BottomEdge);
  if ((left && top) || (right && bottom)) return Qt::SizeFDiagCursor;
  if ((right && top) || (left && bottom)) return Qt::SizeBDiagCursor;
  return left || right ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

// Worked example at 900 x 600 with margin 5 and corner 15: (2, 100) gives LeftEdge only, while (2,
// 10) gives LeftEdge, then TopEdge because y < 15, so a diagonal cursor.
Qt::Edges AppWindow::resizeEdgesAt(const QPoint& point) const {
  if (isMaximized() || isFullScreen() || !rect().contains(point)) return {};
  // The corners reach a little further along the edges, so that they are easy to hit.
  const int corner = 3 * resizeMargin;
  Qt::Edges edges;
  if (point.x() < resizeMargin) edges |= Qt::LeftEdge;
  if (point.x() >= width() - resizeMargin) edges |= Qt::RightEdge;
  if (point.y() < resizeMargin) edges |= Qt::TopEdge;
  if (point.y() >= height() - resizeMargin) edges |= Qt::BottomEdge;
  // The corner widening applies only when exactly one edge was hit; a point already in a corner
  // keeps its two edges.
  if (edges == Qt::TopEdge || edges == Qt::BottomEdge) {
    if (point.x() < corner) edges |= Qt::LeftEdge;
    if (point.x() >= width() - corner) edges |= Qt::RightEdge;
  } else if (edges == Qt::LeftEdge || edges == Qt::RightEdge) {
    if (point.y() < corner) edges |= Qt::TopEdge;
    if (point.y() >= height() - corner) edges |= Qt::BottomEdge;
  }
  return edges;
}

void AppWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWindow* handle = windowHandle();
  // The native handle may not exist before the first show and may change later, so the filter
  // moves to the current handle.
  if (handle != nullptr && handle != _filteredHandle) {
    if (_filteredHandle != nullptr) _filteredHandle->removeEventFilter(this);
    handle->installEventFilter(this);
    _filteredHandle = handle;
  }
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != _filteredHandle) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // While a button is held, as during a drag or a system resize, the cursor is left as it is.
      if (mouse->buttons() != Qt::NoButton) break;
      const QPoint point = mouse->position().toPoint();
      const Qt::Edges edges = resizeEdgesAt(point);
      if (edges != _cursorEdges) _showCursorFor(edges, point);
      if (edges) return true;  // the controls at the edge do not light up under a resize cursor
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const Qt::Edges edges = resizeEdgesAt(mouse->position().toPoint());
      if (!edges) break;
      // Other buttons and double clicks on an edge are swallowed without resizing.
      if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // The window system keeps to the minimum size.
        windowHandle()->startSystemResize(edges);
      }
      return true;
    }
    case QEvent::Leave:
      // The point (-1, -1) lies outside the window, so childAt finds nothing and the cursor is
      // unset.
      if (_cursorEdges) _showCursorFor({}, QPoint(-1, -1));
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void AppWindow::_showCursorFor(Qt::Edges edges, const QPoint& point) {
  _cursorEdges = edges;
  QWindow* handle = windowHandle();
  if (handle == nullptr) return;
  if (edges) {
    handle->setCursor(resizeCursor(edges));
    return;
  }
  // Back to the cursor the control under the pointer asks for.
  for (QWidget* widget = childAt(point); widget != nullptr; widget = widget->parentWidget()) {
    if (widget->testAttribute(Qt::WA_SetCursor)) {
      handle->setCursor(widget->cursor());
      return;
    }
    if (widget == this) break;
  }
  handle->unsetCursor();
}

void AppWindow::closeEvent(QCloseEvent* event) {
  if (_closeConfirmed || !_closeHandler) {
    event->accept();
    return;
  }
  // The window stays open while the question is pending, and further close attempts only wait for
  // it.
  event->ignore();
  if (_asking) return;  // the question is open already
  _askToClose();
}

QCoro::Task<> AppWindow::_askToClose() {
  _asking = true;
  // The window may be destroyed during the await, and the handler is copied so that replacing it
  // meanwhile leaves this call alone.
  const QPointer<AppWindow> self(this);
  const CloseHandler handler = _closeHandler;
  bool answer = false;
  try {
    answer = co_await handler();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "close handler failed:" << error.what();
  }
  if (!self) co_return;
  // Cleared before the answer is checked, so that after a false answer the next close asks again.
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
