#pragma once
// What a virus leaves behind, in one place: the coins of a kill, the coins of a coin-bullet hit and
// a drifting pickup. (Seam: the pickups and floating coins are not built yet, so nothing shows; when
// they arrive, these three forward to CoinManager.)
#include <glm/glm.hpp>

namespace VenomDrops {
// A fan of `count` floating coins from `pos`, `angle` degrees apart.
void SpawnFloatCoin(int count, glm::vec3 pos, float angle);
// The coins a coin bullet knocks out of a virus at `pos`.
void SpawnCoinBulletCoin(float money, glm::vec3 pos);
// A pickup of item `type` (1..) drifting from `pos` along `dir`.
void Sqawn(glm::vec3 pos, int type, glm::vec2 dir, bool isPlayer);
}  // namespace VenomDrops
