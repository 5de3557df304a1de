// The reference for the start-up benchmark: a bare Qt Widgets window of 900 x 600 that ends right after its
// first frame is on screen, as the program does with WD_EXIT_AFTER_FIRST_PAINT.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
 protected:
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !_painted) {
      _painted = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return handled;
  }

 private:
  bool _painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Window window;
  window.setMinimumSize(900, 600);
  window.resize(900, 600);
  window.setWindowTitle(QStringLiteral("Pelmor"));
  window.show();
  return QApplication::exec();
}
