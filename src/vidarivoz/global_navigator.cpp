/*
 * Reads the topmost route from the routeName property of the active modal dialog, if one other
 * than the window is open, else of the window itself; dialog captions fall back to a translation.
 */
#include "vidarivoz/global_navigator.h"

#include <QApplication>

#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

QString NavigatorKey::topmostRouteName(QWidget* window) {
  if (window == nullptr) return {};
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
    return modal->property(routeNameProperty).toString();
  }
  return window->property(routeNameProperty).toString();
}

NavigatorKey& globalNavigatorKey() {
  static NavigatorKey key;
  return key;
}

QString dialogCaption() {
  if (const QWidget* window = globalNavigatorKey().currentContext(); window != nullptr) {
    const QString title = window->window()->windowTitle();
    if (!title.isEmpty()) return title;
  }
  return qTranslated("Dialog_caption");
}

}  // namespace vidarivoz
