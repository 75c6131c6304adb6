#pragma once
// The reports to the game's own data server: HTML forms posted in the background to the base
// address (setting "dataUrl", env VELMORA_DATA_URL, http or https) followed by the report's path.
// Answers are only looked at for logging; nothing is retried. Without an address the reports are
// off. The address is never logged.
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"

class UrlController : public engine::Behaviour {
 public:
  static inline UrlController* Instance = nullptr;

  ~UrlController() override;

  // Becomes the instance and reads the base address from the settings.
  void Init();
  void SetDataUrl(const std::string& url) { dataUrl = url; }

  void SendLogin();
  void SendLv(int lvId, int failedTimes, bool isSuc, bool revive, int maxWeapon, int partner, int planeId,
              int unlockPlaneId, long long battleTime);
  void SendPlane(int planeId);
  void SendADS(const std::string& path, const std::string& adsType);
  void SendViewPath(const std::string& path);

  std::string GetGameName() const;
  std::string GetMac() const;
  std::string GetVersion() const;

  // The report's address: the base and the path joined by exactly one '/'; empty when there is no
  // usable base.
  std::string ReportUrl(const std::string& path) const;

 private:
  void Post(const std::string& path, engine::net::FormFields fields);

  std::string dataUrl;
};
