#pragma once
// The player's plane. (Seam: the battle commands' calls; the plane, its weapons and its wingman
// arrive with the battle machinery. No call fails while there is no plane.)
#include <vector>

#include "battle/common/CoinManager.h"
#include "battle/common/ShooterVO.h"
#include "core/base/Singleton.h"

namespace engine {
class Transform;
}

class PlayerManager : public Singleton<PlayerManager> {
 public:
  void LeaderSpawn() {}
  void LeaderRest() {}
  void WingmanOut() {}
  void ResetWeaponSlip() {}
  void SetLeaderStopShooting() {}
  void PauseLeader(bool isMove, bool isUnActiveCollider) {}
  void ContinueLeader(bool protect, bool isShoot) {}
  void SetWeaponsShooting(bool isShoot) {}
  void LeaderDropItems(CoinManager::ItemType type) { droppedItems.push_back(type); }
  void LeaderDie() {}
  // Plays the exit flight; when it ends, "GAME_RESULT" with true. Without a plane there is no flight.
  void EndGameAnim();
  void ClearItemEffect() {}
  void Reset(bool isTouch) {}
  // The virus start: touch steering off until the start is settled; the weapon mount flies in.
  void SetTouchState(bool isTouch) {}
  void UseWeaponSlip() {}

  // The firing records, built afresh from the tables and the game state on every call.
  // The main gun follows the best plane unlocked (unlockID), not the plane shown.
  ShooterVO CreateShooterVO() const;
  // Side weapon `index` (0 or 1): the try-out weapon at its top levels while the max-level
  // try-out is in force, else the chosen weapon at its saved levels. Sets PreWeaponID.
  ShooterVO CreateWeaponVO(int index) const;
  std::array<ShooterVO, 2> CreateWeaponVO() const;
  PlayerVO CreatePlayerVO() const;

  // The plane's transform, which the laser and the thunder ball start above; none until a plane
  // is spawned (the plane sets it).
  engine::Transform* GetLeader() const { return _leader; }
  void SetLeader(engine::Transform* leader) { _leader = leader; }

  // The pickups dropped at the plane, in order.
  std::vector<CoinManager::ItemType> droppedItems;

 private:
  friend Singleton<PlayerManager>;
  PlayerManager() = default;
  engine::Transform* _leader = nullptr;
};
