/*
 * Runs the luck wheel popup from click to prize. A video or the free spin ends in AdsCallback,
 * which asks LuckDrawProxy to draw; the proxy answers through onPlay with the row won, OnTurning
 * turns the disc, and SetRewardView opens the panel. The flag _isAds is raised at the click and
 * lowered when the panel opens or the spin comes to nothing, and it guards both spin buttons and
 * the close button. The texts and the count-down are drawn from GameGlobalData and the proxy's
 * onUpdate.
 */
#include "screens/idle/LuckDrawView.h"

#include <cmath>

#include "core/LanguageConfig.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameGlobalData.h"
#include "economy/LuckDrawManager.h"
#include "economy/LuckDrawProxy.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

constexpr const char* kAtlas = "Sprite/sprite_luckdraw";

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// The out-back ease: past the end a little, then back.
float OutBack(float t) {
  // At t = 0, u is -1 and the result is 1 - 2.70158 + 1.70158 = 0; at t = 1, u is 0 and the result
  // is 1. In between it peaks near 1.1, at about t = 0.58.
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

LuckDrawViewComponent& LuckDrawViewMediator::c() {
  return *view()->component;
}

LuckDrawProxy* LuckDrawViewMediator::proxy() const {
  return ApplicationFacade::Instance().RetrieveProxy<LuckDrawProxy>("LuckDrawProxy");
}

LuckDrawViewMediator::~LuckDrawViewMediator() {
  // The turn's callbacks hold a bare pointer to this mediator, so a pending one must be cancelled
  // before the object goes.
  StopTimer();
  // The proxy may outlive the popup: its callbacks find the popup gone.
  *_alive = false;
}

// Gold and boxes are cut to whole numbers, so 2.9 reads as 2, while diamonds keep their value as
// stored. The buff text carries no number, and an unknown kind gives an empty text.
std::string LuckDrawViewMediator::GetRewardTxt(const LuckDrawStruct& row) {
  switch (row.TypeId) {
    case LuckDrawProxy::Diamonds:
      return engine::Format(LanguageConfig::luckdraw_diamond, row.ValueNum);
    case LuckDrawProxy::Buff:
      return LanguageConfig::luckdraw_earningspeedNew;
    case LuckDrawProxy::Gold:
      return engine::Format(LanguageConfig::luckdraw_offline, static_cast<int>(std::trunc(row.ValueNum)));
    case LuckDrawProxy::Boxes:
      return engine::Format(LanguageConfig::luckdraw_plane, static_cast<int>(std::trunc(row.ValueNum)));
    default:
      return {};
  }
}

void LuckDrawViewMediator::OnRegister() {
  LuckDrawViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnClose, [this] { ClickClose(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnRewardClose, [this] { ClickRewardClose(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnAds, [this] { ClickAds(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnAdsFree, [this] { ClickFree(); }, idle::kSoundButton);
  if (LuckDrawProxy* p = proxy()) {
    const auto& rows = p->rows();
    // Stops at the shorter of the two lists: a row without a label is not shown, and a label
    // without a row keeps its template text.
    for (std::size_t i = 0; i < rows.size() && i < w.txtRewards.size(); ++i)
      if (w.txtRewards[i]) w.txtRewards[i]->SetText(GetRewardTxt(rows[i]));
    // The lambda holds its own share of the flag, so it can still read it after the mediator is
    // destroyed; testing a member through this could not.
    p->onPlay = [this, alive = _alive](int index) {
      if (*alive) OnTurning(index);
    };
    p->onUpdate = [this, alive = _alive](double seconds) {
      if (*alive) SetTime(seconds);
    };
  }
  _isAds = false;
  w.txtTitle->SetText(LanguageConfig::main_luckdraw);
  w.txtStart->SetText(LanguageConfig::luckdraw_start);
  w.txtClose->SetText(LanguageConfig::newPlane_close);
  w.txtFree->SetText(LanguageConfig::common_vedioFree);
  w.title_Tips->SetText(LanguageConfig::title_tips);
  _video = idle::VideoButton({idle::Placement::Second, kTag, &LanguageConfig::common_vedioFree}, w.btnAds,
                             w.txtBtnFree, w.txtADRewardAnim);
}

void LuckDrawViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["LUCK_DRAW_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    _popup.Open();
    Init();
  };
  cases["LUCK_DRAW_VIEW_REFRESH"] = [this](const engine::mvc::Notification&) { SetRefreshView(); };
  cases["LUCK_DRAW_VIEW_REWARD_CONTENT"] = [this](const engine::mvc::Notification& n) {
    // A payload that is not a string leaves the earlier text in place.
    if (const std::string* text = n.As<std::string>()) _goldText = *text;
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { _video.Refresh(isInit()); };
}

// Returns the popup to the wheel with the reward panel shut. The video button is refreshed only
// when it is the one on show.
void LuckDrawViewMediator::Init() {
  SetRefreshView();
  SetActive(c().objLuckDraw, true);
  SetActive(c().objReward, false);
  CheckIsFree();
  if (!LuckDrawManager::Instance().CanShowFree()) _video.Refresh(isInit());
}

void LuckDrawViewMediator::SetRefreshView() {
  // With the stored spins at their maximum there is no next spin to wait for, so the count-down is
  // hidden.
  SetActive(&c().txtTime->object(), G::luckDrawFreeCount != LuckDrawProxy::kMaxSpins);
  c().txtFreeTip->SetText(LanguageConfig::luckdraw_freetip +
                          engine::Format("{0}/{1}", G::luckDrawFreeCount, LuckDrawProxy::kMaxSpins));
  SetTime(G::luckDrawCurTime);
}

void LuckDrawViewMediator::SetTime(double seconds) {
  c().txtTime->SetText(engine::Format(LanguageConfig::luckdraw_freeAdd,
                                      GameUtils::ParseSecondToHHMMSS(static_cast<int>(seconds))));
}

// Shows one of the two spin buttons, never both and never neither.
void LuckDrawViewMediator::CheckIsFree() {
  bool free = LuckDrawManager::Instance().CanShowFree();
  SetActive(&c().btnAdsFree->object(), free);
  SetActive(&c().btnAds->object(), !free);
}

void LuckDrawViewMediator::ClickAds() {
  if (G::luckDrawFreeCount < 1) return;
  // A click during a video or a turn changes nothing: the busy flag stays, so the popup can
  // neither close mid-turn nor start a second spin.
  if (_isAds) return;
  // Tested before the flag is raised, so a missing video leaves the popup free to close.
  if (!AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Second), kTag)) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  _isAds = true;
  _video.Click(false, [this](bool isReward) { AdsCallback(isReward); });
}

void LuckDrawViewMediator::ClickFree() {
  if (_isAds) return;
  _isAds = true;
  // The free spin takes the same path as a video watched to its end. Init follows, so that the
  // count and the buttons show the state after the draw.
  AdsCallback(true);
  Init();
}

void LuckDrawViewMediator::AdsCallback(bool isReward) {
  // Runs on both outcomes, before the reward is looked at.
  LuckDrawManager::Instance().SetNotFree();
  if (!isReward) {
    _isAds = false;
    return;
  }
  AnalyzeManager::Instance().LuckDraw();
  LuckDrawProxy* p = proxy();
  // No stored spin or nothing to win: no turn, the popup is free again.
  if (!p || p->OnPlay() < 0) _isAds = false;
}

// The disc is set at once to the winning sector and then turned by whole turns, so it ends where
// it began. Row 2 starts at 120 degrees and runs to 120 + 2160 = 2280, which is 120 again after
// six turns.
void LuckDrawViewMediator::OnTurning(int index) {
  engine::Object* table = c().tranTable;
  float start = static_cast<float>(index) * 60.0f;
  if (table) table->transform().SetLocalEulerAngles({0, 0, start});
  StopTimer();
  engine::TimerOptions options;
  options.onUpdate = [table, start](float elapsed) {
    // Held at 1, so a late frame cannot carry the ease beyond its end.
    float t = std::min(1.0f, elapsed / kTurnSeconds);
    if (table) table->transform().SetLocalEulerAngles({0, 0, start + kTurnDegrees * OutBack(t)});
  };
  _turn = engine::Runtime::Current().timers().Register(
      kTurnSeconds,
      [this, table, start, index] {
        // The last update may fall short of the end, so the exact angle is set here.
        if (table) table->transform().SetLocalEulerAngles({0, 0, start});
        // The same handle now holds the short wait for the panel, so StopTimer cancels whichever
        // of the two is pending.
        _turn = engine::Runtime::Current().timers().Register(kPanelDelay, [this, index] {
          _turn = {};
          SetRewardView(index);
          _isAds = false;
        });
      },
      options);
}

void LuckDrawViewMediator::SetRewardView(int index) {
  LuckDrawProxy* p = proxy();
  // Without a proxy or a valid row the panel stays shut; the caller lowers the busy flag all the
  // same.
  if (!p || index < 0 || index >= static_cast<int>(p->rows().size())) return;
  const LuckDrawStruct& row = p->rows()[static_cast<std::size_t>(index)];
  SetActive(c().objReward, true);
  c().imgReward->SetSprite(SpriteResHelper::Instance().GetSpriteRes(kAtlas).GetSprite(row.PicName));
  // Has to follow SetSprite, since the size comes from the picture just set.
  c().imgReward->SetNativeSize();
  // The prize was paid at the draw; the gold prize shows the amount it paid.
  c().txtReward->SetText(row.TypeId == LuckDrawProxy::Gold && !_goldText.empty() ? _goldText
                                                                                 : GetRewardTxt(row));
}

void LuckDrawViewMediator::ClickRewardClose() {
  _video.StopDots();
  SetActive(c().objReward, false);
  // Sets the count-down going again before the labels are redrawn.
  if (LuckDrawProxy* p = proxy()) p->TimerPlay();
  SetRefreshView();
  CheckIsFree();
  _video.Refresh(isInit());
}

void LuckDrawViewMediator::ClickClose() {
  if (_isAds) return;
  _video.StopDots();
  _popup.Close(*view(), c().txtADRewardAnim);
  InterstitialAdSManager::Instance().CanShowClickView();
}

void LuckDrawViewMediator::StopTimer() {
  if (!_turn) return;
  // The runtime may already be gone when the destructor calls this; then there is no timer service
  // to ask and the handle is just dropped.
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_turn);
  _turn = {};
}

std::unique_ptr<engine::mvc::Mediator> LuckDrawView::CreateMediator() {
  return std::make_unique<LuckDrawViewMediator>(this);
}
