#include "vidarivoz/global_navigator.h"

#include <QApplication>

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

}  // namespace vidarivoz
