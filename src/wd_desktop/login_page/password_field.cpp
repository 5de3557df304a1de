/*
 * Implements the password entry of the login card. PasswordLineEdit obscures its text, tells input
 * methods the text is sensitive, blocks the copy and cut keys, and offers its own two-entry
 * context menu. PasswordField stacks a label over that line edit beside a key icon. It sends every
 * text change to UsersBloc as SetPass and turns Enter into an OnLogIn carrying the typed text.
 */
#include "wd_desktop/login_page/password_field.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"
#include "wd_desktop/login_page/log_in_page_bloc.h"
#include "wd_desktop/login_page/users_bloc.h"

namespace wd_desktop {

PasswordLineEdit::PasswordLineEdit(QWidget* parent) : QLineEdit(parent) {
  setEchoMode(QLineEdit::Password);
  // The style sheet takes the character's code point as a decimal number.
  setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(obscuringCharacter.unicode()));
  setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                      Qt::ImhNoAutoUppercase);
}

QMenu* PasswordLineEdit::createPasswordContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PasswordContextMenu"));
  QAction* paste = menu->addAction(vidarivoz::qTranslated("Paste"), this, &QLineEdit::paste);
  // Paste is disabled for a read-only field and select-all for an empty one, judged at the moment
  // the menu is built.
  paste->setEnabled(!isReadOnly());
  QAction* selectAll = menu->addAction(vidarivoz::qTranslated("Select_all"), this, &QLineEdit::selectAll);
  selectAll->setEnabled(!text().isEmpty());
  return menu;
}

void PasswordLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createPasswordContextMenu();
  // The menu frees itself when it is closed, and popup returns at once.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void PasswordLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
    // Accepted and not passed on, so the base class never copies or cuts.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

PasswordField::PasswordField(UsersBloc& users, LogInPageBloc& logInPage, QWidget* parent) : QWidget(parent) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  auto* icon = new vidarivoz::SvgPictureView(vidarivoz::wdIcons().keys(), vidarivoz::BoxFit::contain, this);
  icon->setFixedSize(24, 24);
  row->addWidget(icon, 0, Qt::AlignBottom);
  auto* column = new QVBoxLayout();
  column->setSpacing(2);
  auto* label = new QLabel(vidarivoz::qTranslated("Password"), this);
  label->setFont(theme.textTheme.bodySmall);
  column->addWidget(label);
  _lineEdit = new PasswordLineEdit(this);
  _lineEdit->setObjectName(QStringLiteral("PasswordInput"));
  _lineEdit->setFont(theme.textTheme.bodyLarge);
  column->addWidget(_lineEdit);
  row->addLayout(column, 1);

  // The lambda keeps a reference to the holder, so the holder has to outlive this field.
  connect(_lineEdit, &QLineEdit::textChanged, this,
          [&users](const QString& text) { users.add(SetPass{text.toStdString()}); });
  connect(_lineEdit, &QLineEdit::returnPressed, this,
          [this, &logInPage] {
            // Like the disabled log-in button: nothing while an attempt runs.
            if (logInPage.state().isProcessing()) return;
            // Sends the line edit's own text, not the copy held in UsersBloc.
            logInPage.add(OnLogIn{_lineEdit->text().toStdString()});
          });
}

void PasswordField::requestFocus() { _lineEdit->setFocus(Qt::OtherFocusReason); }

}  // namespace wd_desktop
