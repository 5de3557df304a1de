#include "wd_desktop/application/exit_dialog.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/event_loop_waits.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/widgets/anti_spam_button.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

// Not modal in Qt's sense: a modal dialog never sees the clicks outside it. The dialog itself holds
// back input meant for the window it covers, keys and shortcuts included, and takes a press there as a
// dismissal; a window opened after it (a message box) gets its input as usual. With nothing in front of it,
// it takes the keyboard back whenever the covered window becomes active or a box over it closes.
class ExitDialogView : public QDialog {
 public:
  ExitDialogView(QWidget* parent, std::shared_ptr<foundation::Clock> clock) : QDialog(parent) {
    setObjectName(QStringLiteral("exitDialog"));
    setProperty(vidarivoz::NavigatorKey::routeNameProperty, QLatin1String(ExitDialog::routeName));
    const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
    const QString title = vidarivoz::qTranslated("!!!5QXV Do you really want to quit?");
    setWindowTitle(title);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    auto* header = new QLabel(title, this);
    header->setObjectName(QStringLiteral("exitDialogTitle"));
    header->setFont(theme.textTheme.titleMedium);
    column->addWidget(header);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* yes = new AntiSpamButton([this] { _onYes(); }, vidarivoz::qTranslated("Yes"), this, std::move(clock));
    yes->setObjectName(QStringLiteral("exitYesButton"));
    // The first focus, and the default: Tab goes on to "No", Enter in the dialog itself means "Yes".
    yes->setDefault(true);
    yes->setFocus();
    auto* no = new QPushButton(vidarivoz::qTranslated("No"), this);
    no->setObjectName(QStringLiteral("exitNoButton"));
    connect(no, &QPushButton::clicked, this, [this] { finishWith(false); });
    buttons->addWidget(yes);
    buttons->addWidget(no);
    column->addLayout(buttons);

    if (parent != nullptr) qApp->installEventFilter(this);
  }

  ~ExitDialogView() override {
    if (qApp != nullptr) qApp->removeEventFilter(this);
  }

  const std::optional<bool>& answer() const { return _answer; }

  void finishWith(std::optional<bool> answer) {
    _answer = answer;
    done(answer.value_or(false) ? Accepted : Rejected);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* target = qobject_cast<QWidget*>(watched);
    if (!isVisible() || target == nullptr) return QDialog::eventFilter(watched, event);
    if ((event->type() == QEvent::WindowActivate && target == parentWidget()->window()) ||
        (event->type() == QEvent::Hide && !event->spontaneous() && target != this &&
         qobject_cast<const QDialog*>(target))) {
      QMetaObject::invokeMethod(this, &ExitDialogView::_takeKeyboard, Qt::QueuedConnection);
    }
    if (target->window() != parentWidget()->window()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        finishWith(std::nullopt);  // a click on the covered window dismisses the dialog
        return true;
      case QEvent::ShortcutOverride:
        // Taken as the target's own key, so no shortcut matches it; the key press itself is dropped below.
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return QDialog::eventFilter(watched, event);
    }
  }

 private:
  void _takeKeyboard() {
    if (isVisible() && QApplication::activeModalWidget() == nullptr) activateWindow();
  }

  void _onYes() {
    // Looked up anew on each press.
    if (ExeOpener::getKroHandle() == 0) {
      finishWith(true);
      return;
    }
    ExeOpener::closeKro();
    // The dialog stays and answers yes once the host's window has gone, whether or not the program's
    // own watchdog runs (it does not when the window came after the sign-in gave up on it).
    if (_hostGone == nullptr) _hostGone = new AppClose({.endProgram = [this] { finishWith(true); }}, this);
  }

  AppClose* _hostGone = nullptr;

  std::optional<bool> _answer;
};

}  // namespace

QCoro::Task<std::optional<bool>> ExitDialog::showExitDialog(std::shared_ptr<foundation::Clock> clock) {
  QWidget* context = vidarivoz::globalNavigatorKey().currentContext();
  auto* dialog = new ExitDialogView(context, std::move(clock));
  auto answer = std::make_shared<std::optional<bool>>();
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer] { *answer = dialog->answer(); });
  dialog->show();
  if (context != nullptr) {
    dialog->move(context->mapToGlobal(context->rect().center()) - dialog->rect().center());
  }
  // The question takes the keyboard itself, also where no window manager would hand it the focus.
  dialog->activateWindow();
  // A dialog that goes without an answer (its window closed under it) counts as no answer.
  foundation::SignalOrEnd finished(dialog, &QDialog::finished, dialog);
  if (co_await finished) dialog->deleteLater();
  co_return *answer;
}

QCoro::Task<bool> ExitDialog::windowCloseHandler(std::shared_ptr<foundation::Clock> clock) {
  const std::optional<bool> answer = co_await showExitDialog(std::move(clock));
  co_return answer.value_or(false);
}

}  // namespace wd_desktop
