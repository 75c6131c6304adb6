#include "battle/cubes/RevivePowerUp.h"

namespace {
std::vector<RevivePowerUp>& Granted() {
  static std::vector<RevivePowerUp> granted;
  return granted;
}
}  // namespace

void GrantRevivePowerUp(int itemId, float seconds) {
  Granted().push_back({itemId, seconds});
}

const std::vector<RevivePowerUp>& RevivePowerUpsGranted() {
  return Granted();
}
