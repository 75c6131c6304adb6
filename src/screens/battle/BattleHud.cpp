/*
 * Fills the loot cells straight from the global battle totals and wires the pause button; nothing
 * is cached, so a caller shows a changed total by calling again.
 */
#include "screens/battle/BattleHud.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/widgets/UIImageWithText.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using G = GameGlobalData;

namespace {

// A cell that is null or has no label is skipped, so a display may leave one out.
void SetText(UIImageWithText* cell, const std::string& text) {
  if (cell && cell->txtConten) cell->txtConten->SetText(text);
}

}  // namespace

namespace battlehud {

void ShowGold(UIImageWithText* cell) {
  SetText(cell, GameUtils::DoubleToUnit3(G::tempGold));
}

void ShowDiamond(UIImageWithText* cell) {
  SetText(cell, GameUtils::FloatToUnit(G::tempDiamond));
}

void ShowPlaneGift(UIImageWithText* cell) {
  SetText(cell, std::to_string(G::tempPlaneGift.size()));
}

void WirePause(engine::Button* button) {
  if (!button) return;
  button->onClick.AddListener([] {
    AudioManager::Instance().PlaySound("Sound/button");
    // The state is read at the click, not at wiring; outside Gaming the click only makes its
    // sound.
    if (G::GameState == GameState::Gaming) notify::Send("GAME_PAUSE");
  });
}

}  // namespace battlehud
