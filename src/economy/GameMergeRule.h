#pragma once
// The game's buy rule and prices. (Seam: the rule's operations arrive with the board.)
#include "economy/IMergeRule.h"

class GameMergeRule : public IMergeRule {};
