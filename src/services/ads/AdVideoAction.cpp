/*
 * Turns SDK events into main-thread notices and show answers, and requests the placement again
 * after each close.
 */
#include "services/ads/AdVideoAction.h"

#include "core/base/ApplicationFacade.h"
#include "services/VideoCommand.h"
#include "services/ads/AdManager.h"

void AdVideoAction::OnLoad(const std::string& id) {
  PostToMain([id] { ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", id); });
}

void AdVideoAction::OnCloseVideo(const std::string& id, bool isReward) {
  PostToMain([this, id, isReward] {
    // The notice follows the callback and is skipped when no pending show matched the placement.
    if (FinishShow(id, isReward))
      ApplicationFacade::Instance().SendNotification("Video_Close", VideoCloseBody{id, isReward});
    Load(id);
  });
}

void AdVideoAction::Load(const std::string& id) {
  AdManager::Instance().LoadVideo(id);
}
