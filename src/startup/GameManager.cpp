/*
 * Start-up of scene "Main" and its frame, pause and quit handling. Awake builds in dependency
 * order: tables, services, views and layers, saved data, the merge board, then the battle managers
 * that are parented to those layers. Start sends the first notifications and shows the first
 * screens, so it relies on all of Awake. Going to the background saves and marks the time, and the
 * resume measures from that mark and either pauses the battle or asks the board for offline
 * earnings. The battle managers are static, so other code reaches them without the object and gets
 * null until Awake has made them.
 */
#include "startup/GameManager.h"

#include <vector>

#include "battle/common/BattleWalls.h"
#include "battle/common/EffectManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/TryOutProp.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/FsmManager.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "core/base/MergeUtils.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "economy/WaitGuideManager.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineSetting.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "screens/battle/BattleViews.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/VideoPackCounter.h"
#include "services/UrlController.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/AnalyzeSdk.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SDKManager.h"

using G = GameGlobalData;

// Defined here and not inline in the header, because the header only forward-declares these
// classes and unique_ptr needs the full type to destroy its object. The player manager is missing
// from this group: it is a singleton that is borrowed, not owned.
std::unique_ptr<CubeManager> GameManager::_cubeMgr;
std::unique_ptr<BulletManagerr> GameManager::_bulletMgr;
std::unique_ptr<GameItemMgr> GameManager::_itemMgr;
std::unique_ptr<FsmManager> GameManager::_fsmManager;
std::unique_ptr<SDKManager> GameManager::_sdkMgr;

namespace {

// Awake hands this list to AudioManager::Init before Start asks for its music, "Sound/bgm2-1",
// which is one of the entries.
const std::vector<std::string> kClips = {
    "Sound/bgm1",     "Sound/bgm2-1",  "Sound/bgm3",        "Sound/bgm5",       "Sound/break1",
    "Sound/break2",   "Sound/button",  "Sound/change",      "Sound/drop",       "Sound/fallbox",
    "Sound/fit",      "Sound/getcoin", "Sound/getcoins",    "Sound/getdiamond", "Sound/getitem",
    "Sound/hitbrick", "Sound/missile", "Sound/newplane",    "Sound/notenough",  "Sound/openbox",
    "Sound/payment",  "Sound/popup",   "Sound/sprint",      "Sound/warning1",   "Sound/warning2",
    "Sound/warning3", "Sound/rush",    "Sound/bossdeath",   "Sound/shine",      "Sound/tnt",
    "Sound/victory",  "Sound/coin",    "Sound/wheel",       "Sound/clock",      "Sound/bd1",
    "Sound/bd2",      "Sound/bd3",     "Sound/bd4",         "Sound/bd5",        "Sound/fu1",
    "Sound/fu2",      "Sound/fu3",     "Sound/fu4",         "Sound/fu5",        "Sound/levelGrade",
    "Sound/bgm_1",    "Sound/hit",     "Sound/sfx_start_01"};

void RegisterViews(UIViewManager& ui, std::vector<std::string>& keys) {
  // The null pointer passed to each call only carries the type V and is never dereferenced.
  // Registering the view and recording its key in one step keeps the key list complete and in
  // registration order.
  auto add = [&]<class V>(V*) {
    ui.RegisterView(std::make_shared<V>());
    keys.push_back(UIViewManager::KeyOf<V>());
  };
  add((TopBannerView*)nullptr);
  add((MainView*)nullptr);
  add((ShopView*)nullptr);
  add((OfflineView*)nullptr);
  add((NewPlaneView*)nullptr);
  add((SpeedUpAnimView*)nullptr);
  add((TipView*)nullptr);
  add((SpeedUpView*)nullptr);
  add((SupplyCrateView*)nullptr);
  add((BackgroundView*)nullptr);
  add((ContinueView*)nullptr);
  add((ResultView*)nullptr);
  add((GoldExchangeView*)nullptr);
  add((AirdropView*)nullptr);
  add((AirdropObj*)nullptr);
  add((BattleView*)nullptr);
  add((SelectView*)nullptr);
  add((BattleGoldView*)nullptr);
  add((PlaneUpView*)nullptr);
  add((NewPlayerGuideView*)nullptr);
  add((PauseView*)nullptr);
  add((SignInView*)nullptr);
  add((SettingView*)nullptr);
  add((LuckDrawView*)nullptr);
  add((VipView*)nullptr);
  add((SceneView*)nullptr);
  add((RewardTipView*)nullptr);
  add((BattleEndlessView*)nullptr);
  add((GradeView*)nullptr);
  add((AutoMergeView*)nullptr);
  add((VenomBattleView*)nullptr);
  add((VenomWeaponView*)nullptr);
  add((VenomTryOutView*)nullptr);
  add((GetWeaponView*)nullptr);
  add((GuidelineView*)nullptr);
  add((DailyTaskView*)nullptr);
  add((WaitGuideView*)nullptr);
  add((VirusMapView*)nullptr);
  add((MapRewardView*)nullptr);
  add((PurchaseView*)nullptr);
  add((BattleReadyView*)nullptr);
}

// Runs after the layers are spawned, because the board and its earning tip are parented to them,
// and after the saved data is loaded, because the speed-up check at the end reads loaded state.
// The target and gift tables must already be in memory too.
void SetUpBoard(UIViewManager& ui) {
  auto& board = MergeSystem::Instance();
  board.SetMergeRule();
  board.SetMergeEvent();
  board.InitEarningTip(ui.GetLayerTran(G::LAYER_UI_80));
  board.Init(ui.GetLayerTran(G::LAYER_SPRITE_70), MergeTargetData::FromTable(G::mergeTargetJson()));
  board.InitPlaceAndTarget(MergePlaceSetting::ForScreenHeightHalf(ui.screenHeightHalf()));
  // The board takes ownership of the gift helper here. LoginCommand::AirdropGifts fetches it back
  // through the board, and until this call has run it finds none and leaves the airdrop gifts
  // waiting.
  board.InitGift(MergeGiftData::FromTable(G::mergeGiftJson()), std::make_unique<PlaneMGiftHelper>());
  board.InitOffline(OfflineSetting{});
  board.Start();
  // A speed-up that was running when the game was saved goes on.
  if (G::speedupTime > 0) board.SetEarningTime(G::speedUpRate);
}

}  // namespace

// Leaves the managers alone: being static they outlive the object, until the next Awake replaces
// them or ResetForTests drops them.
GameManager::~GameManager() = default;

void GameManager::Awake() {
  // The tables come first: everything below reads them. A missing or malformed one stops the start
  // with the file, the row and the field.
  G::LoadTables();
  _sdkMgr = std::make_unique<SDKManager>();
  // Two separate clocks: a time stamp for the start of the session, and the start mark of the time
  // on the main screen, which OnResume later moves or sets to 0.
  G::startTime = MergeUtils::GetCurrentTimeStamp();
  G::_tempTimeMainStart = MergeUtils::GetCurrentTime();
  _planeMgr = &PlayerManager::Instance();
  // The scene's switches are copied to the global data so that code without access to this object
  // can read them.
  G::IsGameTest = isTest;
  G::WithOutSDK = withOutSDK;
  G::GameTest = testState;
  // The frame rate (60) and the single pointer are the engine's own: fixed 1/60 s frames headless,
  // one primary pointer everywhere.
  Tindrel::LanguageManager::Instance().Init();
  // The controller is optional. BuildMain sets the pointer while the object is still inactive, so
  // it is already in place when Awake runs.
  if (urlController) {
    urlController->Init();
    urlController->SendLogin();
  }
  // The account values come from the settings only; without all of them the adverts stay in test mode.
  AdAccount account = AdAccount::FromSettings();
  AnalyzeSdk::Instance().StartUp(withOutSDK, account.analyticsKey, account.analyticsChannel);
  // Either reason is enough for the first argument to be true: with withOutSDK false but an
  // incomplete account it is still true. Analytics above depends on the withOutSDK switch alone.
  AdManager::Instance().StartUp(withOutSDK || !account.complete(), account);
  G::IsMatchTopScreen = false;

  auto& ui = UIViewManager::Instance();
  RegisterViews(ui, _registeredViews);
  // Every layer must exist before the first GetLayerTran below, since the board, the floating
  // items, the cubes, the bullets and the walls all take their parent from one.
  for (int layer : {G::LAYER_UI_20, G::LAYER_UI_50, G::LAYER_UI_60, G::LAYER_UI_80, G::LAYER_UI_90,
                    G::LAYER_UI_100, G::LAYER_UI_110, G::LAYER_UI_130})
    ui.SpawnLayer(layer, layer, UIViewManager::Type::UI);
  for (int layer : {G::LAYER_SPRITE_70, G::LAYER_SPRITE_75, G::LAYER_SPRITE_85, G::LAYER_SPRITE_120})
    ui.SpawnLayer(layer, layer, UIViewManager::Type::Sprite);
  ui.SetSpriteMark(G::LAYER_SPRITE_70);

  AudioManager::Instance().Init(kClips);
  // The load has to come before SetUpBoard: the board reads its own saved entries while it is
  // being built.
  GameDataManager::Instance().InitData();
  SetUpBoard(ui);
  FloatItemMgr::Instance().Init(ui.GetLayerTran(G::LAYER_SPRITE_120));

  // Cubes, bullets and walls share one sprite layer. The cube manager owns its level helper, as
  // the item manager below owns its own.
  _cubeMgr =
      std::make_unique<CubeManager>(std::make_unique<CommonLevelHelp>(), ui.GetLayerTran(G::LAYER_SPRITE_75));
  _bulletMgr = std::make_unique<BulletManagerr>(ui.GetLayerTran(G::LAYER_SPRITE_75));
  _itemMgr = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>());
  BattleWalls::Spawn(ui.GetLayerTran(G::LAYER_SPRITE_75), ui.screenWideHalf(), ui.screenHeightHalf());
  _fsmManager = std::make_unique<FsmManager>();

  Condition::planeInitPos = {0.0f, -7.0f, 0.0f};
  CubeColor::SetCubeColorChangeVale();
  GameDataHelper::Instance().SetSceneBuffs();
  // TestView is registered directly and not through RegisterViews, so its key does not appear in
  // registeredViews().
  if (isTest) {
    ui.RegisterView(std::make_shared<TestView>());
    ui.ShowView<TestView>();
  }
  InitEff();
  TryOutProp::Init();
}

void GameManager::Start() {
  auto& facade = ApplicationFacade::Instance();
  facade.SendNotification("TIMER_SPEED_UP_INT");
  auto& ui = UIViewManager::Instance();
  ui.ShowView<MainView>("MAIN_VIEW_INIT");
  ui.ShowView<TopBannerView>("TOP_BANNER_VIEW_INIT");
  ui.ShowView<TipView>();
  auto& audio = AudioManager::Instance();
  audio.PlayBgm("Sound/bgm2-1");
  // Sound off is done by volume: the music is started either way and plays at 0, so turning the
  // sound on later needs only a volume change.
  float volume = G::isSound ? 1.0f : 0.0f;
  audio.SetAllVolume(volume, volume);
  WaitGuideManager::Instance().Init();
  VideoPackCounter::LoadVideoTimes();
}

void GameManager::Update() {
  auto& rt = engine::Runtime::Current();
  // Passes both the scaled and the unscaled frame time, so a machine can keep running on the
  // second while game time is slowed or stopped. The check covers the time before Awake and after
  // ResetForTests, when there is no manager.
  if (_fsmManager) _fsmManager->Update(rt.time().deltaTime(), rt.time().unscaledDeltaTime());
  if (rt.Get<engine::EventSystem>().pointerDownThisFrame()) WaitGuideManager::Instance().Reset();
}

// Saving comes first, because the system may end an app in the background without any further
// call.
void GameManager::OnApplicationPause(bool paused) {
  if (!paused) return OnResume();
  SaveGame();
  // On universal seconds, as the resume measures the other end: a zone or daylight-saving change
  // while away moves no absence.
  _pauseTime = MergeUtils::GetCurrentTime();
}

// Measures the absence and restarts the play-time marks. Example: with the pause at 1000 and the
// resume at 1005 the absence is 5 seconds, which is more than 2, so a battle that can be paused
// opens the pause screen; an absence of exactly 2 does not.
void GameManager::OnResume() {
  ApplicationFacade::Instance().SendNotification("MAIN_LOGIN_Background");
  double now = MergeUtils::GetCurrentTime();
  // Without an earlier pause _pauseTime is still 0, and subtracting it would give the whole clock
  // value as the absence.
  _lastAbsence = _pauseTime > 0 ? now - _pauseTime : 0;
  if (G::inGame) {
    // Only one of the two start marks is set at a time, the other being 0. Moving the active one
    // to now keeps the time away out of the span that starts here.
    G::_tempTimeMainStart = 0;
    G::_tempTimeGameStart = now;
    if (G::isCanPause && _lastAbsence > kPauseAfterSeconds)
      ApplicationFacade::Instance().SendNotification("GAME_PAUSE");
  } else {
    G::_tempTimeGameStart = 0;
    G::_tempTimeMainStart = now;
    CheckOfflineEarning();
  }
}

// The focus check and its login belong to the mobile platform that reports focus instead of a
// resume; on this platform the resume does both.
void GameManager::OnApplicationFocus(bool focused) {}

void GameManager::OnApplicationQuit() {
  SaveGame();
}

// Shared by the pause and the quit, so it can run many times in a session. The game data is
// written before the analytics calls, so the save does not depend on them. IsFirstExit is only
// read here, not cleared.
void GameManager::SaveGame() {
  GameDataManager::Instance().SaveData();
  auto& analyze = AnalyzeManager::Instance();
  analyze.UploadMainTime();
  analyze.UploadBattleTime();
  if (G::IsFirstExit) analyze.FirstExitGame(G::unlockID);
}

void GameManager::CheckOfflineEarning() {
  // An index of -1 means the guide is done; with any other value no timer is set.
  if (G::NewPlayerGuideIndex != -1) return;
  engine::TimerOptions options;
  // The callback captures this, so the timer is registered with this object as its owner.
  options.owner = object().handle();
  engine::Runtime::Current().timers().Register(
      0.2f,
      [this] {
        ++_offlineChecks;
        MergeSystem::Instance().CheckOfflineEarning([](int seconds) {
          UIViewManager::Instance().ShowView<OfflineView>("OFFLINE_VIEW_INIT", seconds);
        });
      },
      options);
}

// Effects are registered under fixed numbers, and EffectManager takes ownership of each. Changing
// a number here changes which effect a caller of that number gets.
void GameManager::InitEff() {
  auto& effects = EffectManager::Instance();
  effects.AddEffAction(1, std::make_unique<BombEffect>());
  effects.AddEffAction(2, std::make_unique<HitMainEffect>());
  effects.AddEffAction(3, std::make_unique<HitWeaponFireEffect>());
  effects.AddEffAction(4, std::make_unique<HitWeaponLaserEffect>());
  effects.AddEffAction(5, std::make_unique<HitWeaponRocketEffect>());
  effects.AddEffAction(6, std::make_unique<HitWeaponThunderEffect>());
  effects.AddEffAction(7, std::make_unique<BossBombEffect>());
  effects.AddEffAction(8, std::make_unique<ThroughEffect>());
}

void GameManager::GetServerTimeCallback(const std::string& text) {
  CallbackHandler::GetServerTimeCallback(text);
}

// After this the static getters return null until the next Awake. The player manager is only
// forgotten, not destroyed, and the view list loses its keys without touching UIViewManager.
void GameManager::ResetForTests() {
  _cubeMgr.reset();
  _planeMgr = nullptr;
  _bulletMgr.reset();
  _itemMgr.reset();
  _fsmManager.reset();
  _sdkMgr.reset();
  _registeredViews.clear();
}
