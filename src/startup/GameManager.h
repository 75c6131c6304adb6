#pragma once
// The behaviour of scene "Main": builds the whole running game when its object is created, shows the
// first screens when the scene starts, ticks the state machines every frame, and saves and measures
// the absence when the app goes to the background, comes back and quits. It also holds the battle
// managers that other code reaches through it.
#include <memory>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/scene/Component.h"

class CubeManager;
class PlayerManager;
class BulletManagerr;
class GameItemMgr;
class FsmManager;
class SDKManager;
class UrlController;

class GameManager : public engine::Behaviour {
 public:
  ~GameManager() override;

  // Set on the object before it is created (the scene's settings).
  UrlController* urlController = nullptr;
  bool isTest = false;
  bool withOutSDK = false;
  GameTestState testState = GameTestState::NoTest;

  static CubeManager* cubeMgr() { return _cubeMgr.get(); }
  static PlayerManager* planeMgr() { return _planeMgr; }
  static BulletManagerr* bulletMgr() { return _bulletMgr.get(); }
  static GameItemMgr* itemMgr() { return _itemMgr.get(); }
  static FsmManager* FsmMgr() { return _fsmManager.get(); }

  // Writes the game and the play-time analytics.
  static void SaveGame();
  // 0.2 s later, once the new-player guide is done: the board's offline check, which may open the
  // offline screen.
  void CheckOfflineEarning();
  static void InitEff();
  // The server time from the native side, taken as the native message is (CallbackHandler): only a
  // finite number of seconds of 0 or more; empty text changes nothing, anything else is logged.
  static void GetServerTimeCallback(const std::string& text);

  // The absence measured on the last resume, in seconds (universal time, whatever the zone).
  double lastAbsence() const { return _lastAbsence; }
  // How many delayed offline checks have reached the board.
  int offlineChecks() const { return _offlineChecks; }

  // The screens start-up registered, by key, in order.
  static const std::vector<std::string>& registeredViews() { return _registeredViews; }

  // A new start is a new process: the holders go with the old one.
  static void ResetForTests();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // More than this many seconds away during a battle opens the pause screen.
  static constexpr double kPauseAfterSeconds = 2.0;

 private:
  void OnResume();

  static std::unique_ptr<CubeManager> _cubeMgr;
  static inline PlayerManager* _planeMgr = nullptr;
  static std::unique_ptr<BulletManagerr> _bulletMgr;
  static std::unique_ptr<GameItemMgr> _itemMgr;
  static std::unique_ptr<FsmManager> _fsmManager;
  static std::unique_ptr<SDKManager> _sdkMgr;
  static inline std::vector<std::string> _registeredViews;

  bool _firstCheckOffline = false;
  // The span clock when the app last went to the background; 0 before the first time.
  double _pauseTime = 0;
  double _lastAbsence = 0;
  int _offlineChecks = 0;
};
