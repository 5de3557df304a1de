/*
 * Builds the home page as a BaseScaffold whose body is HomePageLayers. That body stacks the
 * background, the cards and the user picture over the same rectangle. shortcutsMap maps key
 * sequences to intent names, and actionsMap maps intent names to ExeOpener calls. homePageOptions
 * hands both maps to the scaffold. Each map is built once, as a function-local static, on first
 * use.
 */
#include "wd_desktop/home_page/home_page.h"

#include <string>

#include "wd_desktop/home_page/cards_home_info.h"
#include "wd_desktop/home_page/home_page_background.h"
#include "wd_desktop/home_page/home_page_state.h"
#include "wd_desktop/home_page/user_avatar.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

// The page's body: three layers over the whole area, bottom to top.
class HomePageLayers : public QWidget {
 public:
  // Siblings created later are drawn above earlier ones, so this order puts the background at the
  // bottom and the avatar on top.
  explicit HomePageLayers(std::shared_ptr<foundation::Clock> clock)
      : background(new HomePageBackground(this, std::move(clock))),
        cards(new CardsHomeInfo(this)),
        avatar(new UserAvatar(this)) {
    setObjectName(QStringLiteral("homePageLayers"));
  }

  HomePageBackground* background;
  CardsHomeInfo* cards;
  UserAvatar* avatar;

 protected:
  // There is no layout; every layer is set to the full rectangle on each resize, so they stay
  // aligned.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    for (QWidget* layer :
         {static_cast<QWidget*>(background), static_cast<QWidget*>(cards), static_cast<QWidget*>(avatar)}) {
      layer->setGeometry(rect());
    }
  }
};

namespace {

template <class Intent>
QString intentName() {
  // Built from data and size, since a string_view need not end in a null character.
  return QString::fromLatin1(Intent::name.data(), static_cast<qsizetype>(Intent::name.size()));
}

struct LetterBinding {
  Qt::Key key;
  QString intent;
};

std::vector<LetterBinding> letterBindings() {
  // K maps to KmIntent and B to TeIntent; actionsMap has no entry for either intent.
  return {{Qt::Key_R, intentName<AsIntent>()}, {Qt::Key_D, intentName<KsIntent>()},
          {Qt::Key_A, intentName<OrIntent>()}, {Qt::Key_O, intentName<OpIntent>()},
          {Qt::Key_S, intentName<SrIntent>()}, {Qt::Key_K, intentName<KmIntent>()},
          {Qt::Key_N, intentName<NzIntent>()}, {Qt::Key_B, intentName<TeIntent>()},
          {Qt::Key_P, intentName<IsIntent>()}, {Qt::Key_T, intentName<XlIntent>()},
          {Qt::Key_Z, intentName<ZeIntent>()}};
}

BaseScaffoldOptions homePageOptions(QWidget* body) {
  // The title is the chosen firm; the header bar is hidden and the home button shown.
  return BaseScaffoldOptions{.title = QString::fromStdString(chosenFirm()),
                             .headerRow = nullptr,
                             .body = body,
                             .shortcuts = shortcutsMap(),
                             .actions = actionsMap(),
                             .showHeaderBar = false,
                             .showHomeButton = true};
}

}  // namespace

const ShortcutsMap& shortcutsMap() {
  static const ShortcutsMap map = [] {
    ShortcutsMap entries;
    // A key sequence matches its modifiers exactly: Ctrl+R is not Ctrl+Shift+R, R is not Shift+R.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::NoModifier)}) {
      // Three modifier sets times eleven letters give 33 entries; F1 makes 34.
      for (const LetterBinding& binding : letterBindings()) {
        entries.emplace_back(QKeySequence(QKeyCombination(modifiers, binding.key)), binding.intent);
      }
    }
    entries.emplace_back(QKeySequence(Qt::Key_F1), intentName<HelpIntent>());
    return entries;
  }();
  return map;
}

const ActionsMap& actionsMap() {
  // Each action starts the module through ExeOpener with no record key, unlike
  // LeftCard::openRecord.
  static const ActionsMap map = {
      {intentName<AsIntent>(), [] { ExeOpener::runAs(); }},
      {intentName<KsIntent>(), [] { ExeOpener::runKs(); }},
      {intentName<OrIntent>(), [] { ExeOpener::runOr(); }},
      {intentName<OpIntent>(), [] { ExeOpener::runOp(); }},
      {intentName<SrIntent>(), [] { ExeOpener::runSr(); }},
      {intentName<NzIntent>(), [] { ExeOpener::runNz(); }},
      {intentName<IsIntent>(), [] { ExeOpener::runIs(); }},
      {intentName<XlIntent>(), [] { ExeOpener::runXl(); }},
      {intentName<ZeIntent>(), [] { ExeOpener::runZe(); }},
      {intentName<HelpIntent>(), [] { ExeOpener::showHelpDialog(); }},
  };
  return map;
}

HomePage::HomePage(QWidget* parent, std::shared_ptr<foundation::Clock> clock)
    : HomePage(new HomePageLayers(std::move(clock)), parent) {}

HomePage::HomePage(HomePageLayers* layers, QWidget* parent)
    : BaseScaffold(homePageOptions(layers), parent), _layers(layers) {
  setObjectName(QStringLiteral("homePage"));
}

// These accessors reach the layers through _layers, which the constructor sets once.
HomePageBackground* HomePage::background() const { return _layers->background; }
CardsHomeInfo* HomePage::cards() const { return _layers->cards; }
UserAvatar* HomePage::avatar() const { return _layers->avatar; }

}  // namespace wd_desktop
