/*
 * Drives the waiting screen between virus battles. An init notification cancels any pending hide,
 * restarts the hint's pulse and fills the level strip, while separate notifications refresh the
 * weapon icon, the weapon button and the new-weapon dot. The click handlers share isExiting:
 * starting or going home sets it through Exit, and only the next Init clears it. Going home hides
 * at once; starting a battle plays the leave animation and hides by timer.
 */
#include "screens/battle/BattleReadyView.h"

#include "battle/common/PlayerManager.h"
#include "core/LanguageConfig.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "core/widgets/CustomEventHandler.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "economy/NoticeManager.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/battle/BattleViews.h"
#include "screens/battle/VirusLevelStrip.h"
#include "screens/idle/SelectView.h"
#include "screens/idle/Sounds.h"

using G = GameGlobalData;

BattleReadyComponent& BattleReadyViewMediator::c() {
  return *view()->component;
}

void BattleReadyViewMediator::OnRegister() {
  BattleReadyComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btn_home, [this] { ClickHome(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btn_weapon, [this] { ClickWeapon(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btn_planeChange, [this] { ClickPlaneChange(); }, idle::kSoundButton);
  // Start reacts as soon as the pointer goes down, not on a finished click, and plays no button
  // sound here.
  if (w.eventHandlerStart)
    w.eventHandlerStart->ActionPointerDown = [this](engine::PointerEventData&) { ClickStart(); };
  if (w.txt_home) w.txt_home->SetText(LanguageConfig::battleready_home);
  if (w.txt_planeChange) w.txt_planeChange->SetText(LanguageConfig::battleready_changeplane);
  if (w.txt_guideline) w.txt_guideline->SetText(LanguageConfig::GUIDELINE_TIPS);
}

void BattleReadyViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["BATTLE_READY_VIEW_INIT"] = [this](const N&) { Init(); };
  cases["BATTLE_READY_VIEW_WEAPONICON"] = [this](const N&) { SetWeaponIcon(); };
  cases["BATTLE_READY_VIEW_WEAPON_BTN"] = [this](const N&) { SetWeaponBtnActive(); };
  // Both notice notifications share this handler and carry the kind of notice in their body; any
  // kind but NewWeapon, or a body of another type, leaves the dot as it is.
  auto notice = [this](const N& n, bool shown) {
    const auto* type = n.As<NoticeManager::NoticeType>();
    if (type && *type == NoticeManager::NoticeType::NewWeapon && c().obj_newWeaponNotice)
      c().obj_newWeaponNotice->SetActive(shown);
  };
  cases["NOTICE_SHOW"] = [notice](const N& n) { notice(n, true); };
  cases["NOTICE_SHOW_CLOSE"] = [notice](const N& n) { notice(n, false); };
}

// Also runs when the screen opens again during its own leave, so the state left by Exit is undone
// before anything is drawn. The weapon icon is not drawn here; it waits for its own notification.
void BattleReadyViewMediator::Init() {
  isExiting = false;
  // A leave still under way must not hide the screen it opens again.
  engine::Runtime::Current().timers().Cancel(_hideTimer);
  SetGuidelineTween(true);
  PlayerManager::Instance().UseWeaponSlip();
  SetLevel();
  SetWeaponBtnActive();
  if (c().anim_view) c().anim_view->Play(kAnimIn);
}

// VirusLevelStrip works out the texts and flags, and this only copies them to the widgets. For the
// previous level the label's parent cell is hidden, so its frame goes with the number.
void BattleReadyViewMediator::SetLevel() {
  BattleReadyComponent& w = c();
  VirusLevelStrip s =
      VirusLevelStrip::For(G::venomLevelID, G::maxVenomLevel, VirusLevelStrip::RowType(G::venomLevelID));
  if (w.txt_preLevel) {
    if (engine::Object* cell = w.txt_preLevel->object().parent()) cell->SetActive(s.preShown);
    w.txt_preLevel->SetText(s.pre);
  }
  if (w.txt_curLevel) w.txt_curLevel->SetText(s.cur);
  if (w.txt_nextLevel) w.txt_nextLevel->SetText(s.next);
  if (w.obj_bossIcon) w.obj_bossIcon->SetActive(s.boss);
}

// A negative WeaponID means no weapon is equipped, and then the whole button disappears.
void BattleReadyViewMediator::SetWeaponBtnActive() {
  if (c().btn_weapon) c().btn_weapon->object().SetActive(G::WeaponID >= 0);
}

// Below OpenWeaponLevel the button stays locked with the grey sprite. Once open, sprite names
// count from 1 while ids count from 0, so WeaponID 0 takes "fupao_1"; with a negative id the
// previous sprite stays.
void BattleReadyViewMediator::SetWeaponIcon() {
  BattleReadyComponent& w = c();
  bool open = G::venomLevelID >= G::OpenWeaponLevel;
  if (w.btn_weapon) w.btn_weapon->SetInteractable(open);
  if (!w.img_weaponIcon) return;
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kWeaponAtlas);
  if (!open)
    w.img_weaponIcon->SetSprite(atlas.GetSprite("fupao_hui_1"));
  else if (G::WeaponID >= 0)
    w.img_weaponIcon->SetSprite(atlas.GetSprite("fupao_" + std::to_string(G::WeaponID + 1)));
}

void BattleReadyViewMediator::SetGuidelineTween(bool on) {
  engine::Label* hint = c().txt_guideline;
  if (!hint) return;
  engine::Object& o = hint->object();
  // The pulse loops without end, so the old one is killed first; otherwise it would go on changing
  // the scale set below.
  engine::Runtime::Current().Get<engine::TweenManager>().Kill(o);
  if (!on) {
    o.transform().localScale = glm::vec3(0);
    return;
  }
  // The pulse starts from the current scale, so it is put back to 1 first. It then swings between
  // 1 and 1.3, half a second each way.
  o.transform().localScale = glm::vec3(1);
  _pulse =
      engine::Tween::Scale(o, 1.3f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Callers must test isExiting first, since this sets the flag and starts the leave without looking
// at it.
void BattleReadyViewMediator::Exit(bool isHome) {
  isExiting = true;
  SetGuidelineTween(false);
  if (isHome) {
    view()->OnHide(nullptr);
    return;
  }
  if (c().anim_view) c().anim_view->Play(kAnimOut);
  // The callback captures nothing and hides the screen by its type. The handle is kept so that
  // Init can cancel it when the screen opens again within the half second.
  _hideTimer = engine::Runtime::Current().timers().Register(
      kLeaveSeconds, [] { UIViewManager::Instance().HideView<BattleReadyView>(); });
}

// The ready flag is set before the leave begins, and the guide's notification goes out last, when
// the controls are already locked.
void BattleReadyViewMediator::ClickStart() {
  if (isExiting) return;
  G::isBatttleReady = true;
  Exit(false);
  TestData::clickStartPos = {0.0f, 0.0f};
  idle::Send("NEWPLAYERGUIDE_INDEXSTARTGAME");
}

void BattleReadyViewMediator::ClickHome() {
  if (isExiting) return;
  Exit(true);
  idle::Send("GAME_MAIN");
}

// Opening the weapon screen does not start a leave, so this screen's controls still work
// afterwards. The new-weapon flag is cleared only after the show call.
void BattleReadyViewMediator::ClickWeapon() {
  if (isExiting) return;
  UIViewManager::Instance().ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  G::IsGetNewWeapon = false;
}

// The battle field with the plane goes dark behind the selection, which lights it again when it
// closes while the battle-ready screen waits.
void BattleReadyViewMediator::ClickPlaneChange() {
  if (isExiting) return;
  UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object().SetActive(false);
  UIViewManager::Instance().ShowViewCallBack<SelectView>("Select_VIEW_INIT");
}

// Looks the mediator up by name on every call, so the view holds no pointer that could go stale.
BattleReadyViewMediator* BattleReadyView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<BattleReadyViewMediator>(
      BattleReadyViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> BattleReadyView::CreateMediator() {
  return std::make_unique<BattleReadyViewMediator>(this);
}
