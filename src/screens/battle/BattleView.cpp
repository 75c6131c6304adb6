/*
 * Draws the heads-up layer from the global battle totals and the notifications it receives. The
 * mediator handles loot, level strip, progress and boss warning, and leaves the power-up badges to
 * a BadgeColumn. There each badge's count-down reports back through Tick, which drains the fill
 * and removes the badge at zero, and each change of the visible list lets Sort slide the rest into
 * place. BadgeColumn keeps two records: the map of listed badges, which stays, and the list of
 * visible ids, which Clear empties.
 */
#include "screens/battle/BattleView.h"

#include <algorithm>
#include <cmath>

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/ext/GameExtensions.h"
#include "core/widgets/CountDownComponent.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/UiTweens.h"

using G = GameGlobalData;

namespace battleview {

// There is no upper limit: 0.125 gives 13, and 1.5 would give 150.
int ProgressPercent(float fraction) {
  return static_cast<int>(std::ceil(fraction * 100.0f));
}

float ProgressFraction(float made, int total) {
  return total > 0 ? made / static_cast<float>(total) : 0.0f;
}

// The newest badge has index count - 1 and so sits at kBadgeTop. With three badges 200 apart,
// indexes 0, 1 and 2 stand at 240, 440 and 640.
float BadgeY(int index, int count, float step) {
  return kBadgeTop - static_cast<float>(count - 1 - index) * step;
}

}  // namespace battleview

namespace {

constexpr const char* kSoundButton = "Sound/button";
constexpr const char* kSoundWarning = "Sound/warning2";

}  // namespace

void BattleViewItem::Awake() {
  tran = &engine::RectTransform::Of(object());
}

// With 3 seconds left of 12 the fill is 0.25; a total of zero empties it instead of dividing by
// zero.
void BattleViewItem::SetProgress(double time) {
  if (!imgProgress || !cdComponent) return;
  double total = cdComponent->durationTime;
  imgProgress->SetFillAmount(total > 0 ? static_cast<float>(time / total) : 0.0f);
}

BattleViewComponent& BattleViewMediator::c() {
  return *view()->component;
}

void BattleViewMediator::OnRegister() {
  BattleViewComponent& w = c();
  // The count-down listeners keep a reference to _badges, so the column must live as long as they
  // can fire.
  WireBadges(w, _badges, true);
  GameExtensions::AddListenerWithSound(
      w.btnPause, [] { notify::Send("GAME_PAUSE"); }, kSoundButton);
}

void BattleViewMediator::AddCases(NameDispatch<>::Table& cases) {
  using engine::mvc::Notification;
  cases["BATTLE_VIEW_INIT"] = [this](const Notification&) { Init(); };
  // The loot handlers ignore the notification's body and read the globals, so a sender must update
  // the total before it sends.
  cases["SET_TEMP_GOLD"] = [this](const Notification&) { SetGold(G::tempGold); };
  cases["SET_TEMP_DIAMOND"] = [this](const Notification&) { SetDiamond(G::tempDiamond); };
  cases["SET_TEMP_PLANE_GIFT"] = [this](const Notification&) {
    SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  };
  cases["BATTLE_VIEW_ITEM"] = [this](const Notification& n) {
    if (const int* id = n.As<int>()) _badges.Show(*id);
  };
  cases["BATTLE_VIEW_PROGRESS"] = [this](const Notification&) {
    SetProgress(battleview::ProgressFraction(G::curlevelProgress, G::levelTotalProgress));
  };
  cases["BATTLE_VIEW_SHOWBOSSTIP"] = [this](const Notification& n) {
    if (const bool* open = n.As<bool>()) SetBossTipsOpen(*open);
  };
}

void BattleViewMediator::Init() {
  // Badges left from the last battle go first, with their count-downs, so none runs on into the
  // new level.
  _badges.Clear();
  SetGold(G::tempGold);
  SetDiamond(G::tempDiamond);
  SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  auto& helper = GameDataHelper::Instance();
  if (helper.IsMaxCurLevel()) {
    // Past the last authored level the strip counts on and cycles through the last 100 rows.
    int rows = static_cast<int>(G::levelJson().size());
    // The row number stays between rows - 100 and rows - 1, so the table needs at least 100 rows.
    // With 500 rows and a maxLevel of 7 it is 500 + 7 - 100 = 407.
    SetLevel(G::levelID + G::maxLevel, helper.GetLevelStruct(rows + G::maxLevel % 100 - 100).BossID);
  } else {
    SetLevel(G::levelID, helper.GetCurLevelStruct().BossID);
  }
  SetBossTipsOpen(false);
}

void BadgeColumn::Clear() {
  for (auto& [id, item] : _itemDic) {
    if (!item) continue;
    // A move still running is killed, so it cannot go on shifting a badge that has left the
    // column.
    item->move.Kill();
    item->object().SetActive(false);
    if (item->cdComponent) item->cdComponent->Stop();
  }
  _itemIDlist.clear();
}

void BadgeColumn::PauseAll() {
  for (auto& [id, item] : _itemDic)
    if (item && item->cdComponent) item->cdComponent->Pause();
}

void BadgeColumn::ResumeAll() {
  for (auto& [id, item] : _itemDic)
    if (item && item->cdComponent) item->cdComponent->Resume();
}

void BattleViewMediator::SetGold(double gold) {
  if (c().txtGold) c().txtGold->SetText(GameUtils::DoubleToUnit3(gold));
}

void BattleViewMediator::SetDiamond(float diamond) {
  if (c().txtDiamond) c().txtDiamond->SetText(GameUtils::FloatToUnit3(diamond));
}

void BattleViewMediator::SetPlaneGift(int count) {
  if (c().txtGift) c().txtGift->SetText(std::to_string(count));
}

// The strip counts from 1 while n counts from 0: n = 4 shows 4, 5 and 6. At n = 0 there is no
// previous level, so its whole cell is hidden. On a boss level the current number is blank and the
// boss icon shows instead.
void BattleViewMediator::SetLevel(int n, int bossId) {
  BattleViewComponent& w = c();
  if (w.txtPreLevel) {
    if (engine::Object* cell = w.txtPreLevel->object().transform().parent()) cell->SetActive(n != 0);
    w.txtPreLevel->SetText(std::to_string(n));
  }
  if (w.txtCurLevel) w.txtCurLevel->SetText(bossId >= 1 ? std::string() : std::to_string(n + 1));
  if (w.txtNextLevel) w.txtNextLevel->SetText(std::to_string(n + 2));
  if (w.BossProessIcon) w.BossProessIcon->SetActive(bossId > 0);
}

void BattleViewMediator::SetBossTipsOpen(bool open) {
  BattleViewComponent& w = c();
  if (open) {
    if (w.BossIconCanvasGroup) {
      // A second warning may come while the first still flashes; without the kill two tweens would
      // drive the same alpha.
      _bossFlash.Kill();
      // Three flashes: out and back three times, ending as it started.
      _bossFlash = idle::FadeGroup(*w.BossIconCanvasGroup, 0.0f, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
    }
    AudioManager::Instance().PlaySound(kSoundWarning);
  }
  if (w.BossTipsGameObject) w.BossTipsGameObject->SetActive(open);
}

// Picking up a running power-up again restarts its time but keeps its place in the column, since
// the id is listed only once. Ids without a badge return early, so every id in the visible list
// has one in the map.
void BadgeColumn::Show(int id) {
  auto it = _itemDic.find(id);
  if (it == _itemDic.end() || !it->second) return;
  BattleViewItem& item = *it->second;
  item.object().SetActive(true);
  // Play comes before SetProgress, which divides by the count-down's durationTime; passing that
  // same time in makes the fill start full.
  if (item.cdComponent) item.cdComponent->Play(GameDataHelper::Instance().GetItemStruct(id).Time);
  item.SetProgress(item.cdComponent ? item.cdComponent->durationTime : 0);
  if (std::find(_itemIDlist.begin(), _itemIDlist.end(), id) == _itemIDlist.end()) {
    _itemIDlist.push_back(id);
    Sort();
  }
}

// Also called for badges that were wired but not listed, such as a shield left out of the column;
// those are ignored.
void BadgeColumn::Tick(int id, double time) {
  auto found = _itemDic.find(id);
  BattleViewItem* item = found == _itemDic.end() ? nullptr : found->second;
  if (!item) return;
  if (time <= 0) {
    item->object().SetActive(false);
    auto it = std::find(_itemIDlist.begin(), _itemIDlist.end(), id);
    if (it != _itemIDlist.end()) {
      _itemIDlist.erase(it);
      // The remaining badges close the gap: with two shown at 440 and 640, the end of the newer
      // one moves the older up to 640.
      Sort();
    }
    return;
  }
  item->SetProgress(time);
}

// Only the height changes; x is kept. Each badge starts from where it stands now, so a sort in the
// middle of a move carries on smoothly from there.
void BadgeColumn::Sort() {
  int n = static_cast<int>(_itemIDlist.size());
  for (int i = 0; i < n; ++i) {
    BattleViewItem* item = _itemDic[_itemIDlist[static_cast<std::size_t>(i)]];
    if (!item || !item->tran) continue;
    item->move.Kill();
    item->move =
        idle::MoveAnchored(*item->tran, {item->tran->anchoredPosition().x, battleview::BadgeY(i, n, _step)},
                           battleview::kBadgeMoveSeconds);
  }
}

void BattleViewMediator::SetProgress(float fraction) {
  BattleViewComponent& w = c();
  if (w.txtProgress) w.txtProgress->SetText(std::to_string(battleview::ProgressPercent(fraction)));
  if (w.tranProgress)
    w.tranProgress->SetSizeDelta({fraction * battleview::kBarWidth, battleview::kBarHeight});
}

std::unique_ptr<engine::mvc::Mediator> BattleView::CreateMediator() {
  return std::make_unique<BattleViewMediator>(this);
}

// Only the warning image's rectangle is adjusted, and a view without that image skips the step.
void BattleView::BeforeMediator() {
  if (component && component->BossWarningImage)
    UIView::SetiPhoneXBg(engine::RectTransform::Of(component->BossWarningImage->object()));
}
