/*
 * Turns game events into form posts: each Send method names a report and its own fields, and Post
 * adds the common ones and hands the form to the HTTP client. ReportUrl decides whether anything
 * is sent, since an empty answer makes Post return at once. Until Init or SetDataUrl supplies an
 * address, reports are dropped.
 */
#include "services/UrlController.h"

#include "engine/Runtime.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

UrlController::~UrlController() {
  // Only the current instance clears the pointer, so destroying an older controller after a newer
  // one ran Init leaves the newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void UrlController::Init() {
  Instance = this;
  dataUrl = engine::Runtime::Current().Get<engine::Settings>().Get("dataUrl", "");
}

std::string UrlController::GetGameName() const {
  return engine::device::DeviceInfo::ProductName();
}
std::string UrlController::GetMac() const {
  return engine::device::DeviceInfo::UniqueId();
}
std::string UrlController::GetVersion() const {
  return engine::device::DeviceInfo::Version();
}

std::string UrlController::ReportUrl(const std::string& path) const {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check. It is case-sensitive, so a scheme in capitals counts as no address.
  if (dataUrl.rfind("http://", 0) != 0 && dataUrl.rfind("https://", 0) != 0) return {};
  std::string base = dataUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // "base//" and "//lv" join to "base/lv". A path that is empty or all slashes gives npos, on
  // which substr would throw, so it becomes the base with a single '/'.
  std::size_t start = path.find_first_not_of('/');
  return base + "/" + (start == std::string::npos ? std::string() : path.substr(start));
}

void UrlController::Post(const std::string& path, engine::net::FormFields fields) {
  std::string url = ReportUrl(path);
  if (url.empty()) return;
  fields.insert(fields.begin(), {{"mac", GetMac()}, {"gameName", GetGameName()}, {"version", GetVersion()}});
  // The callback holds its own copy of the path and does not capture this, so it does not depend
  // on the controller still existing when the answer arrives.
  engine::Runtime::Current().Get<engine::net::HttpClient>().PostForm(
      url, fields, [path](const engine::net::HttpAnswer& answer) {
        // A report without an answer is lost quietly; an HTTP error is written down, once.
        if (answer.code >= 400)
          engine::log::Error("[UrlController]request.responseCode = {} ({})", answer.code, path);
      });
}

void UrlController::SendLogin() {
  Post("velmoraLogin", {{"ip", "1"},
                        {"deviceName", engine::device::DeviceInfo::DeviceName()},
                        {"deviceType", "1"},
                        {"country", "None"}});
}

void UrlController::SendLv(int lvId, int failedTimes, bool isSuc, bool revive, int maxWeapon, int partner,
                           int planeId, int unlockPlaneId, long long battleTime) {
  Post("velmoraLv", {{"failedTimes", std::to_string(failedTimes)},
                     {"lvId", std::to_string(lvId)},
                     {"isSuc", isSuc ? "1" : "0"},
                     {"revive", revive ? "1" : "0"},
                     {"maxWeapon", std::to_string(maxWeapon)},
                     {"partner", std::to_string(partner)},
                     {"planeId", std::to_string(planeId)},
                     {"unlockPlaneId", std::to_string(unlockPlaneId)},
                     {"battleTime", std::to_string(battleTime)}});
}

void UrlController::SendPlane(int planeId) {
  Post("velmoraPlane", {{"planeId", std::to_string(planeId)}});
}

void UrlController::SendADS(const std::string& path, const std::string& adsType) {
  Post("velmoraAds", {{"path", path}, {"adsType", adsType}});
}

void UrlController::SendViewPath(const std::string& path) {
  Post("velmoraView", {{"path", path}});
}
