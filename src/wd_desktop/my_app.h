#pragma once
// The root view: the router with its two routes (the login page, the home page) in the light theme.

#include <QWidget>

namespace wd_desktop {

class AppRouter;

class MyApp : public QWidget {
  Q_OBJECT

 public:
  explicit MyApp(QWidget* parent = nullptr);

  AppRouter* router() const { return _router; }

 private:
  AppRouter* _router;
};

}  // namespace wd_desktop
