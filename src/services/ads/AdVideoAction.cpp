#include "services/ads/AdVideoAction.h"

#include "core/ApplicationFacade.h"
#include "services/ads/AdManager.h"
#include "services/VideoCommand.h"

void AdVideoAction::OnLoad(const std::string& id) {
  PostToMain([id] { ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", id); });
}

void AdVideoAction::OnCloseVideo(const std::string& id, bool isReward) {
  PostToMain([this, id, isReward] {
    if (FinishShow(id, isReward))
      ApplicationFacade::Instance().SendNotification("Video_Close", VideoCloseBody{id, isReward});
    AdManager::Instance().LoadVideo(id);
  });
}

void AdVideoAction::OnError(const std::string& id, const std::string&) {
  PostToMain([this, id] { reload.Schedule(_reloadTime, [id] { AdManager::Instance().LoadVideo(id); }); });
}

void AdVideoAction::OnShowError(const std::string& id, const std::string&) {
  PostToMain([this, id] {
    FinishShow(id, false);
    reload.Schedule(_reloadTime, [id] { AdManager::Instance().LoadVideo(id); });
  });
}
