#pragma once
// A dropdown shown at most 680 logical pixels wide (the login page's employee and company fields).

#include <QWidget>

namespace vidarivoz {

class WdDropdownButtonBase;

class SelectionField : public QWidget {
  Q_OBJECT

 public:
  static constexpr int maxWidth = 680;

  // Takes the dropdown as its child.
  explicit SelectionField(WdDropdownButtonBase* dropdown, QWidget* parent = nullptr);

  WdDropdownButtonBase* dropdown() const { return _dropdown; }

 private:
  WdDropdownButtonBase* _dropdown;
};

}  // namespace vidarivoz
