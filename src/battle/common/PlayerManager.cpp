#include "battle/common/PlayerManager.h"

#include "core/base/ApplicationFacade.h"

void PlayerManager::EndGameAnim() {
  ApplicationFacade::Instance().SendNotification("GAME_RESULT", true);
}
