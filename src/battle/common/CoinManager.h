#pragma once
// The kinds of pickup the plane can drop. (Seam: only the kinds start-up's commands name, and the
// spawns the viruses call, which show nothing until the virus pickups and floating coins exist.)
#include <glm/glm.hpp>

class CoinManager {
 public:
  enum class ItemType { WeakenVenom = 1, FastFireRate = 2, EnhanceBulletDamage = 3 };

  // A fan of `count` floating coins from `pos`, spread over `angle` degrees. (Seam: nothing yet.)
  static void SpawnFloatCoin(int count, glm::vec3 pos, float angle) {}
  // One pickup of item `type` drifting from `pos` along `dir`. (Seam: nothing yet.)
  static void Sqawn(glm::vec3 pos, int type, glm::vec2 dir, bool isPlayer) {}
  // The coins a coin bullet knocks out of a virus. (Seam: nothing yet.)
  static void SpawnCoinBulletCoin(int count, glm::vec3 pos) {}
};
