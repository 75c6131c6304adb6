/*
 * Shows the popup for a new plane and, on closing, hands control back to the rest of the game. The
 * NEW_PLANE_VIEW_INIT notification carries the plane's id to Open, which hides the late parts,
 * fills sprites, texts and bars, then starts timers that reveal those parts. _isInit stays set
 * from the first Open until OnCloseBtnClick, and _isNewPlace carries from one to the other whether
 * the plane unlocks a place.
 */
#include "screens/idle/NewPlaneView.h"

#include <algorithm>

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/PlaneConfig.h"
#include "economy/AirdropManager.h"
#include "economy/PlaneUpManager.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/PlaneBars.h"
#include "screens/idle/Sounds.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

// A closed new-plane popup counts towards the plane-up offer once the offer is open.
void CountTowardsPlaneUp(PlaneUpManager& m) {
  m.InitTimes();
}

// Tolerates a null object, but callers that pass the address of a widget's object() dereference
// the widget first, so those widgets must be bound.
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

NewPlaneViewComponent& NewPlaneViewMediator::c() {
  return *view()->component;
}

float NewPlaneViewMediator::GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top,
                                               float width) {
  return idle::SpeedBarWidth(plane, top, width);
}

float NewPlaneViewMediator::GetGoldValueRatio(const MergeTargetStruct& plane, float width) {
  return idle::GoldBarWidth(plane, width);
}

void NewPlaneViewMediator::OnRegister() {
  NewPlaneViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.close, [this] { OnCloseBtnClick(); }, idle::kSoundButton);
  w.btnCloseBottom->onClick.AddListener([this] { OnCloseBtnClick(); });
  w.Title->SetText(LanguageConfig::newPlane_title);
  w.txtPlace->SetText(LanguageConfig::newPlane_place);
  w.txtCloseBottom->SetText(LanguageConfig::newPlane_close);
  w.txtShare->SetText(LanguageConfig::newPlane_share);
  w.txt_fireValue->SetText(LanguageConfig::select_PropertyFire);
  w.txt_goldValue->SetText(LanguageConfig::select_PropertyGold);
}

void NewPlaneViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["NEW_PLANE_VIEW_INIT"] = [this](const engine::mvc::Notification& n) {
    if (const int* id = n.As<int>()) Open(*id);
  };
}

// The guide message and the sprite mark come before the _isInit check, so they also run on a
// repeated call. The rest is done once per showing: if plane 6 arrives while 5 is on show, 5
// stays.
void NewPlaneViewMediator::Open(int id) {
  if (G::NewPlayerGuideIndex == 1)
    idle::Send("NEWPLAYERGUIDE_FINISH", NewPlayerGuideViewMediator::GuideIndexType::MergePlane);
  UIViewManager::Instance().SetSpriteMarkActive(true, this);
  if (_isInit) return;
  _isInit = true;
  InitAllComonent();
  SetPlaneSprite(id);
  SetPlaneValue(id);
  SetPropertyValue(id);
  show(id);
  _isNewPlace = GameDataHelper::Instance().GetPlaneStruct(id).UnLockPlace > 0;
  AnalyzeManager::Instance().UnLockNewPlane(id);
}

void NewPlaneViewMediator::InitAllComonent() {
  SetActive(c().hecheng_01, false);
  SetActive(&c().planenew_txt->object(), false);
  SetActive(c().place, false);
}

void NewPlaneViewMediator::SetPlaneSprite(int id) {
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kPlaneAtlas);
  auto sprite = [&](int plane) {
    return atlas.GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(plane));
  };
  // Two copies of the previous plane stand for the merge that made the new one: id 5 shows plane 4
  // twice and plane 5 once.
  c().plane_1->SetSprite(sprite(id - 1));
  c().plane_2->SetSprite(sprite(id - 1));
  c().plane_new->SetSprite(sprite(id));
  auto& planes = Tindrel::PlaneConfig::Instance();
  c().planenew_txt->SetText(planes.GetPlaneName(id));
  engine::Label* detail = c().planenext_nextTxt;
  detail->SetText(planes.GetPlaneDetail(id));
  // The fade holds a handle, not the label's pointer, so a tween that outlives the label reads 0
  // and writes nothing.
  engine::Handle<engine::Object> target = detail->object().handle();
  _detailFade.Kill();
  _detailFade = engine::Tween::To<float>(
                    [target] {
                      engine::Object* o = target.get();
                      auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
                      return l ? l->color().w : 0.0f;
                    },
                    [target](const float& a) {
                      if (engine::Object* o = target.get())
                        if (auto* l = o->GetComponent<engine::Label>()) l->SetAlpha(a);
                    },
                    0.0f, 0.1f)
                    .SetTarget(detail->object());
}

void NewPlaneViewMediator::SetPlaneValue(int id) {
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(id);
  c().txt_planeName->SetText(Tindrel::PlaneConfig::Instance().GetPlaneName(r.Level));
  c().txt_planeLv->SetText(engine::Format("Lv.{0}", r.Level));
}

void NewPlaneViewMediator::SetPropertyValue(int id) {
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(id);
  const auto& table = G::mergeTargetJson();
  // The last row is the yardstick for the speed bar. On an empty table back() would be undefined,
  // so the plane is then measured against itself. The gold bar takes no such row.
  const MergeTargetStruct& top = table.empty() ? r : table.back();
  c().img_fireProgress->rectTransform().SetSizeDelta({GetSpeedValueRatio(r, top, kBarWidth), kBarHeight});
  c().img_goldProgress->rectTransform().SetSizeDelta({GetGoldValueRatio(r, kBarWidth), kBarHeight});
}

void NewPlaneViewMediator::After(float seconds, std::function<void()> action) {
  engine::TimerOptions options;
  // Callbacks such as those in show() capture the mediator, so the timer is given the view's root
  // as owner whenever there is one.
  if (view()->Root()) options.owner = view()->Root()->handle();
  engine::Runtime::Current().timers().Register(seconds, std::move(action), options);
}

void NewPlaneViewMediator::show(int id) {
  After(kEffectDelay, [this] {
    SetActive(c().hecheng_01, true);
    AudioManager::Instance().PlaySound("Sound/newplane");
  });
  // Both calls get the same delay and their return values are dropped, so the place and the lower
  // close controls appear together, not in turn.
  if (GameDataHelper::Instance().GetPlaneStruct(id).UnLockPlace >= 1) ShowPlaceAni(kLateDelay);
  ShowCloseTextAni(kLateDelay);
}

float NewPlaneViewMediator::ShowPlaceAni(float delay) {
  After(delay, [this] { SetActive(c().place, true); });
  return delay;
}

// Hides the lower controls at once and brings them back after the delay, so btnCloseBottom can't
// be pressed early; the close button is left alone. The timer keeps its own copy of the lambda,
// which may therefore outlive this call.
float NewPlaneViewMediator::ShowCloseTextAni(float delay) {
  auto lower = [this](bool on) {
    SetActive(&c().txtCloseBottom->object(), on);
    SetActive(&c().btnCloseBottom->object(), on);
    SetActive(c().obj_root, on);
  };
  lower(false);
  After(delay, [lower] { lower(true); });
  return delay;
}

// Clearing _isInit lets the next notification fill the popup again, and the sprite mark is
// released with the same `this` that Open passed. _isNewPlace is reset after its effect is played,
// so one unlock plays it once.
void NewPlaneViewMediator::OnCloseBtnClick() {
  view()->OnHide(nullptr);
  _isInit = false;
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
  Tindrel::AirdropManager::Instance().InitAirdrop();
  CountTowardsPlaneUp(PlaneUpManager::Instance());
  if (_isNewPlace) {
    MergeSystem::Instance().PlayPlacePar();
    _isNewPlace = false;
  }
  idle::Send("MAIN_UPDATE_MERGEAUTO");
  if (G::NewPlayerGuideIndex != -1)
    UIViewManager::Instance().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW");
  // The ad goes through a short timer, not a direct call, so this handler finishes first.
  if (InterstitialAdSManager::Instance().CanShowInUpgrade())
    After(0.01f, [] { InterstitialAdSManager::Instance().ShowInterstitialAds("unlockPlane"); });
}

std::unique_ptr<engine::mvc::Mediator> NewPlaneView::CreateMediator() {
  return std::make_unique<NewPlaneViewMediator>(this);
}
