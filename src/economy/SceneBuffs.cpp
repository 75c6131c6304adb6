// The bonuses of the owned backdrop scenes. (Seam: start-up calls it after the saved game is read;
// the bonuses arrive with the backdrop scenes.)
#include "data/GameDataHelper.h"

void GameDataHelper::SetSceneBuffs() {}
