#pragma once
// The password field of the login card: obscured, single line; of the context menu only paste and
// select-all. Every change goes to UsersBloc; Enter starts a log-in unless one runs.

#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace wd_desktop {

class LogInPageBloc;
class UsersBloc;

// The line edit: no copy or cut of the password.
class PasswordLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr QChar obscuringCharacter = QChar(0x2022);  // "•"

  explicit PasswordLineEdit(QWidget* parent = nullptr);

  // The context menu: paste and select-all only; the caller owns it.
  QMenu* createPasswordContextMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Copy and cut keys do nothing.
  void keyPressEvent(QKeyEvent* event) override;
};

class PasswordField : public QWidget {
  Q_OBJECT

 public:
  PasswordField(UsersBloc& users, LogInPageBloc& logInPage, QWidget* parent = nullptr);

  PasswordLineEdit* lineEdit() const { return _lineEdit; }
  // Takes the keyboard focus (the card asks at each of its builds).
  void requestFocus();

 private:
  PasswordLineEdit* _lineEdit;
};

}  // namespace wd_desktop
