#pragma once
// A plain mark around the control that has the keyboard focus, in every window of the application: a
// two-pixel rounded outline in the theme's primary colour, drawn over the window just outside the control
// and following it. Controls that take the focus by Tab get it; a control with the property
// `noMarkProperty` set to true, and one that takes the focus only by click, do not.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vidarivoz {

class FocusMark : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* noMarkProperty = "wdNoFocusMark";
  // Room between the control and the outline, and the outline's width.
  static constexpr int gap = 2;
  static constexpr int lineWidth = 2;

  // Once per application; later calls do nothing.
  static void install();
  // The mark of the application, none before install().
  static FocusMark* instance();

  // The control the mark stands around; none while no control is marked.
  QWidget* target() const { return _target; }
  // The outline drawn over the target's window; none while no control is marked.
  QWidget* outline() const { return _target ? _outline.data() : nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FocusMark(QObject* parent);
  void _follow(QWidget* focus);
  void _place();

  QPointer<QWidget> _target;
  QPointer<QWidget> _outline;
  QList<QPointer<QWidget>> _watched;
};

}  // namespace vidarivoz
