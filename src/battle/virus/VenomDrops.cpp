/*
 * Gives the three drop calls empty bodies, so they do nothing.
 */
#include "battle/virus/VenomDrops.h"

namespace VenomDrops {

void SpawnFloatCoin(int, glm::vec3, float) {}
void SpawnCoinBulletCoin(float, glm::vec3) {}
void Sqawn(glm::vec3, int, glm::vec2, bool) {}

}  // namespace VenomDrops
