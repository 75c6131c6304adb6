/*
 * Shows a row of sign-in days and lets the player claim today's reward plainly or through a video.
 * SignInManager holds the progress; Init reads it and redraws every day and button, so it has to
 * run after each claim. The video button has its own state, refreshed on opening and when a video
 * loads. Closing stops its dots before the popup goes.
 */
#include "screens/idle/SignInView.h"

#include "core/LanguageConfig.h"
#include "economy/SignInManager.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/analytics/AnalyzeManager.h"

namespace {

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Indexes outside the list and null entries are skipped, so a layout with fewer objects than
// `days` simply leaves those days undrawn.
template <class V>
void ActiveAt(const V& list, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(list.size())) SetActive(list[static_cast<std::size_t>(i)], on);
}

template <class W>
void TextAt(const std::vector<W*>& list, int i, const std::string& text) {
  if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)])
    list[static_cast<std::size_t>(i)]->SetText(text);
}

}  // namespace

SignInComponent& SignInMediator::c() {
  return *view()->component;
}

void SignInMediator::OnRegister() {
  SignInComponent& w = c();
  w.close->onClick.AddListener([this] { OnClose(); });
  w.ads->onClick.AddListener([this] { OnClickAds(); });
  w.btnGet->onClick.AddListener([this] { OnClick(); });
  w.txtTitle->SetText(LanguageConfig::signin_title);
  for (int i = 0; i < days; ++i) {
    // Days are indexed from 0 but shown from 1. Each day carries the text in three labels, one for
    // each look that Init may switch on.
    std::string day = engine::Format(LanguageConfig::signin_days, i + 1);
    TextAt(w.txtShowcurDay, i, day);
    TextAt(w.txtGotDay, i, day);
    TextAt(w.txtShowDay, i, day);
    TextAt(w.txtGot, i, LanguageConfig::common_got);
  }
  w.txtBtnGet->SetText(LanguageConfig::common_getReward);
  w.txtBtnGot->SetText(LanguageConfig::common_got);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_getReward2}, w.ads,
                             w.txtBtnAds, w.txtAdsAnim);
}

void SignInMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["SIGN_IN_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    // A repeated notification is dropped while the popup is already set up, so it is not opened
    // twice.
    if (isInit()) return;
    _popup.Open();
    Init();
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { _video.Refresh(isInit()); };
}

// Gives each day exactly one of three looks. With 2 days signed and today unclaimed, indexes 0 and
// 1 are claimed, 2 is current and the rest are plain. After that claim the count is 3: indexes 0
// to 2 are claimed and none is current.
void SignInMediator::Init() {
  SignInComponent& w = c();
  _video.Refresh(isInit());
  auto& manager = Tindrel::SignInManager::Instance();
  int signed_ = manager.GetSignInDays();
  bool today = manager.IsSignIn();
  for (int i = 0; i < days; ++i) {
    bool claimed = i < signed_;
    bool current = !today && i == signed_;
    ActiveAt(w.got, i, claimed);
    ActiveAt(w.showcur, i, current);
    ActiveAt(w.show, i, !claimed && !current);
    // The background marks index `signed_` whether or not today is claimed, so after a claim it
    // moves on to the next day. When the count reaches `days`, no background is lit.
    if (i < static_cast<int>(w.imgBg.size()) && w.imgBg[static_cast<std::size_t>(i)])
      SetActive(&w.imgBg[static_cast<std::size_t>(i)]->object(), i == signed_);
  }
  // Both ways to claim vanish together once today is signed, and the claimed button takes their
  // place.
  SetActive(&w.ads->object(), !today);
  SetActive(&w.btnGet->object(), !today);
  SetActive(w.btnGot, today);
}

void SignInMediator::OnClick() {
  Tindrel::SignInManager::Instance().Signin(1);
  Init();
}

void SignInMediator::OnClickAds() {
  _video.Click(false, [this](bool show) { ADSCallback(show); });
}

// The grant only records the claim, with 2 where the plain button passes 1; the redraw is left to
// the close handler.
void SignInMediator::ADSCallback(bool show) {
  // The claim reports itself, with the day it claimed; the popup adds no report of its own.
  idle::OnVideoReward(show, kTag,
                      {.report = {},
                       .reportShowVideo = true,
                       .grant = [] { Tindrel::SignInManager::Instance().Signin(2); },
                       .close = [this] { Init(); }});
}

void SignInMediator::OnClose() {
  _video.StopDots();
  _popup.Close(*view(), c().txtAdsAnim);
}

std::unique_ptr<engine::mvc::Mediator> SignInView::CreateMediator() {
  return std::make_unique<SignInMediator>(this);
}
