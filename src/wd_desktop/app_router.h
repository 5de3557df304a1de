#pragma once
// The router: a stacked widget that shows one of the two pages, the login page ("/") and the home page
// ("/home-page"). Only replace exists; a page is built anew each time its route is shown and fades in.
// The shown route's name is also the window's route name (NavigatorKey::routeNameProperty).

#include <chrono>
#include <functional>

#include <QPointer>
#include <QStackedWidget>
#include <QString>

namespace wd_desktop {

enum class AppRoute { loginRoute, homeRoute };

// Builds a route's page; the router owns it from then on.
using PageBuilder = std::function<QWidget*()>;

struct RoutePages {
  PageBuilder loginPage;
  PageBuilder homePage;
};

class AppRouter : public QStackedWidget {
  Q_OBJECT

 public:
  static constexpr const char* loginRouteName = "LoginRoute";
  static constexpr const char* homeRouteName = "HomeRoute";
  static constexpr std::chrono::milliseconds defaultFadeDuration{300};
  // The opacity a new page starts its fade-in from: its first frame shows it.
  static constexpr double fadeStartOpacity = 0.4;

  // Starts on the login route.
  explicit AppRouter(RoutePages pages, QWidget* parent = nullptr,
                     std::chrono::milliseconds fadeDuration = defaultFadeDuration);
  ~AppRouter() override;

  // The router of the process: the last one built that still exists, else none.
  static AppRouter* instance();

  static QString routeName(AppRoute route);
  static QString path(AppRoute route);

  // Replaces the current page by a new page of the route; there is no way back.
  void replace(AppRoute route);

  AppRoute currentRoute() const { return _current; }
  QString currentRouteName() const { return routeName(_current); }
  QString currentPath() const { return path(_current); }

 Q_SIGNALS:
  void routeChanged(const QString& routeName);

 protected:
  bool event(QEvent* event) override;

 private:
  void _publishRouteName();

  RoutePages _pages;
  std::chrono::milliseconds _fadeDuration;
  QPointer<QWidget> _veil;  // over the page while it fades in
  AppRoute _current = AppRoute::loginRoute;
};

// The route name of the page the widget is in: the first route name found on it or its ancestors (a page
// carries its route's name, the window the shown route's name); empty when there is none.
QString routeNameOf(const QWidget* widget);

}  // namespace wd_desktop
