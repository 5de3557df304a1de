#pragma once
// The frame shared by the three recent-records cards (documents, projects, addresses): it owns the state
// holder it asked the service locator for, closes it when the card goes, and shows the no-rights cell,
// the progress indicator, the rows or the empty-list hint.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "foundation/service_locator.h"
#include "foundation/subscription.h"
#include "pelmor_connection/data_accessor/rights/right.h"
#include "vidarivoz/dashboard/dashboard_blocs/request_status.h"
#include "vidarivoz/dashboard/widgets/dashboard_cells.h"

class QVBoxLayout;

namespace vidarivoz {

class RecentRecordsListWidget : public QWidget {
  Q_OBJECT

 public:
  struct Texts {
    std::string_view titleKey;
    pelmor_connection::Right right;
    std::string_view rightNameKey;
    std::string_view hintKey1;
    std::string_view hintKey2;
    // An empty loaded list shows the hint in a cell of its own, without the refresh button.
    bool emptyListInOwnCell = false;
  };

  ~RecentRecordsListWidget() override;

  // The cell shown now.
  QWidget* cell() const { return _cell; }

 protected:
  // Takes over buttons and refreshButton (both may be null).
  RecentRecordsListWidget(Texts texts, QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                          QWidget* parent);

  // Takes the buttons over; a constructor that fails afterwards hands them back (parentless).
  void adoptParts();
  void releaseParts();

  // Builds the cell for the rows (none: loading) and the request status.
  void showRows(const std::optional<std::vector<SearchDisplayModel>>& rows,
                ERecentRecordsRequestStatus status);

 private:
  void _replaceCell(QWidget* cell);

  Texts _texts;
  QPointer<QWidget> _buttons;
  QPointer<QWidget> _refreshButton;
  OpenRecord _onOpen;
  QVBoxLayout* _layout;
  QWidget* _cell = nullptr;
};

// A recent-records card over its holder type: renders the holder's state and rebuilds only when the
// state's list changes.
template <class Bloc, class State, class Utility, auto listOf>
class RecentRecordsListWidgetOf : public RecentRecordsListWidget {
 public:
  RecentRecordsListWidgetOf(Texts texts, QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                            QWidget* parent)
      : RecentRecordsListWidget(texts, buttons, refreshButton, std::move(onOpen), parent),
        _bloc(foundation::ServiceLocator::instance().get<Bloc>()) {
    try {
      adoptParts();
      render(_bloc->state());
      _subscription = _bloc->listen([this](const State& state) {
        if ((state.*listOf)() == _shownList) return;
        render(state);
      });
    } catch (...) {
      releaseParts();
      _bloc->close();
      throw;
    }
  }

  ~RecentRecordsListWidgetOf() override {
    _subscription.cancel();
    _bloc->close();
  }

  const std::shared_ptr<Bloc>& bloc() const { return _bloc; }

  void render(const State& state) {
    _shownList = (state.*listOf)();
    showRows(Utility::getSearchDisplayModelList(state), state.eRecentRecordsRequestStatus());
  }

 private:
  std::shared_ptr<Bloc> _bloc;
  foundation::Subscription _subscription;
  // The list the card was last built from.
  std::decay_t<decltype((std::declval<const State&>().*listOf)())> _shownList;
};

}  // namespace vidarivoz
