/*
 * Turns the virus battle's notifications into text, fades and icons. The constructor does the work
 * needed once: warning pictures by language, badges, the icon pool and the pause button.
 * BATTLE_VEMON_VIEW_INIT then runs Reset, and the other cases lead to small setters that draw from
 * GameGlobalData or from the notice's payload. A payload of an unexpected type is ignored, and the
 * setters test their bindings, so a layout that lacks a widget loses only that part.
 */
#include "screens/battle/VenomBattleView.h"

#include <algorithm>
#include <cmath>

#include "battle/common/CoinManager.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/ItemBase.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/UIItemIcon.h"
#include "core/widgets/UIItemIconRenderer.h"
#include "data/GameGlobalData.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using G = GameGlobalData;

namespace {

// A fade of a graphic's alpha, tied to the graphic's object: it stops once the object is gone, so
// the graphic is reached through a plain pointer (which keeps the closures within std::function's own
// storage).
template <class W>
engine::Tween FadeAlpha(W& w, float to, float duration) {
  W* g = &w;
  return engine::Tween::To<float>([g]() -> float { return g->alpha(); },
                                  [g](const float& a) { g->SetAlpha(a); }, to, duration)
      .SetTarget(w.object());
}

// Gives null for an empty table, so callers must test the result.
const VenomModuleLevelStruct* Row() {
  const auto& rows = G::venomModuleLevelConifg();
  if (rows.empty()) return nullptr;
  // Past the last row the last row stands in; the numbers still count on.
  return &rows[static_cast<std::size_t>(std::clamp(G::venomLevelID, 0, static_cast<int>(rows.size()) - 1))];
}

// An empty table counts as a level without a boss.
bool BossLevel() {
  const VenomModuleLevelStruct* r = Row();
  return r && r->Type >= 1;
}

}  // namespace

VenomBattleViewMediator::VenomBattleViewMediator(VenomBattleView* view) : ScreenMediator(NAME, view) {
  VenomBattleViewComponent* c = view->component;
  if (c->GoldIcon) CoinManager::CoinRecoverPos = c->GoldIcon->transform().position();
  // The warning art comes in two languages: kor has its own, and any other language gets the en
  // pictures.
  const std::string suffix = Tindrel::LanguageManager::Instance().language == "kor" ? "kor" : "en";
  if (c->tips_bossImg) c->tips_bossImg->SetSprite("boss_warning_" + suffix);
  if (c->tips_commonImg) c->tips_commonImg->SetSprite("boss_lastwave_" + suffix);
  WireBadges(*c, _badges, false);
  // The icons of the working pickups rest hidden in the row between their pickups; they are a
  // battle's, let go when it ends and made again when the next one starts.
  if (c->uIItemIconContent)
    BehviourObjectPoolMgr::Instance().RegisterPool<UIItemIconRenderer>(
        std::make_unique<BehviourObjectPool<UIItemIconRenderer>>(kIconTemplate,
                                                                 &c->uIItemIconContent->object()),
        PoolLife::Battle);
  if (c->btnPause)
    c->btnPause->onClick.AddListener([] {
      AudioManager::Instance().PlaySound("Sound/button");
      // The state is tested at the click, so outside of play the button sounds but asks for no
      // pause.
      if (G::GameState == GameState::Gaming) notify::Send("GAME_PAUSE");
    });
}

void VenomBattleViewMediator::AddCases(NameDispatch<>::Table& cases) {
  cases["BATTLE_VEMON_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Reset(); };
  cases["BATTLE_VIEW_ITEM"] = [this](const engine::mvc::Notification& n) {
    if (const int* id = n.As<int>()) _badges.Show(*id);
  };
  cases["SET_TEMP_GOLD"] = [this](const engine::mvc::Notification&) {
    if (auto* t = view()->component->txtGold) t->SetText(GameUtils::DoubleToUnit3(G::tempGold));
  };
  cases["SET_TEMP_DIAMOND"] = [this](const engine::mvc::Notification&) {
    if (auto* t = view()->component->txtDiamond) t->SetText(GameUtils::FloatToUnit3(G::tempDiamond));
  };
  cases["BATTLE_VENOM_VIEW_PROGRESS"] = [this](const engine::mvc::Notification&) {
    // Without a virus spawner (the display shown on its own) the level's hit counts stand in.
    BallLevelHelp* help = BallLevelHelp::Current();
    // Both counts are cast to float because a whole-number division would give 0 until the end: 30
    // hits of 120 give 0.25. A needed count of 0 gives 0 instead of a division by zero.
    float counted =
        G::NeedHitCount > 0 ? static_cast<float>(G::HitCount) / static_cast<float>(G::NeedHitCount) : 0.0f;
    SetProgress(help ? help->GetCurProgress() : counted);
  };
  cases["BATTLE_VIEW_SHOWBOSSTIP"] = [this](const engine::mvc::Notification& n) {
    if (const bool* open = n.As<bool>()) SetBossTipsOpen(*open);
  };
  cases["BATTLE_GAIN_ITEM"] = [this](const engine::mvc::Notification& n) { AddItemIcon(n); };
  cases["BATTLE_GAMING_MARK"] = [this](const engine::mvc::Notification& n) {
    if (const bool* v = n.As<bool>()) SetMark(*v);
  };
  cases["VENOMBATTLE_BOSS_SKILL"] = [this](const engine::mvc::Notification& n) {
    if (const bool* v = n.As<bool>()) SetBossSkill(*v);
  };
}

// The numbers run on from the sum: level id 4 with maxVenomLevel 50 gives pre 54, cur 55 and next
// 56. At a sum of 0 the previous cell is hidden, leaving 1 and 2. The boss test uses the id alone,
// clamped to the table as in Row, and a boss level leaves cur empty for the icon.
VenomBattleViewMediator::Strip VenomBattleViewMediator::StripFor(int venomLevelID, int maxVenomLevel) {
  int n = venomLevelID + maxVenomLevel;
  const auto& rows = G::venomModuleLevelConifg();
  bool boss = false;
  if (!rows.empty())
    boss =
        rows[static_cast<std::size_t>(std::clamp(venomLevelID, 0, static_cast<int>(rows.size()) - 1))].Type >=
        1;
  return {n != 0, n, n + 2, boss ? std::string() : std::to_string(n + 1), boss};
}

// Rounding down keeps 100 for a full bar: 0.996 still reads 99.
int VenomBattleViewMediator::ProgressPercent(float p) {
  return static_cast<int>(std::floor(p * 100.0f));
}

// Starts the display for a new battle. The icon pool lives only as long as a battle, so it is
// warmed again here with the most icons that can show at once; if there is no such pool the step
// is skipped.
void VenomBattleViewMediator::Reset() {
  _badges.Clear();
  if (auto* icons = BehviourObjectPoolMgr::Instance().GetPool<UIItemIconRenderer>())
    icons->Warm(kIconsAtOnce);
  SetLoot();
  SetLevelStrip();
  SetProgress(0);
  SetBossTipsOpen(false);
}

void VenomBattleViewMediator::SetLoot() {
  VenomBattleViewComponent* c = view()->component;
  if (c->txtGold) c->txtGold->SetText(GameUtils::DoubleToUnit3(G::tempGold));
  if (c->txtDiamond) c->txtDiamond->SetText(GameUtils::FloatToUnit3(G::tempDiamond));
}

void VenomBattleViewMediator::SetLevelStrip() {
  VenomBattleViewComponent* c = view()->component;
  Strip s = StripFor(G::venomLevelID, G::maxVenomLevel);
  if (c->txtPreLevel) {
    // The whole cell is the label's parent, so hiding it takes the cell's background along with
    // the number.
    if (engine::Object* cell = c->txtPreLevel->object().parent()) cell->SetActive(s.preShown);
    c->txtPreLevel->SetText(std::to_string(s.pre));
  }
  if (c->txtCurLevel) c->txtCurLevel->SetText(s.cur);
  if (c->txtNextLevel) c->txtNextLevel->SetText(std::to_string(s.next));
  if (c->BossProessIcon) c->BossProessIcon->SetActive(s.boss);
}

// Expects a fraction from 0 to 1 and does not clamp it: 0.5 reads 50 and makes the bar 354.5 wide,
// while a larger value would run past the full width of 709.
void VenomBattleViewMediator::SetProgress(float p) {
  VenomBattleViewComponent* c = view()->component;
  if (c->txtProgress) c->txtProgress->SetText(std::to_string(ProgressPercent(p)));
  if (c->imgProgress) c->imgProgress->SetSizeDelta({p * kBarWidth, kBarHeight});
}

void VenomBattleViewMediator::SetBossTipsOpen(bool open) {
  VenomBattleViewComponent* c = view()->component;
  // Closing hides both warnings, so the sender need not know which one was opened.
  if (!open) {
    if (c->obj_lastObj) c->obj_lastObj->SetActive(false);
    if (c->BossTipsGameObject) c->BossTipsGameObject->SetActive(false);
    return;
  }
  // A level without a boss gets the last-wave warning, without a sound. Six yoyo passes of 0.5 s
  // last 3 s, and the even number brings the alpha back to where it began.
  if (!BossLevel()) {
    if (c->obj_lastObj) c->obj_lastObj->SetActive(true);
    if (c->bg_commonImg)
      _tipFadeBg = FadeAlpha(*c->bg_commonImg, 0.15f, 0.5f)
                       .SetEase(engine::Ease::InExpo)
                       .SetLoops(6, engine::LoopType::Yoyo);
    if (c->tips_commonImg)
      _tipFade = FadeAlpha(*c->tips_commonImg, 0.15f, 0.5f)
                     .SetEase(engine::Ease::InExpo)
                     .SetLoops(6, engine::LoopType::Yoyo);
    return;
  }
  if (c->BossTipsGameObject) c->BossTipsGameObject->SetActive(true);
  if (c->BossIconCanvasGroup)
    _bossIconFade = FadeAlpha(*c->BossIconCanvasGroup, 0.0f, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
  AudioManager::Instance().PlaySound("Sound/warning2");
}

void VenomBattleViewMediator::SetMark(bool isMark) {
  _isMark = isMark;
  VenomBattleViewComponent* c = view()->component;
  if (!c->imgMark_0) return;
  // The running fade is stopped first, or a quick lift and touch would leave two tweens pulling
  // the same alpha. The new one sets out from the alpha reached so far.
  _markFade.Kill();
  _markFade = FadeAlpha(*c->imgMark_0, isMark ? 1.0f : 0.0f, 0.5f).SetUnscaledTime(true);
}

void VenomBattleViewMediator::SetBossSkill(bool enable) {
  VenomBattleViewComponent* c = view()->component;
  if (!c->img_bossSkill) return;
  _skillFade.Kill();
  // Comes up to 0.75 in 0.5 s and goes in 0.2 s. Unlike the mark, it is not set to run on unscaled
  // time.
  _skillFade = FadeAlpha(*c->img_bossSkill, enable ? 0.75f : 0.0f, enable ? 0.5f : 0.2f);
}

void VenomBattleViewMediator::AddItemIcon(const engine::mvc::Notification& n) {
  ItemBase* const* item = n.As<ItemBase*>();
  if (!item || !*item) return;
  UIItemIcon* grid = view()->component->uIItemIconContent;
  // Tested before the pool is asked, so no icon is taken out without a row to put it in.
  if (!grid) return;
  engine::Handle<UIItemIconRenderer> taken = BehviourObjectPoolMgr::Instance().Get<UIItemIconRenderer>();
  UIItemIconRenderer* icon = taken.get();
  if (!icon) return;
  // Marks the icon as the pool's before it is attached and given its pickup.
  icon->returnsToPool = true;
  grid->AppendChild(icon->object());
  icon->SetItem(**item);
}

std::unique_ptr<engine::mvc::Mediator> VenomBattleView::CreateMediator() {
  return std::make_unique<VenomBattleViewMediator>(this);
}
