/*
 * Runs the weapon screen: a row of weapon tiles and a panel that raises the chosen weapon on two
 * tracks, range and power. Tiles are built once at registration; opening the screen or clicking a
 * tile makes a weapon current, and the panel is then redrawn from the config tables, the levels
 * and the upgrade counts. Range is paid in diamonds and power in gold, and at certain counts a
 * track also offers an upgrade for a video. The current weapon id lives in global state, and paid
 * and free upgrades both act on it. Hiding the view ends the running animations.
 */
#include "screens/battle/VenomWeaponView.h"

#include <algorithm>

#include "battle/common/HitEffects.h"
#include "battle/common/PlayerManager.h"
#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Condition.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameGlobalData.h"
#include "data/WeaponCostManager.h"
#include "economy/AirdropManager.h"
#include "economy/EarningBuffManager.h"
#include "economy/GoldExchangeManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/merge/MergeSystem.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Popup.h"
#include "screens/idle/Sounds.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;
using weapon_view::Track;

namespace weapon_view {

// The unlock level itself is already open: a weapon with unlock level 5 is locked at 4 and free at
// 5.
bool IsLocked(int unlockLevel, int venomLevelID) {
  return venomLevelID < unlockLevel;
}

// A track with no entry in LevelMax gets a cap of 1, which CanRaise refuses even at level 0, so
// such a track cannot be upgraded. LevelMax is indexed by the Track value.
int Cap(const WeaponStruct& row, Track track) {
  auto index = static_cast<std::size_t>(track);
  return index < row.LevelMax.size() ? row.LevelMax[index] : 1;
}

// Levels count from 0 and the cap counts levels, so the last level is cap - 1. With a cap of 10,
// level 8 can still rise to 9, while level 9 cannot.
bool CanRaise(int level, int cap) {
  return level + 1 < cap;
}

// Offers a free upgrade when the count is a positive multiple of the interval: with every = 3,
// counts 3 and 6 qualify, 4 does not. Count 0 is ruled out because 0 % 3 is also 0, and testing
// every > 0 first keeps the modulo from dividing by zero.
bool FreeOffered(int count, int every, int level, int cap) {
  return every > 0 && count > 0 && count % every == 0 && CanRaise(level, cap);
}

// Levels past the table use its last row: level 12 with 10 rows gives row 9. The inner max keeps
// the upper bound from going below 0, which std::clamp does not allow. With no rows the result is
// still 0, so callers must test for an empty table before indexing.
int PanelRow(int level, int rows) {
  return std::clamp(level, 0, std::max(rows - 1, 0));
}

}  // namespace weapon_view

namespace {

const std::string& CommonVideo() {
  return idle::PlacementId(idle::Placement::Common);
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetActive(engine::Button* b, bool on) {
  if (b) b->object().SetActive(on);
}

// Tells the two settings of this screen apart: ahead of a virus battle the plane is moved and
// refreshed along with it; anywhere else those steps are skipped.
bool IsBattleReady() {
  return G::gameType == LevelType::Virus && G::GameState == GameState::BattleReady;
}

// Returns a pointer into the config table, or null for an id outside it; the id is used as the row
// index.
const WeaponStruct* RowOf(int id) {
  const auto& rows = G::WeaponConfig();
  return id >= 0 && id < static_cast<int>(rows.size()) ? &rows[id] : nullptr;
}

std::string IdText(int id) {
  return std::to_string(id);
}

}  // namespace

// --- tile ---------------------------------------------------------------------------------------

void UIWeaponItem::SetOnClick(std::function<void(int)> callback) {
  // The callback is replaced but the click listener is added anew on each call, so call this once
  // per tile; a second call would fire the new callback twice per click. ID is read at click time,
  // which lets BuildTiles set it after this call.
  _callback = std::move(callback);
  if (btnClick)
    btnClick->onClick.AddListener([this] {
      if (_callback) _callback(ID);
    });
}

// Resets the local position to zero, so a tile must be placed after this call, as BuildTiles does.
void UIWeaponItem::SetParent(engine::Object& parent) {
  object().transform().SetParent(&parent, false);
  object().transform().localScale = glm::vec3(1);
  object().transform().localPosition = glm::vec3(0);
}

// The flag set here is what UnlockTiles later reads to find tiles that still need opening. The
// button is disabled too, so a locked weapon cannot be chosen by a click.
void UIWeaponItem::SetLock(const engine::Sprite& sprite, int lockLevel) {
  _locked = true;
  if (btnClick) btnClick->SetInteractable(false);
  if (LockImg) LockImg->SetActive(true);
  if (TxtContent) TxtContent->SetText(engine::Format(LanguageConfig::result_title, lockLevel));
  SetIcon(sprite);
}

void UIWeaponItem::SetUnLock(const engine::Sprite& sprite) {
  _locked = false;
  if (btnClick) btnClick->SetInteractable(true);
  if (TxtContent) TxtContent->SetText("");
  if (LockImg) LockImg->SetActive(false);
  SetIcon(sprite);
}

void UIWeaponItem::SetIcon(const engine::Sprite& sprite) {
  if (imgWeapons) imgWeapons->SetSprite(sprite);
}

void UIWeaponItem::SetBGColor(bool selected) {
  if (bg_Img) bg_Img->SetColor(selected ? kSelectColor : kNoSelectColor);
}

// --- mediator -----------------------------------------------------------------------------------

VenomWeaponViewMediator::VenomWeaponViewMediator(VenomWeaponView* view) : ScreenMediator(NAME, view) {}
VenomWeaponViewMediator::~VenomWeaponViewMediator() = default;

WeaponViewComponent& VenomWeaponViewMediator::c() {
  return *view()->component;
}

void VenomWeaponViewMediator::OnRegister() {
  WeaponViewComponent& w = c();
  FitTallScreen();
  _upgradeEff = std::make_unique<UpGradeEffect>();
  auto withSound = [](engine::Button* b, std::function<void()> f) {
    GameExtensions::AddListenerWithSound(b, std::move(f), idle::kSoundButton);
  };
  withSound(w.btn_start, [this] { Close(); });
  withSound(w.btn_Close_3, [this] { Close(); });
  withSound(w.btn_rangeUp, [this] { RangeLevelUp(); });
  withSound(w.btn_powerUp, [this] { PowerLevelUp(); });
  withSound(w.btn_rangeFreeUp, [this] { RangeFreeUp(); });
  withSound(w.btn_powerFreeUp, [this] { PowerFreeUp(); });
  // The free buttons start hidden so that SetFreeButtons can notice the moment one appears and
  // bring its video state up to date.
  SetActive(w.img_selectWeapon, false);
  SetActive(w.btn_rangeFreeUp, false);
  SetActive(w.btn_powerFreeUp, false);
  BuildTiles();
  if (w.txt_start) w.txt_start->SetText(LanguageConfig::main_weapon_back);
}

// On a screen taller than the reference the backdrop and the two areas stretch with it.
void VenomWeaponViewMediator::FitTallScreen() {
  WeaponViewComponent& w = c();
  engine::Object* root = view()->Root();
  if (!root) return;
  float height = engine::RectTransform::Of(*root).rect().height;
  if (height <= 1920.0f) return;
  // The reference height is 1920. At 2400, k is 1.25: the backdrop becomes 1140 high and an area
  // at y -400 moves to -500. Positions and sizes are multiplied in place, so a second run would
  // stretch them again; OnRegister calls this once.
  float k = height / 1920.0f;
  if (w.bg_rectTran) {
    auto& r = engine::RectTransform::Of(*w.bg_rectTran);
    r.SetSizeDelta({r.sizeDelta().x, height * 0.475f});
  }
  for (engine::Object* area : {w.weaponList_rect, w.weaponAttribute_rect}) {
    if (!area) continue;
    auto& r = engine::RectTransform::Of(*area);
    r.SetAnchoredPosition({0.0f, r.anchoredPosition().y * k});
  }
  if (w.weaponAttribute_rect) {
    auto& r = engine::RectTransform::Of(*w.weaponAttribute_rect);
    r.SetSizeDelta({r.sizeDelta().x, r.sizeDelta().y * k});
  }
}

void VenomWeaponViewMediator::BuildTiles() {
  WeaponViewComponent& w = c();
  const auto& rows = G::WeaponConfig();
  auto language = Tindrel::LanguageManager::Instance().GetLanguage();
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kWeaponAtlas);
  int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    const WeaponStruct& row = rows[i];
    _rangeTitles.push_back(row.TitleName.size() > 0 ? language->GetTxt(row.TitleName[0]) : "");
    _powerTitles.push_back(row.TitleName.size() > 1 ? language->GetTxt(row.TitleName[1]) : "");
    // Titles are collected before this test, so the panel can still name weapons when there is no
    // list to hold tiles.
    if (!w.list_parent) continue;
    auto built = engine::res::CurrentTemplates().TryInstantiateAs<UIWeaponItem>(kItemTemplate, w.list_parent);
    auto* tile = built.object ? built.object->GetComponent<UIWeaponItem>() : nullptr;
    if (!tile) {
      // Every tile would fail alike; the panel still works for the chosen weapon.
      engine::log::Error("the weapon screen's tile {} cannot be built: {}", kItemTemplate, built.error);
      break;
    }
    tile->object().SetName("weapon_" + row.ID);
    tile->SetParent(*w.list_parent);
    // Centres the row around zero: four tiles stand at -1.5, -0.5, 0.5 and 1.5 times kTileStep.
    // The float division keeps the half steps.
    engine::RectTransform::Of(tile->object())
        .SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kTileStep, 0.0f});
    tile->SetOnClick([this](int id) { Select(id); });
    // Sprite names count from 1 while rows count from 0, so the first row uses "fupao_1", or
    // "fupao_hui_1" while locked.
    std::string number = std::to_string(i + 1);
    if (weapon_view::IsLocked(row.UnLockLevel, G::venomLevelID))
      tile->SetLock(atlas.GetSprite("fupao_hui_" + number), row.UnLockLevel);
    else
      tile->SetUnLock(atlas.GetSprite("fupao_" + number));
    // std::stoi throws on text with no leading number and on values too large for an int. Catching
    // it here keeps one bad row from ending the build of the rest.
    try {
      tile->ID = std::stoi(row.ID);
    } catch (const std::exception&) {
      engine::log::Warn("Weapon row with id \"{}\" has no number as its id", row.ID);
      tile->ID = -1;
    }
    _weaponItems.push_back(tile);
  }
}

void VenomWeaponViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["WEAPON_VIEW_INIT"] = [this](const N&) { Open(); };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const N&) {
    // While the screen is hidden the notice is dropped; Open checks the video state itself, so
    // nothing is missed.
    if (_open) SetVideoState();
  };
  cases["WEAPON_VIEW_REFRESH"] = [this](const N&) { Refresh(); };
}

// _open is set before the rest because SetFreeButtons refreshes the video state only while it is
// true. SetVideoState is still called directly, since a free button that was already showing does
// not count as newly shown. UnlockTiles catches up with levels reached since the tiles were built.
void VenomWeaponViewMediator::Open() {
  UIViewManager::Instance().SetSpriteMarkActive(true, this);
  _open = true;
  Select(G::WeaponID);
  SetFreeButtons();
  SetVideoState();
  UnlockTiles();
  if (IsBattleReady()) PlayerManager::Instance().DOMoveY(kLiftY);
}

void VenomWeaponViewMediator::Refresh() {
  SetFreeButtons();
  SetAttribute(G::WeaponID);
  UnlockTiles();
}

// The global weapon is set first because SetFreeButtons, reached through SetAttribute, reads
// G::WeaponID and not the id passed in. The notifications go out last, once the screen shows the
// new choice.
void VenomWeaponViewMediator::Select(int id) {
  G::SetCurWeaponID(id, 0);
  for (UIWeaponItem* tile : _weaponItems) tile->SetBGColor(tile->ID == id);
  SetSelectFrame(id);
  SetAttribute(id);
  if (IsBattleReady()) {
    PlayerManager::Instance().LeaderRest();
    PlayerManager::Instance().PauseLeader(false, false);
    idle::Send("BATTLE_READY_VIEW_WEAPONICON");
  }
  idle::Send("MAIN_VIEW_WEAPON");
}

// Gathers the three numbers that the upgrade rules need for one track. On an unknown id it returns
// false and leaves the outputs untouched, so callers must test the result before using them.
bool VenomWeaponViewMediator::TrackOf(int id, Track track, int& level, int& cap, int& count) const {
  const WeaponStruct* row = RowOf(id);
  if (!row) return false;
  level = track == Track::Range ? G::GetWeaponRangeLevel(id) : G::GetWeaponPowerLevel(id);
  cap = weapon_view::Cap(*row, track);
  count = WeaponCostManager::Instance().GetWeaponCostTimes(row->ID, track);
  return true;
}

// The price depends on the weapon's present range level, so it must be read before the level is
// raised. It is 0 when the level table is empty.
float VenomWeaponViewMediator::RangePrice(int id) const {
  const auto& levels = G::WeaponLevelConfig();
  if (levels.empty()) return 0.0f;
  int row = weapon_view::PanelRow(G::GetWeaponRangeLevel(id), static_cast<int>(levels.size()));
  return G::GetWeaponScaleCostTxt(id, levels[row]);
}

void VenomWeaponViewMediator::SetLabel(engine::Label* label, const std::string& text) {
  // Text that has not changed is not set again, as the panel is redrawn after each choice, refresh
  // and upgrade.
  if (label && label->text() != text) label->SetText(text);
}

void VenomWeaponViewMediator::SetAttribute(int id) {
  // Colours and free buttons are handled before the early return below, so a weapon with no config
  // row still gets its free buttons hidden.
  SetPriceColours(id);
  SetFreeButtons();
  WeaponViewComponent& w = c();
  int r = 0, rmax = 0, p = 0, pmax = 0, count = 0;
  const auto& levels = G::WeaponLevelConfig();
  if (!TrackOf(id, Track::Range, r, rmax, count) || !TrackOf(id, Track::Power, p, pmax, count) ||
      levels.empty())
    return;
  int rows = static_cast<int>(levels.size());
  const WeaponLevelStruct& rangeRow = levels[weapon_view::PanelRow(r, rows)];
  const WeaponLevelStruct& powerRow = levels[weapon_view::PanelRow(p, rows)];
  SetLabel(w.txt_rangeCoin, G::GetWeaponScaleTxt(id, rangeRow));
  SetLabel(w.txt_powerCoin, G::GetWeaponFireTxt(id, powerRow));
  bool rangeUp = weapon_view::CanRaise(r, rmax), powerUp = weapon_view::CanRaise(p, pmax);
  // At the cap the price is blank, and further down the coin icon goes and the button is disabled,
  // all from the same rangeUp and powerUp values.
  SetLabel(w.txt_b_rangeUp, rangeUp ? GameUtils::FloatToUnit(G::GetWeaponScaleCostTxt(id, rangeRow)) : "");
  SetLabel(w.txt_b_powerUp,
           powerUp ? GameUtils::DoubleToUnit3(WeaponCostManager::Instance().GetFireCost(id)) : "");
  // Builds the text in the shared _text buffer and returns a reference to it, so each result must
  // be used before the next call. Levels are shown from 1: level 3 reads "(Lv4)".
  auto title = [this](const std::string& name, int level) -> const std::string& {
    _text.clear();
    _text += name;
    _text += "(Lv";
    _text += std::to_string(level + 1);
    _text += ')';
    return _text;
  };
  SetLabel(w.txt_range, title(_rangeTitles[id], r));
  SetLabel(w.txt_firePower, title(_powerTitles[id], p));
  SetActive(w.gold_rangeIcon, rangeUp);
  SetActive(w.gold_powerIcon, powerUp);
  if (w.btn_rangeUp) w.btn_rangeUp->SetInteractable(rangeUp);
  if (w.btn_powerUp) w.btn_powerUp->SetInteractable(powerUp);
}

void VenomWeaponViewMediator::SetPriceColours(int id) {
  if (!RowOf(id)) return;
  WeaponViewComponent& w = c();
  // The power price turns to the short colour when the gold does not cover it. The range price is
  // tinted by the diamond rule instead.
  double gold = WeaponCostManager::Instance().GetFireCost(id);
  if (w.txt_b_powerUp)
    w.txt_b_powerUp->SetColor(idle::CanPayGold(gold) ? idle::kPriceWhite : idle::kPriceShort);
  idle::TintDiamondPrice(w.txt_b_rangeUp, RangePrice(id));
}

void VenomWeaponViewMediator::SetFreeButtons() {
  WeaponViewComponent& w = c();
  auto& costs = WeaponCostManager::Instance();
  bool shownNow = false;
  // Both arrays are indexed by Track, so Range must be 0 and Power 1, in the order written here.
  engine::Button* buttons[2] = {w.btn_rangeFreeUp, w.btn_powerFreeUp};
  int every[2] = {costs.rateVideoTimes, costs.fireVideoTimes};
  for (Track track : {Track::Range, Track::Power}) {
    int level = 0, cap = 0, count = 0;
    bool offered = TrackOf(G::WeaponID, track, level, cap, count) &&
                   weapon_view::FreeOffered(count, every[track], level, cap);
    engine::Button* b = buttons[track];
    if (!b) continue;
    // Compares with the state before the change, so only a button going from hidden to shown asks
    // for a video check.
    if (offered && !b->object().activeSelf()) shownNow = true;
    b->object().SetActive(offered);
  }
  // A button that has just appeared shows whether its video is ready.
  if (shownNow && _open) SetVideoState();
}

void VenomWeaponViewMediator::SetVideoState() {
  WeaponViewComponent& w = c();
  bool loaded = AdManager::Instance().IsLoad(CommonVideo(), kTagRange);
  struct Free {
    engine::Button* button;
    engine::Object* marker;
    engine::Label* dots;
    engine::Tween* tween;
  } frees[] = {{w.btn_rangeFreeUp, w.rangeADObj, w.txt_rangeAnim, &_rangeDots},
               {w.btn_powerFreeUp, w.powerADObj, w.txt_powerAnim, &_powerDots}};
  for (const Free& f : frees) {
    // Hidden buttons are skipped, which is why SetFreeButtons has to call this again when one
    // appears.
    if (!f.button || !f.button->object().activeSelf()) continue;
    f.button->SetInteractable(loaded);
    SetActive(f.marker, !loaded);
    if (!f.dots) continue;
    f.dots->SetText("");
    // The old tween is ended before a new one may start; otherwise repeated notices would leave
    // several animating the same label.
    f.tween->Kill();
    if (!loaded) *f.tween = idle::LoadingDots(*f.dots);
  }
}

void VenomWeaponViewMediator::UnlockTiles() {
  const auto& rows = G::WeaponConfig();
  // Pairs tiles with config rows by position, which holds because BuildTiles adds them in row
  // order. Tiles already open are passed over, so repeated calls change nothing.
  for (std::size_t i = 0; i < _weaponItems.size() && i < rows.size(); ++i) {
    UIWeaponItem* tile = _weaponItems[i];
    if (!tile->locked() || weapon_view::IsLocked(rows[i].UnLockLevel, G::venomLevelID)) continue;
    auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kWeaponAtlas);
    tile->SetUnLock(atlas.GetSprite("fupao_" + std::to_string(i + 1)));
  }
}

void VenomWeaponViewMediator::SetSelectFrame(int id) {
  engine::Object* frame = c().img_selectWeapon;
  if (!frame) return;
  // Here the id is used as a position in the tile list. An id with no tile hides the frame, since
  // there is nothing to attach it to.
  if (id < 0 || id >= static_cast<int>(_weaponItems.size())) {
    frame->SetActive(false);
    return;
  }
  frame->SetActive(true);
  // The frame becomes a child of the chosen tile and so moves with it; its local position and
  // scale are reset to sit exactly over the tile.
  frame->transform().SetParent(&_weaponItems[id]->object(), false);
  frame->transform().localPosition = glm::vec3(0);
  frame->transform().localScale = glm::vec3(1);
}

// Expects an id that is not negative, which callers ensure through TrackOf. With no tile for the
// id the sound plays without the effect.
void VenomWeaponViewMediator::PlayLevelUp(int id) {
  AudioManager::Instance().PlaySound(kSoundLevelUp);
  if (_upgradeEff && id < static_cast<int>(_weaponItems.size()))
    _upgradeEff->Spawn(_weaponItems[id]->transform().position(), glm::vec3(2));
}

void VenomWeaponViewMediator::RangeLevelUp() {
  int id = G::WeaponID, level = 0, cap = 0, count = 0;
  if (!TrackOf(id, Track::Range, level, cap, count) || !weapon_view::CanRaise(level, cap)) return;
  float price = RangePrice(id);
  // If the payment fails, nothing has changed yet: level, count and reports all come after it.
  if (!idle::PayDiamond(price, true)) return;
  PlayLevelUp(id);
  idle::Send("MAIN_VIEW_SET_COST");
  WeaponCostManager::Instance().AddCostTimes(IdText(id), Track::Range);
  G::WeaponRangeLevelUp();
  SetAttribute(id);
  // Read after the level was raised, so the report carries the new level.
  AnalyzeManager::Instance().WeaponUpRateNor(id, G::GetWeaponRangeLevel(id));
}

void VenomWeaponViewMediator::PowerLevelUp() {
  int id = G::WeaponID, level = 0, cap = 0, count = 0;
  if (!TrackOf(id, Track::Power, level, cap, count) || !weapon_view::CanRaise(level, cap)) return;
  // One price for the check and the charge: the one the button shows.
  double price = WeaponCostManager::Instance().GetFireCost(id);
  // Too little gold leads to the gold exchange check, and the upgrade ends there with no charge.
  if (!idle::CanPayGold(price)) {
    GoldExchangeManager::Instance().CheckAndShow();
    return;
  }
  PlayLevelUp(id);
  idle::ChargeGold(price);
  idle::Send("MAIN_VIEW_SET_COST");
  // The count and the level are both moved on before SetAttribute, so the redraw shows the next
  // price and judges the free offer by the new count.
  WeaponCostManager::Instance().AddCostTimes(IdText(id), Track::Power);
  G::WeaponPowerLevelUp();
  SetAttribute(id);
  AnalyzeManager::Instance().WeaponUpPowerNor(id, G::GetWeaponPowerLevel(id));
}

// The free upgrade stays offered (button and count as they were) until a video is watched to its
// reward.
void VenomWeaponViewMediator::RangeFreeUp() {
  ShowFreeVideo(kTagRange, [this](bool ok) { RangeUpCallback(ok); });
}

void VenomWeaponViewMediator::PowerFreeUp() {
  ShowFreeVideo(kTagPower, [this](bool ok) { PowerUpCallback(ok); });
}

void VenomWeaponViewMediator::ShowFreeVideo(const char* tag, std::function<void(bool)> onDone) {
  // The load state is checked again at the click, because the button may have been drawn while a
  // video was still ready.
  if (!AdManager::Instance().IsLoad(CommonVideo(), tag)) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  AdManager::Instance().ShowVideo(CommonVideo(), tag, std::move(onDone));
}

void VenomWeaponViewMediator::RangeUpCallback(bool rewarded) {
  FreeUpCallback(rewarded, Track::Range);
}

void VenomWeaponViewMediator::PowerUpCallback(bool rewarded) {
  FreeUpCallback(rewarded, Track::Power);
}

void VenomWeaponViewMediator::FreeUpCallback(bool rewarded, Track track) {
  if (!rewarded) return;
  // The weapon is read when the video ends, not when it was started, so the reward goes to
  // whichever weapon is current at that moment.
  int id = G::WeaponID, level = 0, cap = 0, count = 0;
  auto& costs = WeaponCostManager::Instance();
  int every = track == Track::Range ? costs.rateVideoTimes : costs.fireVideoTimes;
  // Only an upgrade still on offer is granted: a track at its cap, or a count moved on meanwhile,
  // gets nothing.
  if (!TrackOf(id, track, level, cap, count) || !weapon_view::FreeOffered(count, every, level, cap)) {
    // Redraws the free buttons so that an offer which has lapsed disappears.
    SetFreeButtons();
    return;
  }
  // Counting the upgrade takes the track past the multiple that made the offer, and it comes
  // before SetAttribute so that the redraw can hide the button.
  costs.AddCostTimes(IdText(id), track);
  auto& analyze = AnalyzeManager::Instance();
  if (track == Track::Range) {
    G::WeaponRangeLevelUp();
    SetAttribute(id);
    analyze.WeaponUpRateVideo(id, G::GetWeaponRangeLevel(id));
    analyze.ShowVedio(kTagRange);
  } else {
    G::WeaponPowerLevelUp();
    SetAttribute(id);
    analyze.WeaponUpPowerVideo(id, G::GetWeaponPowerLevel(id));
    analyze.ShowVedio(kTagPower);
  }
}

// Before a battle the plane goes back from the lift that Open gave it. Elsewhere the merge,
// airdrop and earning timers are started up again instead.
void VenomWeaponViewMediator::Close() {
  if (IsBattleReady()) {
    PlayerManager::Instance().DOMoveY(Condition::planeInitPos.y);
  } else {
    MergeSystem::Instance().OnResume();
    MergeAutoManager::Instance().ResumAuto();
    Tindrel::AirdropManager::Instance().InitAirdrop();
    EarningBuffManager::Instance().RestartTimer();
  }
  view()->OnHide(nullptr);
}

void VenomWeaponViewMediator::OnHidden() {
  // Lets the clean-up run once per opening: a second hide finds _open false and does not release
  // the sprite mark again.
  if (!_open) return;
  _open = false;
  _rangeDots.Kill();
  _powerDots.Kill();
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
}

VenomWeaponViewMediator* VenomWeaponView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<VenomWeaponViewMediator>(
      VenomWeaponViewMediator::NAME);
}

// The clean-up hangs on hiding rather than on Close, so it also runs when something else hides the
// view. The mediator lookup may give null, and then only the base class hides.
void VenomWeaponView::OnHide(Callback callback) {
  if (VenomWeaponViewMediator* m = mediator()) m->OnHidden();
  ScreenView::OnHide(std::move(callback));
}

std::unique_ptr<engine::mvc::Mediator> VenomWeaponView::CreateMediator() {
  return std::make_unique<VenomWeaponViewMediator>(this);
}
