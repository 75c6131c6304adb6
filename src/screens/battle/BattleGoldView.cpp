/*
 * Runs the gold battle's page, which has two faces: a main panel with the enter button and a
 * gaming panel with time, loot and badges. The body of BATTLE_VIEW_INIT picks the face, and
 * SetGaming and SetMain each show one panel and hide the other. During play, notifications bring
 * the time and the loot changes. The extra-time flash is a sequence that puts itself back to its
 * resting state through SetAddTime(false).
 */
#include "screens/battle/BattleGoldView.h"

#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/UIImageWithText.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/BattleHud.h"
#include "screens/idle/UiTweens.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace goldview {

// A second is 6 degrees, counted from 90: 15 gives 180, and 60 gives 450, which points the same
// way as 90. The multiplication must come first, as 15 / 60 in whole numbers is 0.
int NeedleDegrees(int seconds) {
  return seconds * 360 / 60 + 90;
}

}  // namespace goldview

namespace {

constexpr const char* kSoundButton = "Sound/button";

}  // namespace

BattleGoldViewMediator::BattleGoldViewMediator(BattleGoldView* view) : ScreenMediator(NAME, view) {
  BattleGoldViewComponent& w = c();
  WireBadges(w, _badges, true);
  if (w.txtGameName) w.txtGameName->SetText(LanguageConfig::main_goldName);
  if (w.txtMainBtn) w.txtMainBtn->SetText(LanguageConfig::common_enter);
  // The two backgrounds get opposite states, so only one of them shows.
  const bool cn = Tindrel::LanguageManager::Instance().IsCn();
  if (w.objBgCn) w.objBgCn->SetActive(cn);
  if (w.objBgEn) w.objBgEn->SetActive(!cn);
  if (w.btnEnter)
    w.btnEnter->onClick.AddListener([] {
      AudioManager::Instance().PlaySound(kSoundButton);
      notify::Send("GAME_START", LevelType::Gold);
      // The free count is read after GAME_START has been sent, so it includes whatever the
      // handlers have changed by then.
      AnalyzeManager::Instance().GoldBattleEnterFree(G::goldLevelFreeCount);
    });
  battlehud::WirePause(w.btnPause);
}

// Needs the view's component to be in place already, as the constructor calls this first of all.
BattleGoldViewComponent& BattleGoldViewMediator::c() {
  return *view()->component;
}

void BattleGoldViewMediator::AddCases(NameDispatch<>::Table& cases) {
  using engine::mvc::Notification;
  cases["BATTLE_VIEW_INIT"] = [this](const Notification& n) {
    // The normal display's init carries no body: nothing for this page.
    if (n.body().empty()) return;
    const auto* type = n.As<BattleGoldView::Type>();
    // A body of another type is not meant for this page and leaves both panels as they are.
    if (!type) return;
    if (*type == BattleGoldView::Type::Gaming) SetGaming();
    if (*type == BattleGoldView::Type::Main) SetMain();
  };
  cases["SET_TEMP_GOLD"] = [this](const Notification&) {
    // The loot notifications are not the gold battle's own, so each of these three handlers tests
    // the battle kind first.
    if (G::gameType == LevelType::Gold) battlehud::ShowGold(c().imgGold);
  };
  cases["SET_TEMP_DIAMOND"] = [this](const Notification&) {
    if (G::gameType == LevelType::Gold) battlehud::ShowDiamond(c().imgDiamond);
  };
  cases["SET_TEMP_PLANE_GIFT"] = [this](const Notification&) {
    if (G::gameType == LevelType::Gold) battlehud::ShowPlaneGift(c().imgPlaneGift);
  };
  cases["BATTLE_VIEW_ITEM"] = [this](const Notification& n) {
    if (const int* id = n.As<int>()) _badges.Show(*id);
  };
  cases["BATTLE_GOLD_VIEW_TIME"] = [this](const Notification& n) {
    // The body carries whole seconds; SetTime moves both the text and the needle from it.
    if (const int* t = n.As<int>()) SetTime(*t);
  };
  cases["BATTLE_GOLD_VIEW_ADD_TIME"] = [this](const Notification&) { SetAddTime(true); };
  cases["SET_ITEM_PAUSE"] = [this](const Notification&) { _badges.PauseAll(); };
  cases["SET_ITEM_RESUME"] = [this](const Notification&) { _badges.ResumeAll(); };
}

// Resets the whole gaming panel while it may still be hidden and switches the panels last, so that
// it does not open with the values of the run before.
void BattleGoldViewMediator::SetGaming() {
  BattleGoldViewComponent& w = c();
  if (engine::Object* root = view()->Root()) root->transform().localPosition = glm::vec3(0.0f);
  _badges.Clear();
  battlehud::ShowGold(c().imgGold);
  battlehud::ShowDiamond(c().imgDiamond);
  battlehud::ShowPlaneGift(c().imgPlaneGift);
  // Stands until the first BATTLE_GOLD_VIEW_TIME brings a new value.
  SetTime(60);
  SetAddTime(false);
  // A flash built and dropped before it ever moves: the tween memory the first extra time takes is
  // in the pool from the battle's start on, not taken from the heap in play.
  if (engine::CanvasGroup* group = c().canvasGroupAddTime) AddTimeFlash(*group).Kill();
  if (w.objMain) w.objMain->SetActive(false);
  if (w.objGaming) w.objGaming->SetActive(true);
}

// Moves the root to z -1500, which is nearer to a camera looking along +z. SetGaming has to put it
// back to 0.
void BattleGoldViewMediator::SetMain() {
  BattleGoldViewComponent& w = c();
  if (engine::Object* root = view()->Root())
    root->transform().localPosition = glm::vec3(0.0f, 0.0f, -1500.0f);
  if (w.objMain) w.objMain->SetActive(true);
  if (w.objGaming) w.objGaming->SetActive(false);
}

void BattleGoldViewMediator::SetTime(int seconds) {
  BattleGoldViewComponent& w = c();
  if (w.txtTime) w.txtTime->SetText(GameUtils::ParseSecondToMMSS(seconds));
  if (w.tranNeedle)
    w.tranNeedle->transform().SetLocalEulerAngles(
        {0.0f, 0.0f, static_cast<float>(goldview::NeedleDegrees(seconds))});
}

// With false it sets the resting state, which is also the state the flash must start from; with
// true it plays the flash. Without a bound group it does nothing.
void BattleGoldViewMediator::SetAddTime(bool play) {
  engine::CanvasGroup* group = c().canvasGroupAddTime;
  if (!group) return;
  engine::Object& flash = group->object();
  if (!play) {
    // A height of 0 hides the flash. Alpha goes back to 1 because the fade ended at 0 and the next
    // flash only opens the height: at alpha 0 it would open unseen.
    flash.transform().localScale = glm::vec3(1.0f, 0.0f, 1.0f);
    group->SetAlpha(1.0f);
    return;
  }
  _addTime = AddTimeFlash(*group);
}

// Opens the height in 0.5 s, fades out in another 0.5 s, then returns to rest. The final callback
// takes the false path, which does not assign _addTime, so the sequence is not replaced from
// inside its own callback.
engine::Sequence BattleGoldViewMediator::AddTimeFlash(engine::CanvasGroup& group) {
  engine::Sequence flash = engine::Sequence::Create();
  flash.Append(engine::Tween::ScaleY(group.object(), 1.0f, 0.5f))
      .Append(idle::FadeGroup(group, 0.0f, 0.5f))
      .AppendCallback([this] { SetAddTime(false); });
  return flash;
}

std::unique_ptr<engine::mvc::Mediator> BattleGoldView::CreateMediator() {
  return std::make_unique<BattleGoldViewMediator>(this);
}

// The background sits in the main panel and is looked up by path, so renaming either node in the
// template makes this step do nothing.
void BattleGoldView::BeforeMediator() {
  if (engine::Object* root = Root())
    if (engine::Object* bg = root->Find("root_main/img_bg_1"))
      UIView::SetiPhoneXBg(engine::RectTransform::Of(*bg));
}
