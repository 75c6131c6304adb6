/*
 * Offers a higher plane in place of the one at hand, which tempId holds from Open until
 * CloseCallback clears it. The reward places the next plane and the close button places the held
 * one; both then go through CloseCallback. The same button serves the free and the video offer,
 * with IsPlaneLveleUpFree choosing its look and its click.
 */
#include "screens/idle/PlaneUpView.h"

#include "core/LanguageConfig.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/PlaneUpManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

void MoveLocal(engine::Label* l, glm::vec3 at) {
  if (l) l->object().transform().localPosition = at;
}

}  // namespace

PlaneUpComponent& PlaneUpViewMediator::c() {
  return *view()->component;
}

void PlaneUpViewMediator::OnRegister() {
  PlaneUpComponent& w = c();
  w.close->onClick.AddListener([this] { OnClose(); });
  w.ads->onClick.AddListener([this] { OnClickAds(); });
  w.txtTitle->SetText(LanguageConfig::planeUp_title);
  w.txtIntroduce->SetText(LanguageConfig::planeUp_introduce);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_vedioFree}, w.ads,
                             w.txtAds, w.txtAdsAnim);
}

void PlaneUpViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["PLANE_UP_VIEW_INIT"] = [this](const engine::mvc::Notification& n) {
    if (const int* id = n.As<int>()) Open(*id);
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void PlaneUpViewMediator::Open(int planeId) {
  // A second plane while the popup is open is placed as it is: the open offer keeps its own plane.
  if (isInit()) {
    Add(planeId);
    return;
  }
  PlaneUpManager& manager = PlaneUpManager::Instance();
  // Reset before the offer is tested, so the count starts over whether or not the popup appears.
  manager.ResetMergeTime();
  // An offer that is not higher is no offer: the plane at hand is placed without the popup.
  if (!manager.HasOffer(planeId)) {
    // The popup state has not been opened on this path and tempId is not set, so the view is
    // hidden directly rather than through CloseCallback.
    view()->OnHide(nullptr);
    Add(planeId);
    return;
  }
  // The order matters: RefreshAdState returns early unless the popup counts as open, and Init
  // reads tempId.
  _popup.Open();
  tempId = planeId;
  Init();
  AnalyzeManager::Instance().PlaneUpShow();
}

void PlaneUpViewMediator::Init() {
  InitTweener();
  RefreshAdState();
  auto& data = GameDataHelper::Instance();
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kPlaneAtlas);
  int next = PlaneUpManager::Instance().GetNextId(tempId);
  c().txtNext->SetText(engine::Format("LV.{0}", data.GetPlaneStruct(next).Level));
  // Sprites are named by the plane's resource ID from the data, not by its plane ID.
  c().imgNext->SetSprite(atlas.GetSprite("plane_" + data.GetPlaneResID(next)));
  c().txtCur->SetText(engine::Format("LV.{0}", data.GetPlaneStruct(tempId).Level));
  c().imgCur->SetSprite(atlas.GetSprite("plane_" + data.GetPlaneResID(tempId)));
}

// The spin is built once and reused: auto-kill is off and closing only pauses it, so later
// openings just restart it. Each loop adds 100 degrees in 5 seconds, or 20 degrees a second.
void PlaneUpViewMediator::InitTweener() {
  if (!tweener.IsActive() && c().imgBg) {
    tweener = engine::Tween::RotateLocal(c().imgBg->object(), {0, 0, 100}, 5.0f)
                  .SetLoops(-1, engine::LoopType::Incremental)
                  .SetAutoKill(false)
                  .SetTarget(c().imgBg->object());
    tweener.Pause();
  }
  tweener.Restart();
}

void PlaneUpViewMediator::RefreshAdState() {
  if (!isInit()) return;
  PlaneUpComponent& w = c();
  if (G::IsPlaneLveleUpFree) {
    // The free offer needs no loaded video, so the loading dots stop and the button is always
    // usable. With the icon hidden, the label moves left to x = -33.
    _video.StopDots();
    w.txtAds->SetText(LanguageConfig::common_vedioFree);
    w.ads->SetInteractable(true);
    SetActive(w.AdIcon, false);
    MoveLocal(w.txtAds, {-33, 0, 0});
    return;
  }
  // Puts back the icon and label position that the free branch changes, since the same widgets
  // serve both.
  SetActive(w.AdIcon, true);
  MoveLocal(w.txtAds, {50, 0, 0});
  _video.Refresh(true);
  // The button animates only while a video is loaded.
  if (w.anim_AdbtnAnim)
    w.anim_AdbtnAnim->SetEnabled(
        AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), kTag));
}

void PlaneUpViewMediator::OnClickAds() {
  _video.Click(G::IsPlaneLveleUpFree, [this](bool isReward) { ADSCallback(isReward); });
}

void PlaneUpViewMediator::ADSCallback(bool isReward) {
  // Read before the callbacks, because the close step clears the flag.
  bool wasFree = G::IsPlaneLveleUpFree;
  // The grant reads tempId and CloseCallback sets it to 0, so the grant has to run before the
  // close.
  idle::OnVideoReward(isReward, kTag,
                      {.report = [] { AnalyzeManager::Instance().PlaneUpVedio(); },
                       // The free road shows no video, so it reports none.
                       .reportShowVideo = !wasFree,
                       .grant = [this] { Add(PlaneUpManager::Instance().GetNextId(tempId)); },
                       .close =
                           [this] {
                             CloseCallback();
                             G::IsPlaneLveleUpFree = false;
                           }});
}

// The held plane is placed first, while tempId still names it. This path leaves the free flag
// alone, so a free offer that is declined stays free.
void PlaneUpViewMediator::OnClose() {
  Add(tempId);
  CloseCallback();
}

void PlaneUpViewMediator::Add(int planeId) {
  PlaneUpManager::PlacePlane(planeId);
}

// Places no plane, so callers must have done that already. The interstitial is asked for last,
// after the popup has been closed.
void PlaneUpViewMediator::CloseCallback() {
  _video.StopDots();
  tempId = 0;
  tweener.Pause();
  _popup.Close(*view(), c().txtAdsAnim);
  InterstitialAdSManager::Instance().CanShowClickView();
}

std::unique_ptr<engine::mvc::Mediator> PlaneUpView::CreateMediator() {
  return std::make_unique<PlaneUpViewMediator>(this);
}
