/*
 * Runs the revive offer, which either resumes the battle or passes on to the failed result. The
 * CONTINUE_VIEW_INIT notification opens it: Init picks between a count-down and an immediate exit,
 * and InitTips fills the tip. A rewarded video and a successful share both end in Revive; an
 * unrewarded video, a failed share and the exit button end in ClickExit. The pause flag in
 * GameGlobalData is switched off on opening and on again by Revive.
 */
#include "screens/battle/ContinueView.h"

#include <cmath>

#include "battle/common/HitEffects.h"
#include "battle/common/PlayerManager.h"
#include "battle/cubes/RevivePowerUp.h"
#include "core/LanguageConfig.h"
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SdkUtils.h"

using G = GameGlobalData;

namespace {

constexpr int kShieldItem = 7;
constexpr int kSuperItem = 8;

// Fills only the first {0}, which is three characters long; a text without it comes back
// unchanged.
std::string Format(std::string text, const std::string& value) {
  auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

engine::TweenManager& Tweens() {
  return engine::Runtime::Current().Get<engine::TweenManager>();
}

engine::CanvasGroup* ExitGroup(engine::Button* exit) {
  return exit ? exit->object().GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

std::string ContinueTip(LevelType kind, float flown, float best) {
  switch (kind) {
    case LevelType::Level:
      return LanguageConfig::revive_detail;
    case LevelType::Gold:
      return LanguageConfig::revive_detail_gold;
    case LevelType::Endless: {
      if (flown > best) return LanguageConfig::revive_endless_best;
      float d = best - flown;
      // Rounded to the nearest whole, halves to even.
      std::string km = std::to_string(static_cast<long long>(std::nearbyint(d)));
      // The unrounded gap is tested, so 99.6 shows as 100 yet still takes the coloured text, while
      // 250.5 shows as 250 without the added colour.
      if (d < 100)
        return Format(LanguageConfig::revive_endless_less_100KM, "<color=#ff9830>" + km + "</color>");
      return Format(LanguageConfig::revive_endless_more_100KM, km);
    }
    // The virus battle has no tip; InitTips hides the tip object instead of showing this empty
    // text.
    case LevelType::Virus:
      break;
  }
  return {};
}

ContinueViewMediator::ContinueViewMediator(ContinueView* view) : ScreenMediator(NAME, view) {}
// Defined here because the header only forward-declares ImpactWaveEffect, and unique_ptr needs the
// complete type to destroy it.
ContinueViewMediator::~ContinueViewMediator() = default;

ContinueViewComponent& ContinueViewMediator::c() {
  return *view()->component;
}

void ContinueViewMediator::OnRegister() {
  ContinueViewComponent& w = c();
  _video = idle::VideoButton({idle::Placement::Second, kTag, &LanguageConfig::revive_vedio},
                             w.btnContinue ? w.btnContinue->btnClick : nullptr, w.txtBtnContuine,
                             w.txtBtnContuineAnim);
  // Plain clicks: this screen plays no click sound.
  if (w.btnContinue && w.btnContinue->btnClick)
    w.btnContinue->btnClick->onClick.AddListener([this] { ClickContinue(); });
  if (w.btnExit) w.btnExit->onClick.AddListener([this] { ClickExit(); });
  if (w.btnShare) w.btnShare->onClick.AddListener([this] { ShareContinue(); });
  if (w.txtNo) w.txtNo->SetText(LanguageConfig::revive_no);
  if (w.txtTip) w.txtTip->SetText(LanguageConfig::revive_detail);
  if (w.txtShare) w.txtShare->SetText(LanguageConfig::revive_share);
  if (w.cdContinue) w.cdContinue->AddListener([this](double t) { OnUpdate(t); });
  _impactWaveEffect = std::make_unique<ImpactWaveEffect>();
}

void ContinueViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["CONTINUE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    G::isCanPause = false;
    // Set before Init, because RefreshAdState hands this flag to the video button.
    _isInit = true;
    Init();
    InitTips();
  };
  // A video that arrives while the offer is open refreshes the revive buttons only; the choice
  // between count-down and immediate exit stays as Init made it.
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void ContinueViewMediator::ShowExit(bool shown) {
  ContinueViewComponent& w = c();
  if (w.btnExit) w.btnExit->object().SetActive(shown);
  if (w.txtNo) w.txtNo->object().SetActive(shown);
}

void ContinueViewMediator::Init() {
  ContinueViewComponent& w = c();
  bool loaded = AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Second), kTag);
  RefreshAdState();
  // The enabled flag also serves as a latch: while it is false, the next OnUpdate with time left
  // sets it and starts the fade, so later ticks start no second one.
  if (w.btnExit) w.btnExit->SetEnabled(!loaded);
  ShowExit(!loaded);
  if (w.txtTime) w.txtTime->object().SetActive(loaded);
  engine::CanvasGroup* group = ExitGroup(w.btnExit);
  // A fade left from an earlier opening would keep writing alpha over the value set below.
  if (w.btnExit) Tweens().Kill(w.btnExit->object());
  if (loaded) {
    if (group) group->SetAlpha(0);
    if (w.txtTime) w.txtTime->SetText(std::to_string(TIME_CONTINUE));
    // Called by hand so the first state does not wait for a tick: it writes 3, enables the exit
    // button and starts the fade, while ShowExit(false) still keeps the control hidden.
    OnUpdate(TIME_CONTINUE);
    if (w.cdContinue) w.cdContinue->Play(TIME_CONTINUE);
  } else {
    if (group) group->SetAlpha(1);
    if (w.cdContinue) w.cdContinue->Stop();
  }
}

void ContinueViewMediator::InitTips() {
  ContinueViewComponent& w = c();
  if (w.objTips) w.objTips->SetActive(G::gameType != LevelType::Virus);
  if (G::gameType != LevelType::Virus && w.txtTip)
    w.txtTip->SetText(ContinueTip(G::gameType, G::curlevelProgress, G::endlessBestDistance));
}

// Takes the time left. The fraction is cut off, so 2.7 shows as 2, and 0.4 shows as 0 while the
// exit is still held back; only zero or less swaps the time for the exit.
void ContinueViewMediator::OnUpdate(double t) {
  ContinueViewComponent& w = c();
  if (w.txtTime) w.txtTime->SetText(std::to_string(static_cast<long long>(t)));
  if (t <= 0) {
    if (w.txtTime) w.txtTime->object().SetActive(false);
    ShowExit(true);
    return;
  }
  if (w.btnExit && !w.btnExit->enabled()) {
    w.btnExit->SetEnabled(true);
    if (ExitGroup(w.btnExit)) {
      // The tween may outlive the button, so both callbacks look the object up through a handle;
      // once it is gone the getter answers the end value 1 and the setter does nothing.
      engine::Handle<engine::Object> h = w.btnExit->object().handle();
      engine::Tween::To<float>(
          [h] {
            engine::Object* o = h.get();
            auto* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
            return g ? g->alpha() : 1.0f;
          },
          [h](const float& a) {
            if (engine::Object* o = h.get())
              if (auto* g = o->GetComponent<engine::CanvasGroup>()) g->SetAlpha(a);
          },
          1.0f, kExitFadeSeconds)
          .SetTarget(w.btnExit->object());
    }
  }
}

// Offers one of the two revive buttons: a count of 9 gives the video, 10 the share.
void ContinueViewMediator::RefreshAdState() {
  ContinueViewComponent& w = c();
  if (w.btnContinue) w.btnContinue->object().SetActive(continueCount < CONTINUE_TIMES);
  if (w.btnShare) w.btnShare->object().SetActive(continueCount > CONTINUE_TIMES - 1);
  _video.Refresh(_isInit);
  // Reset only after both buttons were set from the old count, so the share offer lasts until the
  // next refresh, which finds 1 and brings the video back.
  if (continueCount > CONTINUE_TIMES - 1) continueCount = 1;
}

void ContinueViewMediator::ClickContinue() {
  _video.Click(false, [this](bool rewarded) { AdContinueCallback(rewarded); });
}

void ContinueViewMediator::AdContinueCallback(bool rewarded) {
  if (!rewarded) {
    ClickExit();
    return;
  }
  Revive(true, true);
}

// For example, a virus battle without a boss gives the shield and a wave after a video, but the
// super rush after a share; a gold level without a boss gives the rush either way.
void ContinueViewMediator::Revive(bool withShockWave, bool reportVideo) {
  ContinueViewComponent& w = c();
  bool virus = G::gameType == LevelType::Virus;
  auto& helper = GameDataHelper::Instance();
  // A boss fight and the virus battle revive behind a shield (and push the enemies back); the rest
  // with a super rush through what is in the way.
  if (G::isBossAttack || (withShockWave && virus)) {
    GrantRevivePowerUp(kShieldItem, static_cast<float>(helper.GetItemStruct(kShieldItem).Time));
    if (withShockWave && _impactWaveEffect)
      if (engine::Transform* leader = PlayerManager::Instance().GetLeader())
        _impactWaveEffect->Spawn(leader->localPosition);
  } else {
    GrantRevivePowerUp(kSuperItem, static_cast<float>(helper.GetItemStruct(kSuperItem).Time));
  }
  G::battleContinues += 1;
  idle::Send("GAME_CONTINUE");
  auto& analyze = AnalyzeManager::Instance();
  if (reportVideo) analyze.ShowVedio(kTag);
  switch (G::gameType) {
    case LevelType::Gold:
      G::goldLevelReviveCount += 1;
      analyze.GoldBattleRevive(G::goldLevelReviveCount);
      break;
    case LevelType::Endless:
      analyze.SpaceRevive();
      break;
    case LevelType::Level:
    case LevelType::Virus:
      analyze.NormalBattleRevive(G::actualVenomLevelID());
      break;
  }
  G::isCanPause = true;
  // Otherwise the count-down could go on calling OnUpdate behind the hidden screen.
  if (w.cdContinue) w.cdContinue->Stop();
  _video.StopDots();
  view()->OnHide(nullptr);
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::Revive_3, 1);
}

// The false in GAME_RESULT marks the run as lost, and clearing _isInit tells the video button on
// later refreshes that the offer is closed.
void ContinueViewMediator::ClickExit() {
  ContinueViewComponent& w = c();
  if (w.cdContinue) w.cdContinue->Stop();
  view()->OnHide(nullptr);
  _video.StopDots();
  idle::Send("GAME_RESULT", false);
  _isInit = false;
}

// The share button shows only once continueCount passes 9, which nothing raises; its answers revive
// (protection by the boss fight alone, no shock wave, no video report) or give up.
void ContinueViewMediator::ShareContinue() {
  CallbackHandler::ShareSucceseEvent[ShareType::Continue] = [this] { Revive(false, false); };
  CallbackHandler::ShareFailEvent[ShareType::Continue] = [this] { ClickExit(); };
  SdkUtils::Instance().ShareFaceBook(G::GARDE_URL, ShareType::Continue);
}

ContinueViewMediator* ContinueView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<ContinueViewMediator>(ContinueViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> ContinueView::CreateMediator() {
  return std::make_unique<ContinueViewMediator>(this);
}
