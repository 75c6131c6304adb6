/*
 * Moves the game between the board, the ready screen, the battle and the result, with one handler
 * for each notification name. Execute looks the name up in the Cases table; handlers pass control
 * on by sending further notifications, as Fail and Success do with GAME_RESULT. Nearly all state
 * lives in the static fields of GameGlobalData, so it outlasts a command. BattleReady and Main
 * therefore call InitDate to clear the last battle before Start fills in the next one.
 */
#include "startup/GameCommand.h"

#include <cmath>
#include <string>

#include "battle/common/BulletManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/cubes/BossLevelHelp.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/EndLessLevelHelp.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GoldLevelHelp.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/GameItemManager.h"
#include "core/FsmManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "core/base/MergeUtils.h"
#include "core/base/NameDispatch.h"
#include "core/base/Notify.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "economy/AirdropManager.h"
#include "economy/DailyTaskHandle.h"
#include "economy/EarningBuffManager.h"
#include "economy/GoldLevelProxy.h"
#include "economy/GradeManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/WaitGuideManager.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "screens/battle/BattleViews.h"
#include "screens/idle/IdleViews.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "startup/GameManager.h"

using G = GameGlobalData;

namespace {

UIViewManager& Ui() {
  return UIViewManager::Instance();
}
PlayerManager& Planes() {
  return PlayerManager::Instance();
}
AnalyzeManager& Analyze() {
  return AnalyzeManager::Instance();
}
using notify::Send;
void SetTimeScale(float s) {
  engine::Runtime::Current().time().SetTimeScale(s);
}
void LayerActive(int layer, bool on) {
  Ui().GetLayerTran(layer).object().SetActive(on);
}
void PointLight(bool on) {
  if (auto* light = Ui().pointLight()) light->SetActive(on);
}
// The managers start-up made; a command sent before start-up (a test, a stray script line) finds none.
template <class T>
void With(T* mgr, auto&& fn) {
  if (mgr) fn(*mgr);
}

}  // namespace

const NameDispatch<GameCommand>& GameCommand::Cases() {
  // Built once, at the first call. A new command needs an entry here and a registration under the
  // same text in FacadeRegistrations.cpp.
  static const NameDispatch<GameCommand> kCases("GameCommand",
                                                {{"GAME_BATTLEREADY", &GameCommand::BattleReady},
                                                 {"GAME_START", &GameCommand::Start},
                                                 {"GAME_FAIL", &GameCommand::Fail},
                                                 {"GAME_CONTINUE", &GameCommand::Continue},
                                                 {"GAME_SUCCESS", &GameCommand::Success},
                                                 {"GAME_RESULT", &GameCommand::Result},
                                                 {"GAME_PAUSE", &GameCommand::Pause},
                                                 {"GAME_MAIN", &GameCommand::Main}});
  return kCases;
}

std::vector<std::string> GameCommand::Names() {
  return Cases().Names();
}

void GameCommand::Execute(const engine::mvc::Notification& n) {
  Cases().Dispatch(*this, n);
}

// Announces a weapon gained since the last check; clearing the flag keeps the view from opening
// again at the next one. The refresh and the stop of the leader's shooting happen whether or not
// there is a new weapon.
void GameCommand::NewWeaponCheck() {
  if (G::IsGetNewWeapon) {
    // A model of 0 is raised to 1 and weapon 0 selected before the view opens; any other model
    // leaves both as they are.
    if (G::VenomModle() == 0) {
      G::WeaponID = 0;
      G::VenomModle(1);
    }
    Ui().ShowView<GetWeaponView>("GETNEWWEAPON_VIEW_INIT");
    G::IsGetNewWeapon = false;
  }
  Send("WEAPON_VIEW_REFRESH");
  Planes().SetLeaderStopShooting();
}

// Prepares the ready screen: old battle state goes first, then the pools, then the save and the
// view. InitDate does not set GameState, so the state is set after it.
void GameCommand::BattleReady() {
  InitDate();
  G::GameState = GameState::BattleReady;
  G::MaxWeaponState = 0;
  // gameType still names the battle played last. InitDate hides the views of the other three
  // types, so the Virus view and its counters are cleared here.
  if (G::gameType == LevelType::Virus) {
    Planes().WingmanOut();
    Ui().HideView<VenomBattleView>();
    G::ShowValue = G::NeedHitCount = G::HitCount = 0;
    G::BossIsDie = false;
  }
  ReleaseBattlePools();
  NewWeaponCheck();
  // Result sends both values to analytics; -1 replaces what the last battle left in them.
  G::CurMaxWeapon = -1;
  G::UsePartner = -1;
  GameDataManager::Instance().SaveData();
  Planes().LeaderRest();
  Ui().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
}

// Starts the battle of the type in the body. Without a LevelType body it returns false before any
// state has changed, so the board keeps running. Otherwise gameType is set first, because the
// helpers, views and music below are chosen by it.
bool GameCommand::Start(const engine::mvc::Notification& n) {
  const LevelType* kind = n.As<LevelType>();
  if (!kind) {
    engine::log::Error("GAME_START needs a LevelType body; the battle was not started");
    return false;
  }
  G::gameType = *kind;
  G::GameState = GameState::Gaming;
  Ui().SetSpriteMarkActive(false);
  PointLight(false);
  TestData::gamingBgmIndex += 1;
  // The board is halted for the battle: merging, auto merge, the earning buff timer and the guide
  // timer. Main resumes each of the four, so a pause added here needs its counterpart there.
  auto& board = MergeSystem::Instance();
  if (auto* tips = board.earingTipMgr()) tips->OnClear();
  board.OnPause();
  MergeAutoManager::Instance().PauseAuto();
  // The two layers are swapped: 70 is shown on the board and 75 in battle. Main swaps them back.
  LayerActive(G::LAYER_SPRITE_70, false);
  LayerActive(G::LAYER_SPRITE_75, true);
  Ui().HideView<MainView>();
  Ui().HideView<TopBannerView>();
  EarningBuffManager::Instance().CancelTimer();
  Send("AirDrop_Obj_CLOSE");
  WaitGuideManager::Instance().PauseTimer();
  Ui().ShowView<BackgroundView>("BG_INIT");
  auto& helper = GameDataHelper::Instance();
  // InitDate leaves 0, which here means not worked out yet; a rate set in between is kept.
  if (G::levelDynamicRate == 0) G::levelDynamicRate = helper.GetLevelDynamicRate(G::levelID, G::unlockID);
  Ui().HideView<VenomWeaponView>();
  Planes().LeaderSpawn();
  Planes().LeaderRest();
  G::isBossAttack = false;

  // Both may be null before start-up; With then skips the call, while the rest of the start still
  // runs.
  CubeManager* cubes = GameManager::cubeMgr();
  GameItemMgr* items = GameManager::itemMgr();
  switch (G::gameType) {
    case LevelType::Level: {
      std::unique_ptr<ILevelHelp> spawner;
      const LevelStruct* row;
      if (helper.IsMaxCurLevel()) {
        int rows = static_cast<int>(G::levelJson().size());
        // Past the last level the final 100 rows repeat. With 250 rows, a maxLevel of 307 asks for
        // 7 + 250 - 100 = 157 and 399 asks for 249, so the argument runs from rows - 100 to rows -
        // 1. This relies on a table of at least 100 rows.
        row = &helper.GetLevelStruct(G::maxLevel % 100 + rows - 100);
        spawner = std::make_unique<MaxLevelHelp>();
      } else {
        row = &helper.GetCurLevelStruct();
        spawner = std::make_unique<CommonLevelHelp>();
      }
      // A BossID of 1 or more replaces the spawner just chosen with its boss counterpart; the
      // ordinary one is freed by the assignment.
      if (row->BossID >= 1) {
        if (helper.IsMaxCurLevel())
          spawner = std::make_unique<MaxBossLevelHelp>();
        else
          spawner = std::make_unique<BossLevelHelp>();
      }
      // Ownership of the spawner moves to the cube manager. With no manager the function is not
      // run, and the spawner is freed at the end of this case.
      With(cubes, [&](CubeManager& c) { c.SetCubeHelp(std::move(spawner)); });
      With(items, [](GameItemMgr& i) { i.SetItemHelp(std::make_unique<GameItemHelp>()); });
      Ui().ShowView<BattleView>("BATTLE_VIEW_INIT");
      Analyze().NormalBattleEnter(G::actualVenomLevelID());
      break;
    }
    case LevelType::Gold:
      G::isFirstGoldLevel = false;
      // A free entry is used up here and the proxy's timer started. At 0 the count stays, so it
      // never goes negative, and the battle starts all the same.
      if (G::goldLevelFreeCount >= 1) {
        G::goldLevelFreeCount -= 1;
        if (auto* proxy = ApplicationFacade::Instance().RetrieveProxy<GoldLevelProxy>("GoldLevelProxy"))
          proxy->TimerPlay();
      }
      With(cubes, [](CubeManager& c) { c.SetCubeHelp(std::make_unique<GoldLevelHelp>()); });
      With(items, [](GameItemMgr& i) { i.SetItemHelp(std::make_unique<GoldGameItemHelp>()); });
      Ui().ShowView<BattleGoldView>("BATTLE_VIEW_INIT", BattleGoldView::Type::Gaming);
      break;
    case LevelType::Endless:
      // Counts entries up to 2 and then stops: 0 becomes 1, 1 becomes 2, and 2 stays.
      if (G::endlessLevelFreeCount <= 1) G::endlessLevelFreeCount += 1;
      G::endlessLevelDynamicRate = helper.GetEndlessLevelDynamicRate(G::unlockID);
      With(cubes, [](CubeManager& c) { c.SetCubeHelp(std::make_unique<EndLessLevelHelp>()); });
      With(items, [](GameItemMgr& i) { i.SetItemHelp(std::make_unique<EndlessItemHelp>()); });
      Ui().ShowView<BattleEndlessView>("BATTLE_VIEW_INIT");
      break;
    case LevelType::Virus:
      // This type gets no item helper, which is why the item manager's OnPlay is left out for it
      // below.
      With(cubes, [](CubeManager& c) { c.SetCubeHelp(std::make_unique<BallLevelHelp>()); });
      Ui().ShowView<VenomBattleView>("BATTLE_VEMON_VIEW_INIT");
      Analyze().NormalBattleEnter(G::actualVenomLevelID());
      break;
  }

  // Play begins only after the switch has given the managers this battle's helpers; before that
  // they could still hold the last battle's.
  With(cubes, [](CubeManager& c) { c.OnPlay(); });
  // The machines run with the battle: a pause left by the last battle's end goes with its start.
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.OnResume(); });
  With(GameManager::bulletMgr(), [](BulletManagerr& b) { b.OnPlay(); });
  if (G::gameType != LevelType::Virus) With(items, [](GameItemMgr& i) { i.OnPlay(); });
  G::inGame = true;
  Analyze().StartLevel();
  if (G::gameType == LevelType::Virus) {
    AudioManager::Instance().PlayBgm("Sound/bgm_1");
  } else {
    // The index rose by one at the top of this method, so successive battles step through three
    // tracks: index 4 plays track 1, index 5 track 2. Virus battles raise it too, though they play
    // their own music.
    AudioManager::Instance().PlayBgm(TestData::gamingBgms[TestData::gamingBgmIndex % 3]);
    Ui().ShowView<GuidelineView>("GUIDELINE_VIEW_INIT");
  }
  double now = MergeUtils::GetCurrentTime();
  TestData::battleTime = static_cast<std::int64_t>(now);
  // Closes the stretch spent on the board and opens the one in battle; a start mark of 0 means no
  // stretch is open. If Main ran at 1000 and the battle starts at 1060, 60 is added to
  // _tempTimeMain. Clearing the mark keeps a second start from adding the same stretch again.
  if (G::_tempTimeMainStart > 0) G::_tempTimeMain += now - G::_tempTimeMainStart;
  G::_tempTimeMainStart = 0;
  G::_tempTimeGameStart = now;
  GameDataManager::Instance().SaveData();
  return true;
}

// Freezes the battle instead of tearing it down, so that Continue can take it up again; only the
// bullets are removed. Then it either offers to continue or sends the result.
void GameCommand::Fail() {
  G::GameState = GameState::Fail;
  G::isDie = true;
  G::isGoldLevelWin = true;
  G::isCanPause = false;
  VibrateUtil::Heavy();
  BulletManager::Instance().Clean();
  Planes().PauseLeader(false, false);
  With(GameManager::cubeMgr(), [](CubeManager& c) { c.Pause(); });
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.Pause(); });
  GameItemManager::Instance().PauseAllItems();
  Send("SET_ITEM_PAUSE");
  // InitDate sets the count to 0 for each battle. Virus and Endless raise it as soon as the offer
  // is made, so their next failure goes straight to the result; for Level and Gold this method
  // leaves the count alone.
  if (G::curReviveCount < 1) {
    if (G::gameType == LevelType::Virus) {
      G::curReviveCount += 1;
      SetTimeScale(1);
      Planes().LeaderDropItems(CoinManager::ItemType::FastFireRate);
      Planes().LeaderDropItems(CoinManager::ItemType::WeakenVenom);
      Planes().LeaderDropItems(CoinManager::ItemType::EnhanceBulletDamage);
    } else if (G::gameType == LevelType::Endless) {
      G::curReviveCount += 1;
    }
    Ui().HideView<GuidelineView>();
    Ui().ShowView<ContinueView>("CONTINUE_VIEW_INIT");
  } else {
    // Result accepts nothing but a bool body, here false for a lost battle.
    Send("GAME_RESULT", false);
  }
  // Reported at every failure, also when the continue view has just been offered, so a battle that
  // is continued and lost again reports two.
  if (G::gameType == LevelType::Level || G::gameType == LevelType::Virus) {
    Analyze().FailLevel();
    Analyze().NormalBattleFail(G::actualVenomLevelID());
  }
}

// Takes up a battle frozen by Fail or Pause: leader, cubes, machines and both kinds of items run
// on, but removed bullets do not return. isRevive stays set until InitDate and is part of the data
// Result sends.
void GameCommand::Continue() {
  G::GameState = GameState::Gaming;
  G::isDie = false;
  G::isGoldLevelWin = false;
  G::isRevive = true;
  Planes().ContinueLeader(true, true);
  Planes().SetWeaponsShooting(true);
  With(GameManager::cubeMgr(), [](CubeManager& c) { c.OnResume(); });
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.OnResume(); });
  GameItemManager::Instance().ContinueAllItems();
  Send("SET_ITEM_RESUME");
}

// Ends a won battle. A body of false sends the result at once; true or no body plays the leader's
// end animation instead. A body of another type is refused before anything changes.
bool GameCommand::Success(const engine::mvc::Notification& n) {
  const bool* passedAtOnce = nullptr;
  if (!n.body().empty()) {
    passedAtOnce = n.As<bool>();
    if (!passedAtOnce) {
      engine::log::Error("GAME_SUCCESS takes no body or a bool; the battle was not ended");
      return false;
    }
  }
  Planes().WingmanOut();
  Tindrel::GradeManager::Instance().winLv = true;
  G::isCanPause = false;
  G::GameState = GameState::Pass;
  // Only Level and Virus advance a level number here; Gold and Endless have none to raise.
  switch (G::gameType) {
    case LevelType::Level:
      GameDataHelper::Instance().AddLevel(1);
      Analyze().NormalBattleWin(G::actualVenomLevelID(), G::cubeKillCount, G::goldGainCount,
                                G::diamondGainCount, G::planeGainCount);
      break;
    case LevelType::Gold:
    case LevelType::Endless:
      G::isDie = true;
      break;
    case LevelType::Virus:
      G::isDie = true;
      GameDataHelper::Instance().AddVenomLevel(1);
      GameItemManager::Instance().CleanAllItems();
      SetTimeScale(1);
      DailyTaskHandle::Instance().AddProgress(DailyTaskType::PassLevel_5, 1);
      Analyze().NormalBattleVenomWin(G::actualVenomLevelID());
      break;
  }
  BulletManager::Instance().Clean();
  Planes().PauseLeader(false, false);
  if (passedAtOnce && !*passedAtOnce)
    Send("GAME_RESULT", true);
  else
    Planes().EndGameAnim();
  return true;
}

// Closes the battle, reports it and schedules the result view. The body says whether it was
// passed; without a bool nothing is changed and false is returned.
bool GameCommand::Result(const engine::mvc::Notification& n) {
  const bool* passedBody = n.As<bool>();
  if (!passedBody) {
    engine::log::Error("GAME_RESULT needs a bool body (passed); no result was shown");
    return false;
  }
  const bool passed = *passedBody;
  CubeManager* cubes = GameManager::cubeMgr();
  With(cubes, [](CubeManager& c) { c.Pause(); });
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.Pause(); });
  Planes().WingmanOut();
  Planes().ResetWeaponSlip();
  GameItemManager::Instance().PauseAllItems();
  G::isPass = passed;
  G::GameState = GameState::Result;
  // Whole seconds since Start: a start at 1000 and an end at 1095.7 give 95. It must be read
  // before battleTime is cleared below.
  auto battleSeconds = static_cast<long long>(MergeUtils::GetCurrentTime()) - TestData::battleTime;
  int shownLevel = passed ? G::actualVenomLevelID() : G::actualVenomLevelID() - 1;
  engine::log::Info("关卡" + std::to_string(shownLevel) + "========战斗耗费时间 ：" +
                    std::to_string(battleSeconds) + " 秒");
  TestData::battleTime = 0;
  Analyze().EndLevelAndSendDataServer(G::actualVenomLevelID(), passed, G::isRevive, G::CurMaxWeapon,
                                      G::UsePartner, battleSeconds);
  switch (G::gameType) {
    case LevelType::Level:
      // A lost level counts towards levelFailCount only when enough of it was done: 30 of 40 gives
      // 0.75, which is compared with LEVEL_FAIL_PROGRESS. The float cast keeps the fraction, and
      // the test for a total above 0 prevents a division by zero. A pass starts the count again.
      if (passed) {
        G::levelFailCount = 0;
      } else if (G::levelTotalProgress > 0 &&
                 G::curlevelProgress / static_cast<float>(G::levelTotalProgress) >=
                     Condition::LEVEL_FAIL_PROGRESS) {
        G::levelFailCount += 1;
      }
      Ui().HideView<BattleView>();
      break;
    case LevelType::Gold:
      Ui().HideView<BattleGoldView>();
      Analyze().GoldBattleOver(static_cast<int>(battleSeconds));
      break;
    case LevelType::Endless:
      Ui().HideView<BattleEndlessView>();
      // The cast gives null for any other helper, so the distance effect is shown only if the
      // endless helper is still installed.
      if (cubes)
        if (auto* endless = dynamic_cast<EndLessLevelHelp*>(cubes->GetLevelHelp()))
          endless->ShowBestDistanceEffect();
      Analyze().SpaceResultTime(static_cast<int>(battleSeconds));
      // The inner cast drops the fraction, so 123.9 is reported as 123.
      Analyze().SpaceResultDistance(static_cast<float>(static_cast<int>(G::curlevelProgress)));
      Analyze().SpaceResultGrade(G::unlockID);
      break;
    case LevelType::Virus:
      // Every lost Virus battle counts, with no share of progress required as for Level.
      if (passed)
        G::levelFailCount = 0;
      else
        G::levelFailCount += 1;
      With(cubes, [](CubeManager& c) { c.OnStop(); });
      Ui().HideView<VenomBattleView>();
      break;
  }
  Planes().ClearItemEffect();
  // A win shows the result after 0.2 seconds; a loss waits 1.3, which leaves time for the leader's
  // death and its sound.
  float delay = 0.2f;
  if (!passed) {
    Planes().LeaderDie();
    AudioManager::Instance().PlaySound(G::gameType == LevelType::Endless ? "Sound/victory" : "Sound/drop");
    delay = 1.3f;
  }
  // The timer fires after this method has returned, so passed is captured by value.
  engine::Runtime::Current().timers().Register(
      delay, [passed] { UIViewManager::Instance().ShowView<ResultView>("RESULT_VIEW_INIT", passed); });
  Analyze().EndLevel(passed);
  return true;
}

// Freezes the battle as Fail does, without touching isDie or the revive count. A body of any type
// means a pause without the pause view; its content is not read.
void GameCommand::Pause(const engine::mvc::Notification& n) {
  G::GameState = GameState::Pause;
  BulletManager::Instance().Clean();
  Planes().PauseLeader(false, false);
  GameItemManager::Instance().PauseAllItems();
  With(GameManager::cubeMgr(), [](CubeManager& c) { c.Pause(); });
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.Pause(); });
  Send("SET_ITEM_PAUSE");
  if (n.body().empty()) Ui().ShowView<PauseView>("PAUSE_VIEW_INIT");
}

// Returns to the board: clears the battle, shows the board's views, offers an advert and resumes
// what Start paused.
void GameCommand::Main() {
  PointLight(true);
  AudioManager::Instance().PlayBgm("Sound/bgm2-1");
  G::isBatttleReady = false;
  // gameType and isPass are not among the fields this resets, so the advert and Virus steps below
  // can still ask about the battle just left.
  InitDate();
  G::GameState = GameState::Main;
  LayerActive(G::LAYER_SPRITE_70, true);
  LayerActive(G::LAYER_SPRITE_75, false);
  Ui().ShowView<MainView>("MAIN_VIEW_GOLD_LEVEL_STATE");
  Send("SET_CUR_LEVEL");
  Send("MAIN_VIEW_ENDLESS_LEVEL_STATE");
  Ui().ShowView<TopBannerView>();
  Ui().HideView<BackgroundView>();
  auto& inter = InterstitialAdSManager::Instance();
  // The battle advert is tried only after a battle that was not passed. If it is skipped or
  // returns false, a Gold or Endless battle may try its own, so a lost Gold battle can fall
  // through to "goldBattle".
  bool shown = !G::isPass && inter.CanShowInBattle() && inter.ShowInterstitialAds("battle");
  if (!shown && (G::gameType == LevelType::Gold || G::gameType == LevelType::Endless) &&
      inter.CanShowInGoldLv())
    inter.ShowInterstitialAds(G::gameType == LevelType::Gold ? "goldBattle" : "endlessBattle");
  double now = MergeUtils::GetCurrentTime();
  // The counterpart of the step in Start: a battle begun at 1060 and left at 1150 adds 90 to
  // _tempTimeGame, and the board's stretch opens at 1150.
  if (G::_tempTimeGameStart > 0) G::_tempTimeGame += now - G::_tempTimeGameStart;
  G::_tempTimeGameStart = 0;
  G::_tempTimeMainStart = now;
  auto& grade = Tindrel::GradeManager::Instance();
  grade.GradeShowWin();
  grade.GradeShowLevelType();
  G::MaxWeaponState = 0;
  if (G::gameType == LevelType::Virus) {
    Planes().WingmanOut();
    Planes().ResetWeaponSlip();
    // A touch on the battle-ready screen starts the side weapons as in the battle; on the board
    // their timers would fire on, into bullets that never move and never go back to their pool.
    Planes().PauseLeaderWeapon();
    BulletManager::Instance().Clean();
    Ui().HideView<VenomBattleView>();
    G::ShowValue = G::NeedHitCount = G::HitCount = 0;
    G::BossIsDie = false;
  }
  // Comes after the clean-ups, because only resting elements are released; one still in play would
  // keep its place in the pool.
  ReleaseBattlePools();
  MergeSystem::Instance().OnResume();
  MergeAutoManager::Instance().ResumAuto();
  Tindrel::AirdropManager::Instance().InitAirdrop();
  EarningBuffManager::Instance().RestartTimer();
  NewWeaponCheck();
  Ui().HideView<GuidelineView>();
  WaitGuideManager::Instance().ResumeTimer();
  G::CurMaxWeapon = -1;
  G::UsePartner = -1;
  GameDataManager::Instance().SaveData();
}

// A battle's pools grow to the most of each element it had in play at once; kept on the board they
// would only ever grow, battle after battle, so their resting elements go with the battle and the
// next one warms its own.
void GameCommand::ReleaseBattlePools() {
  BehviourObjectPoolMgr::Instance().ReleaseBattleResting();
  BulletManager::Instance().ReleaseResting();
  EffectHelper::ReleaseResting();
  EffectManager::Instance().ReleaseResting();
  GameItemManager::Instance().ReleaseResting();
}

// Clears what a battle leaves behind: effects, bullets, items, views, counters and bonuses. It
// runs on the way to the ready screen and again on the way to the board, so it must also work when
// there is nothing to clear. A new per-battle field in GameGlobalData belongs in this list, or its
// value carries over into the next battle.
void GameCommand::InitDate() {
  EffectHelper::Clean();
  EffectManager::Instance().CleanAll();
  GameItemManager::Instance().CleanCoins();
  // Bullets still flying when the battle ended would stand still in the hidden battle layer,
  // counted in play until the next battle.
  BulletManager::Instance().Clean();
  With(GameManager::bulletMgr(), [](BulletManagerr& b) { b.OnCancel(); });
  Planes().ClearItemEffect();
  Ui().HideView<BattleGoldView>();
  Ui().HideView<BattleView>();
  Ui().HideView<BattleEndlessView>();
  G::curReviveCount = 0;
  G::battleContinues = 0;
  // 0 makes Start work out the rate again for the current level.
  G::levelDynamicRate = 0;
  G::subLevelProgress = 0;
  G::levelTotalProgress = 0;
  G::curlevelProgress = 0;
  G::levelProgress = 0;
  G::goldLevelReviveCount = 0;
  G::cubeKillCount = 0;
  G::goldGainCount = 0;
  G::diamondGainCount = 0;
  G::planeGainCount = 0;
  G::tempGold = 0;
  G::tempDiamond = 0;
  G::tempPlaneGift.clear();
  G::isShield = false;
  // This and Bullettimes rest at 1, while the numbers around them rest at 0.
  G::doubleGold = 1.0;
  G::isMagnet = false;
  G::isGoldLevelWin = false;
  G::Addfirespeed = 0;
  G::Bullettimes = 1.0f;
  G::endlessSpeedOffset = 0;
  G::endlessDistance = 0;
  G::IsHurt = false;
  With(GameManager::cubeMgr(), [](CubeManager& c) { c.Cancel(); });
  // Shuts the machines down, where Fail, Pause and Result only pause them.
  With(GameManager::FsmMgr(), [](FsmManager& f) { f.Shutdown(); });
  With(GameManager::itemMgr(), [](GameItemMgr& i) { i.OnCancel(); });
  G::isDie = false;
  G::inGame = false;
  G::isCanPause = true;
  G::isRevive = false;
  Planes().Reset(true);
  GameItemManager::Instance().CleanAllItems();
  // A battle may end with a changed time scale; 1 brings the board and its timers back to normal
  // speed.
  SetTimeScale(1);
}
