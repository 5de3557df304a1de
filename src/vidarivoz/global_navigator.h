#pragma once
// The one navigator key: how code outside a view (the error dialog, the exit dialog, menus) reaches the
// view context of the application's window and reads which route is on top.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vidarivoz {

class NavigatorKey {
 public:
  // Dialogs and pages carry their route name in this dynamic property.
  static constexpr const char* routeNameProperty = "routeName";

  // The window the router is built in; none before it is mounted or after it has gone.
  QWidget* currentContext() const { return _window.data(); }
  void mount(QWidget* window) { _window = window; }

  // The name of the topmost route above the context (the application's window): the modal dialog on
  // top, else the page the router shows (the window's route name). Empty without a context or a name.
  static QString topmostRouteName(QWidget* context);

 private:
  QPointer<QWidget> _window;
};

// Created on first use.
NavigatorKey& globalNavigatorKey();

// The title-bar caption of a dialog without a heading of its own: the application window's title, or
// the translation of "Dialog_caption" while the window has none.
QString dialogCaption();

}  // namespace vidarivoz
