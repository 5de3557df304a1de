/*
 * Keeps one outline widget around the focused control. install() makes a single FocusMark owned by
 * the application and routes every focusChanged to _follow. _follow drops the event filters of the
 * last target, decides whether the new focus gets a mark, filters the control and its ancestors up
 * to its window, moves the one outline into that window and places it. eventFilter places it again
 * whenever a watched widget moves, resizes, shows, hides or changes parent.
 */
#include "vidarivoz/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

namespace {

// Null until install(), and null again once the application deletes the mark.
QPointer<FocusMark> theMark;

// The outline itself: it takes no mouse and no focus.
class Outline : public QWidget {
 public:
  explicit Outline(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeManager::current().primaryColor, FocusMark::lineWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half its width keeps the 2-pixel line inside
    // the widget: with lineWidth 2 the rectangle shrinks by 1 on each side.
    const qreal half = FocusMark::lineWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 4, 4);
  }
};

// Left out: windows themselves, the outline, controls without Tab focus, anything inside a menu,
// and controls that set noMarkProperty.
bool takesMark(const QWidget* focus) {
  return focus != nullptr && !focus->isWindow() && focus->objectName() != QLatin1String("focusMark") &&
         (focus->focusPolicy() & Qt::TabFocus) != 0 && qobject_cast<QMenu*>(focus->window()) == nullptr &&
         !focus->property(FocusMark::noMarkProperty).toBool();
}

}  // namespace

void FocusMark::install() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (theMark || application == nullptr) return;
  theMark = new FocusMark(application);
  QObject::connect(application, &QApplication::focusChanged, theMark.data(),
                   [](QWidget*, QWidget* now) { theMark->_follow(now); });
  theMark->_follow(QApplication::focusWidget());
}

FocusMark* FocusMark::instance() { return theMark.data(); }

FocusMark::FocusMark(QObject* parent) : QObject(parent) {}

void FocusMark::_follow(QWidget* focus) {
  // Deleted widgets are skipped; their filters went with them.
  for (const QPointer<QWidget>& watched : _watched) {
    if (watched) watched->removeEventFilter(this);
  }
  _watched.clear();
  _target = takesMark(focus) ? focus : nullptr;
  if (!_target) {
    if (_outline) _outline->hide();
    return;
  }
  // The control and everything up to its window: any of them moving or resizing moves the mark.
  for (QWidget* widget = _target; widget != nullptr; widget = widget->parentWidget()) {
    widget->installEventFilter(this);
    _watched.push_back(widget);
    if (widget->isWindow()) break;
  }
  QWidget* window = _target->window();
  // One outline is reused; moving into another window reparents it, which hides it until _place
  // shows it again.
  if (!_outline) {
    _outline = new Outline(window);
  } else if (_outline->parentWidget() != window) {
    _outline->setParent(window);
  }
  _place();
}

void FocusMark::_place() {
  if (!_outline) return;
  if (!_target || !_target->isVisible()) {
    _outline->hide();
    return;
  }
  QWidget* window = _target->window();
  // Example: with gap 2 and lineWidth 2 the margin is 4, so a 100×30 control at (10, 10) in its
  // window gets an outline at (6, 6) sized 108×38.
  const int margin = gap + lineWidth;
  // Window coordinates, since the outline is a child of the window and not of the control.
  const QRect around(_target->mapTo(window, QPoint(0, 0)), _target->size());
  _outline->setGeometry(around.adjusted(-margin, -margin, margin, margin));
  // Raised so it is drawn above the window's other children.
  _outline->raise();
  _outline->show();
  _outline->update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
      // The window moving on the screen moves nothing within it.
      if (!(_target && watched == _target->window() && event->type() == QEvent::Move)) _place();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vidarivoz
