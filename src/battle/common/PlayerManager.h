#pragma once
// The one way the game reaches the player's side of a battle: the plane (spawned once and kept),
// its weapon mount, the wingman, the timed pickup effects and the firing records. Calls that need
// a plane do nothing while there is none.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/common/CoinManager.h"
#include "battle/common/ShooterVO.h"
#include "battle/cubes/PlaneShield.h"
#include "core/base/Singleton.h"
#include "engine/TypeName.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

class ItemBase;
class Player;
class RoleBase;
class WeaponBear;
class Wingman;

// A timed pickup effect in force: its duration timer, a second timer of the same effect (the super
// rush's sweep and cube-speed reset), and what undoes it. The battle's pause stops both timers.
struct ItemEffect {
  engine::TimerHandle timer;
  engine::TimerHandle timerFinish;
  std::function<void()> onClear;
};

class PlayerManager : public Singleton<PlayerManager> {
 public:
  static constexpr const char* kLeaderPath = "Plane/player_plane";
  static constexpr const char* kWingmanPath = "VenomPlayer/player_wingman";
  static constexpr const char* kMountPath = "VenomPlayer/Weapon";

  // The one plane: made by the first call, kept afterwards (a second call builds nothing).
  Player* LeaderSpawn();
  RoleBase* Spawn(const PlayerVO& vo, engine::Transform* parent);
  void LeaderRest();
  // A fresh plane in place of the old one; the mount and the wingman follow the new one.
  void LeaderSetVip();
  void ChangeLeaderWeapon();
  void ChangeLeaderShooter(ShooterType type, bool isEffect, bool isRestShoot);
  void ChangeWingmanShooter(ShooterType type);

  void PauseLeader(bool isMove, bool isUnActiveCollider);
  void ContinueLeader(bool protect, bool isShoot);
  void SetWeaponsShooting(bool isShoot);
  void PauseLeaderWeapon();
  void SetLeaderStopShooting();
  void SetTouchState(bool state) { SetTouchState(state, true); }
  void SetTouchState(bool state, bool weaponState);
  bool IsLeaderTouch() const;
  void Reset(bool isTouch);
  void LeaderDie();
  // The fly-out; its second leg sends "GAME_RESULT" true. Without a plane the result goes at once.
  void EndGameAnim();
  void DOMoveY(float y);
  // One pickup of `type` at the plane, drifting off at a random angle from straight down.
  void LeaderDropItems(CoinManager::ItemType type);

  void UseWeaponSlip();
  void ResetWeaponSlip();
  WeaponBear* weaponSlip() const;

  Wingman* WingmanSpawn();
  void WingmanOut();
  void WingmanPause();
  void WingmanPlay();
  Wingman* wingman() const;

  // The timed pickup effects, keyed by the pickup's class.
  template <class T>
  void AddItemEffect(ItemEffect itemEffect) {
    static const std::string key = engine::TypeName(typeid(T));
    AddItemEffect(key, std::move(itemEffect));
  }
  void AddItemEffect(const std::string& key, ItemEffect itemEffect);
  void PauseItemEffect();
  void ResumeItemEffect();
  // No effect timer and no shield clock is running (all paused, ended, or none).
  bool ItemEffectsStand() const;
  // Undoes the effects still in force and empties the registry.
  void ClearItemEffect();
  const std::map<std::string, ItemEffect>& itemEffects() const { return _itemDic; }

  // The plane's shield picture and `isShield` for `duration` seconds of battle time (the shield
  // effect's time; the picture pauses with the effects), or off; IsHurt follows the switch.
  void SetItemShield(bool isActive, float duration = ShieldTiming::kDefaultSeconds);
  void SetSuperRush(bool isActive);
  void SetItemFlash(bool isActive);
  void SetMagnet(bool isActive);
  void SetMagnetCollider(bool isActive, float radius);

  // The firing records, built afresh from the tables and the game state on every call.
  // The main gun follows the best plane unlocked (unlockID), not the plane shown.
  ShooterVO CreateShooterVO() const;
  // Side weapon `index` (0 or 1): the try-out weapon at its top levels while the max-level
  // try-out is in force, else the chosen weapon at its saved levels. Sets PreWeaponID.
  ShooterVO CreateWeaponVO(int index) const;
  std::array<ShooterVO, 2> CreateWeaponVO() const;
  PlayerVO CreatePlayerVO() const;

  // The plane's transform, which the laser and the thunder ball start above; none until a plane
  // is spawned. SetLeader stands a transform in for it (tests).
  engine::Transform* GetLeader() const;
  void SetLeader(engine::Transform* leader) { _leaderStandIn = leader; }
  Player* GetLeaderObj() const;

  // The pickups dropped at the plane, in order.
  std::vector<CoinManager::ItemType> droppedItems;
  // The virus battle's pickups whose effect is on; the pickups add and remove themselves.
  std::vector<ItemBase*> ItemsInEffect;

 private:
  friend Singleton<PlayerManager>;
  PlayerManager();
  engine::Transform* _leaderStandIn = nullptr;
  std::map<std::string, engine::Handle<engine::Object>> _Dic;
  // Nodes of effect records gone from the registry, reused by the next ones, so a battle's pickups
  // after the first of each kind add no node; kSpareEffects are made with the manager.
  static constexpr int kSpareEffects = 8;
  std::vector<std::map<std::string, ItemEffect>::node_type> _spareEffects;
  engine::Handle<engine::Object> _leader, _wingman, _weaponSlip;
  std::map<std::string, ItemEffect> _itemDic;
};
