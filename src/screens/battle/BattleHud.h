#pragma once
// What the gold and endless displays draw alike: the loot cells (gold in compact units with three
// decimals, diamonds in compact units, the count of plane gifts) and the pause button, which asks
// for the pause only while the battle runs.
class UIImageWithText;
namespace engine {
class Button;
}

namespace battlehud {

void ShowGold(UIImageWithText* cell);
void ShowDiamond(UIImageWithText* cell);
void ShowPlaneGift(UIImageWithText* cell);
void WirePause(engine::Button* button);

}  // namespace battlehud
