#pragma once
// The dropdown form field: a label, a leading icon and the list of items; the opening arrow is drawn in
// the theme's icon colour.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QString>
#include <QWidget>

#include "vidarivoz/svg_picture.h"

class QLabel;

namespace vidarivoz {

// What surrounds the field: its label and leading icon (both optional).
struct InputDecoration {
  QString labelText;
  std::shared_ptr<const SvgPicture> prefixIcon;
};

// A combo box whose opening arrow is the theme's keyboard-arrow-down.
class ThemedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ThemedComboBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The part that does not depend on the item value type.
class WdDropdownButtonBase : public QWidget {
  Q_OBJECT

 public:
  ThemedComboBox* comboBox() const { return _comboBox; }
  QLabel* label() const { return _label; }

 protected:
  WdDropdownButtonBase(const InputDecoration& decoration, QWidget* parent);
  // Replaces the shown texts and selects one (-1: none) without reporting a change.
  void showItems(const std::vector<QString>& texts, int selected);
  // Runs for a choice of the user.
  virtual void chosen(int index) = 0;

 private:
  QLabel* _label;
  ThemedComboBox* _comboBox;
};

template <class T>
class WdDropdownButton : public WdDropdownButtonBase {
 public:
  struct Item {
    T value;
    QString text;
  };

  WdDropdownButton(const InputDecoration& decoration, std::vector<Item> items,
                   std::function<void(const T&)> onChanged, std::optional<T> value, QWidget* parent = nullptr)
      : WdDropdownButtonBase(decoration, parent), _onChanged(std::move(onChanged)) {
    setItems(std::move(items), std::move(value));
  }

  // Shows new items and the current value (none, or a value no item has: nothing selected).
  void setItems(std::vector<Item> items, std::optional<T> value) {
    _items = std::move(items);
    _value = std::move(value);
    std::vector<QString> texts;
    int selected = -1;
    for (std::size_t i = 0; i < _items.size(); ++i) {
      texts.push_back(_items[i].text);
      if (selected < 0 && _value && _items[i].value == *_value) selected = static_cast<int>(i);
    }
    showItems(texts, selected);
  }

  const std::vector<Item>& items() const { return _items; }
  const std::optional<T>& value() const { return _value; }

 protected:
  void chosen(int index) override {
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return;
    _value = _items[index].value;
    if (_onChanged) _onChanged(_items[index].value);
  }

 private:
  std::vector<Item> _items;
  std::function<void(const T&)> _onChanged;
  std::optional<T> _value;
};

}  // namespace vidarivoz
