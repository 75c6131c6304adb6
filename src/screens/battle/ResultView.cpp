/*
 * Shows the loot of a finished battle and pays it out, plain or multiplied. RESULT_VIEW_INIT runs
 * Open, which resets the widgets, lists the loot from GameGlobalData in dic, lays out its row and
 * draws a multiplier offer. The plain button, the video's answer and the share's answer lead to
 * GetReward, which sends the loot on, and then to Exit, which hides the screen. _isInit is true
 * only between Open and Exit and keeps a late video or share answer from paying a closed result.
 * Reports read the temporary loot, so they go out before GetReward empties the gift list.
 */
#include "screens/battle/ResultView.h"

#include <cmath>

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/ext/GameExtensions.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SdkUtils.h"

using G = GameGlobalData;

namespace result {

// The offsets centre the row on 0: two entries stand at -130 and 130, three at -230, 0 and 230. A
// single entry takes the default and stands at 0.
RowLayout Layout(int entries) {
  switch (entries) {
    case 2:
      return {-130, 260};
    case 3:
      return {-230, 230};
    default:
      return {0, 100};
  }
}

// Of the draws 0..99, the 41 from 0 to 40 give the times-6 video whatever the other arguments are.
// With the values 0..5 that NextBattleCount yields, battleCount > 4 holds only at 5, so the share
// can replace an unready times-3 video at one count in six.
Offer ChooseOffer(int r, bool video3Ready, int battleCount) {
  if (r <= 40) return Offer::Video6;
  return !video3Ready && battleCount > 4 ? Offer::Share3 : Offer::Video3;
}

// Wraps before 6 is reached: 4 gives 5, and 5 gives 0.
int NextBattleCount(int count) {
  return count + 1 >= 6 ? 0 : count + 1;
}

}  // namespace result

namespace {

constexpr const char* kSoundButton = "Sound/button";

AnalyzeManager& Analyze() {
  return AnalyzeManager::Instance();
}

bool VideoReady(const char* tag) {
  return AdManager::Instance().IsLoad(G::AD_VEDIO, tag);
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Takes the widgets, whose active flag sits on their object. An engine::Object* goes to the plain
// overload above, since a non-template wins an equal match. Both accept null, so callers need not
// test a binding first.
template <class W>
void SetActive(W* w, bool on) {
  if (w) w->object().SetActive(on);
}

bool ActiveSelf(engine::Button* b) {
  return b && b->object().activeSelf();
}

// Waits 2.5 s and then fades to full alpha in 0.7 s, so it ends 3.2 s after the start. The
// closures keep a raw graphic pointer and test the object's handle before using it, so a step that
// runs after the object is gone does not touch it.
engine::Tween FadeIn(engine::Graphic& g) {
  engine::Handle<engine::Object> target = g.object().handle();
  auto* graphic = &g;
  auto get = [target, graphic]() -> float { return target.get() ? graphic->alpha() : 0.0f; };
  auto set = [target, graphic](const float& a) {
    if (target.get()) graphic->SetAlpha(a);
  };
  return engine::Tween::To<float>(get, set, 1.0f, 0.7f)
      .SetEase(engine::Ease::InQuart)
      .SetDelay(2.5f)
      .SetTarget(g.object());
}

}  // namespace

ResultViewComponent& ResultViewMediator::c() {
  return *view()->component;
}

void ResultViewMediator::OnRegister() {
  ResultViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnReward, [this] { ClickReward(); }, kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnReward3, [this] { ClickReward3(); }, kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnReward6, [this] { ClickReward6(); }, kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnShare3, [this] { ClickShareReward3(); }, kSoundButton);
  if (w.txtGet) w.txtGet->SetText(LanguageConfig::common_getReward);
  if (w.txtNewDistance) w.txtNewDistance->SetText(LanguageConfig::result_new_distance);
  if (w.txtShare) w.txtShare->SetText(LanguageConfig::result_share_gold3);
  if (w.txt_unlockweapon) w.txt_unlockweapon->SetText(LanguageConfig::result_weapon_unlock);
  // ClickShareReward3 hands no callback to ShareFaceBook; the success comes back through this
  // entry, so both places must use the same ShareType. The entry captures this and may only be
  // called while the mediator lives.
  CallbackHandler::ShareSucceseEvent[ShareType::Clearing] = [this] { ShareRewardCallback(); };
}

void ResultViewMediator::AddCases(NameDispatch<>::Table& cases) {
  using engine::mvc::Notification;
  cases["RESULT_VIEW_INIT"] = [this](const Notification& n) { Open(n); };
  // A loaded-video notice makes a whole new draw instead of only refreshing the button on show.
  // While no result is open it shows nothing.
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const Notification&) { MultiplierOffer(); };
}

// The order of the steps matters: Reset hides the old loot and offers, RewardList fills dic for
// LayoutRewards, and DelayPlainButton comes last because it looks at which offer button
// LayoutRewards left active.
void ResultViewMediator::Open(const engine::mvc::Notification& n) {
  G::isCanPause = false;
  ResultViewComponent& w = c();
  bool outcome = true;
  // Level and Virus battles can be lost, so their notice has to carry a bool; without one the
  // result is not opened. Gold and Endless count as passed whatever the notice holds.
  if (G::gameType == LevelType::Level || G::gameType == LevelType::Virus) {
    const bool* passed = n.As<bool>();
    if (!passed) return;
    outcome = *passed;
  }
  isPass_ = outcome;
  _isInit = true;
  Reset();
  switch (G::gameType) {
    case LevelType::Level:
      LevelTitle();
      RewardList();
      LayoutRewards();
      SetActive(w.objDistance, false);
      break;
    case LevelType::Gold:
      if (w.txt_title) w.txt_title->SetText(LanguageConfig::result_title_gold);
      RewardList();
      LayoutRewards();
      SetActive(w.objDistance, false);
      SetActive(w.txt_title, true);
      SetActive(w.txt_VenomTitle, false);
      DelayPlainButton();
      break;
    case LevelType::Endless:
      RewardList();
      LayoutRewards();
      ShowDistance();
      ShowBestDistance();
      SetActive(w.objDistance, true);
      SetActive(w.txt_title, true);
      SetActive(w.txt_VenomTitle, false);
      DelayPlainButton();
      break;
    case LevelType::Virus:
      LevelTitle();
      RewardList();
      LayoutRewards();
      SetActive(w.objDistance, false);
      SetActive(w.txt_title, false);
      SetActive(w.txt_VenomTitle, true);
      DelayPlainButton();
      break;
  }
}

void ResultViewMediator::Reset() {
  ResultViewComponent& w = c();
  SetActive(w.gold, false);
  SetActive(w.diamond, false);
  SetActive(w.box, false);
  SetActive(w.obj_weapon, false);
  // Only x goes back to 0. The height is read from the gold entry and given to all three, so the
  // row stays at the height gold already has.
  float y = w.gold ? engine::RectTransform::Of(*w.gold).anchoredPosition().y : 0.0f;
  for (engine::Object* item : {w.gold, w.diamond, w.box})
    if (item) engine::RectTransform::Of(*item).SetAnchoredPosition({0.0f, y});
  SetActive(w.btnReward3, false);
  SetActive(w.btnReward6, false);
  SetActive(w.btnShare3, false);
  const auto& tips = LanguageConfig::system_tips;
  int pick = engine::Runtime::Current().random().Range(0, static_cast<int>(tips.size()));
  if (w.txtSystemTips) w.txtSystemTips->SetText(tips[static_cast<std::size_t>(pick)]);
}

void ResultViewMediator::LevelTitle() {
  ResultViewComponent& w = c();
  auto& helper = GameDataHelper::Instance();
  int n = 0;
  bool virus = G::gameType == LevelType::Virus;
  if (virus && isPass_) {
    SetActive(w.obj_systemTips, true);
    // The success has already counted the level on, so this is the level just won.
    n = G::venomLevelID + (helper.IsMaxCurVemonLevel() ? G::maxVenomLevel : 0);
    WeaponPanel();
  } else if (isPass_) {
    SetActive(w.obj_systemTips, false);
    n = G::levelID + (helper.IsMaxCurLevel() ? G::maxLevel : 0);
  } else if (virus) {
    SetActive(w.obj_weapon, false);
    SetActive(w.obj_systemTips, true);
    n = G::actualVenomLevelID() + (helper.IsMaxCurVemonLevel() ? G::maxVenomLevel : 0);
  } else {
    SetActive(w.obj_systemTips, false);
    // A loss adds one where a win shows the id as it stands: with levelID 7 and IsMaxCurLevel()
    // false, a win reads 7 and a loss 8. When that check is true maxLevel is added too, so with
    // maxLevel 50 the same loss reads 58.
    n = G::levelID + 1 + (helper.IsMaxCurLevel() ? G::maxLevel : 0);
  }
  if (w.txt_VenomTitle) w.txt_VenomTitle->SetText(engine::Format(LanguageConfig::result_title, n));
}

// GetWeaponUnlock gives an index from 0, or a negative number when the level unlocks nothing. The
// sprites are numbered from 1, so index 2 loads fupao_3. OpenWeaponCount doubles as the index of
// the next weapon to come, hence the test against rows before its unlock level is read.
void ResultViewMediator::WeaponPanel() {
  ResultViewComponent& w = c();
  int unlocked = G::GetWeaponUnlock(G::venomLevelID);
  const auto& weapons = G::WeaponConfig();
  int rows = static_cast<int>(weapons.size());
  SetActive(w.obj_weapon, G::OpenWeaponCount < rows);
  SetActive(w.txt_unlockweapon, unlocked >= 0);
  SetActive(w.txt_lockweapon, unlocked < 0);
  // Set before the early return below, so a new weapon is flagged even when its picture stays
  // hidden.
  if (unlocked >= 0) G::IsGetNewWeapon = true;
  if (G::OpenWeaponCount >= 5) {
    SetActive(w.img_weaponimg, false);
    return;
  }
  SetActive(w.img_weaponimg, true);
  if (unlocked >= 0) {
    if (w.img_weaponimg) w.img_weaponimg->SetSprite("fupao_" + std::to_string(unlocked + 1));
    return;
  }
  if (w.img_weaponimg) w.img_weaponimg->SetSprite("fupao_" + std::to_string(G::OpenWeaponCount + 1));
  if (w.txt_lockweapon && G::OpenWeaponCount < rows)
    w.txt_lockweapon->SetText(engine::Format(
        LanguageConfig::main_goldLock, weapons[static_cast<std::size_t>(G::OpenWeaponCount)].UnLockLevel));
}

// Gold is listed after a loss as well, diamonds and gifts only after a pass. The order of the
// entries is their order on screen from left to right.
void ResultViewMediator::RewardList() {
  dic.clear();
  if (G::tempGold > 0) dic.emplace_back("gold", G::tempGold);
  if (G::tempDiamond > 0 && isPass_) dic.emplace_back("diamond", G::tempDiamond);
  if (!G::tempPlaneGift.empty() && isPass_)
    dic.emplace_back("box", static_cast<double>(G::tempPlaneGift.size()));
}

void ResultViewMediator::LayoutRewards() {
  ResultViewComponent& w = c();
  float y = w.gold ? engine::RectTransform::Of(*w.gold).anchoredPosition().y : 0.0f;
  // With nothing won, a lone 0 gold stands in the middle, and the return skips the offer, whose
  // buttons Reset has already hidden.
  if (dic.empty()) {
    if (w.gold) {
      w.gold->SetActive(true);
      engine::RectTransform::Of(*w.gold).SetAnchoredPosition({0.0f, y});
    }
    if (w.goldText) w.goldText->SetText("0");
    return;
  }
  MultiplierOffer();
  result::RowLayout row = result::Layout(static_cast<int>(dic.size()));
  float x = row.firstX;
  for (const auto& [key, amount] : dic) {
    engine::Object* item = key == "gold" ? w.gold : key == "diamond" ? w.diamond : w.box;
    engine::Label* text = key == "gold" ? w.goldText : key == "diamond" ? w.diamondText : w.boxText;
    if (item) {
      item->SetActive(true);
      engine::RectTransform::Of(*item).SetAnchoredPosition({x, y});
    }
    // The box amount is a count of gifts and is written as a whole number; gold and diamonds go
    // through the unit formatter.
    if (text)
      text->SetText(key == "box" ? std::to_string(static_cast<int>(amount))
                                 : GameUtils::DoubleToUnit3(amount));
    x += row.step;
  }
}

void ResultViewMediator::MultiplierOffer() {
  int r = engine::Runtime::Current().random().Range(0, 100);
  // The counter steps before the guard below, so a loaded-video notice that arrives while no
  // result is open still moves it on.
  BattleCount = result::NextBattleCount(BattleCount);
  engine::log::Info("result offer: battle count {}", BattleCount);
  if (!_isInit || dic.empty()) return;
  ResultViewComponent& w = c();
  // This limit has to match the one in ChooseOffer, or the readiness of the wrong video would be
  // asked for. At 40 or below, loaded speaks of the times-6 video, but ChooseOffer returns before
  // it reads that argument.
  bool six = r <= 40;
  bool loaded = VideoReady(six ? kTag6 : kTag3);
  engine::Label* dots = six ? w.txtAdsAni6 : w.txtAdsAni;
  engine::Tween& dotsTween = six ? _dots6 : _dots3;
  switch (result::ChooseOffer(r, loaded, BattleCount)) {
    case result::Offer::Share3:
      SetActive(w.btnShare3, true);
      SetActive(w.btnReward3, false);
      return;
    case result::Offer::Video3:
      SetActive(w.btnShare3, false);
      SetActive(w.btnReward3, true);
      if (w.btnReward3) w.btnReward3->SetInteractable(loaded);
      if (w.AdText)
        w.AdText->SetText(loaded ? LanguageConfig::common_getReward3 : LanguageConfig::common_loading);
      break;
    case result::Offer::Video6:
      SetActive(w.btnReward6, true);
      if (w.btnReward6) w.btnReward6->SetInteractable(loaded);
      if (w.AdText6)
        w.AdText6->SetText(loaded ? LanguageConfig::common_getReward6 : LanguageConfig::common_loading);
      break;
  }
  if (!dots) return;
  dots->SetText("");
  // The old dots stop before new ones start, or two tweens would write to the same label. A loaded
  // video needs none, so its label stays blank.
  dotsTween.Kill();
  if (!loaded) dotsTween = idle::LoadingDots(*dots);
}

void ResultViewMediator::DelayPlainButton() {
  ResultViewComponent& w = c();
  // The plain claim is held back only beside a video button; with the share offer or no offer it
  // is left as it is.
  if (!ActiveSelf(w.btnReward3) && !ActiveSelf(w.btnReward6)) return;
  const glm::vec4 clear(1.0f, 1.0f, 1.0f, 0.0f);
  if (w.btnReward) w.btnReward->SetEnabled(false);
  _fadeImage.Kill();
  _fadeText.Kill();
  if (w.img_reward) {
    w.img_reward->SetColor(clear);
    engine::Button* button = w.btnReward;
    engine::Handle<engine::Object> target =
        button ? button->object().handle() : engine::Handle<engine::Object>();
    // The end of the image's fade is what switches the plain button on again. The handle guards
    // the raw button pointer that the closure keeps.
    _fadeImage = FadeIn(*w.img_reward).OnComplete([button, target] {
      if (button && target.get()) button->SetEnabled(true);
    });
  } else if (w.btnReward) {
    // Without an image no fade would ever finish, so the button is switched back on at once.
    w.btnReward->SetEnabled(true);
  }
  if (w.txtGet) {
    w.txtGet->SetColor(clear);
    _fadeText = FadeIn(*w.txtGet);
  }
}

void ResultViewMediator::ShowDistance() {
  if (c().txt_title)
    c().txt_title->SetText(std::to_string(static_cast<long long>(std::lround(G::curlevelProgress))) + "KM");
}

void ResultViewMediator::ShowBestDistance() {
  ResultViewComponent& w = c();
  SetActive(w.objDistanceEff, G::endlessBestDistance < G::curlevelProgress);
  float best = GameDataHelper::Instance().GetEndlessBestDistance();
  if (w.txtBestDistance)
    w.txtBestDistance->SetText(
        engine::Format(LanguageConfig::result_best_distance, static_cast<long long>(std::lround(best))));
  // Takes the first row whose Distance reaches the best, so the rows must ascend for it to be the
  // nearest: with rows at 100, 200 and 300, a best of 150 picks 200. A best beyond them all leaves
  // the tip's text unchanged.
  for (const auto& row : G::endlessBestJson()) {
    if (row.Distance >= best) {
      if (w.txtBestTip)
        w.txtBestTip->SetText(engine::Format(LanguageConfig::result_best_distance_tip,
                                             "<color=#00eaff>" + std::to_string(row.Rate) + "</color>"));
      break;
    }
  }
}

void ResultViewMediator::ClickReward() {
  switch (G::gameType) {
    case LevelType::Level:
    case LevelType::Virus:
      // Sent before GetReward, which empties tempPlaneGift; afterwards the gift count would read
      // 0.
      Analyze().ResultReward(G::actualVenomLevelID(), isPass_,
                             static_cast<float>(static_cast<int>(G::tempDiamond)),
                             static_cast<int>(G::tempPlaneGift.size()));
      break;
    case LevelType::Gold:
      Analyze().GoldBattleResult();
      break;
    case LevelType::Endless:
      Analyze().SpaceResultReward();
      break;
  }
  GetReward(1);
  Exit();
}

void ResultViewMediator::ClickReward3() {
  if (!VideoReady(kTag3)) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // Nothing is paid yet. The multiple is stored before the video starts, and AdCallback reads it
  // when the answer comes.
  _rewardTimes = 3;
  AdManager::Instance().ShowVideo(G::AD_VEDIO, kTag3, [this](bool rewarded) { AdCallback(rewarded); });
}

void ResultViewMediator::ClickReward6() {
  if (!VideoReady(kTag6)) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  _rewardTimes = 6;
  AdManager::Instance().ShowVideo(G::AD_VEDIO, kTag6, [this](bool rewarded) { AdCallback(rewarded); });
}

// A share that does not succeed pays nothing and leaves the result open, so the other claims
// remain.
void ResultViewMediator::ClickShareReward3() {
  _rewardTimes = 3;
  SdkUtils::Instance().ShareFaceBook(G::GARDE_URL, ShareType::Clearing);
}

// The cast through int drops the fraction, so 2.7 diamonds are reported as 2 while GetReward pays
// from the full amount. Only Level and Virus have separate reports for 3 and 6.
int ResultViewMediator::ReportMultiplied(int times) {
  switch (G::gameType) {
    case LevelType::Level:
    case LevelType::Virus: {
      int lv = G::actualVenomLevelID();
      float diamonds = static_cast<float>(static_cast<int>(G::tempDiamond));
      int gifts = static_cast<int>(G::tempPlaneGift.size());
      if (times == 3)
        Analyze().ResultRewardFor3(lv, isPass_, diamonds, gifts);
      else
        Analyze().ResultRewardFor6(lv, isPass_, diamonds, gifts);
      break;
    }
    case LevelType::Gold:
      Analyze().GoldBattleResultFor3();
      break;
    case LevelType::Endless:
      Analyze().SpaceResultFor3();
      break;
  }
  // A watched times-6 video pays six times in every kind.
  return times;
}

void ResultViewMediator::AdCallback(bool rewarded) {
  // A video without a reward leaves the screen open and the loot unclaimed.
  if (!rewarded || !_isInit) return;
  int times = ReportMultiplied(_rewardTimes);
  GetReward(times);
  Analyze().ShowVedio(times == 3 ? kTag3 : kTag6);
  Exit();
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::CoinReward_3, 1);
}

void ResultViewMediator::ShareRewardCallback() {
  engine::log::Info("result share succeeded");
  if (!_isInit) return;
  int times = ReportMultiplied(_rewardTimes);
  GetReward(times);
  Exit();
}

void ResultViewMediator::GetReward(int times) {
  if (dic.empty()) return;
  if (G::tempGold > 0) notify::Send("COIN_ADD_ANIM", static_cast<double>(times) * G::tempGold);
  // A loss pays gold only, and its gifts are dropped here instead of staying for a later result.
  if (!isPass_) {
    G::tempPlaneGift.clear();
    return;
  }
  if (G::tempDiamond > 0)
    notify::Send("DIAMOND_UPDATE_ANIM",
                 CoinAnimArg{static_cast<double>(static_cast<float>(times) * G::tempDiamond), {0.0f, 0.0f}});
  if (G::tempPlaneGift.empty()) return;
  // A copy is needed because a vector may not insert a range of itself. The loop adds times - 1
  // copies: gifts {4, 7} at times 3 become 4, 7, 4, 7, 4, 7, and at times 1 the list stays as it
  // is.
  std::vector<int> once = G::tempPlaneGift;
  for (int i = 1; i < times; ++i) G::tempPlaneGift.insert(G::tempPlaneGift.end(), once.begin(), once.end());
  // The notice carries no payload, so the list has to be complete when it goes out and is emptied
  // only afterwards.
  notify::Send("PLANE_GIFT_ADD");
  G::tempPlaneGift.clear();
}

void ResultViewMediator::Exit() {
  view()->OnHide(nullptr);
  _isInit = false;
  _rewardTimes = 3;
  _dots3.Kill();
  _dots6.Kill();
  // A fade cut short by a claim still ends with the plain button usable for the next result.
  if (_fadeImage.IsActive()) _fadeImage.Kill(true);
  if (_fadeText.IsActive()) _fadeText.Kill(true);
  notify::Send(G::gameType == LevelType::Virus ? "GAME_BATTLEREADY" : "GAME_MAIN");
}

std::unique_ptr<engine::mvc::Mediator> ResultView::CreateMediator() {
  return std::make_unique<ResultViewMediator>(this);
}
