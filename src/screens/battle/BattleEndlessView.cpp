/*
 * Keeps the endless run's display in step with the battle through notifications. The mediator's
 * constructor does what holds for its whole life, such as texts and button wiring, while
 * BATTLE_VIEW_INIT resets what changes from run to run. Later notifications mostly say only that
 * something changed, and the handlers read the current value from the global game data.
 */
#include "screens/battle/BattleEndlessView.h"

#include <cmath>

#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/UIImageWithText.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/BattleHud.h"
#include "screens/idle/UiTweens.h"

using G = GameGlobalData;

namespace endlessview {

// 2.5 gives "2", 3.5 gives "4" and 2.6 gives "3".
std::string DistanceText(float distance) {
  // The default rounding mode rounds halves to the even neighbour.
  return std::to_string(static_cast<long long>(std::nearbyint(distance)));
}

}  // namespace endlessview

namespace {

// Asked anew at each notification, so the handlers follow a change of battle kind without being
// registered again.
bool Endless() {
  return G::gameType == LevelType::Endless;
}

}  // namespace

BattleEndlessViewMediator::BattleEndlessViewMediator(BattleEndlessView* view) : ScreenMediator(NAME, view) {
  BattleEndlessViewComponent& w = c();
  WireBadges(w, _badges, true);
  if (w.txtTitle) w.txtTitle->SetText(LanguageConfig::endlessLevel_Title);
  if (w.txtFirstEnter) w.txtFirstEnter->SetText(LanguageConfig::common_enter);
  const bool kor = Tindrel::LanguageManager::Instance().language == "kor";
  // Every language other than "kor" gets the English picture.
  if (w.img_bossTips) w.img_bossTips->SetSprite(std::string("boss_warning_") + (kor ? "kor" : "en"));
  battlehud::WirePause(w.btnPause);
}

// The view's component must be set before the mediator is made: the constructor already goes
// through here, and there is no null test.
BattleEndlessViewComponent& BattleEndlessViewMediator::c() {
  return *view()->component;
}

void BattleEndlessViewMediator::AddCases(NameDispatch<>::Table& cases) {
  using engine::mvc::Notification;
  cases["BATTLE_VIEW_INIT"] = [this](const Notification&) {
    if (Endless()) Init();
  };
  cases["SET_TEMP_GOLD"] = [this](const Notification&) {
    if (Endless()) battlehud::ShowGold(c().imgGold);
  };
  cases["SET_TEMP_DIAMOND"] = [this](const Notification&) {
    if (Endless()) battlehud::ShowDiamond(c().imgDiamond);
  };
  cases["SET_TEMP_PLANE_GIFT"] = [this](const Notification&) {
    if (Endless()) battlehud::ShowPlaneGift(c().imgPlaneGift);
  };
  cases["BATTLE_VIEW_ITEM"] = [this](const Notification& n) {
    // A body that is not an int is ignored.
    if (const int* id = n.As<int>()) _badges.Show(*id);
  };
  cases["BATTLE_VIEW_PROGRESS"] = [this](const Notification&) {
    // The distance comes from the global data, not from the notification's body.
    if (Endless()) SetDistance(G::curlevelProgress);
  };
  cases["BATTLE_VIEW_SHOWBOSSTIP"] = [this](const Notification& n) {
    if (!Endless()) return;
    if (const bool* open = n.As<bool>()) SetBossTipsOpen(*open);
  };
  cases["SET_ITEM_PAUSE"] = [this](const Notification&) { _badges.PauseAll(); };
  cases["SET_ITEM_RESUME"] = [this](const Notification&) { _badges.ResumeAll(); };
  // Listed as the gold display's are, and left alone.
  cases["BATTLE_GOLD_VIEW_TIME"] = [](const Notification&) {};
  cases["BATTLE_GOLD_VIEW_ADD_TIME"] = [](const Notification&) {};
}

// Brings the page to its starting state for a new run. Badges left from the run before are
// cleared, and the counters are filled at once instead of waiting for their first change.
void BattleEndlessViewMediator::Init() {
  BattleEndlessViewComponent& w = c();
  if (w.objMainFirstEnter) w.objMainFirstEnter->SetActive(false);
  _badges.Clear();
  battlehud::ShowGold(c().imgGold);
  battlehud::ShowDiamond(c().imgDiamond);
  battlehud::ShowPlaneGift(c().imgPlaneGift);
  SetDistance(G::curlevelProgress);
  // Closing takes the path without sound or flash, so a new run starts quietly.
  SetBossTipsOpen(false);
}

void BattleEndlessViewMediator::SetDistance(float distance) {
  if (c().txtDistance) c().txtDistance->SetText(endlessview::DistanceText(distance));
}

void BattleEndlessViewMediator::SetBossTipsOpen(bool open) {
  BattleEndlessViewComponent& w = c();
  if (open) {
    if (w.bossIconCanvasGroup) {
      // A second warning during the first would otherwise leave two tweens writing the same alpha.
      _bossFlash.Kill();
      // Six legs of 0.5 s make three fades out and back in 3 s. The count has to stay even: after
      // an odd number of legs the icon would stay at alpha 0.
      _bossFlash = idle::FadeGroup(*w.bossIconCanvasGroup, 0.0f, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
    }
    AudioManager::Instance().PlaySound("Sound/warning2");
  }
  if (w.bossTipsGameObject) w.bossTipsGameObject->SetActive(open);
}

std::unique_ptr<engine::mvc::Mediator> BattleEndlessView::CreateMediator() {
  return std::make_unique<BattleEndlessViewMediator>(this);
}

// Adjusts the two backgrounds before the mediator exists. One is found by its path under the root
// and the other through the component; either is skipped if it is absent.
void BattleEndlessView::BeforeMediator() {
  if (engine::Object* root = Root())
    if (engine::Object* bg = root->Find("root_main/img_bg_1"))
      UIView::SetiPhoneXBg(engine::RectTransform::Of(*bg));
  if (component && component->imgBossBg)
    UIView::SetiPhoneXBg(engine::RectTransform::Of(component->imgBossBg->object()));
}
