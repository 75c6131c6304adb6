#include "services/ads/AdBase.h"

#include "engine/log/Log.h"

// Placement ids are account settings and stay out of the log; the lines name the occasion only.

void AdBase::Init(const AdArgs&, InitCallback) {
  if (_isDebug) engine::log::Info("Sdk 初始化");
}

void AdBase::LoadInterstitial(const std::string&) {
  if (_isDebug) engine::log::Info("LoadInterstitial-----------------------:");
}

void AdBase::LoadVideo(const std::string&) {
  if (_isDebug) engine::log::Info("LoadVideo-----------------------:");
}

std::string AdBase::ShowInterstitial(const std::string& id, const std::string& scene) {
  if (_isDebug) engine::log::Info("ShowInterstitial---------------------------:@@{}", scene);
  return id;
}

std::string AdBase::ShowVideo(const std::string& id, const std::string& scene) {
  if (_isDebug) engine::log::Info("ShowVideo---------------------------:@@{}", scene);
  return id;
}
