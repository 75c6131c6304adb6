/*
 * Runs the try-out offer that stands in front of a battle. An init notification carries the
 * offer's kind; the panel for that kind is filled, and either the free button or the video and
 * close buttons are shown. A free click or a rewarded video switches the try-out on through global
 * state and the player manager, while a declined or unrewarded video changes nothing. All of these
 * paths leave through the same closing step, which lets the battle go on. The kind stored when the
 * offer is shown decides the later steps, so it must be set before them.
 */
#include "screens/battle/VenomTryOutView.h"

#include "battle/common/PlayerManager.h"
#include "battle/common/TryOutProp.h"
#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/GuidelineView.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

void SetActive(engine::Button* b, bool on) {
  if (b) b->object().SetActive(on);
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// A weapon's name text from the language table, or nothing for a weapon the table does not have.
std::string WeaponText(int weapon, std::size_t which) {
  const auto& rows = G::WeaponConfig();
  // The sign is tested before the cast to size_t below, where -1 would turn into a huge index.
  if (weapon < 0 || weapon >= static_cast<int>(rows.size())) return {};
  const auto& names = rows[static_cast<std::size_t>(weapon)].TitleName;
  if (which >= names.size()) return {};
  return Tindrel::LanguageManager::Instance().GetLanguage()->GetTxt(names[which]);
}

AnalyzeManager& Analyze() {
  return AnalyzeManager::Instance();
}

}  // namespace

// Dereferences the view's component unchecked, so the view must have its component before any
// handler runs. Single widgets may still be null and are tested where they are used.
TryOutViewComponent& VenomTryOutViewMediator::c() {
  return *view()->component;
}

// A kind counts as used once its global mark equals the kind's own enum value, which ClickFree
// writes. Any kind other than WingMan is judged by the weapon mark.
bool VenomTryOutViewMediator::IsFirst(TryOutType type) {
  if (type == TryOutType::WingMan) return G::FirstUseWingman != static_cast<int>(TryOutType::WingMan);
  return G::FirstUseMax != static_cast<int>(TryOutType::WeaponMax);
}

void VenomTryOutViewMediator::OnRegister() {
  TryOutViewComponent& w = c();
  if (w.btn_try_free) w.btn_try_free->onClick.AddListener([this] { ClickFree(); });
  if (w.btn_try_ad) w.btn_try_ad->onClick.AddListener([this] { ClickVideo(); });
  if (w.btn_close) w.btn_close->onClick.AddListener([this] { Close(); });
  if (w.txt_free) w.txt_free->SetText(LanguageConfig::common_vedioFree);
}

void VenomTryOutViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["TRYOUT_VIEW_INIT"] = [this](const N& n) {
    const TryOutType* type = n.As<TryOutType>();
    // A notification whose body is not a TryOutType is ignored, and the view stays as it was.
    if (!type) return;
    if (*type == TryOutType::None) {
      // Nothing to offer: the battle that waits for the offer goes on at once.
      engine::log::Warn("TRYOUT_VIEW_INIT without an offer; the battle goes on");
      Close();
      return;
    }
    Show(*type);
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const N&) { RefreshVideo(); };
}

// curType has to be stored before the VideoButton is built, because Tag() reads it to choose the
// tag. A first offer hides the close button along with the video button, so the free button is the
// one way on.
void VenomTryOutViewMediator::Show(TryOutType type) {
  TryOutViewComponent& w = c();
  G::isCanPause = false;
  curType = type;
  SetActive(w.obj_weaponParent, type == TryOutType::WeaponMax);
  SetActive(w.obj_wingmanParent, type == TryOutType::WingMan);
  bool first = IsFirst(type);
  SetActive(w.btn_try_free, first);
  SetActive(w.btn_try_ad, !first);
  SetActive(w.btn_close, !first);
  // Stops the dots of the button from an earlier offer before that object is overwritten.
  _video.StopDots();
  _video = idle::VideoButton({idle::Placement::Common, Tag(), &LanguageConfig::weapons_start}, w.btn_try_ad,
                             w.txt_adtxt, w.txt_anim);
  if (type == TryOutType::WingMan)
    ShowWingman();
  else
    ShowWeapon();
  RefreshVideo();
}

void VenomTryOutViewMediator::ShowWingman() {
  TryOutViewComponent& w = c();
  if (w.img_plane) {
    auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kPlaneAtlas);
    w.img_plane->SetSprite(atlas.GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(G::planeID)));
  }
  if (w.txt_headTips) w.txt_headTips->SetText(LanguageConfig::patner_title);
  if (w.txt_introduce) w.txt_introduce->SetText(LanguageConfig::patner_title_sec);
  if (w.txt_wingman_Attack) w.txt_wingman_Attack->SetText(LanguageConfig::weapons_attack);
  if (w.txt_wingman_Rate) w.txt_wingman_Rate->SetText(LanguageConfig::weapons_rate);
  Analyze().TryOutPartnerShow(G::levelFailCount);
}

void VenomTryOutViewMediator::ShowWeapon() {
  TryOutViewComponent& w = c();
  // The list index is the weapon id: with TempWeaponID 2 the third picture is shown and the rest
  // are hidden. An id beyond the list hides them all.
  for (std::size_t i = 0; i < w.obj_weaponList.size(); ++i)
    w.obj_weaponList[i]->SetActive(static_cast<int>(i) == G::TempWeaponID);
  if (w.txt_headTips) w.txt_headTips->SetText(LanguageConfig::weapons_title);
  if (w.txt_introduce) w.txt_introduce->SetText(LanguageConfig::weapons_title_sec);
  if (w.txt_weapon_Attack) w.txt_weapon_Attack->SetText(WeaponText(G::TempWeaponID, 0) + "(MAX)");
  if (w.txt_weapon_Rate) w.txt_weapon_Rate->SetText(WeaponText(G::TempWeaponID, 1) + "(MAX)");
  Analyze().TryOutWeaponShow(G::TempWeaponID, G::levelFailCount);
}

// Passes on whether the video button is showing. On a free offer it is hidden, so a video-loaded
// notice arriving then refreshes with false.
void VenomTryOutViewMediator::RefreshVideo() {
  TryOutViewComponent& w = c();
  _video.Refresh(w.btn_try_ad && w.btn_try_ad->object().activeSelf());
}

// Works from curType and the globals alone, so the free and the video path give the same try-out.
void VenomTryOutViewMediator::Apply() {
  auto& planes = PlayerManager::Instance();
  if (curType == TryOutType::WingMan) {
    G::UsePartner = 1;
    planes.WingmanSpawn();
    return;
  }
  G::MaxWeaponState = 1;
  planes.ChangeLeaderWeapon();
  G::CurMaxWeapon = G::TempWeaponID;
}

void VenomTryOutViewMediator::ClickFree() {
  // Only the free first offer has this button; a repeat would give a second free try-out.
  if (!IsFirst(curType)) return;
  SetActive(c().btn_try_free, false);
  Apply();
  Close();
  auto& prop = TryOutProp::Instance();
  // curType still holds the kind after Close(), which does not reset it. Writing the mark here
  // makes IsFirst false, so the next offer of this kind shows the video and close buttons.
  if (curType == TryOutType::WingMan) {
    G::FirstUseWingman = static_cast<int>(TryOutType::WingMan);
    G::SetTryOut(TryOutType::WingMan);
    prop.MustWingman = true;
    Analyze().TryOutPartnerFree(G::levelFailCount);
  } else {
    G::FirstUseMax = static_cast<int>(TryOutType::WeaponMax);
    G::SetTryOut(TryOutType::WeaponMax);
    prop.MustMax = true;
    Analyze().TryOutWeaponFree(G::TempWeaponID, G::levelFailCount);
  }
}

void VenomTryOutViewMediator::ClickVideo() {
  _video.Click(false, [this](bool rewarded) { OnVideo(rewarded); });
}

// A false result skips both reports and the try-out, then closes like a declined offer.
void VenomTryOutViewMediator::OnVideo(bool rewarded) {
  if (rewarded) {
    if (curType == TryOutType::WingMan)
      Analyze().TryOutPartnerVideo(G::levelFailCount);
    else
      Analyze().TryOutWeaponVideo(G::TempWeaponID, G::levelFailCount);
    Analyze().ShowVedio(Tag());
    Apply();
  }
  Close();
}

// Gives back the pausing that Show took away. It also runs for an offer of None, where Show was
// never called, so it must not rely on anything Show sets up.
void VenomTryOutViewMediator::Close() {
  UIViewManager::Instance().ShowView<GuidelineView>("GUIDELINE_VIEW_INIT");
  idle::Send("GAME_CONTINUE");
  G::isCanPause = true;
  PlayerManager::Instance().UseWeaponSlip();
  _video.StopDots();
  view()->OnHide(nullptr);
}

VenomTryOutViewMediator* VenomTryOutView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<VenomTryOutViewMediator>(
      VenomTryOutViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> VenomTryOutView::CreateMediator() {
  return std::make_unique<VenomTryOutViewMediator>(this);
}
