/*
 * Runs the airdrop in two stages, a timed flight and a reward popup. AirdropObjMediator books all
 * the crossings of a flight up front as timer steps and drops them together when the flight ends
 * or is tapped; a tap then opens the popup. AirdropViewMediator shows the reward that
 * AirdropManager holds and grants it through Grant, either free or after a rewarded video. Claimed
 * or dismissed, the popup closes through OnCloseBtnClick, which books the next airdrop.
 */
#include "screens/idle/AirdropView.h"

#include "core/LanguageConfig.h"
#include "data/GameGlobalData.h"
#include "economy/AirdropManager.h"
#include "engine/Runtime.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;
using Tindrel::AirdropManager;

namespace {

void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

}  // namespace

// ---- the flight ----

AirdropObjComponent& AirdropObjMediator::c() {
  return *view()->component;
}

void AirdropObjMediator::OnRegister() {
  c().btnOpen->onClick.AddListener([this] { OnClickOpen(); });
}

void AirdropObjMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["AirDrop_Obj_INIT"] = [this](const engine::mvc::Notification&) {
    // A repeated notification during a flight is ignored, so its steps are not booked twice.
    // OnCloseBtnClick clears the flag for the next flight.
    if (_isInit) return;
    _isInit = true;
    Init();
  };
  cases["AirDrop_Obj_CLOSE"] = [this](const engine::mvc::Notification&) { OnCloseBtnClick(); };
}

void AirdropObjMediator::Init() {
  float wide = UIViewManager::Instance().uiWide;
  showTime = kShowTime;
  // wInit is the start position given to localPosition, and w, a hundredth of it, is the target
  // given to MoveX. A uiWide of 1080 gives 540 and 5.4. Both change sign together below, so the
  // flight can start from either side.
  wInit = wide / 2;
  w = wInit / 100;
  allW = wide / 100;
  auto& random = engine::Runtime::Current().random();
  y = static_cast<float>(random.Range(650, 750));
  if (random.Range(0, 2) == 1) {
    wInit = -wInit;
    w = -w;
    allW = -allW;
  }
  if (engine::Object* root = view()->Root()) root->transform().localPosition = {wInit, y, 0};
  // Six crossings, each turning at the other side; the next airdrop is booked at the 30 s mark.
  Leg(0);
  // With 6 s a crossing, legs 1 to 5 start at 6, 12, 18, 24 and 30 s, and Finish runs at 36 s.
  for (int i = 1; i < kLegs; ++i) At(showTime * static_cast<float>(i), [this, i] { Leg(i); });
  At(showTime * 5, [] { AirdropManager::Instance().RegisterAirdrop(true); });
  At(showTime * kLegs, [this] { Finish(); });
}

void AirdropObjMediator::At(float seconds, std::function<void()> step) {
  // A step past the end of the array is dropped. Init books seven steps (five legs, the next
  // airdrop and the finish) into eight slots, so a new step in Init has one slot to spare.
  if (_stepCount >= _steps.size()) return;
  engine::TimerOptions options;
  if (view()->Root()) options.owner = view()->Root()->handle();
  _steps[_stepCount++] = Timers().Register(seconds, std::move(step), options);
}

void AirdropObjMediator::Leg(int index) {
  engine::Object* root = view()->Root();
  if (!root) return;
  _move.Kill();
  // Even legs head for the side opposite the start and odd legs come back, whichever sign w has.
  // The sixth crossing, leg 5, therefore ends on the starting side.
  _move = engine::Tween::MoveX(*root, index % 2 == 0 ? -w : w, showTime).SetTarget(*root);
}

void AirdropObjMediator::Finish() {
  if (engine::Object* root = view()->Root()) root->transform().localPosition = {wInit, y, 0};
  OnCloseBtnClick();
}

void AirdropObjMediator::OnCloseBtnClick() {
  _move.Kill();
  // This also cancels the step that books the next airdrop if it has not run yet. After an early
  // tap, the booking comes from the popup's close instead.
  for (std::size_t i = 0; i < _stepCount; ++i) Timers().Cancel(_steps[i]);
  _stepCount = 0;
  view()->OnHide(nullptr);
  _isInit = false;
}

void AirdropObjMediator::OnClickOpen() {
  // The flight is ended first, so none of its steps can fire while the popup is up.
  OnCloseBtnClick();
  UIViewManager::Instance().ShowViewCallBack<AirdropView>("AirDrop_VIEW_INIT");
}

std::unique_ptr<engine::mvc::Mediator> AirdropObj::CreateMediator() {
  return std::make_unique<AirdropObjMediator>(this);
}

// ---- the popup ----

AirdropViewComponent& AirdropViewMediator::c() {
  return *view()->component;
}

void AirdropViewMediator::OnRegister() {
  AirdropViewComponent& w = c();
  w.close->onClick.AddListener([this] { OnCloseBtnClick(); });
  w.btnGetRewardADS->onClick.AddListener([this] { ClickGetRewardADS(); });
  w.btn_getRewardFree->onClick.AddListener([this] { ClickFreeBtn(); });
  w.txtTitle->SetText(LanguageConfig::airdrop_title);
  w.txt_titleTips->SetText(LanguageConfig::airdrop_title_sec);
  _video = idle::VideoButton({idle::Placement::Second, kTag, &LanguageConfig::common_getRewardFree},
                             w.btnGetRewardADS, w.txtADReward, w.txtADRewardAnim);
}

void AirdropViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["AirDrop_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Open(); };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void AirdropViewMediator::Open() {
  UIViewManager::Instance().SetSpriteMarkActive(true);
  AirdropManager::Instance().SetIsShow(true);
  // An INIT for a popup that is already open stops here, so the reward is not set up again and the
  // click is not reported twice.
  if (isInit()) return;
  // Must come before Init, whose call to RefreshAdState does nothing while isInit() is false.
  _popup.Open();
  Init();
  AnalyzeManager::Instance().AirdropClick();
}

void AirdropViewMediator::Init() {
  auto& manager = AirdropManager::Instance();
  int kind = manager.randomIndex();
  double amount = manager.GetRewardCount();
  RefreshAdState();
  engine::Label* reward = c().txtReward;
  SetActive(reward, false);
  if (kind == AirdropManager::kBuff)
    reward->SetText("<color=#f19300>" + LanguageConfig::airdrop_earning + "</color>");
  else if (kind == AirdropManager::kGifts)
    reward->SetText("<color=#f19300>" + LanguageConfig::airdrop_plane + "</color>");
  else if (kind == AirdropManager::kDiamonds)
    reward->SetText(engine::Format("<color=#b800b1>{0}</color>", amount));
  SetActive(reward, true);
  SetImgActive(kind);
}

void AirdropViewMediator::SetImgActive(int kind) {
  AirdropViewComponent& w = c();
  // Everything is hidden first, so the picture of an earlier reward cannot stay beside the new
  // one.
  for (engine::Image* i : {w.imgReward1, w.imgReward2, w.imgReward3, w.imgReward4}) SetActive(i, false);
  SetActive(w.dgBox, false);
  if (kind == AirdropManager::kBuff) SetActive(w.imgReward1, true);
  if (kind == AirdropManager::kGifts) SetActive(w.dgBox, true);
  if (kind == AirdropManager::kDiamonds) SetActive(w.imgReward4, true);
}

void AirdropViewMediator::RefreshAdState() {
  // The video notice can also arrive while the popup is closed; the buttons are then left alone.
  if (!isInit()) return;
  AirdropViewComponent& w = c();
  SetActive(w.btn_getRewardFree, G::IsAirPlaneFree);
  // While the free claim is available it replaces the video button, and the video's state is not
  // refreshed at all.
  if (G::IsAirPlaneFree) {
    SetActive(w.btnGetRewardADS, false);
    w.txt_getRewardFree->SetText(LanguageConfig::common_getRewardFree);
    SetActive(w.adsIcon, false);
    w.txtADReward->object().transform().localPosition = {4, 0, 0};
    return;
  }
  SetActive(w.adsIcon, true);
  w.txtADReward->object().transform().localPosition = {58.2f, 0, 0};
  _video.Refresh(true);
}

void AirdropViewMediator::ClickGetRewardADS() {
  _video.Click(false, [this](bool isReward) { ADSCallback(isReward); });
}

void AirdropViewMediator::ClickFreeBtn() {
  // Grant clears this flag, so a second click on the free button grants nothing.
  if (!G::IsAirPlaneFree) return;
  Grant(false);
  SetActive(c().btn_getRewardFree, false);
  SetActive(c().btnGetRewardADS, true);
}

void AirdropViewMediator::ADSCallback(bool isReward) {
  // A video that was not rewarded changes nothing here: the popup stays open and the reward
  // unclaimed.
  if (isReward) Grant(true);
}

void AirdropViewMediator::Grant(bool videoShown) {
  auto& manager = AirdropManager::Instance();
  AnalyzeManager::Instance().AirdropReward(manager.GetAirDropIndex());
  // Only a watched video is reported as one: the free claim shows none.
  if (videoShown) AnalyzeManager::Instance().ShowVedio(kTag);
  manager.GetReward();
  // Closing goes through the same path as the close button, so a claim also clears the shown state
  // and books the next airdrop.
  OnCloseBtnClick();
  // Cleared after either kind of claim, so later popups offer the video button.
  G::IsAirPlaneFree = false;
}

void AirdropViewMediator::OnCloseBtnClick() {
  SetImgActive(0);
  _video.StopDots();
  _popup.Close(*view(), c().txtADRewardAnim);
  auto& manager = AirdropManager::Instance();
  manager.SetIsShow(false);
  manager.RegisterAirdrop(true);
}

std::unique_ptr<engine::mvc::Mediator> AirdropView::CreateMediator() {
  return std::make_unique<AirdropViewMediator>(this);
}
