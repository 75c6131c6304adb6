#pragma once
// The boss stage. (Seam: the boss and its states are not built yet, so a boss row plays its planned
// waves as a wave level.)
#include "battle/virus/LevelCommon.h"

class LevelBoss : public LevelCommon {};
