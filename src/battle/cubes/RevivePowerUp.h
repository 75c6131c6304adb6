#pragma once
// What a revive grants: the power-up pickup of an Item id (7 the shield, 8 the super rush) spawned and
// triggered on the plane for a number of seconds, as if the plane had collected it.
//
// (Seam: the power-up pickups and their effects are not built yet. The grant is recorded and does
// nothing else; the pickups fill this in with their spawn and their trigger on the plane.)
#include <vector>

struct RevivePowerUp {
  int itemId = 0;
  float seconds = 0;
};

void GrantRevivePowerUp(int itemId, float seconds);
// Every grant since start, oldest first.
const std::vector<RevivePowerUp>& RevivePowerUpsGranted();
